#include "grammar_file_writer.h"

#include "big_endian.h"
#include "compile_error.h"
#include "files.h"

#include <cstring>

namespace {

void zapis_bajty(std::FILE* vystup, const void* bajty, size_t pocet)
{
    if (std::fwrite(bajty, 1, pocet, vystup) != pocet)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

void zavri(std::FILE* soubor)
{
    if (std::fclose(soubor) != 0)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

// Reads the first H bytes back and writes the whole header over them with
// the block count, the checksum pair and the scrambled fields in place.
void oprav_hlavicku(StavZapisu& stav, std::FILE* soubor, uint16_t pocet_bloku)
{
    const size_t h = stav.delka_hlavicky;
    uint8_t* hlavicka = stav.hlavicka;
    if (std::fseek(soubor, 0, SEEK_SET) != 0 || std::fread(hlavicka, 1, h, soubor) != h)
        ohlas_chybu("%s", zprava_nelze_zapsat);

    uloz_cislo(hlavicka + h, pocet_bloku, 2);
    KontrolniSoucet soucty;
    pridej_bajty(soucty, hlavicka, h + 2);

    const size_t klic = h - pocet_pevnych_bajtu - 1;
    hlavicka[klic] = static_cast<uint8_t>(stav.klic ^ N);
    for (size_t i = klic + 1; i < h + 2; ++i)
        hlavicka[i] = zamichej_pole(hlavicka[i], stav.klic);
    hlavicka[h + 2] = soucty.soucet;
    hlavicka[h + 3] = soucty.xor_;

    if (std::fseek(soubor, 0, SEEK_SET) != 0)
        ohlas_chybu("%s", zprava_nelze_zapsat);
    zapis_bajty(soubor, hlavicka, h + delka_dodatku_hlavicky);
}

}  // namespace

void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty)
{
    const unsigned pocet_vyplne = hodnoty.pocet_vyplne;
    if (pocet_vyplne > max_pocet_vyplne)
        ohlas_chybu("Interni chyba!");

    uint8_t* hlavicka = stav.hlavicka;
    std::memcpy(hlavicka, identifikace, delka_identifikace + 1);
    hlavicka[pozice_poctu_vyplne] = static_cast<uint8_t>(pocet_vyplne ^ N);
    std::memcpy(hlavicka + pozice_vyplne, hodnoty.vypln, pocet_vyplne);
    const size_t klic = pozice_klice(pocet_vyplne);
    hlavicka[klic] = hodnoty.klic;
    std::memcpy(hlavicka + klic + 1, pevne_bajty, pocet_pevnych_bajtu);

    stav.klic = hodnoty.klic;
    stav.delka_hlavicky = delka_hlavicky(pocet_vyplne);
    stav.soucty = {};
    std::memset(hlavicka + stav.delka_hlavicky, 0, delka_dodatku_hlavicky);
    zapis_bajty(vystup, hlavicka, stav.delka_hlavicky + delka_dodatku_hlavicky);
}

void zapis_zaznam(StavZapisu& stav, std::FILE* vystup, char* zaznam, size_t delka)
{
    auto* bajty = reinterpret_cast<uint8_t*>(zaznam);
    for (size_t i = 0; i <= delka; ++i) {
        const uint8_t mezi = mezihodnota(bajty[i]);
        pridej_bajt(stav.soucty, mezi);
        bajty[i] = zamichej_mezihodnotu(mezi, static_cast<uint8_t>(i), stav.klic);
    }
    zapis_bajty(vystup, bajty, delka + 1);
}

void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku,
                    const char* jmeno)
{
    const uint8_t zaver[delka_zaverecneho_souctu] = {stav.soucty.soucet, stav.soucty.xor_};
    zapis_bajty(vystup, zaver, sizeof zaver);

    if (jmeno == nullptr) {
        if (std::fflush(vystup) != 0)
            ohlas_chybu("%s", zprava_nelze_zapsat);
        oprav_hlavicku(stav, vystup, pocet_bloku);
        if (std::fflush(vystup) != 0)
            ohlas_chybu("%s", zprava_nelze_zapsat);
        return;
    }

    std::FILE* zapsany = vystup;
    vystup = nullptr;
    zavri(zapsany);
    std::FILE* soubor = otevri_soubor(jmeno, "rb+");
    if (soubor == nullptr)
        ohlas_chybu("%s", zprava_nelze_zapsat);
    try {
        oprav_hlavicku(stav, soubor, pocet_bloku);
    } catch (...) {
        std::fclose(soubor);
        throw;
    }
    zavri(soubor);
}
