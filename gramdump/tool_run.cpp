/*
 * Runs gramdump: opens the chosen grammar file, prints it as source on standard output through
 * vypis_gramatiku, and writes each of its messages, prefixed with the tool and file name, to
 * standard error.
 */
#include "tool_run.h"

#include "fatal_error.h"
#include "gramdump.h"
#include "terminal_text.h"

std::vector<std::string> vstupy_gramdumpu(const std::vector<std::string>& soubory)
{
    // Only the first file argument is read; with none, the default grammar is used.
    return {soubory.empty() ? vychozi_gramatika : soubory[0]};
}

int spust_gramdump(const Vstupy& vstupy)
{
    const std::string& jmeno = vstupy.jmena[0];
    const Soubor gramatika = otevri_vstup(vstupy, jmeno);
    if (!gramatika)
        throw Chyba{jmeno + ": soubor nelze otevrit (chybi, nebo to neni obycejny soubor)",
                    status_potiz};
    const VysledekVypisu vysledek = vypis_gramatiku(gramatika.get(), stdout);
    for (const std::string& zprava : vysledek.zpravy)
        pis_z_dat(stderr, "gramdump: " + jmeno + ": " + zprava + "\n", Puvod::mistni_sada);
    return vysledek.status;
}
