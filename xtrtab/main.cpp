// xtrtab: the report files named on the command line as one CSV table.

#include "xtrtab.h"

namespace {

// Help text the frame prints for --help; its exit status lines describe what vstupy_xtrtabu and
// vypis_tabulku return.
const PopisNastroje popis{
    "xtrtab",
    "Pouziti: xtrtab SOUBOR...\n"
    "Precte zpravy DRMOL.XTR (pod jakymikoli jmeny) a vypise je jako jednu tabulku\n"
    "CSV na standardni vystup: radek za kazdy soubor, v poradi argumentu.\n"
    "Souhrn (stejna seriova cisla disku C, pocty souboru podle stavu) jde na\n"
    "standardni chybovy vystup. SOUBOR - je standardni vstup.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0 vsechny soubory OK, 1 nektery soubor neni OK,\n"
    "2 nektery soubor nelze precist, tabulku nebo souhrn nelze vypsat (nebo je\n"
    "standardni vystup nekterym ze souboru), nebo chybne pouziti.\n",
};

}  // namespace

int main(int argc, char** argv)
{
    // pomlcka lets "-" name standard input, read ahead by the frame; urci_vstupy first turns the
    // file arguments into the inputs, refusing none, and spust then writes the table from them.
    const Nastroj xtrtab{
        .popis = popis, .pomlcka = true, .urci_vstupy = vstupy_xtrtabu, .spust = spust_xtrtab};
    return spust_nastroj(xtrtab, argc, argv);
}
