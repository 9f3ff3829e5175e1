// tstmake: writes the manifest "TESTDRM.TST" of the distribution in the
// current directory, a dot for each listed file found. Arguments are ignored.

#include "descriptors.h"
#include "errors.h"
#include "terminal_text.h"
#include "tstmake.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    int status = status_ok;
    try {
        vytvor_manifest(stdout);
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        status = chyba.status;
    }
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == status_ok)
        status = status_konzole_selhala;
    return status;
}
