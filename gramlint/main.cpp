// gramlint [FILE]: reports every error of the grammar source FILE ("-" for
// standard input), by default gramatik.dgz in the current directory, one
// per line on standard output.

#include "tool_run.h"

namespace {

const PopisNastroje popis{
    "gramlint",
    "Pouziti: gramlint [SOUBOR]\n"
    "Zkontroluje zdrojovy text gramatiky SOUBOR (bez nej gramatik.dgz v aktualnim\n"
    "adresari, v jakekoli velikosti pismen) stejne jako gramconv, ale nezastavi se\n"
    "u prvni chyby. Kazdou chybu vypise na jeden radek ve tvaru\n"
    "SOUBOR:RADEK:SLOUPEC: ZPRAVA, ktery umi editory; zprava je ta, kterou by\n"
    "skoncil gramconv. Predtim zkontroluje cely soubor: konce radku LF misto CR LF\n"
    "a kodovani UTF-8 misto kodove stranky 1250. Nic nezapisuje. SOUBOR - je\n"
    "standardni vstup (treba neulozeny text z editoru); chyby jej jmenuji -.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0, kdyz nic nevypsal; 1, kdyz neco vypsal; 2, kdyz soubor\n"
    "nejde precist, standardni vystup nejde zapsat (nebo je to sam SOUBOR), nebo\n"
    "je chybny prikazovy radek.\n",
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    const Nastroj gramlint{
        .popis = popis, .pomlcka = true, .urci_vstupy = vstupy_gramlintu, .spust = spust_gramlint};
    return spust_nastroj(gramlint, argc, argv);
}
