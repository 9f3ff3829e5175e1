#include "grammar_file_reader.h"

#include "big_endian.h"
#include "grammar_file_format.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t zaznamu_v_bloku = 8;

std::string popis(const char* format, unsigned long a, unsigned long b = 0, unsigned long c = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

bool kontroluj_soucty(const char* co, const KontrolniSoucet& spocteny, uint8_t soucet, uint8_t xor_,
                      std::string& chyba)
{
    if (spocteny.soucet != soucet) {
        chyba.assign(co);
        chyba += popis(": soucet je ulozen %lu, spocten %lu", soucet, spocteny.soucet);
        return false;
    }
    if (spocteny.xor_ != xor_) {
        chyba.assign(co);
        chyba += popis(": xor je ulozen %lu, spocten %lu", xor_, spocteny.xor_);
        return false;
    }
    return true;
}

// The identification text and the filler count, common to finished and
// unfinished files. Gives H, or 0 after a fault.
size_t precti_zacatek(const uint8_t* bajty, size_t delka, size_t dalsich_bajtu,
                      PrectenaGramatika& g, std::string& chyba)
{
    if (delka <= delka_identifikace ||
        std::memcmp(bajty, identifikace, delka_identifikace + 1) != 0) {
        chyba.assign("Identifikacni text chybi nebo nesouhlasi");
        return 0;
    }
    if (delka <= pozice_poctu_vyplne) {
        chyba.assign("Soubor konci pred poctem vyplne");
        return 0;
    }
    const unsigned pocet_vyplne = bajty[pozice_poctu_vyplne] ^ N;
    if (pocet_vyplne > max_pocet_vyplne) {
        chyba = popis("Pocet vyplne %lu je vetsi nez %lu", pocet_vyplne, max_pocet_vyplne);
        return 0;
    }
    const size_t h = delka_hlavicky(pocet_vyplne);
    const size_t nejmene = h + delka_dodatku_hlavicky + dalsich_bajtu;
    if (delka < nejmene) {
        chyba = popis("Soubor ma %lu bajtu, hlavicka potrebuje %lu", delka, nejmene);
        return 0;
    }
    g.pocet_vyplne = static_cast<uint8_t>(pocet_vyplne);
    return h;
}

bool kontroluj_pevne_bajty(const uint8_t* hlavicka, size_t pozice_klice_, std::string& chyba)
{
    for (size_t i = 0; i < pocet_pevnych_bajtu; ++i) {
        const uint8_t bajt = hlavicka[pozice_klice_ + 1 + i];
        if (bajt != pevne_bajty[i]) {
            chyba = popis("Pevny bajt %lu hlavicky je %lu misto %lu (spatny klic?)", i, bajt,
                          pevne_bajty[i]);
            return false;
        }
    }
    return true;
}

bool precti_hlavicku(const uint8_t* bajty, size_t delka, PrectenaGramatika& g, std::string& chyba)
{
    const size_t h = precti_zacatek(bajty, delka, delka_zaverecneho_souctu, g, chyba);
    if (h == 0)
        return false;

    // The header as it stood before its fields were scrambled.
    uint8_t hlavicka[max_delka_cele_hlavicky];
    std::memcpy(hlavicka, bajty, h + 2);
    const size_t pozice_klice_ = pozice_klice(g.pocet_vyplne);
    const uint8_t klic = bajty[pozice_klice_] ^ N;
    hlavicka[pozice_klice_] = klic;
    for (size_t i = pozice_klice_ + 1; i < h + 2; ++i)
        hlavicka[i] = odmichej_pole(bajty[i], klic);
    if (!kontroluj_pevne_bajty(hlavicka, pozice_klice_, chyba))
        return false;

    pridej_bajty(g.soucty_hlavicky, hlavicka, h + 2);
    if (!kontroluj_soucty("Kontrolni soucet hlavicky", g.soucty_hlavicky, bajty[h + 2],
                          bajty[h + 3], chyba))
        return false;
    g.klic = klic;
    g.pocet_bloku = static_cast<uint16_t>(nacti_cislo(hlavicka + h, 2));
    return true;
}

// Unscrambles the records between `zacatek` and `konec`.
bool precti_zaznamy(const uint8_t* bajty, size_t zacatek, size_t konec, PrectenaGramatika& g,
                    std::string& chyba)
{
    std::string zaznam;
    size_t pozice = 0;
    for (size_t i = zacatek; i < konec; ++i) {
        const uint8_t mezi = odmichej_mezihodnotu(bajty[i], static_cast<uint8_t>(pozice), g.klic);
        pridej_bajt(g.soucty_zaznamu, mezi);
        const uint8_t znak = puvodni_znak(mezi);
        if (znak == '\0') {
            g.zaznamy.push_back(zaznam);
            zaznam.clear();
            pozice = 0;
        } else {
            zaznam += static_cast<char>(znak);
            ++pozice;
        }
    }
    if (pozice != 0) {
        chyba = popis("Posledni zaznam (%lu. od bajtu %lu) neni ukoncen", g.zaznamy.size() + 1,
                      konec - zaznam.size());
        return false;
    }
    return true;
}

}  // namespace

bool precti_gramatiku(std::string_view soubor, PrectenaGramatika& g, std::string& chyba)
{
    g = {};
    const auto* bajty = reinterpret_cast<const uint8_t*>(soubor.data());
    if (!precti_hlavicku(bajty, soubor.size(), g, chyba))
        return false;

    const size_t zacatek = delka_hlavicky(g.pocet_vyplne) + delka_dodatku_hlavicky;
    const size_t konec = soubor.size() - delka_zaverecneho_souctu;
    if (!precti_zaznamy(bajty, zacatek, konec, g, chyba))
        return false;
    if (!kontroluj_soucty("Kontrolni soucet zaznamu", g.soucty_zaznamu, bajty[konec],
                          bajty[konec + 1], chyba))
        return false;

    // Every block begun gives its condition record and at most seven
    // answers; only a block cut short by "~" has fewer than eight.
    const size_t nejvic = g.pocet_bloku * zaznamu_v_bloku;
    const size_t nejmene = g.pocet_bloku == 0 ? 0 : nejvic - zaznamu_v_bloku + 1;
    if (g.zaznamy.size() < nejmene || g.zaznamy.size() > nejvic) {
        chyba = popis("Hlavicka udava %lu bloku, ale soubor ma %lu zaznamu", g.pocet_bloku,
                      g.zaznamy.size());
        return false;
    }
    return true;
}

bool precti_nedokoncenou_gramatiku(std::string_view soubor, PrectenaGramatika& g,
                                   std::string& chyba)
{
    g = {};
    const auto* bajty = reinterpret_cast<const uint8_t*>(soubor.data());
    const size_t h = precti_zacatek(bajty, soubor.size(), 0, g, chyba);
    if (h == 0)
        return false;
    const size_t pozice_klice_ = pozice_klice(g.pocet_vyplne);
    if (!kontroluj_pevne_bajty(bajty, pozice_klice_, chyba))
        return false;
    for (size_t i = h; i < h + delka_dodatku_hlavicky; ++i) {
        if (bajty[i] != 0) {
            chyba = popis("Bajt %lu nedokoncene hlavicky neni nula", i);
            return false;
        }
    }
    g.klic = bajty[pozice_klice_];
    return precti_zaznamy(bajty, h + delka_dodatku_hlavicky, soubor.size(), g, chyba);
}
