// xtrview: checks the report file "DRMOL.XTR" in the current directory and
// prints what it records. Arguments are ignored.

#include "fatal_error.h"
#include "report_reader.h"
#include "text_output.h"

#include <cstdio>

int main()
{
    int status = status_ok;
    try {
        zkontroluj_zpravu(stdout);
    } catch (const Chyba& chyba) {
        pis_text(stdout, chyba.zprava);
        status = chyba.status;
    }
    // A report that never reached the console is no success.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == status_ok)
        status = status_konzole_selhala;
    return status;
}
