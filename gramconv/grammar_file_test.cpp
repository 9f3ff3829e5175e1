// The binary grammar file, written in process over temporary streams with
// fixed random values and read back by the reader.

#include "compiler.h"
#include "grammar_file_reader.h"
#include "memory_stream.h"
#include "scramble_constant.h"
#include "test_grammar.h"

#include "checksum.h"
#include "fatal_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Vysledek {
    std::string soubor;
    std::string konzole;
};

std::string precti_proud(std::FILE* proud)
{
    std::string obsah;
    std::rewind(proud);
    int znak;
    while ((znak = std::getc(proud)) != EOF)
        obsah += static_cast<char>(znak);
    return obsah;
}

Vysledek preloz(const std::string& zdroj, const NahodneHodnoty& hodnoty)
{
    Soubor vstup = otevri_v_pameti(zdroj);
    Soubor konzole(std::tmpfile());
    std::FILE* vystup = std::tmpfile();
    Soubor vlastnik(vystup);
    preloz_gramatiku(vstup.get(), vystup, konzole.get(), hodnoty, nullptr);
    return {precti_proud(vystup), precti_proud(konzole.get())};
}

NahodneHodnoty hodnoty(uint8_t pocet_vyplne, uint8_t klic)
{
    NahodneHodnoty h;
    h.pocet_vyplne = pocet_vyplne;
    for (unsigned i = 0; i < pocet_vyplne; ++i)
        h.vypln[i] = static_cast<uint8_t>(0xC3 + 7 * i);
    h.klic = klic;
    return h;
}

const std::string identifikace_ocekavana =
    "Drmol v0.15 - definice gramatiky a inteligence - (c) Drmoli dilna, sireni volne";

// The expected file, built here step by step from the layout, independently
// of the writer's helpers.
std::string ocekavany_soubor(const NahodneHodnoty& h, uint16_t pocet_bloku,
                             const std::vector<std::string>& zaznamy)
{
    const uint8_t n_konst = 0xA7;
    std::string hlavicka = identifikace_ocekavana;
    hlavicka += '\0';
    hlavicka += static_cast<char>(h.pocet_vyplne ^ n_konst);
    hlavicka.append(reinterpret_cast<const char*>(h.vypln), h.pocet_vyplne);
    std::string pevne = {3,
                         0,
                         15,
                         0,
                         static_cast<char>(M),
                         static_cast<char>(pocet_bloku >> 8),
                         static_cast<char>(pocet_bloku)};
    KontrolniSoucet soucty_hlavicky;
    for (char b : hlavicka + static_cast<char>(h.klic) + pevne)
        pridej_bajt(soucty_hlavicky, static_cast<uint8_t>(b));

    std::string soubor = hlavicka;
    soubor += static_cast<char>(h.klic ^ n_konst);
    for (char b : pevne)
        soubor += static_cast<char>(((static_cast<uint8_t>(b) ^ M) + h.klic) & 0xFF);
    soubor += static_cast<char>(soucty_hlavicky.soucet);
    soubor += static_cast<char>(soucty_hlavicky.xor_);

    KontrolniSoucet soucty;
    for (const std::string& zaznam : zaznamy) {
        const std::string s_nulou = zaznam + '\0';
        for (size_t i = 0; i < s_nulou.size(); ++i) {
            const unsigned c = static_cast<uint8_t>(s_nulou[i]);
            const unsigned t = ((c + M) & 0xFF) ^ M;
            pridej_bajt(soucty, static_cast<uint8_t>(t));
            unsigned s = t ^ h.klic;
            s = (s - ((i & 0xFF) ^ M)) & 0xFF;
            s ^= n_konst;
            s = (s + h.klic) & 0xFF;
            soubor += static_cast<char>(s);
        }
    }
    soubor += static_cast<char>(soucty.soucet);
    soubor += static_cast<char>(soucty.xor_);
    return soubor;
}

TEST(GrammarFile, IsWrittenByteForByteAsLaidOut)
{
    const std::string dlouha = std::string(300, 'a') + "{1@>}";  // positions wrap at 256
    const std::string zdroj = sestav_gramatiku({
        {"S\"chata\" && {1@>mc}", "+5", {"Ahoj {1@>mc}!", "", dlouha}},
        {"", "-9 a dal cokoli", {"x"}},
    });
    const std::vector<std::string> zaznamy_ocekavane = [&] {
        auto z = zaznamy_bloku("S*ata\"&{1@>Y})", 105, {"Ahoj {1@>Y}!", "", dlouha});
        auto druhy = zaznamy_bloku(")", 91, {"x"});
        z.insert(z.end(), druhy.begin(), druhy.end());
        return z;
    }();

    for (const NahodneHodnoty& h : {hodnoty(0, 0x5C), hodnoty(3, 0), hodnoty(99, 0xFF)}) {
        Vysledek v = preloz(zdroj, h);
        EXPECT_EQ(v.soubor, ocekavany_soubor(h, 2, zaznamy_ocekavane));
        EXPECT_EQ(v.konzole, "Soubor uspesne preveden.\r\n");

        PrectenaGramatika g;
        std::string chyba;
        ASSERT_TRUE(precti_gramatiku(v.soubor, g, chyba)) << chyba;
        EXPECT_EQ(g.pocet_bloku, 2);
        EXPECT_EQ(g.klic, h.klic);
        EXPECT_EQ(g.pocet_vyplne, h.pocet_vyplne);
        EXPECT_EQ(g.zaznamy, zaznamy_ocekavane);
    }
}

TEST(GrammarFile, RecordsAcrossTheOutputBufferAreWrittenWhole)
{
    // Answers of every length up to 10,000 bytes, so that records begin and
    // end at many places of the fixed output buffer and run past it.
    std::vector<Blok> bloky;
    std::vector<std::string> zaznamy_ocekavane;
    for (size_t blok = 0; blok < 12; ++blok) {
        std::vector<std::string> odpovedi;
        for (size_t i = 0; i < 7; ++i)
            odpovedi.emplace_back((blok * 7 + i) * 9973 % 10001, static_cast<char>('a' + i));
        bloky.push_back({"", "+1", odpovedi});
        const auto z = zaznamy_bloku(")", 101, odpovedi);
        zaznamy_ocekavane.insert(zaznamy_ocekavane.end(), z.begin(), z.end());
    }
    const NahodneHodnoty h = hodnoty(17, 0x9E);
    const Vysledek v = preloz(sestav_gramatiku(bloky), h);
    EXPECT_EQ(v.soubor, ocekavany_soubor(h, 12, zaznamy_ocekavane));
}

TEST(GrammarFile, EmptyGrammarGivesTheHeaderAndTwoZeroBytes)
{
    for (const std::string& zdroj : {std::string(), std::string("~\r\nS\"x\"\r\n")}) {
        const NahodneHodnoty h = hodnoty(0, 0x21);
        Vysledek v = preloz(zdroj, h);
        const size_t l = identifikace_ocekavana.size();
        ASSERT_EQ(v.soubor.size(), l + 8 + 6);
        EXPECT_EQ(v.soubor, ocekavany_soubor(h, 0, {}));
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 2]), 0x21 ^ 0xA7);  // key right after n
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 7]), 0x21);         // M stored as K
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 8]), (M + 0x21) & 0xFF);
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 9]), (M + 0x21) & 0xFF);
        EXPECT_EQ(v.soubor.substr(l + 12), std::string(2, '\0'));
    }
}

TEST(GrammarFile, DifferentKeysGiveDifferentFilesWithEqualRecords)
{
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a", "b"}}});
    Vysledek prvni = preloz(zdroj, hodnoty(5, 1));
    Vysledek druhy = preloz(zdroj, hodnoty(7, 2));
    EXPECT_NE(prvni.soubor, druhy.soubor);
    PrectenaGramatika a, b;
    std::string chyba;
    ASSERT_TRUE(precti_gramatiku(prvni.soubor, a, chyba)) << chyba;
    ASSERT_TRUE(precti_gramatiku(druhy.soubor, b, chyba)) << chyba;
    EXPECT_EQ(a.zaznamy, b.zaznamy);
    // The header pair depends on the records only through their count.
    Vysledek jine = preloz(sestav_gramatiku({{"{1@>mc}", "+1", {"c", "d"}}}), hodnoty(5, 1));
    PrectenaGramatika c;
    ASSERT_TRUE(precti_gramatiku(jine.soubor, c, chyba)) << chyba;
    EXPECT_EQ(c.soucty_hlavicky.soucet, a.soucty_hlavicky.soucet);
    EXPECT_EQ(c.soucty_hlavicky.xor_, a.soucty_hlavicky.xor_);
    EXPECT_NE(c.soucty_zaznamu.soucet, a.soucty_zaznamu.soucet);
}

TEST(GrammarFileReader, ExplainsEachDamage)
{
    const NahodneHodnoty h = hodnoty(2, 0x40);
    const std::string dobry = preloz(sestav_gramatiku({{"S\"pes\"", "+3", {"haf"}}}), h).soubor;
    const auto zaznamy = zaznamy_bloku("Spes\")", 103, {"haf"});
    ASSERT_EQ(dobry, ocekavany_soubor(h, 1, zaznamy));
    const size_t l = identifikace_ocekavana.size();
    const size_t hh = l + 8 + 2;  // H
    using Uprava = std::function<void(std::string&)>;
    auto pricti = [](size_t kde, int kolik) -> Uprava {
        return [=](std::string& s) { s[kde] = static_cast<char>(s[kde] + kolik); };
    };
    struct Pripad {
        const char* co;
        Uprava uprava;
        std::string chyba;
    };
    const Pripad pripady[] = {
        {"identification", pricti(0, 1), "Identifikacni text chybi nebo nesouhlasi"},
        {"its NUL", pricti(l, 1), "Identifikacni text chybi nebo nesouhlasi"},
        {"cut in the text", [&](std::string& s) { s.resize(l - 3); },
         "Identifikacni text chybi nebo nesouhlasi"},
        {"cut after the NUL", [&](std::string& s) { s.resize(l + 1); },
         "Soubor konci pred poctem vyplne"},
        {"filler count over 99", [&](std::string& s) { s[l + 1] = static_cast<char>(100 ^ 0xA7); },
         "Pocet vyplne 100 je vetsi nez 99"},
        {"cut in the header", [&](std::string& s) { s.resize(hh + 5); },
         "Soubor ma "s + std::to_string(hh + 5) + " bajtu, hlavicka potrebuje " +
             std::to_string(hh + 6)},
        {"filler byte", pricti(l + 2, 1), "Kontrolni soucet hlavicky: soucet je ulozen"},
        {"key", pricti(l + 4, 1), "Pevny bajt 0 hlavicky je"},
        {"version byte", pricti(l + 6, 1), "Pevny bajt 1 hlavicky je 7 misto 0 (spatny klic?)"},
        {"M byte", pricti(l + 9, 1), "Pevny bajt 4 hlavicky je"},
        {"block count", pricti(hh + 1, 1), "Kontrolni soucet hlavicky: soucet je ulozen"},
        {"header soucet", pricti(hh + 2, 1), "Kontrolni soucet hlavicky: soucet je ulozen"},
        {"header xor", pricti(hh + 3, 1), "Kontrolni soucet hlavicky: xor je ulozen"},
        {"record byte", pricti(hh + 5, 1), "Kontrolni soucet zaznamu: soucet je ulozen"},
        {"records soucet", pricti(dobry.size() - 2, 1), "Kontrolni soucet zaznamu: soucet"},
        {"records xor", pricti(dobry.size() - 1, 1), "Kontrolni soucet zaznamu: xor je ulozen"},
        {"last byte cut", [](std::string& s) { s.pop_back(); }, "Kontrolni soucet zaznamu: soucet"},
        {"a record NUL made a letter",
         [&](std::string& s) { s[s.size() - 3] = static_cast<char>(s[s.size() - 3] ^ 1); },
         "Posledni zaznam (8. od bajtu"},
        // A sound header whose count does not fit the records.
        {"count too high", [&](std::string& s) { s = ocekavany_soubor(h, 2, zaznamy); },
         "Hlavicka udava 2 bloku, ale soubor ma 8 zaznamu"},
        {"count too low", [&](std::string& s) { s = ocekavany_soubor(h, 0, zaznamy); },
         "Hlavicka udava 0 bloku, ale soubor ma 8 zaznamu"},
    };
    for (const auto& p : pripady) {
        std::string poskozeny = dobry;
        p.uprava(poskozeny);
        PrectenaGramatika g;
        std::string chyba;
        EXPECT_FALSE(precti_gramatiku(poskozeny, g, chyba)) << p.co;
        EXPECT_EQ(chyba.substr(0, p.chyba.size()), p.chyba) << p.co << ": " << chyba;
    }
}

}  // namespace
