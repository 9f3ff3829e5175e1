// The built program, run in a fresh directory as a user runs it: the
// grammar source it prints, what it says on standard error, and its exit
// status. Every source it prints is compiled again by gramconv.

#include "gramdump.h"

#include "checksum.h"
#include "grammar_file_format.h"
#include "grammar_file_reader.h"
#include "memory_stream.h"
#include "program_run.h"
#include "read_grammar.h"
#include "temp_dir.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The three lines that gramdump writes into the free lines of the first block, each ended by CR
// LF, so the expected prints below can be built from them.
const std::string poznamka = "Tento zdroj vypsal gramdump z prelozene gramatiky.\r\n"
                             "Komentare a texty volnych radku se do prelozene gramatiky "
                             "neukladaji,\r\n"
                             "proto je z ni nelze obnovit.\r\n";

// gramconv run on `zdroj`: the grammar file it leaves.
std::string preloz(const std::string& zdroj)
{
    // Each compilation gets a fresh directory. The file read back then comes only from this run of
    // gramconv, which is given no arguments and takes gramatik.dgz. The status is checked with
    // EXPECT, so the test goes on and still returns what was read.
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
    const Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, 0);
    return precti_soubor(adresar.soubor("DRMOLEK.DGB"));
}

// gramdump run on `soubor` as DRMOLEK.DGB.
Beh vypis(const std::string& soubor, const std::vector<std::string>& argumenty = {})
{
    // The file is named DRMOLEK.DGB so that gramdump, run with no arguments, finds it under its
    // default name. Any `argumenty` are passed on unchanged.
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("DRMOLEK.DGB"), soubor);
    return spust_program(GRAMDUMP_PROGRAM, adresar.cesta(), argumenty);
}

// Reads a finished grammar. A refusal adds a test failure carrying the reader's message, but `g`
// is still returned as it was filled.
PrectenaGramatika precti(const std::string& soubor)
{
    PrectenaGramatika g;
    std::string chyba;
    EXPECT_TRUE(precti_gramatiku(soubor, g, chyba)) << chyba;
    return g;
}

// Compiles `zdroj`, prints the file with gramdump, compiles the print
// again, and requires the same records (under a new key).
void over_cestu_tam_a_zpet(const std::string& zdroj)
{
    const std::string soubor = preloz(zdroj);
    const Beh beh = vypis(soubor);
    // ASSERT, not EXPECT: the output of a failed print is not worth compiling again. A sound file
    // must also leave standard error empty.
    ASSERT_EQ(beh.status, status_v_poradku) << beh.chyby;
    EXPECT_EQ(beh.chyby, "");
    const PrectenaGramatika puvodni = precti(soubor);
    const PrectenaGramatika znovu = precti(preloz(beh.vystup));
    // The block count is compared on its own, beside the records.
    EXPECT_EQ(znovu.pocet_bloku, puvodni.pocet_bloku);
    // The sizes are asserted first, so that a mismatch shows up as two counts rather than as a
    // bare false from the `==` below.
    ASSERT_EQ(znovu.zaznamy.size(), puvodni.zaznamy.size());
    EXPECT_TRUE(znovu.zaznamy == puvodni.zaznamy);
}

TEST(Gramdump, RoundTripsTheExampleGrammar)
{
    const std::string zdroj = precti_soubor(EXAMPLE_GRAMMAR);
    over_cestu_tam_a_zpet(zdroj);
    // Its first block as printed: the condition without its comment.
    const Beh beh = vypis(preloz(zdroj));
    // Only the first 200 bytes are compared, on both sides. They are the 14-line first block: the
    // condition, the "+5" mood line, three answers, four empty answers, an empty line, the note
    // and a closing empty line.
    EXPECT_EQ(beh.vystup.substr(0, 200), ("S\"ahoj\" || S\"\xE8\x61u\" || S\"dobr\xFD den\"\r\n"
                                          "+5\r\n"
                                          "Ahoj, r\xE1\x64 t\xEC vid\xEDm!\r\n"
                                          "Nazdar! Jak se m\xE1\x9A?\r\n"
                                          "Dobr\xFD den p\xF8\x65ji.\r\n"
                                          "\r\n\r\n\r\n\r\n\r\n" +
                                          poznamka + "\r\n")
                                             .substr(0, 200));
}

// The second argument is passed to the generator as it stands. Each shape runs in its own
// directory.
TEST(Gramdump, RoundTripsGeneratedGrammars)
{
    // Each shape of the benchmark grammars.
    for (const char* tvar : {"long", "short", "refs"}) {
        DocasnyAdresar adresar;
        const Beh beh =
            spust_program(GEN_GRAMMAR_PROGRAM, adresar.cesta(), {"gramatik.dgz", "3000", tvar});
        ASSERT_EQ(beh.status, 0) << tvar;
        over_cestu_tam_a_zpet(precti_soubor(adresar.soubor("gramatik.dgz")));
    }
}

TEST(Gramdump, PrintsEachBlockInItsFourteenLines)
{
    // Two blocks. The first carries a comment after its condition, text after its mood, and a free
    // line. The second has an empty condition and only its seventh answer filled.
    const std::string zdroj = sestav_gramatiku({
        {"S\"chata\"&&(V\"d\xEC ti\" ||{1@\"pes\"12?>1p-mc}) # komentar",
         "-3 a dal cokoli",
         {"Ahoj {1@>1p-mc}!", "", "  #{0@?>T0-P9-nN} }"},
         "volny radek"},
        {"", "+0", {"", "", "", "", "", "", "sedma"}, "volny"},
    });
    const Beh beh = vypis(preloz(zdroj));
    EXPECT_EQ(beh.status, status_v_poradku);
    // The condition comes back in its readable form, with blanks around "&&" and "||". Its quoted
    // words appear as the compiler stored them, and the comment is gone. "-3 a dal cokoli" shrinks
    // to "-3". The free line is replaced by the note. The second block's free lines print empty,
    // because only the first block gets the note.
    EXPECT_EQ(beh.vystup, "S\"*ata\" && (V\"\xEF\x65 \x9Di\" || {1@\"pes\"12?>1p-mc})\r\n"
                          "-3\r\n"
                          "Ahoj {1@>1p-mc}!\r\n"
                          "\r\n"
                          "  #{0@?>T0-P9-nN} }\r\n"
                          "\r\n\r\n\r\n\r\n\r\n" +
                              poznamka +
                              "\r\n"
                              "\r\n"
                              "+0\r\n"
                              "\r\n\r\n\r\n\r\n\r\n\r\n"
                              "sedma\r\n"
                              "\r\n\r\n\r\n\r\n\r\n");
}

TEST(Gramdump, EndsABlockCutShortWithTilde)
{
    struct Pripad {
        std::string zdroj;
        std::string vystup;
    };
    // A block with one answer. Printed, it is 10 lines: condition, mood, "a", six empty answers
    // and the empty line before the note.
    const std::string blok = sestav_blok({"{1@>mc}", "+1", {"a"}});
    const std::string blok_vypsany = "{1@>mc}\r\n+1\r\na\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    // A "~" follows the records only when their count is zero or not a multiple of 8. The note
    // follows the "~" only when fewer than 8 records exist. For example, the fourth case has 8 + 4
    // = 12 records. That gives "~" but no note after it, because the note already sits in the
    // first block's free lines.
    const Pripad pripady[] = {
        {"", "~\r\n" + poznamka},
        {"~\r\n" + blok, "~\r\n" + poznamka},
        {"x\r\n+1\r\na\r\n~\r\n", "x\r\n+1\r\na\r\n~\r\n" + poznamka},
        {blok + "c\r\n-2\r\n\r\nb\r\n~", blok_vypsany + poznamka + "\r\nc\r\n-2\r\n\r\nb\r\n~\r\n"},
        // "~" after the last answer: every record is there, no "~" needed.
        {blok.substr(0, blok.size() - 10) + "~\r\n", blok_vypsany + poznamka + "\r\n"},
    };
    for (const Pripad& p : pripady) {
        // Every case must also compile back into the same records.
        over_cestu_tam_a_zpet(p.zdroj);
        const Beh beh = vypis(preloz(p.zdroj));
        EXPECT_EQ(beh.status, status_v_poradku);
        EXPECT_EQ(beh.vystup, p.vystup) << p.zdroj;
    }
}

TEST(Gramdump, PrintsTheRecordsOfAnUnfinishedFile)
{
    std::string zdroj;
    // Three full blocks of 14 lines each, 42 lines and 24 records in all.
    for (int i = 0; i < 3; ++i)
        zdroj += sestav_blok({"{1@>mc} & S\"" + std::to_string(i) + "\"", "+1", {"a", "b"}});
    zdroj += "x\r\n+1\r\nodpoved\r\n{2@>mc}\r\n";  // stops at line 46
    const std::string soubor = preloz(zdroj);
    PrectenaGramatika puvodni;
    std::string chyba;
    // The file has no block count or final checksum, so it is read with the reader for unfinished
    // grammars.
    ASSERT_TRUE(precti_nedokoncenou_gramatiku(soubor, puvodni, chyba)) << chyba;
    ASSERT_EQ(puvodni.zaznamy.size(), 26u);

    const Beh beh = vypis(soubor);
    EXPECT_EQ(beh.status, status_nalezy);
    EXPECT_EQ(beh.chyby, "gramdump: DRMOLEK.DGB: nedokoncena gramatika: preklad skoncil chybou "
                         "po 26. zaznamu, hlavicka nema pocet bloku ani kontrolni soucet a chybi "
                         "zaverecny kontrolni soucet\n");
    // The last 19 bytes: 3 + 4 + 9 + 3. There is no note after the "~", because 26 records reach
    // past the first block.
    EXPECT_EQ(beh.vystup.substr(beh.vystup.size() - 19), "x\r\n+1\r\nodpoved\r\n~\r\n");
    // Compiled again, the print gives a finished file with the same records.
    const PrectenaGramatika znovu = precti(preloz(beh.vystup));
    // The three full blocks plus the partial one make 4.
    EXPECT_EQ(znovu.pocet_bloku, 4);
    EXPECT_TRUE(znovu.zaznamy == puvodni.zaznamy);
}

// The header of `soubor` with its block count changed and its checksum
// pair made to fit again.
void zmen_pocet_bloku(std::string& soubor, uint16_t pocet)
{
    // The checksum pair covers the header as the reader sees it. The key is in the clear and every
    // field after it is unscrambled, while bytes before the key are taken as they stand. The block
    // count is written big-endian and scrambled with the key.
    auto* b = reinterpret_cast<uint8_t*>(soubor.data());
    const unsigned pocet_vyplne = b[pozice_poctu_vyplne] ^ N;
    const size_t h = delka_hlavicky(pocet_vyplne);
    const uint8_t klic = b[pozice_klice(pocet_vyplne)] ^ N;
    b[h] = zamichej_pole(static_cast<uint8_t>(pocet >> 8), klic);
    b[h + 1] = zamichej_pole(static_cast<uint8_t>(pocet), klic);
    std::string hlavicka = soubor.substr(0, h + 2);
    hlavicka[pozice_klice(pocet_vyplne)] = static_cast<char>(klic);
    for (size_t i = pozice_klice(pocet_vyplne) + 1; i < h + 2; ++i)
        hlavicka[i] = static_cast<char>(odmichej_pole(b[i], klic));
    KontrolniSoucet soucty;
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(hlavicka.data()), hlavicka.size());
    b[h + 2] = soucty.soucet;
    b[h + 3] = soucty.xor_;
}

// The first byte of record `cislo` made `znak`; with `oprav_soucet` the
// records' checksum pair is made to fit again.
void zmen_znak(std::string& soubor, uint64_t cislo, char znak, bool oprav_soucet)
{
    // First pass: records are read up to number `cislo` to learn its offset. The new byte is
    // scrambled as the first byte of a record.
    auto* b = reinterpret_cast<uint8_t*>(soubor.data());
    auto cteni = std::make_unique<CteniGramatiky>();
    {
        Soubor proud = otevri_v_pameti(soubor);
        // In this void helper a failed ASSERT returns from the helper only. The calling test goes
        // on with the file as it stands.
        ASSERT_TRUE(zacni_cteni(*cteni, proud.get()).je_v_poradku());
        const PrectenyZaznam* zaznam;
        while ((zaznam = precti_zaznam(*cteni)) != nullptr && zaznam->cislo != cislo) {
        }
        ASSERT_NE(zaznam, nullptr);
        b[zaznam->pozice] =
            zamichej_mezihodnotu(mezihodnota(static_cast<uint8_t>(znak)), 0, cteni->klic);
    }
    if (!oprav_soucet)
        return;
    // Second pass: the reader is started again on the changed bytes, so its records' checksum
    // reflects the new byte. That pair replaces the last two bytes of the file.
    Soubor proud = otevri_v_pameti(soubor);
    ASSERT_TRUE(zacni_cteni(*cteni, proud.get()).je_v_poradku());
    while (precti_zaznam(*cteni) != nullptr) {
    }
    b[soubor.size() - 2] = cteni->soucty_zaznamu.soucet;
    b[soubor.size() - 1] = cteni->soucty_zaznamu.xor_;
}

TEST(Gramdump, NamesEachDamageWithStatusTwoAndPrintsNothing)
{
    std::vector<Blok> bloky;
    // 40 blocks, 320 records, which the block-count and cut-short cases below count on.
    for (int i = 0; i < 40; ++i)
        bloky.push_back({"S\"pes\" | {1@>mc}", "+2", {"haf {1@>mc}", "", "mnau"}});
    const std::string dobry = preloz(sestav_gramatiku(bloky));
    ASSERT_EQ(vypis(dobry).status, status_v_poradku);
    const auto* b = reinterpret_cast<const uint8_t*>(dobry.data());
    const size_t h = delka_hlavicky(b[pozice_poctu_vyplne] ^ N);
    const size_t e = dobry.size();
    // The records begin after the header, the 2-byte block count and the 2-byte checksum pair.
    const std::string zaznamy = std::to_string(h + 4);
    const unsigned pocet_vyplne = b[pozice_poctu_vyplne] ^ N;
    // A different filler count that stays within 0 to max_pocet_vyplne.
    const unsigned jiny_pocet = (pocet_vyplne + 1) % (max_pocet_vyplne + 1);

    struct Pripad {
        const char* co;
        std::function<void(std::string&)> uprava;
        std::string zprava;  // after "gramdump: DRMOLEK.DGB: "
    };
    // Worked counts: 41 blocks call for 41 × 8 - 7 = 321 to 328 records. Cutting 5 bytes into
    // block 21 leaves 20 × 8 = 160 whole records, while 40 blocks need at least 313. In record 1,
    // 'a' is neither an operator nor a copied character. Its checksum is made to fit, so it is
    // found only while printing, at byte 1 of the record, which is file byte h + 4.
    const Pripad pripady[] = {
        {"header checksum", [&](std::string& s) { s[h + 1] = static_cast<char>(s[h + 1] + 1); },
         "kontrolni soucet hlavicky nesouhlasi: na bajtech " + std::to_string(h + 2) + " a " +
             std::to_string(h + 3) + " je ulozen soucet"},
        // The damaged byte itself, not a fixed byte that only moved with it.
        {"filler count",
         [&](std::string& s) { s[pozice_poctu_vyplne] = static_cast<char>(jiny_pocet ^ N); },
         "pocet vyplne na bajtu " + std::to_string(pozice_poctu_vyplne) + " je poskozen: je tam " +
             std::to_string(jiny_pocet) + ", hlavicka sedi s poctem " +
             std::to_string(pocet_vyplne) + "\n"},
        {"records' checksum", [](std::string& s) { zmen_znak(s, 2, 'x', false); },
         "kontrolni soucet zaznamu nesouhlasi: na bajtech " + std::to_string(e - 2) + " a " +
             std::to_string(e - 1) + " je ulozen soucet"},
        {"block count", [](std::string& s) { zmen_pocet_bloku(s, 41); },
         "pocet bloku nesouhlasi se zaznamy: hlavicka udava na bajtech " + std::to_string(h) +
             " a " + std::to_string(h + 1) +
             " 41 bloku, tedy 321 az 328 zaznamu, soubor jich ma "
             "320"},
        // In the condition of block 21, whose records begin 20 * 36 bytes on.
        {"cut short", [&](std::string& s) { s.resize(h + 4 + 20 * 36 + 5); },
         "soubor je zkracen: konci uprostred zaznamu (161. zaznam od bajtu " +
             std::to_string(h + 4 + 20 * 36) +
             "); hlavicka udava 40 bloku, tedy nejmene 313 zaznamu, celych je jen 160\n"},
        {"bytes after the trailer", [](std::string& s) { s += "\r\n"; },
         "za zaverecnym kontrolnim souctem na bajtech " + std::to_string(e - 2) + " a " +
             std::to_string(e - 1) + " nasleduje jeste 2 bajtu: gramatika ma " + std::to_string(e) +
             " bajtu, soubor " + std::to_string(e + 2)},
        {"a record that no line compiles into", [](std::string& s) { zmen_znak(s, 1, 'a', true); },
         "1. zaznam od bajtu " + zaznamy +
             " (blok 1, radek 1 zdroje) nelze zapsat jako zdroj: znak 97 nemuze byt v podmince "
             "(1. bajt zaznamu, bajt " +
             zaznamy + " souboru); vypis konci pred nim\n"},
        {"not a grammar file", [](std::string& s) { s = "gramatik\r\n"; },
         "neni to prelozena gramatika: na bajtu 0 identifikacniho textu ma byt 68, je tam 103\n"},
    };
    // Each damage is checked on its own copy. Only the message's start is compared, since some
    // messages go on after it.
    for (const Pripad& p : pripady) {
        std::string poskozeny = dobry;
        p.uprava(poskozeny);
        const Beh beh = vypis(poskozeny);
        EXPECT_EQ(beh.status, status_nalezy) << p.co;
        EXPECT_EQ(beh.vystup, "") << p.co;
        const std::string uvod = "gramdump: DRMOLEK.DGB: " + p.zprava;
        EXPECT_EQ(beh.chyby.substr(0, uvod.size()), uvod) << p.co << ": " << beh.chyby;
    }

    // The file is checked whole before anything is printed; a record that
    // no line compiles into is found while printing, and ends the print.
    std::string treti_blok = dobry;
    // Record 17 is the condition of block 3 (8 records a block). A '}' there cannot open any part
    // of a condition.
    zmen_znak(treti_blok, 17, '}', true);
    const Beh beh = vypis(treti_blok);
    EXPECT_EQ(beh.status, status_nalezy);
    // The first two blocks, 28 lines, as a sound file prints them.
    const std::string cely = vypis(dobry).vystup;
    size_t konec_dvou_bloku = 0;
    // The end of the 28th CR LF, where block 2 ends.
    for (int radek = 0; radek < 28; ++radek)
        konec_dvou_bloku = cely.find("\r\n", konec_dvou_bloku) + 2;
    EXPECT_EQ(beh.vystup, cely.substr(0, konec_dvou_bloku));
    // The 23 characters before it are "gramdump: DRMOLEK.DGB: ".
    EXPECT_EQ(beh.chyby.find("17. zaznam od bajtu"), 23u) << beh.chyby;
}

TEST(Gramdump, FindsItsFileAndRefusesWhatItCannotRead)
{
    const std::string soubor = preloz(sestav_blok({"{1@>mc}", "+1", {"a"}}));
    const std::string vypsany = vypis(soubor).vystup;
    ASSERT_FALSE(vypsany.empty());
    {
        // The default name in another letter case, and a name given.
        DocasnyAdresar adresar;
        // Only the lower-case default name and a lower-case subdirectory and file are there. Both
        // runs must still find them and print the same source.
        zapis_soubor(adresar.soubor("drmolek.dgb"), soubor);
        vytvor_adresar(adresar.soubor("DOPLNKY"));
        zapis_soubor(adresar.soubor("DOPLNKY/jina.dgb"), soubor);
        Beh beh = spust_program(GRAMDUMP_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.status, status_v_poradku);
        EXPECT_EQ(beh.vystup, vypsany);
        beh = spust_program(GRAMDUMP_PROGRAM, adresar.cesta(), {"doplnky/JINA.DGB"});
        EXPECT_EQ(beh.status, status_v_poradku);
        EXPECT_EQ(beh.vystup, vypsany);
    }
    struct Pripad {
        std::vector<std::string> argumenty;
        std::string chyby;
    };
    // A missing file, a directory, a device and an extra argument. Each gives status_potiz and
    // prints nothing.
    const Pripad pripady[] = {
        {{}, "gramdump: DRMOLEK.DGB: soubor nelze otevrit (chybi, nebo to neni obycejny soubor)\n"},
        {{"adresar"},
         "gramdump: adresar: soubor nelze otevrit (chybi, nebo to neni obycejny "
         "soubor)\n"},
        {{"/dev/zero"},
         "gramdump: /dev/zero: soubor nelze otevrit (chybi, nebo to neni "
         "obycejny soubor)\n"},
        {{"a.dgb", "b.dgb"}, "gramdump: prebytecny argument 'b.dgb'\nZkuste 'gramdump --help'.\n"},
    };
    for (const Pripad& p : pripady) {
        DocasnyAdresar adresar;
        // The directory is made in every run, so the "adresar" case finds a directory rather than
        // a missing name.
        vytvor_adresar(adresar.soubor("adresar"));
        const Beh beh = spust_program(GRAMDUMP_PROGRAM, adresar.cesta(), p.argumenty);
        EXPECT_EQ(beh.status, status_potiz) << p.chyby;
        EXPECT_EQ(beh.chyby, p.chyby);
        EXPECT_EQ(beh.vystup, "");
    }
}

}  // namespace
