// tstcheck [DIR]: checks the distribution in DIR, by default the current
// directory, against its manifest TESTDRM.TST.

#include "descriptors.h"
#include "fatal_error.h"
#include "tool_options.h"
#include "tstcheck.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

const PopisNastroje popis{
    "tstcheck",
    "Pouziti: tstcheck [ADRESAR]\n"
    "Zkontroluje distribuci v ADRESARI (bez nej v aktualnim adresari) podle jejiho\n"
    "manifestu TESTDRM.TST. Pro kazdy z 19 souboru seznamu vypise jeho jmeno a OK,\n"
    "nebo cim se lisi od manifestu, a nakonec souhrnny radek.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0, kdyz vsechny soubory souhlasi; 1, kdyz se nektery lisi\n"
    "nebo nejde precist; 2, kdyz manifest chybi nebo je poskozen, nebo pri jine\n"
    "potizi.\n",
    status_potiz,
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const Volby volby = precti_volby(popis, argc, argv);
    if (volby.skoncit)
        return volby.status;
    if (!volby.soubory.empty() && chdir(volby.soubory[0].c_str()) != 0) {
        ohlas_na_chybovy_vystup(popis, "adresar " + volby.soubory[0] + " nelze otevrit");
        return status_potiz;
    }

    int status = status_shoda;
    try {
        status = zkontroluj_distribuci(stdout);
    } catch (const Chyba& chyba) {
        ohlas_na_chybovy_vystup(popis, chyba.zprava);
        status = chyba.status;
    }
    if (!dokonci_standardni_vystup(popis))
        status = status_potiz;
    return status;
}
