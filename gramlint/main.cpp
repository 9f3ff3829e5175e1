// gramlint [FILE]: reports every error of the grammar source FILE, by
// default gramatik.dgz in the current directory, one per line on standard
// output.

#include "descriptors.h"
#include "fatal_error.h"
#include "file_handle.h"
#include "files.h"
#include "gramlint.h"
#include "tool_options.h"

#include <cstdio>
#include <string>

namespace {

const PopisNastroje popis{
    "gramlint",
    "Pouziti: gramlint [SOUBOR]\n"
    "Zkontroluje zdrojovy text gramatiky SOUBOR (bez nej gramatik.dgz v aktualnim\n"
    "adresari, v jakekoli velikosti pismen) stejne jako gramconv, ale nezastavi se\n"
    "u prvni chyby. Kazdou chybu vypise na jeden radek ve tvaru\n"
    "SOUBOR:RADEK:SLOUPEC: ZPRAVA, ktery umi editory; zprava je ta, kterou by\n"
    "skoncil gramconv. Predtim zkontroluje cely soubor: konce radku LF misto CR LF\n"
    "a kodovani UTF-8 misto kodove stranky 1250. Nic nezapisuje.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0, kdyz nic nevypsal; 1, kdyz neco vypsal; 2, kdyz soubor\n"
    "nejde precist, nebo pri jine potizi.\n",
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
    const std::string jmeno = volby.soubory.empty() ? vychozi_jmeno() : volby.soubory[0];

    int status = status_bez_nalezu;
    try {
        Soubor vstup(otevri_soubor(jmeno, "rb"));
        if (!vstup)
            throw Chyba{"soubor " + jmeno + " nelze otevrit", status_potiz};
        // Findings written there would overwrite the grammar.
        if (jsou_tentyz_soubor(vstup.get(), stdout))
            throw Chyba{"soubor " + jmeno + " je zaroven standardnim vystupem", status_potiz};
        const VysledekKontroly vysledek = zkontroluj_gramatiku(vstup.get(), jmeno, stdout);
        if (vysledek.nalezu_souboru + vysledek.chyb_radku > 0)
            status = status_nalezy;
    } catch (const Chyba& chyba) {
        ohlas_na_chybovy_vystup(popis, chyba.zprava);
        status = chyba.status;
    }
    if (!dokonci_standardni_vystup(popis))
        status = status_potiz;
    return status;
}
