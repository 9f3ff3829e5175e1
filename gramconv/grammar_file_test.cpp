// The binary grammar file, written in process over temporary streams with
// fixed random values and read back by the reader.

#include "compile_in_memory.h"
#include "compiler.h"
#include "grammar_file_reader.h"
#include "memory_stream.h"
#include "read_grammar.h"
#include "scramble_constant.h"
#include "test_grammar.h"

#include "checksum.h"
#include "fatal_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Fails the current test when the compilation did not succeed, yet still returns the result so the
// caller can compare its bytes.
Preklad preloz(const std::string& zdroj, const NahodneHodnoty& hodnoty)
{
    Preklad preklad = preloz_v_pameti(zdroj, hodnoty);
    EXPECT_TRUE(preklad.preveden) << preklad.chyba;
    return preklad;
}

// The filler bytes follow a fixed arithmetic pattern, so every run writes the same file. Only the
// first pocet_vyplne entries are set.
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
    // XORed onto the stored filler count and the key, and applied once more to every record byte.
    const uint8_t n_konst = 0xA7;
    std::string hlavicka = identifikace_ocekavana;
    hlavicka += '\0';
    hlavicka += static_cast<char>(h.pocet_vyplne ^ n_konst);
    hlavicka.append(reinterpret_cast<const char*>(h.vypln), h.pocet_vyplne);
    // Five fixed bytes followed by the block count, high byte first. All seven are scrambled
    // together below.
    std::string pevne = {3,
                         0,
                         15,
                         0,
                         static_cast<char>(M),
                         static_cast<char>(pocet_bloku >> 8),
                         static_cast<char>(pocet_bloku)};
    KontrolniSoucet soucty_hlavicky;
    // The header pair covers the identification with its NUL, the count byte as stored, the
    // filler, the plain key, and the unscrambled fixed bytes and block count.
    for (char b : hlavicka + static_cast<char>(h.klic) + pevne)
        pridej_bajt(soucty_hlavicky, static_cast<uint8_t>(b));

    std::string soubor = hlavicka;
    soubor += static_cast<char>(h.klic ^ n_konst);
    for (char b : pevne)
        soubor += static_cast<char>(((static_cast<uint8_t>(b) ^ M) + h.klic) & 0xFF);
    soubor += static_cast<char>(soucty_hlavicky.soucet);
    soubor += static_cast<char>(soucty_hlavicky.xor_);

    KontrolniSoucet soucty;
    // Each record byte, NUL included, is summed as its intermediate value t and then scrambled
    // with the key and its place i. Only the low 8 bits of i are used, so records longer than 256
    // bytes wrap.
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
    // The trailer is the records' pair. With no records, both bytes are zero.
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

    // Three value sets: no filler, three filler bytes with key 0, and 99 filler bytes with key
    // 0xFF. Together they move the key's offset and exercise the wrap of the additions.
    for (const NahodneHodnoty& h : {hodnoty(0, 0x5C), hodnoty(3, 0), hodnoty(99, 0xFF)}) {
        Preklad v = preloz(zdroj, h);
        // Two source blocks give block count 2, and the writer's bytes must equal the layout built
        // here.
        EXPECT_EQ(v.soubor, ocekavany_soubor(h, 2, zaznamy_ocekavane));
        EXPECT_EQ(v.konzole, "Soubor uspesne preveden.\r\n");

        PrectenaGramatika g;
        std::string chyba;
        // Reading back must give the same key, filler count and records the writer was given.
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
    // The lengths (blok·7 + i)·9973 mod 10001 scatter over 0..10000. Example: block 0, answer 1 is
    // 9973 bytes long, and block 0, answer 0 is empty.
    for (size_t blok = 0; blok < 12; ++blok) {
        std::vector<std::string> odpovedi;
        for (size_t i = 0; i < 7; ++i)
            odpovedi.emplace_back((blok * 7 + i) * 9973 % 10001, static_cast<char>('a' + i));
        bloky.push_back({"", "+1", odpovedi});
        const auto z = zaznamy_bloku(")", 101, odpovedi);
        zaznamy_ocekavane.insert(zaznamy_ocekavane.end(), z.begin(), z.end());
    }
    const NahodneHodnoty h = hodnoty(17, 0x9E);
    const Preklad v = preloz(sestav_gramatiku(bloky), h);
    // Twelve source blocks give block count 12.
    EXPECT_EQ(v.soubor, ocekavany_soubor(h, 12, zaznamy_ocekavane));
}

TEST(GrammarFile, EmptyGrammarGivesTheHeaderAndTwoZeroBytes)
{
    // Both sources compile to no records, so the file is the header with block count 0 and a zero
    // trailer.
    for (const std::string& zdroj : {std::string(), std::string("~\r\nS\"x\"\r\n")}) {
        const NahodneHodnoty h = hodnoty(0, 0x21);
        Preklad v = preloz(zdroj, h);
        const size_t l = identifikace_ocekavana.size();
        // l + 1 for the identification and NUL, then 1 count byte, 0 filler, 1 key, 5 fixed bytes,
        // 2 block count bytes and 2 header sums, which makes l + 12. The 2-byte trailer follows.
        ASSERT_EQ(v.soubor.size(), l + 8 + 6);
        EXPECT_EQ(v.soubor, ocekavany_soubor(h, 0, {}));
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 2]), 0x21 ^ 0xA7);  // key right after n
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 7]), 0x21);         // M stored as K
        // A zero block count byte scrambles to (0 XOR M) + K, that is M + K.
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 8]), (M + 0x21) & 0xFF);
        EXPECT_EQ(static_cast<uint8_t>(v.soubor[l + 9]), (M + 0x21) & 0xFF);
        // With no records, the trailer pair is zero.
        EXPECT_EQ(v.soubor.substr(l + 12), std::string(2, '\0'));
    }
}

TEST(GrammarFile, DifferentKeysGiveDifferentFilesWithEqualRecords)
{
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a", "b"}}});
    Preklad prvni = preloz(zdroj, hodnoty(5, 1));
    Preklad druhy = preloz(zdroj, hodnoty(7, 2));
    // Different filler counts and keys move and scramble every byte after the count.
    EXPECT_NE(prvni.soubor, druhy.soubor);
    PrectenaGramatika a, b;
    std::string chyba;
    ASSERT_TRUE(precti_gramatiku(prvni.soubor, a, chyba)) << chyba;
    ASSERT_TRUE(precti_gramatiku(druhy.soubor, b, chyba)) << chyba;
    EXPECT_EQ(a.zaznamy, b.zaznamy);
    // The header pair depends on the records only through their count.
    Preklad jine = preloz(sestav_gramatiku({{"{1@>mc}", "+1", {"c", "d"}}}), hodnoty(5, 1));
    PrectenaGramatika c;
    ASSERT_TRUE(precti_gramatiku(jine.soubor, c, chyba)) << chyba;
    // Records enter the header only through the block count, so the same count gives the same
    // header pair.
    EXPECT_EQ(c.soucty_hlavicky.soucet, a.soucty_hlavicky.soucet);
    EXPECT_EQ(c.soucty_hlavicky.xor_, a.soucty_hlavicky.xor_);
    // The records' pair, in contrast, changes with the answers' text.
    EXPECT_NE(c.soucty_zaznamu.soucet, a.soucty_zaznamu.soucet);
}

// Reads `soubor` with the streaming reader and gives the fault.
Porucha porucha_souboru(const std::string& soubor)
{
    PrectenaGramatika g;
    return precti_do_pameti(soubor, g);
}

TEST(GrammarFileReader, ExplainsEachDamage)
{
    // Two filler bytes and key 0x40 put the count at l + 1, the filler at l + 2 and l + 3, the key
    // at l + 4 and the fixed bytes from l + 5.
    const NahodneHodnoty h = hodnoty(2, 0x40);
    const std::string dobry = preloz(sestav_gramatiku({{"S\"pes\"", "+3", {"haf"}}}), h).soubor;
    const auto zaznamy = zaznamy_bloku("Spes\")", 103, {"haf"});
    ASSERT_EQ(dobry, ocekavany_soubor(h, 1, zaznamy));
    EXPECT_EQ(porucha_souboru(dobry).druh, DruhPoruchy::zadna);
    const size_t l = identifikace_ocekavana.size();
    // l + 1 for the identification and NUL, then count, 2 filler bytes, key and 5 fixed bytes,
    // which gives l + 10, where the block count starts.
    const size_t hh = l + 8 + 2;  // H
    const size_t e = dobry.size();
    using Uprava = std::function<void(std::string&)>;
    auto pricti = [](size_t kde, int kolik) -> Uprava {
        // The addition wraps through char, so the byte always changes.
        return [=](std::string& s) { s[kde] = static_cast<char>(s[kde] + kolik); };
    };
    auto zkrat = [](size_t delka) -> Uprava { return [=](std::string& s) { s.resize(delka); }; };
    struct Pripad {
        const char* co;
        Uprava uprava;
        DruhPoruchy druh;
        uint64_t pozice;    // the offset the fault names
        std::string popis;  // the beginning of the description
    };
    using D = DruhPoruchy;
    const std::string h2 = std::to_string(hh + 2), h3 = std::to_string(hh + 3);
    const std::string e2 = std::to_string(e - 2), e1 = std::to_string(e - 1);
    auto pocet_vyplne = [&](unsigned n) -> Uprava {
        // Writes a stored count for n, masked as the writer masks it.
        return [=](std::string& s) { s[l + 1] = static_cast<char>(n ^ 0xA7); };
    };
    // Each case gives a damage, the kind and offset expected, and the message's beginning. The
    // filler is not checked by itself, so its damage shows only in the header pair. A damaged key
    // is named at the first fixed byte, l + 5. hh + 5 is a byte inside the first record, and e − 3
    // is the last record's NUL.
    const Pripad pripady[] = {
        {"identification", pricti(0, 1), D::neni_gramatika, 0,
         "neni to prelozena gramatika: na bajtu 0 identifikacniho textu ma byt 68, je tam 69"},
        {"its NUL", pricti(l, 1), D::neni_gramatika, l,
         "neni to prelozena gramatika: na bajtu 79 identifikacniho textu ma byt 0, je tam 1"},
        {"empty", zkrat(0), D::zkraceny, 0, "soubor je zkracen: ma jen 0 bajtu a konci v identif"},
        {"cut in the text", zkrat(l - 3), D::zkraceny, l - 3,
         "soubor je zkracen: ma jen 76 bajtu a"},
        {"cut after the NUL", zkrat(l + 1), D::zkraceny, l + 1,
         "soubor je zkracen: konci pred poctem vyplne na bajtu 80"},
        {"filler count over 99", pocet_vyplne(100), D::hlavicka, l + 1,
         "pocet vyplne na bajtu 80 je 100, nejvic muze byt 99"},
        // A filler count that moves the key and the fixed bytes is named
        // itself, not the byte that now stands where a fixed one should.
        {"filler count 3", pocet_vyplne(3), D::hlavicka, l + 1,
         "pocet vyplne na bajtu 80 je poskozen: je tam 3, hlavicka sedi s poctem 2"},
        {"filler count 0", pocet_vyplne(0), D::hlavicka, l + 1,
         "pocet vyplne na bajtu 80 je poskozen: je tam 0, hlavicka sedi s poctem 2"},
        {"filler count past the end", pocet_vyplne(99), D::hlavicka, l + 1,
         "pocet vyplne na bajtu 80 je poskozen: je tam 99, hlavicka sedi s poctem 2"},
        {"cut in the header", zkrat(hh + 3), D::zkraceny, hh + 3,
         "soubor je zkracen: ma jen " + std::to_string(hh + 3) + " bajtu, hlavicka jich ma " +
             std::to_string(hh + 4)},
        {"cut after the header", zkrat(hh + 5), D::zkraceny, hh + 5,
         "soubor je zkracen: ma jen " + std::to_string(hh + 5) +
             " bajtu, za hlavickou chybi zaverecny kontrolni soucet"},
        {"filler byte", pricti(l + 2, 1), D::soucet_hlavicky, hh + 2,
         "kontrolni soucet hlavicky nesouhlasi: na bajtech " + h2 + " a " + h3 + " je ulozen"},
        {"key", pricti(l + 4, 1), D::hlavicka, l + 5,
         "pevny bajt hlavicky na bajtu 84 ma po odmichani"},
        {"version byte", pricti(l + 6, 1), D::hlavicka, l + 6,
         "pevny bajt hlavicky na bajtu 85 ma po odmichani klicem 64 hodnotu 7 misto 0 (je "
         "poskozen on nebo klic na bajtu 83)"},
        {"M byte", pricti(l + 9, 1), D::hlavicka, l + 9, "pevny bajt hlavicky na bajtu 88 ma"},
        {"block count", pricti(hh + 1, 1), D::soucet_hlavicky, hh + 2, "kontrolni soucet hlavicky"},
        {"header soucet", pricti(hh + 2, 1), D::soucet_hlavicky, hh + 2,
         "kontrolni soucet hlavicky"},
        {"header xor", pricti(hh + 3, 1), D::soucet_hlavicky, hh + 2, "kontrolni soucet hlavicky"},
        {"record byte", pricti(hh + 5, 1), D::soucet_zaznamu, e - 2,
         "kontrolni soucet zaznamu nesouhlasi: na bajtech " + e2 + " a " + e1 + " je ulozen"},
        {"records soucet", pricti(e - 2, 1), D::soucet_zaznamu, e - 2, "kontrolni soucet zaznamu"},
        {"records xor", pricti(e - 1, 1), D::soucet_zaznamu, e - 2, "kontrolni soucet zaznamu"},
        {"a record NUL made a letter",
         [&](std::string& s) { s[e - 3] = static_cast<char>(s[e - 3] ^ 1); }, D::soucet_zaznamu,
         e - 2,
         "zaznamy jsou poskozeny: posledni zaznam (8. zaznam od bajtu " + std::to_string(e - 3) +
             ") nekonci pred zaverecnym kontrolnim souctem na bajtu " + e2},
        {"cut in a record", zkrat(hh + 4 + 5), D::zkraceny, hh + 4 + 5,
         "soubor je zkracen: konci uprostred zaznamu (1. zaznam od bajtu " +
             std::to_string(hh + 4) + "); hlavicka udava 1 bloku, tedy nejmene 1 zaznamu"},
        {"last byte cut", zkrat(e - 1), D::zkraceny, e - 1,
         "soubor je zkracen: za 8. zaznamem, ktery konci na bajtu " + std::to_string(e - 3) +
             ", chybi posledni bajt"},
        {"trailer cut", zkrat(e - 2), D::zkraceny, e - 2,
         "soubor je zkracen: za 8. zaznamem, ktery konci na bajtu " + std::to_string(e - 3) +
             ", chybi oba bajty"},
        {"bytes after the trailer", [](std::string& s) { s += "navic"; }, D::bajty_navic, e,
         "za zaverecnym kontrolnim souctem na bajtech " + e2 + " a " + e1 +
             " nasleduje jeste 5 bajtu: gramatika ma " + std::to_string(e) + " bajtu, soubor " +
             std::to_string(e + 5)},
        // A sound header whose count does not fit the records.
        {"count too high", [&](std::string& s) { s = ocekavany_soubor(h, 2, zaznamy); },
         D::pocet_bloku, hh,
         "pocet bloku nesouhlasi se zaznamy: hlavicka udava na bajtech " + std::to_string(hh) +
             " a " + std::to_string(hh + 1) + " 2 bloku, tedy 9 az 16 zaznamu, soubor jich ma 8"},
        {"count too low", [&](std::string& s) { s = ocekavany_soubor(h, 0, zaznamy); },
         D::pocet_bloku, hh, "pocet bloku nesouhlasi se zaznamy"},
    };
    // Each case starts from the sound file, so damages never combine. precti_gramatiku must fail
    // with the very same message.
    for (const auto& p : pripady) {
        std::string poskozeny = dobry;
        p.uprava(poskozeny);
        const Porucha porucha = porucha_souboru(poskozeny);
        EXPECT_EQ(porucha.druh, p.druh) << p.co << ": " << porucha.popis;
        EXPECT_EQ(porucha.pozice, p.pozice) << p.co;
        EXPECT_EQ(porucha.popis.substr(0, p.popis.size()), p.popis) << p.co;
        PrectenaGramatika g;
        std::string chyba;
        EXPECT_FALSE(precti_gramatiku(poskozeny, g, chyba)) << p.co;
        EXPECT_EQ(chyba, porucha.popis) << p.co;
    }
}

TEST(GrammarFileReader, ReadsRecordsOfAnyLengthAgainAfterGoingBack)
{
    // Records that run past the read block and past the record buffer, and
    // short ones around them; places in a record wrap after 256 bytes.
    const NahodneHodnoty h = hodnoty(5, 0xB2);
    // The 70,002-byte record is longer than the 65,536-byte read block, so it spans a refill.
    std::vector<std::string> zaznamy = {"a", std::string(70000, 'x') + "yz", "", "bc"};
    // 43 lengths: 1, 8, …, 295.
    for (size_t delka = 1; delka < 300; delka += 7)
        zaznamy.push_back(std::string(delka, static_cast<char>('A' + delka % 26)));
    // 47 records are padded with empty ones to 48, so there are 6 full blocks. A count already a
    // multiple of 8 would get 8 more.
    zaznamy.resize(zaznamy.size() + 8 - zaznamy.size() % 8);
    const uint16_t bloky = static_cast<uint16_t>(zaznamy.size() / 8);
    const std::string soubor = ocekavany_soubor(h, bloky, zaznamy);
    EXPECT_EQ(porucha_souboru(soubor).druh, DruhPoruchy::zadna);
    // The first pass, and a second after going back to the records.
    Soubor proud = otevri_v_pameti(soubor);
    // CteniGramatiky holds arrays of well over 128 KiB, so it lives on the heap.
    auto cteni = std::make_unique<CteniGramatiky>();
    const Porucha porucha = zacni_cteni(*cteni, proud.get());
    ASSERT_TRUE(porucha.je_v_poradku()) << porucha.popis;
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        // zacni_cteni has already rewound once, so the first pass shows that rewinding again is
        // harmless.
        ASSERT_TRUE(vrat_na_zaznamy(*cteni));
        // l + 1 for the identification and NUL, then count, 5 filler bytes, key, 5 fixed bytes and
        // 4 bytes of block count and header pair.
        size_t pozice = identifikace_ocekavana.size() + 8 + 5 + 4;
        for (size_t i = 0; i < zaznamy.size(); ++i) {
            const PrectenyZaznam* zaznam = precti_zaznam(*cteni);
            ASSERT_NE(zaznam, nullptr);
            EXPECT_EQ(zaznam->cislo, i + 1);
            EXPECT_EQ(zaznam->pozice, pozice);
            ASSERT_EQ(zaznam->delka, zaznamy[i].size());
            const size_t drzeno = std::min(zaznam->delka, max_delka_zaznamu);
            EXPECT_EQ(std::string(zaznam->bajty, drzeno), zaznamy[i].substr(0, drzeno)) << i;
            // The +1 steps over the record's NUL.
            pozice += zaznamy[i].size() + 1;
        }
        EXPECT_EQ(precti_zaznam(*cteni), nullptr);
        // The reader stops at the trailer, 2 bytes before the end of the file.
        EXPECT_EQ(cteni->pozice, soubor.size() - 2);
        EXPECT_TRUE(dokonci_cteni(*cteni).je_v_poradku());
    }
}

TEST(GrammarFileReader, TellsAnUnfinishedFileAndReadsItsRecords)
{
    // The file a compilation leaves when it stops at line 16.
    const NahodneHodnoty h = hodnoty(4, 0x99);
    // The appended lines make the compilation stop, which leaves the unfinished form of the file.
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a"}}}) + "x\r\n5\r\n";
    const Preklad preklad = preloz_v_pameti(zdroj, h);
    EXPECT_FALSE(preklad.preveden);
    const std::string& soubor = preklad.soubor;
    const Porucha porucha = porucha_souboru(soubor);
    EXPECT_EQ(porucha.druh, DruhPoruchy::nedokonceny);
    EXPECT_EQ(porucha.popis.rfind("nedokoncena gramatika: preklad skoncil chybou po 8. zaznamu", 0),
              0u)
        << porucha.popis;
    PrectenaGramatika g;
    std::string chyba;
    // The records of an unfinished file can still be read, while precti_gramatiku rejects the
    // file.
    ASSERT_TRUE(precti_nedokoncenou_gramatiku(soubor, g, chyba)) << chyba;
    EXPECT_EQ(g.zaznamy, zaznamy_bloku("{1@>Y})", 101, {"a"}));
    EXPECT_EQ(g.klic, 0x99);
    EXPECT_FALSE(precti_gramatiku(soubor, g, chyba));

    // A placeholder that is not zero, and a record cut short.
    const size_t hh = identifikace_ocekavana.size() + 8 + 4;  // H
    std::string placeholder = soubor;
    // The second byte of the block count placeholder, which must stay zero.
    placeholder[hh + 1] = 7;
    EXPECT_EQ(porucha_souboru(placeholder).popis, "hlavicka nedokoncene gramatiky ma na bajtu " +
                                                      std::to_string(hh + 1) +
                                                      " hodnotu 7 misto 0");
    // The second record, "a", without its NUL.
    const Porucha zkraceny = porucha_souboru(soubor.substr(0, hh + 4 + 9 + 1));
    EXPECT_EQ(zkraceny.druh, DruhPoruchy::zkraceny);
    EXPECT_EQ(zkraceny.popis, "soubor je zkracen: nedokoncena gramatika konci uprostred zaznamu "
                              "(2. zaznam od bajtu " +
                                  std::to_string(hh + 4 + 9) + ")");
}

}  // namespace
