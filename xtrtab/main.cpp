// xtrtab: the report files named on the command line as one CSV table.

#include "descriptors.h"
#include "fatal_error.h"
#include "tool_options.h"
#include "xtrtab.h"

#include <cstdio>

int main(int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const Volby volby = precti_volby(popis_xtrtab, argc, argv);
    if (volby.skoncit)
        return volby.status;
    if (volby.soubory.empty()) {
        ohlas_na_chybovy_vystup(popis_xtrtab, "neni zadan zadny soubor\nZkuste 'xtrtab --help'.");
        return status_pouziti;
    }

    int status = status_vsechny_ok;
    try {
        status = vypis_tabulku(volby.soubory, stdout, stderr);
    } catch (const Chyba& chyba) {
        ohlas_na_chybovy_vystup(popis_xtrtab, chyba.zprava);
        status = chyba.status;
    }
    if (!dokonci_standardni_vystup(popis_xtrtab))
        status = status_tabulka_nevznikla;
    return status;
}
