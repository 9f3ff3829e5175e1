#include "grammar_file_writer.h"

#include "big_endian.h"
#include "compile_error.h"
#include "files.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

void zapis_bajty(std::FILE* vystup, const void* bajty, size_t pocet)
{
    if (std::fwrite(bajty, 1, pocet, vystup) != pocet)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

// Hands the waiting records to the writing thread and takes the next
// block.
void odesli_blok(StavZapisu& stav)
{
    const size_t pocet = stav.obsazeno;
    stav.obsazeno = 0;
    if (!stav.vlakno.odesli(pocet))
        ohlas_chybu("%s", zprava_nelze_zapsat);
    stav.blok = &stav.vlakno.blok();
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
    std::memset(hlavicka + stav.delka_hlavicky, 0, delka_dodatku_hlavicky);
    zapis_bajty(vystup, hlavicka, stav.delka_hlavicky + delka_dodatku_hlavicky);
    stav.vlakno.spust(vystup, stav.klic);
    stav.blok = &stav.vlakno.blok();
    stav.obsazeno = 0;
}

void zapis_zaznam(StavZapisu& stav, const char* zaznam, size_t delka)
{
    // The writing thread tells the records apart by their NULs.
    assert(zaznam[delka] == '\0' && std::memchr(zaznam, '\0', delka) == nullptr);
    const auto* bajty = reinterpret_cast<const uint8_t*>(zaznam);
    // A record is copied in pieces that end where the block is full.
    for (size_t pozice = 0; pozice <= delka;) {
        if (stav.obsazeno == velikost_bloku_zapisu)
            odesli_blok(stav);
        const size_t pocet = std::min(delka + 1 - pozice, velikost_bloku_zapisu - stav.obsazeno);
        std::memcpy(stav.blok->data() + stav.obsazeno, bajty + pozice, pocet);
        stav.obsazeno += pocet;
        pozice += pocet;
    }
}

void odesli_po_chybe(StavZapisu& stav, std::FILE* vystup)
{
    if (vystup == nullptr)
        return;
    bool drive_zapsano = true;
    if (stav.blok != nullptr) {
        drive_zapsano = stav.vlakno.pockej();
        if (drive_zapsano && stav.obsazeno > 0)
            stav.vlakno.odesli(stav.obsazeno);
        stav.obsazeno = 0;
        stav.vlakno.dokonci();
    }
    zkrat_soubor(vystup);
    if (!drive_zapsano)
        ohlas_chybu("%s", zprava_nelze_zapsat);
}

void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno)
{
    stav.vlakno.odesli(stav.obsazeno);
    stav.obsazeno = 0;
    if (!stav.vlakno.dokonci())
        ohlas_chybu("%s", zprava_nelze_zapsat);
    const KontrolniSoucet soucty = stav.vlakno.soucty();
    const uint8_t zaver[delka_zaverecneho_souctu] = {soucty.soucet, soucty.xor_};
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
