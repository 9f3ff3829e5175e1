// The built program, run in a fresh directory: console bytes, exit status
// and the grammar file it leaves.

#include "compile_error.h"
#include "grammar_file_reader.h"
#include "program_run.h"
#include "read_grammar.h"
#include "temp_dir.h"
#include "test_console.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string& uvod = uvod_gramconvu;
const std::string uspech = uvod + "Soubor uspesne preveden.\r\n";
const std::string nelze_zapsat = uvod + "\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!";

struct Preklad {
    Beh beh;
    std::string soubor;  // DRMOLEK.DGB, empty when there is none
    bool existuje = false;
};

// With `stary_soubor`, DRMOLEK.DGB holds it before the run.
Preklad spust(const std::string& zdroj, const std::string* stary_soubor = nullptr)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
    if (stary_soubor != nullptr)
        zapis_soubor(adresar.soubor("DRMOLEK.DGB"), *stary_soubor);
    Preklad p;
    p.beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
    p.existuje = existuje(adresar.soubor("DRMOLEK.DGB"));
    if (p.existuje)
        p.soubor = precti_soubor(adresar.soubor("DRMOLEK.DGB"));
    return p;
}

PrectenaGramatika precti(const std::string& soubor)
{
    PrectenaGramatika g;
    std::string chyba;
    EXPECT_TRUE(precti_gramatiku(soubor, g, chyba)) << chyba;
    return g;
}

std::vector<std::string> spoj(std::vector<std::vector<std::string>> bloky)
{
    std::vector<std::string> vse;
    for (auto& blok : bloky)
        vse.insert(vse.end(), blok.begin(), blok.end());
    return vse;
}

TEST(Gramconv, CompilesAGrammarAndReportsSuccess)
{
    const std::string zdroj = sestav_gramatiku({
        {"S\"chata\" && (V\"pes\" || {1@>mc})",
         "+5",
         {"Ahoj {1@>mc}!", "", "{0@>1p-mc}"},
         "volny radek # cokoli ~ \t"},
        {"# prazdna podminka", "-9 a dal", {"(( neni } odkaz", "", "", "", "", "", "sedma"}},
    });
    Preklad p = spust(zdroj + "~ konec\r\nneprekladano\r\n");
    EXPECT_EQ(p.beh.vystup, uspech);
    EXPECT_EQ(p.beh.status, status_uspechu);
    PrectenaGramatika g = precti(p.soubor);
    EXPECT_EQ(g.pocet_bloku, 2);
    EXPECT_EQ(g.zaznamy,
              spoj({zaznamy_bloku("S*ata\"&(Vpes\"|{1@>Y}))", 105, {"Ahoj {1@>Y}!", "", "{0@>1Y}"}),
                    zaznamy_bloku(")", 91, {"(( neni } odkaz", "", "", "", "", "", "sedma"})}));
}

TEST(Gramconv, CompilesALargeGrammarWhole)
{
    // Lines and records of varying length, so that some of them straddle
    // every boundary of the blocks in which the input is read and the
    // output written.
    std::vector<Blok> bloky;
    std::vector<std::string> ocekavane;
    for (int i = 0; i < 6000; ++i) {
        const std::string odpoved = "odpoved " + std::string(static_cast<size_t>(i % 97), 'a');
        bloky.push_back({"{1@>mc} # " + std::to_string(i),
                         "-3",
                         {odpoved, "{1@>1p}"},
                         std::string(static_cast<size_t>(i % 31), 'v')});
        const auto blok = zaznamy_bloku("{1@>Y})", 97, {odpoved, "{1@>1}"});
        ocekavane.insert(ocekavane.end(), blok.begin(), blok.end());
    }
    Preklad p = spust(sestav_gramatiku(bloky));
    EXPECT_EQ(p.beh.vystup, uspech);
    PrectenaGramatika g = precti(p.soubor);
    EXPECT_EQ(g.pocet_bloku, 6000);
    EXPECT_TRUE(g.zaznamy == ocekavane);
}

TEST(Gramconv, EndsTheInputAtTildeOrAtTheLastLine)
{
    struct Pripad {
        std::string zdroj;
        uint16_t bloky;
        size_t zaznamy;
    };
    const std::string blok = sestav_blok({"{1@>mc}"});
    const Pripad pripady[] = {
        {"", 0, 0},
        {"~", 0, 0},
        {"~\r\n"s + blok, 0, 0},
        {blok, 1, 8},
        // Without the last four line ends: the last lines are free lines.
        {blok.substr(0, blok.size() - 6), 1, 8},
        // "~" in the middle of a block: the block counts, its records so far stay.
        {"x\r\n+1\r\na\r\nb\r\n~\r\nc\r\n", 1, 3},
        {blok + "x\r\n+1\r\n~", 2, 9},
        {blok + "x\r\n+1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n~ na separatoru", 2, 16},
        // A free line or a separator that begins with "~" ends the input too.
        {blok.substr(0, blok.size() - 8) + "~\r\n", 1, 8},
        {blok.substr(0, blok.size() - 2) + "~\r\nx", 1, 8},
        // An empty last line ending in CR alone is not a line.
        {"x\r\n+1\r\n\r", 1, 1},
    };
    for (const auto& c : pripady) {
        Preklad p = spust(c.zdroj);
        EXPECT_EQ(p.beh.vystup, uspech) << c.zdroj;
        PrectenaGramatika g = precti(p.soubor);
        EXPECT_EQ(g.pocet_bloku, c.bloky) << c.zdroj;
        EXPECT_EQ(g.zaznamy.size(), c.zaznamy) << c.zdroj;
    }
}

TEST(Gramconv, StopsAtTheFirstErrorAndLeavesTheFileAsWritten)
{
    struct Pripad {
        std::string zdroj;
        std::string zprava;
        size_t zaznamy;  // records on disk when the run stopped
    };
    const std::string blok = sestav_blok({"{1@>mc}", "+1", {"a"}});
    std::string mnoho_bloku;
    for (int i = 0; i < 5000; ++i)
        mnoho_bloku += sestav_blok({"{1@>mc}", "+1", {std::string(30, 'a')}});
    const Pripad pripady[] = {
        {blok + "x\r\n5\r\n", "Neplatna hodnota nalady na radku 16!", 8},
        {"x\r\n+x", "Neplatna hodnota nalady na radku 2!", 0},
        {"x\r\n++5", "Neplatna hodnota nalady na radku 2!", 0},
        {"x\r\n", "Neplatna hodnota nalady na radku 2!", 0},
        {"x\r\n\r\n", "Neplatna hodnota nalady na radku 2!", 0},
        {"x\r\n~+5\r\n", "Neplatna hodnota nalady na radku 2!", 0},
        {"x", "Neplatna hodnota nalady na radku 2!", 0},
        {blok.substr(0, blok.size() - 10) + " \r\n", "Neprazdny radek 10!", 8},
        {blok.substr(0, blok.size() - 2) + "x\r\n", "Neprazdny radek 14!", 8},
        {blok + "x\r\n+1\r\n{2@>}\r\n", "ID slova v odpovedi neni pouzito v podmince! Radek: 17",
         9},
        {blok + "  a\r\n", "Neznamy znak 'a' na radku 15, pozice 3!", 8},
        {"x\r\n+1\r\n{0@", "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 3, pozice 4", 1},
        {"x\r\n+1\r\n{1@>mc}", "ID slova v odpovedi neni pouzito v podmince! Radek: 3", 1},
        {"S\"neuzavrene\r\n+1\r\n", "Neuzavrene uvozovky '\"' na radku 1!", 0},
        // An error far into the grammar: every record before it is on disk.
        {mnoho_bloku + "x\r\n+1\r\nb\r\n{",
         "Za '{' musi byt cislo (ID) slova 0-9,P,S,T, "
         "napr. \"{1@1p-mc}\" (radek 70004)!",
         5000 * 8 + 2},
        // LF-only line ends: the whole file is one line, and its LF is an
        // unknown character, written to the console as CR LF.
        {"S\"x\"\n+1\n", "Neznamy znak '\r\n' na radku 1, pozice 5!", 0},
    };
    for (const auto& c : pripady) {
        Preklad p = spust(c.zdroj);
        EXPECT_EQ(p.beh.vystup, uvod + c.zprava) << c.zdroj;
        EXPECT_EQ(p.beh.status, status_chyby);
        PrectenaGramatika g;
        std::string chyba;
        EXPECT_TRUE(precti_nedokoncenou_gramatiku(p.soubor, g, chyba)) << c.zdroj << chyba;
        EXPECT_EQ(g.zaznamy.size(), c.zaznamy) << c.zdroj;
    }
}

TEST(Gramconv, LeavesNothingOfAnOlderLongerFile)
{
    // The old file is emptied when the run opens it: nothing of it
    // remains, after success and after an error alike.
    const std::string stary(200000, '\xFF');
    const std::string blok = sestav_blok({"{1@>mc}", "+1", {"a"}});

    Preklad p = spust(blok + blok, &stary);
    EXPECT_EQ(p.beh.vystup, uspech);
    EXPECT_EQ(precti(p.soubor).pocet_bloku, 2);

    p = spust(blok + "x\r\n5\r\n", &stary);
    EXPECT_EQ(p.beh.vystup, uvod + "Neplatna hodnota nalady na radku 16!");
    PrectenaGramatika g;
    std::string chyba;
    EXPECT_TRUE(precti_nedokoncenou_gramatiku(p.soubor, g, chyba)) << chyba;
    EXPECT_EQ(g.zaznamy.size(), 8u);

    p = spust("", &stary);
    EXPECT_EQ(p.beh.vystup, uspech);
    EXPECT_EQ(precti(p.soubor).pocet_bloku, 0);
}

TEST(Gramconv, TakesLinesOfUpTo10001Characters)
{
    const std::string nejdelsi(10001, 'y');
    Preklad p = spust(nejdelsi + "\r\n+2\r\n"s + nejdelsi + "\r\n");
    EXPECT_EQ(p.beh.vystup, uspech);
    EXPECT_EQ(precti(p.soubor).zaznamy,
              (std::vector<std::string>{nejdelsi + ")"s + static_cast<char>(102), nejdelsi}));

    for (const std::string& zdroj : {nejdelsi + "y\r\n+2\r\n", "y\r\n+2\r\n"s + nejdelsi + "y"}) {
        p = spust(zdroj);
        EXPECT_EQ(p.beh.vystup, uvod + "Prilis dlouhy radek, zvetsi buffer.");
        EXPECT_EQ(p.beh.status, status_chyby);
    }
}

TEST(Gramconv, CountsUpTo65535Blocks)
{
    const std::string blok = sestav_blok({""});
    std::string zdroj;
    zdroj.reserve(blok.size() * 65536);
    for (int i = 0; i < 65535; ++i)
        zdroj += blok;
    Preklad p = spust(zdroj);
    EXPECT_EQ(p.beh.vystup, uspech);
    PrectenaGramatika g = precti(p.soubor);
    EXPECT_EQ(g.pocet_bloku, 65535);
    EXPECT_EQ(g.zaznamy.size(), 65535u * 8);

    // Block 65,536 would wrap the 16-bit count.
    p = spust(zdroj + blok);
    EXPECT_EQ(p.beh.vystup, uvod + "Prilis mnoho bloku! Radek: "s + std::to_string(65535 * 14 + 1));
    EXPECT_EQ(p.beh.status, status_chyby);
    std::string chyba;
    EXPECT_TRUE(precti_nedokoncenou_gramatiku(p.soubor, g, chyba)) << chyba;
    EXPECT_EQ(g.zaznamy.size(), 65535u * 8);
}

TEST(Gramconv, DrawsANewKeyOnEveryRun)
{
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a", "b"}}});
    std::vector<std::string> soubory;
    for (int i = 0; i < 3; ++i)
        soubory.push_back(spust(zdroj).soubor);
    // Three runs giving the same file would mean the values are not drawn.
    EXPECT_FALSE(soubory[0] == soubory[1] && soubory[1] == soubory[2]);
    for (const auto& soubor : soubory)
        EXPECT_EQ(precti(soubor).zaznamy, zaznamy_bloku("{1@>Y})", 101, {"a", "b"}));
}

TEST(Gramconv, ReportsFilesItCannotOpenOrWrite)
{
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a"}}});
    {
        DocasnyAdresar adresar;
        Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta(), {"gramatik.dgz"});
        EXPECT_EQ(beh.vystup, uvod + "\rNemuzu nalezt soubor \"gramatik.dgz\"!");
        EXPECT_EQ(beh.status, status_chyby);
        EXPECT_FALSE(existuje(adresar.soubor("DRMOLEK.DGB")));
    }
    {
        DocasnyAdresar adresar;
        vytvor_adresar(adresar.soubor("gramatik.dgz"));
        Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, uvod + "\rNemuzu nalezt soubor \"gramatik.dgz\"!");
    }
    {
        // Names match without regard to case.
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("GRAMATIK.DGZ"), zdroj);
        zapis_soubor(adresar.soubor("drmolek.dgb"), "stary obsah");
        Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, uspech);
        EXPECT_FALSE(existuje(adresar.soubor("DRMOLEK.DGB")));
        EXPECT_EQ(precti(precti_soubor(adresar.soubor("drmolek.dgb"))).pocet_bloku, 1);
    }
    {
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
        vytvor_adresar(adresar.soubor("DRMOLEK.DGB"));
        Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, nelze_zapsat);
        EXPECT_EQ(beh.status, status_chyby);
    }
}

TEST(Gramconv, ReportsAFullDiskInsteadOfSuccess)
{
    // A small grammar fails only when the file is finished; a large one
    // already while its records are written. None passes for success.
    std::string velky;
    for (int i = 0; i < 2000; ++i)
        velky += sestav_blok({"{1@>mc}", "+1", {std::string(20, 'a')}});
    for (const std::string& zdroj : {std::string(), sestav_blok({"x"}), velky}) {
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
        vytvor_odkaz("/dev/full", adresar.soubor("DRMOLEK.DGB"));
        Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, nelze_zapsat) << zdroj.size();
        EXPECT_EQ(beh.status, status_chyby);
    }
}

TEST(Gramconv, TwoRunsAtOnceLeaveASoundFile)
{
    // Without the lock the second run empties the file while the first
    // still writes it, and both report success over a broken file.
    std::string zdroj;
    for (int i = 0; i < 6000; ++i)
        zdroj += sestav_blok({"{1@>mc} && S\"chata\"", "+1", {"Ahoj {1@>mc}!", "b"}});
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
    for (int kolo = 0; kolo < 10; ++kolo) {
        const std::vector<Beh> behy = spust_soucasne(GRAMCONV_PROGRAM, adresar.cesta(), 2);
        for (const Beh& beh : behy)
            EXPECT_EQ(beh.vystup, uspech) << kolo;
        const PrectenaGramatika g = precti(precti_soubor(adresar.soubor("DRMOLEK.DGB")));
        EXPECT_EQ(g.pocet_bloku, 6000) << kolo;
        EXPECT_EQ(g.zaznamy.size(), 6000u * 8) << kolo;
    }
}

TEST(Gramconv, WithoutStandardDescriptorsNothingLandsInTheGrammarFile)
{
    // With descriptors 0 and 1 closed the grammar file would get descriptor
    // 1, and the console texts would be written into it.
    const std::string zdroj = sestav_gramatiku({{"{1@>mc}", "+1", {"a"}}}) + "x\r\n5\r\n";
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), zdroj);
    Podminky podminky;
    podminky.zavrene = {0, 1};
    const Beh beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta(), {}, podminky);
    EXPECT_EQ(beh.status, status_chyby);
    PrectenaGramatika g;
    std::string chyba;
    const std::string soubor = precti_soubor(adresar.soubor("DRMOLEK.DGB"));
    EXPECT_TRUE(precti_nedokoncenou_gramatiku(soubor, g, chyba)) << chyba;
    EXPECT_EQ(g.zaznamy.size(), 8u);
    EXPECT_EQ(soubor.find("Prevadim"), std::string::npos);
}

TEST(Gramconv, CompilesTheShippedExample)
{
    Preklad p = spust(precti_soubor(EXAMPLE_GRAMMAR));
    EXPECT_EQ(p.beh.vystup, uspech);
    PrectenaGramatika g = precti(p.soubor);
    EXPECT_GE(g.pocet_bloku, 12);
    EXPECT_EQ(g.zaznamy.size(), g.pocet_bloku * 8u);
    // Its first condition, with the words in code page 1250.
    ASSERT_FALSE(g.zaznamy.empty());
    EXPECT_EQ(g.zaznamy[0], "Sahoj\"|S\xE8\x61u\"|Sdobr\xFD den\")"s + std::string(1, 105));
    for (size_t i = 0; i < g.zaznamy.size(); i += 8) {
        const std::string& podminka = g.zaznamy[i];
        ASSERT_GE(podminka.size(), 2u);
        EXPECT_EQ(podminka[podminka.size() - 2], ')') << podminka;
    }
}

}  // namespace
