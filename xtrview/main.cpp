// xtrview: checks the report file "DRMOL.XTR" in the current directory and
// prints what it records. Arguments are ignored.

#include "descriptors.h"
#include "fatal_error.h"
#include "report_reader.h"
#include "terminal_text.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    int status = status_ok;
    try {
        zkontroluj_zpravu(stdout, znakova_sada_terminalu(stdout));
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        status = chyba.status;
    }
    // A report that never reached the console is no success.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == status_ok)
        status = status_konzole_selhala;
    return status;
}
