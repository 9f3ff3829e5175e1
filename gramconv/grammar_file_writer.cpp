#include "grammar_file_writer.h"

#include "big_endian.h"
#include "compile_error.h"
#include "compile_messages.h"
#include "files.h"

#include <algorithm>
#include <cstring>

namespace {

static_assert(mezihodnota(0) == 0, "a record's NUL adds nothing to the checksum pair");

void zapis_bajty(std::FILE* vystup, const void* bajty, size_t pocet)
{
    if (std::fwrite(bajty, 1, pocet, vystup) != pocet)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
}

void vyprazdni_buffer(StavZapisu& stav)
{
    const size_t pocet = stav.obsazeno;
    stav.obsazeno = 0;
    pridej_bajty(stav.soucty, stav.mezihodnoty.data(), pocet);
    zapis_bajty(stav.vystup, stav.buffer.data(), pocet);
}

// Scrambles `pocet` record bytes into `cil` and keeps their intermediate
// values in `mezi`; the first is at `pozice` within its record. Neither has
// a chain from byte to byte, so both run in fixed runs that the compiler
// does many bytes at a time.
void zamichej(const uint8_t* bajty, size_t pocet, uint8_t pozice, uint8_t klic, uint8_t* cil,
              uint8_t* mezi)
{
    // Whole runs: the last may go past the NUL, into room all buffers keep.
    const size_t do_konce_behu =
        (pocet + delka_behu_michani - 1) / delka_behu_michani * delka_behu_michani;
    uint8_t pozice_bajtu = pozice;  // counts in 8 bits, as the scramble takes it
    for (size_t i = 0; i < do_konce_behu; ++i, ++pozice_bajtu) {
        mezi[i] = mezihodnota(bajty[i]);
        cil[i] = zamichej_mezihodnotu(mezi[i], pozice_bajtu, klic);
    }
}

void zavri(std::FILE* soubor)
{
    if (std::fclose(soubor) != 0)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
}

// Reads the first H bytes back and writes the whole header over them with
// the block count, the checksum pair and the scrambled fields in place.
void oprav_hlavicku(StavZapisu& stav, std::FILE* soubor, uint16_t pocet_bloku)
{
    const size_t h = stav.delka_hlavicky;
    uint8_t* hlavicka = stav.hlavicka;
    if (std::fseek(soubor, 0, SEEK_SET) != 0 || std::fread(hlavicka, 1, h, soubor) != h)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);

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
    std::memset(hlavicka + stav.delka_hlavicky, 0, delka_dodatku_hlavicky);
    zapis_bajty(vystup, hlavicka, stav.delka_hlavicky + delka_dodatku_hlavicky);
}

void zapis_zaznam(StavZapisu& stav, const char* zaznam, size_t delka)
{
    const auto* bajty = reinterpret_cast<const uint8_t*>(zaznam);
    // The record and its NUL, in pieces that end where the buffer is full.
    for (size_t pozice = 0; pozice <= delka;) {
        if (stav.obsazeno == velikost_bufferu_zapisu)
            vyprazdni_buffer(stav);
        const size_t pocet = std::min(delka + 1 - pozice, velikost_bufferu_zapisu - stav.obsazeno);
        zamichej(bajty + pozice, pocet, static_cast<uint8_t>(pozice), stav.klic,
                 stav.buffer.data() + stav.obsazeno, stav.mezihodnoty.data() + stav.obsazeno);
        stav.obsazeno += pocet;
        pozice += pocet;
    }
}

void odesli_po_chybe(StavZapisu& stav)
{
    if (stav.vystup == nullptr || stav.obsazeno == 0)
        return;
    std::fwrite(stav.buffer.data(), 1, stav.obsazeno, stav.vystup);
    stav.obsazeno = 0;
}

void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno)
{
    vyprazdni_buffer(stav);
    const uint8_t zaver[delka_zaverecneho_souctu] = {stav.soucty.soucet, stav.soucty.xor_};
    zapis_bajty(vystup, zaver, sizeof zaver);

    if (jmeno == nullptr) {
        oprav_hlavicku(stav, vystup, pocet_bloku);
        if (std::fflush(vystup) != 0)
            ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
        return;
    }

    // The first stream stays open until the header is patched: it holds
    // the lock that keeps a second run from emptying the file meanwhile.
    if (std::fflush(vystup) != 0)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
    std::FILE* soubor = otevri_soubor(jmeno, "rb+");
    if (soubor == nullptr)
        ohlas_chybu(DruhChyby::nelze_zapsat, zprava_nelze_zapsat);
    try {
        oprav_hlavicku(stav, soubor, pocet_bloku);
    } catch (...) {
        std::fclose(soubor);
        throw;
    }
    zavri(soubor);
    std::FILE* zapsany = vystup;
    vystup = nullptr;
    stav.vystup = nullptr;
    zavri(zapsany);
}
