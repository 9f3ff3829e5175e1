#include "grammar_file_writer.h"

#include "big_endian.h"
#include "compile_error.h"
#include "files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

void zapis_bajty(std::FILE* vystup, const void* bajty, size_t pocet)
{
    if (std::fwrite(bajty, 1, pocet, vystup) != pocet)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

// The places of the bytes of a record within it, modulo 256, as the
// scramble takes them: enough for the longest record in one piece, and a
// whole number of rounds, so a longer one goes on from the start.
constexpr size_t pozic = size_t{40} * 256;
constexpr std::array<uint8_t, pozic> sestav_rampu()
{
    std::array<uint8_t, pozic> rampa = {};
    for (size_t i = 0; i < pozic; ++i)
        rampa[i] = static_cast<uint8_t>(i);
    return rampa;
}
constexpr std::array<uint8_t, pozic> rampa = sestav_rampu();

// Scrambles the waiting records in place. The checksum pair must run over
// the intermediate values one after another; the steps around it work on
// many bytes at once.
void zamichej_blok(StavZapisu& stav)
{
    const size_t pocet = stav.obsazeno;
    uint8_t* bajty = stav.blok;
    for (size_t i = 0; i < pocet; ++i)
        bajty[i] = mezihodnota(bajty[i]);
    // A copy the compiler can keep in registers, which stores through
    // `bajty` might otherwise change.
    KontrolniSoucet soucty = stav.soucty;
    pridej_bajty(soucty, bajty, pocet);
    stav.soucty = soucty;
    const uint8_t klic = stav.klic;
    for (size_t i = 0; i < pocet; ++i)
        bajty[i] = zamichej_mezihodnotu(bajty[i], stav.pozice[i], klic);
}

// Scrambles and writes the waiting records. The block is emptied first, so
// that after a failed write nothing is written twice.
void odesli_blok(StavZapisu& stav, std::FILE* vystup)
{
    zamichej_blok(stav);
    const size_t pocet = stav.obsazeno;
    stav.obsazeno = 0;
    zapis_bajty(vystup, stav.blok, pocet);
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
    // With the stream's buffer empty, each block of records goes to the
    // file in a single write.
    if (std::fflush(vystup) != 0)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

void zapis_zaznam(StavZapisu& stav, std::FILE* vystup, const char* zaznam, size_t delka)
{
    const auto* bajty = reinterpret_cast<const uint8_t*>(zaznam);
    // A record is copied in pieces that end where the block is full.
    for (size_t pozice = 0; pozice <= delka;) {
        if (stav.obsazeno == velikost_bloku_zapisu)
            odesli_blok(stav, vystup);
        const size_t od = pozice % pozic;
        const size_t pocet =
            std::min({delka + 1 - pozice, velikost_bloku_zapisu - stav.obsazeno, pozic - od});
        std::memcpy(stav.blok + stav.obsazeno, bajty + pozice, pocet);
        std::memcpy(stav.pozice + stav.obsazeno, rampa.data() + od, pocet);
        stav.obsazeno += pocet;
        pozice += pocet;
    }
}

void odesli_po_chybe(StavZapisu& stav, std::FILE* vystup) noexcept
{
    if (vystup == nullptr)
        return;
    if (stav.obsazeno > 0) {
        zamichej_blok(stav);
        std::fwrite(stav.blok, 1, stav.obsazeno, vystup);
    }
    stav.obsazeno = 0;
    zkrat_soubor(vystup);
}

void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno)
{
    odesli_blok(stav, vystup);
    const uint8_t zaver[delka_zaverecneho_souctu] = {stav.soucty.soucet, stav.soucty.xor_};
    zapis_bajty(vystup, zaver, sizeof zaver);
    if (!zkrat_soubor(vystup))
        ohlas_chybu("%s", zprava_nelze_zapsat);

    if (jmeno == nullptr) {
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
