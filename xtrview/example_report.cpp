// Writes the example report file "DRMOL.XTR" into the current directory
// with the report writer, from fixed values: the file shipped in examples/
// and the seed of the reader's fuzzing corpus are made by this program.

#include "files.h"
#include "report_writer.h"

#include <cstdio>

int main()
{
    Zprava zprava;
    zprava.klic = 0xA5;
    zprava.info.verze_hlavni = 1;
    zprava.info.verze_vedlejsi = 5;
    zprava.info.den = 5;
    zprava.info.mesic = 3;
    zprava.info.rok = 1999;
    zprava.info.hodina = 14;
    zprava.info.minuta = 7;
    zprava.info.nahodna_cisla = {12, 200, 0, 255};
    zprava.info.seriove_cislo = 258;
    zprava.info.pocet_vet = 300;
    zprava.info.pocet_vet_cloveka = 151;
    zprava.posledni_veta = "Ahoj Drmole, jak se mas?";
    zprava.nastaveni = "[nastaveni]\nbarva=7\nzvuk=1\nprezdivka=Pepa\n";

    std::FILE* vystup = otevri_soubor("DRMOL.XTR", "wb");
    if (vystup == nullptr || !zapis_zpravu(vystup, zprava) || std::fclose(vystup) != 0) {
        std::fputs("Nelze zapsat soubor DRMOL.XTR!", stdout);
        return 1;
    }
    return 0;
}
