/*
 * Gives the tools' frame gramlint's input, a single grammar file, and its run, which checks that
 * file and turns the number of findings into the exit status.
 */
#include "tool_run.h"

#include "fatal_error.h"
#include "gramlint.h"

std::vector<std::string> vstupy_gramlintu(const std::vector<std::string>& soubory)
{
    return {soubory.empty() ? vychozi_jmeno() : soubory[0]};
}

int spust_gramlint(const Vstupy& vstupy)
{
    const std::string& jmeno = vstupy.jmena[0];
    const Soubor vstup = otevri_vstup(vstupy, jmeno);
    if (!vstup)
        throw Chyba{"soubor " + jmeno + " nelze otevrit", status_potiz};
    const VysledekKontroly vysledek = zkontroluj_gramatiku(vstup.get(), jmeno, stdout);
    // Both counts are added, so any finding, whether about the whole file or about a line, gives
    // status_nalezy.
    return vysledek.nalezu_souboru + vysledek.chyb_radku > 0 ? status_nalezy : status_v_poradku;
}
