// gramdump [FILE]: checks the binary grammar file FILE (DRMOLEK.DGB in the
// current directory by default, found in any letter case) and prints it
// back as grammar source; "-" is standard input.

#include "tool_run.h"

namespace {

const PopisNastroje popis{
    "gramdump",
    "Pouziti: gramdump [SOUBOR]\n"
    "Zkontroluje prelozenou gramatiku SOUBOR (bez udani DRMOLEK.DGB v aktualnim\n"
    "adresari; jmeno plati v jakekoli velikosti pismen) a vypise ji na standardni\n"
    "vystup jako zdroj gramatiky v kodove strance 1250 s konci radku CR LF, ktery\n"
    "gramconv prelozi na tytez zaznamy. Co je se souborem v neporadku, vypise\n"
    "na standardni chybovy vystup. SOUBOR - je standardni vstup.\n"
    "\n"
    "      --help     vypise tuto napovedu\n"
    "      --version  vypise verzi programu\n"
    "\n"
    "Navratova hodnota:\n"
    "  0  soubor je v poradku a je vypsan\n"
    "  1  soubor je poskozeny, nebo nedokonceny (jeho zaznamy se presto vypisi)\n"
    "  2  soubor nelze precist, vypis nelze zapsat (nebo je to sam SOUBOR), nebo\n"
    "     chybny prikazovy radek\n",
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    const Nastroj gramdump{
        .popis = popis, .pomlcka = true, .urci_vstupy = vstupy_gramdumpu, .spust = spust_gramdump};
    return spust_nastroj(gramdump, argc, argv);
}
