// fontgen: writes "TISK.DAT" of the current directory as the C array in
// "AUTICKA.FN". Arguments are ignored.

#include "descriptors.h"
#include "fatal_error.h"
#include "fontgen.h"
#include "terminal_text.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    try {
        vytvor_font();
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        return chyba.status;
    }
    return status_ok;
}
