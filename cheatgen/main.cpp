// cheatgen: writes "zdroj.ch" of the current directory as the C function
// in "cheat.fu". Arguments are ignored.

#include "cheatgen.h"
#include "descriptors.h"
#include "fatal_error.h"
#include "terminal_text.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    try {
        vytvor_cheat();
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        return chyba.status;
    }
    return status_ok;
}
