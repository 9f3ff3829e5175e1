// gramdump [FILE]: checks the binary grammar file FILE (DRMOLEK.DGB in the
// current directory by default, found in any letter case) and prints it
// back as grammar source.

#include "descriptors.h"
#include "file_handle.h"
#include "gramdump.h"
#include "tool_options.h"

#include <cstdio>

namespace {

const PopisNastroje popis{
    "gramdump",
    "Pouziti: gramdump [SOUBOR]\n"
    "Zkontroluje prelozenou gramatiku SOUBOR (bez udani DRMOLEK.DGB v aktualnim\n"
    "adresari; jmeno plati v jakekoli velikosti pismen) a vypise ji na standardni\n"
    "vystup jako zdroj gramatiky v kodove strance 1250 s konci radku CR LF, ktery\n"
    "gramconv prelozi na tytez zaznamy. Co je se souborem v neporadku, vypise\n"
    "na standardni chybovy vystup.\n"
    "\n"
    "      --help     vypise tuto napovedu\n"
    "      --version  vypise verzi programu\n"
    "\n"
    "Navratova hodnota:\n"
    "  0  soubor je v poradku a je vypsan\n"
    "  1  soubor nelze precist, vypis nelze zapsat, nebo chybny prikazovy radek\n"
    "  2  soubor je poskozeny, nebo nedokonceny (jeho zaznamy se presto vypisi)\n",
    status_nelze_cist,
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const Volby volby = precti_volby(popis, argc, argv);
    if (volby.skoncit)
        return volby.status;
    const std::string jmeno = volby.soubory.empty() ? vychozi_gramatika : volby.soubory[0];
    Soubor gramatika(otevri_soubor(jmeno, "rb"));
    if (!gramatika) {
        ohlas_na_chybovy_vystup(popis, jmeno + ": soubor nelze otevrit (chybi, nebo to neni "
                                               "obycejny soubor)");
        return status_nelze_cist;
    }
    const VysledekVypisu vysledek = vypis_gramatiku(gramatika.get(), stdout);
    for (const std::string& zprava : vysledek.zpravy)
        ohlas_na_chybovy_vystup(popis, jmeno + ": " + zprava);
    if (!dokonci_standardni_vystup(popis))
        return status_nelze_cist;
    return vysledek.status;
}
