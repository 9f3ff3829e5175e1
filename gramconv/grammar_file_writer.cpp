#include "grammar_file_writer.h"

#include "big_endian.h"
#include "compile_error.h"
#include "compile_messages.h"
#include "files.h"

#include <cstring>

namespace {

static_assert(mezihodnota(0) == 0, "a record's NUL adds nothing to the checksum pair");

void zapis_bajty(std::FILE* vystup, const void* bajty, size_t pocet)
{
    if (std::fwrite(bajty, 1, pocet, vystup) != pocet)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
}

// Scrambles the intermediate values of one record, `pocet` of them, into
// `cil`, in whole runs. Each run goes through a local copy, so that the
// compiler knows the buffers apart and does it at once. The positions run
// beside the bytes, 16 at a time, counting in 8 bits as the scramble does.
void zamichej(const uint8_t* mezi, size_t pocet, uint8_t klic, uint8_t* cil,
              const uint8_t (&prvni_pozice)[delka_behu_michani])
{
    uint8_t pozice[delka_behu_michani];
    std::memcpy(pozice, prvni_pozice, delka_behu_michani);
    for (size_t zacatek = 0; zacatek < pocet; zacatek += delka_behu_michani) {
        uint8_t beh[delka_behu_michani];
        std::memcpy(beh, mezi + zacatek, delka_behu_michani);
        for (size_t i = 0; i < delka_behu_michani; ++i) {
            beh[i] = zamichej_mezihodnotu(beh[i], pozice[i], klic);
            pozice[i] = static_cast<uint8_t>(pozice[i] + delka_behu_michani);
        }
        std::memcpy(cil + zacatek, beh, delka_behu_michani);
    }
}

// The intermediate values of the records waiting, and the stored bytes in
// place of the records. The values need no positions and run over the
// whole buffer at once; the scramble counts positions record by record.
void zamichej_buffer(StavZapisu& stav)
{
    const size_t obsazeno = stav.obsazeno;
    const uint8_t* zaznamy = stav.zaznamy.data();
    uint8_t* mezi = stav.mezihodnoty.data();
    for (size_t zacatek = 0; zacatek < obsazeno; zacatek += delka_behu_michani) {
        uint8_t beh[delka_behu_michani];
        std::memcpy(beh, zaznamy + zacatek, delka_behu_michani);
        for (uint8_t& bajt : beh)
            bajt = mezihodnota(bajt);
        std::memcpy(mezi + zacatek, beh, delka_behu_michani);
    }
    // The positions of a record's first run, built here once per buffer:
    // a constant would be built anew for every record.
    uint8_t prvni_pozice[delka_behu_michani];
    for (size_t i = 0; i < delka_behu_michani; ++i)
        prvni_pozice[i] = static_cast<uint8_t>(i);
    const uint8_t klic = stav.klic;
    const size_t pocet_zaznamu = stav.pocet_zaznamu;
    const uint16_t* delky = stav.delky.data();
    // The last run of a record may overwrite the start of the next one,
    // whose intermediate values are already taken.
    uint8_t* cil = stav.zaznamy.data();
    size_t zacatek = 0;
    for (size_t i = 0; i < pocet_zaznamu; ++i) {
        zamichej(mezi + zacatek, delky[i], klic, cil + zacatek, prvni_pozice);
        zacatek += delky[i];
    }
}

void vyprazdni_buffer(StavZapisu& stav)
{
    zamichej_buffer(stav);
    const size_t pocet = stav.obsazeno;
    stav.obsazeno = 0;
    stav.pocet_zaznamu = 0;
    pridej_bajty(stav.soucty, stav.mezihodnoty.data(), pocet);
    zapis_bajty(stav.vystup, stav.zaznamy.data(), pocet);
}

void zavri(std::FILE* soubor)
{
    if (std::fclose(soubor) != 0)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
}

// Writes the whole header, from the first H bytes as the stream was given
// them, over its start with the block count, the checksum pair and the
// scrambled fields in place.
void oprav_hlavicku(StavZapisu& stav, std::FILE* soubor, uint16_t pocet_bloku)
{
    const size_t h = stav.delka_hlavicky;
    uint8_t* hlavicka = stav.hlavicka;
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
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
    zapis_bajty(soubor, hlavicka, h + delka_dodatku_hlavicky);
}

}  // namespace

void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty)
{
    const unsigned pocet_vyplne = hodnoty.pocet_vyplne;
    if (pocet_vyplne > max_pocet_vyplne)
        ohlas_chybu(DruhChyby::interni_chyba, zprava_interni_chyba);

    uint8_t* hlavicka = stav.hlavicka;
    std::memcpy(hlavicka, identifikace, delka_identifikace + 1);
    hlavicka[pozice_poctu_vyplne] = static_cast<uint8_t>(pocet_vyplne ^ N);
    std::memcpy(hlavicka + pozice_vyplne, hodnoty.vypln, pocet_vyplne);
    const size_t klic = pozice_klice(pocet_vyplne);
    hlavicka[klic] = hodnoty.klic;
    std::memcpy(hlavicka + klic + 1, pevne_bajty, pocet_pevnych_bajtu);

    stav.vystup = vystup;
    stav.klic = hodnoty.klic;
    stav.delka_hlavicky = delka_hlavicky(pocet_vyplne);
    stav.soucty = {};
    stav.obsazeno = 0;
    stav.pocet_zaznamu = 0;
    std::memset(hlavicka + stav.delka_hlavicky, 0, delka_dodatku_hlavicky);
    zapis_bajty(vystup, hlavicka, stav.delka_hlavicky + delka_dodatku_hlavicky);
}

char* misto_zaznamu(StavZapisu& stav)
{
    if (stav.obsazeno >= velikost_bufferu_zapisu)
        vyprazdni_buffer(stav);
    return rozpracovany_zaznam(stav);
}

void odesli_po_chybe(StavZapisu& stav)
{
    if (stav.vystup == nullptr || stav.obsazeno == 0)
        return;
    zamichej_buffer(stav);
    std::fwrite(stav.zaznamy.data(), 1, stav.obsazeno, stav.vystup);
    stav.obsazeno = 0;
    stav.pocet_zaznamu = 0;
}

void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku)
{
    vyprazdni_buffer(stav);
    const uint8_t zaver[delka_zaverecneho_souctu] = {stav.soucty.soucet, stav.soucty.xor_};
    zapis_bajty(vystup, zaver, sizeof zaver);
    // The stream that wrote the file patches it: it holds the lock that
    // keeps a second run from emptying the file meanwhile, and no other
    // file can stand in its place since.
    oprav_hlavicku(stav, vystup, pocet_bloku);
    std::FILE* zapsany = vystup;
    vystup = nullptr;
    stav.vystup = nullptr;
    zavri(zapsany);
}
