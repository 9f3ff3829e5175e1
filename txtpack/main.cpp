// txtpack: packs "drmolx.txt" into "drmolx.drm" and "drmolx.h" in the
// current directory. Arguments are ignored.

#include "descriptors.h"
#include "fatal_error.h"
#include "terminal_text.h"
#include "txtpack.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    try {
        zabal_text();
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        return chyba.status;
    }
    return status_ok;
}
