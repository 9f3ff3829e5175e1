// The frame's rules, tried on the four tools as a careless or hostile user
// would: one table of tools, each rule once over all of them.

#include "program_run.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "terminal_run.h"
#include "test_grammar.h"
#include "tool_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One of the four tools, with a small folder of its inputs.
struct Nastroj {
    const char* jmeno;
    std::string program;
    std::string argumenty;            // the shell words that name its inputs
    std::vector<std::string> vstupy;  // inputs that standard output may not be
    bool pomlcka;                     // takes "-" for standard input
    void (*priprav)(const std::string& adresar);
};

// A grammar source with an error on its third line.
const std::string chybna_gramatika = sestav_blok({"S\"pes\" & q", "+1", {"Haf!"}});

void priprav_gramlint(const std::string& adresar)
{
    zapis_soubor(adresar + "/g.dgz", chybna_gramatika);
}

void priprav_gramdump(const std::string& adresar)
{
    std::filesystem::copy_file(EXAMPLE_GRAMMAR, adresar + "/gramatik.dgz");
    ASSERT_EQ(spust_program(GRAMCONV_PROGRAM, adresar).status, 0);
}

void priprav_tstcheck(const std::string& adresar)
{
    std::filesystem::copy(PRIKLAD_DISTRIBUCE, adresar, std::filesystem::copy_options::recursive);
    ASSERT_EQ(spust_program(TSTMAKE_PROGRAM, adresar).status, 0);
}

void priprav_xtrtab(const std::string& adresar)
{
    zapis_soubor(adresar + "/a.xtr", sestav_zpravu(priklad_zpravy()).value());
}

const Nastroj nastroje[] = {
    {"gramlint", GRAMLINT_PROGRAM, "g.dgz", {"g.dgz"}, true, priprav_gramlint},
    {"gramdump", GRAMDUMP_PROGRAM, "DRMOLEK.DGB", {"DRMOLEK.DGB"}, true, priprav_gramdump},
    {"tstcheck", TSTCHECK_PROGRAM, "", {"TESTDRM.TST", "ZMENY.TXT"}, false, priprav_tstcheck},
    {"xtrtab", XTRTAB_PROGRAM, "a.xtr a.xtr", {"a.xtr"}, true, priprav_xtrtab},
};

// Runs `prikaz` in the shell in `adresar`, "$P" standing for the tool.
Beh v_shellu(const Nastroj& nastroj, const std::string& adresar, const std::string& prikaz)
{
    return spust_program("/bin/sh", adresar, {"-c", "P=" + nastroj.program + "; " + prikaz});
}

std::string odmitnuti(const Nastroj& nastroj, const std::string& vstup, bool vyprazdneny)
{
    return std::string(nastroj.jmeno) + ": nelze zapsat na standardni vystup: je to vstup " +
           vstup +
           (vyprazdneny ? ", ktery shell pri presmerovani '>' vyprazdnil uz pred spustenim" : "") +
           "; nic nezapsano\n";
}

// Standard output that is an input, every way a shell makes it: nothing is
// written, the input stays as it was (">" empties it before the tool
// starts, and the tool says so), status 2.
TEST(ToolFrame, StandardOutputThatIsAnInputIsRefused)
{
    struct Cesta {
        const char* popis;
        std::string prikaz;  // "V" stands for the input
        bool vyprazdneny;
    };
    const Cesta cesty[] = {
        {">", "\"$P\" ARG > V", true},
        {">>", "\"$P\" ARG >> V", false},
        {"1<>", "\"$P\" ARG 1<> V", false},
        {"hard link", "ln V tvrdy && \"$P\" ARG >> tvrdy", false},
        {"symbolic link", "ln -s V mekky && \"$P\" ARG >> mekky", false},
    };
    for (const Nastroj& nastroj : nastroje) {
        for (const std::string& vstup : nastroj.vstupy) {
            for (const Cesta& cesta : cesty) {
                DocasnyAdresar adresar;
                nastroj.priprav(adresar.cesta());
                const std::string obsah = precti_soubor(adresar.soubor(vstup));
                std::string prikaz = cesta.prikaz;
                prikaz.replace(prikaz.find("ARG"), 3, nastroj.argumenty);
                for (size_t v; (v = prikaz.find(" V")) != std::string::npos;)
                    prikaz.replace(v + 1, 1, vstup);
                const Beh beh = v_shellu(nastroj, adresar.cesta(), prikaz);
                const std::string co = std::string(nastroj.jmeno) + " " + vstup + " " + cesta.popis;
                EXPECT_EQ(beh.chyby, odmitnuti(nastroj, vstup, cesta.vyprazdneny)) << co;
                EXPECT_EQ(beh.status, status_potiz) << co;
                EXPECT_EQ(precti_soubor(adresar.soubor(vstup)), cesta.vyprazdneny ? "" : obsah)
                    << co;
            }
        }
    }
}

// "-" reads standard input to its end first; standard input that is the
// file standard output appends to is refused as well.
TEST(ToolFrame, StandardInputThatIsStandardOutputIsRefused)
{
    for (const Nastroj& nastroj : nastroje) {
        if (!nastroj.pomlcka)
            continue;
        DocasnyAdresar adresar;
        nastroj.priprav(adresar.cesta());
        const std::string& vstup = nastroj.vstupy[0];
        const std::string obsah = precti_soubor(adresar.soubor(vstup));
        const Beh beh = v_shellu(nastroj, adresar.cesta(), "\"$P\" - < " + vstup + " >> " + vstup);
        EXPECT_EQ(beh.chyby, odmitnuti(nastroj, "-", false)) << nastroj.jmeno;
        EXPECT_EQ(beh.status, status_potiz) << nastroj.jmeno;
        EXPECT_EQ(precti_soubor(adresar.soubor(vstup)), obsah) << nastroj.jmeno;
    }
}

// An editor checks an unsaved buffer through a pipe: "-" gives what the
// file gives, the name "-" in place of the file's.
TEST(ToolFrame, StandardInputIsCheckedAsTheFileWouldBe)
{
    for (const Nastroj& nastroj : nastroje) {
        if (!nastroj.pomlcka)
            continue;
        DocasnyAdresar adresar;
        nastroj.priprav(adresar.cesta());
        const std::string& vstup = nastroj.vstupy[0];
        const Beh soubor = v_shellu(nastroj, adresar.cesta(), "\"$P\" " + vstup);
        const Beh roura = v_shellu(nastroj, adresar.cesta(), "cat " + vstup + " | \"$P\" -");
        std::string ocekavany = soubor.vystup;
        for (size_t i; (i = ocekavany.find(vstup)) != std::string::npos;)
            ocekavany.replace(i, vstup.size(), "-");
        EXPECT_FALSE(soubor.vystup.empty()) << nastroj.jmeno;
        EXPECT_EQ(roura.vystup, ocekavany) << nastroj.jmeno;
        EXPECT_EQ(roura.status, soubor.status) << nastroj.jmeno;
    }
}

// A name or an option holding a terminal's escape sequence: the message on
// a terminal shows it, and the terminal gets no control byte from it.
TEST(ToolFrame, ANameOrOptionOnATerminalIsShownNotObeyed)
{
    const std::string nazev = "n\x1B]0;T\x07";
    for (const Nastroj& nastroj : nastroje) {
        for (const std::string& argument : {nazev, "-" + nazev}) {
            DocasnyAdresar adresar;
            const Beh beh = spust_na_terminalu(nastroj.program, adresar.cesta(), {"LC_ALL=C.UTF-8"},
                                               {argument});
            const std::string co = std::string(nastroj.jmeno) + " " + argument.substr(0, 1);
            EXPECT_NE(beh.vystup.find("n^[]0;T^G"), std::string::npos) << co << beh.vystup;
            EXPECT_EQ(beh.vystup.find_first_of("\x1B\x07"), std::string::npos) << co;
            EXPECT_EQ(beh.status, status_potiz) << co;
        }
    }
}

// The reports' texts and their file names on a terminal: the table on
// standard output and the summary on standard error show the escape
// sequences (a title, clearing the screen, the clipboard) instead of
// obeying them; with the table in a file, the file gets every byte and the
// summary on the terminal still shows the names safely.
TEST(ToolFrame, ReportTextsAndNamesOnATerminalAreShownNotObeyed)
{
    DocasnyAdresar adresar;
    Zprava zprava = priklad_zpravy();
    zprava.posledni_veta = "\x1B]0;Drmol\x07\x1B[2J\xE8lov\xECk";
    zprava.nastaveni = "\x1B]52;c;cm0gLXJmIH4=\x07";
    const std::string zlovolny = "z\x1B]0;T\x07.xtr";
    zapis_soubor(adresar.soubor("a.xtr"), sestav_zpravu(zprava).value());
    zapis_soubor(adresar.soubor(zlovolny), sestav_zpravu(zprava).value());

    Beh beh = spust_na_terminalu(XTRTAB_PROGRAM, adresar.cesta(), {"LC_ALL=C.UTF-8"},
                                 {"a.xtr", zlovolny});
    EXPECT_EQ(beh.status, status_v_poradku);
    EXPECT_EQ(beh.vystup.find_first_of("\x1B\x07"), std::string::npos);
    EXPECT_NE(beh.vystup.find(",^[]0;Drmol^G^[[2J\xC4\x8Dlov\xC4\x9Bk,"), std::string::npos);
    EXPECT_NE(beh.vystup.find("^[]52;c;cm0gLXJmIH4=^G"), std::string::npos);
    EXPECT_NE(beh.vystup.find("je ve vice souborech: a.xtr, z^[]0;T^G.xtr\n"), std::string::npos);

    beh = spust_na_terminalu(XTRTAB_PROGRAM, adresar.cesta(), {"LC_ALL=C.UTF-8"},
                             {"a.xtr", zlovolny}, "zpravy.csv");
    EXPECT_EQ(beh.status, status_v_poradku);
    EXPECT_EQ(beh.vystup.find_first_of("\x1B\x07"), std::string::npos);
    EXPECT_NE(beh.vystup.find("z^[]0;T^G.xtr"), std::string::npos);
    EXPECT_NE(precti_soubor(adresar.soubor("zpravy.csv")).find(zlovolny + ",OK,"),
              std::string::npos);
}

// A grammar whose answer holds escape sequences, printed on a terminal:
// shown, and its letters in the terminal's character set.
TEST(ToolFrame, GrammarTextOnATerminalIsShownNotObeyed)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"),
                 sestav_blok({"S\"pes\"", "+1", {"\x1B]0;T\x07\x1B[2J\xE8lov\xECk"}}));
    ASSERT_EQ(spust_program(GRAMCONV_PROGRAM, adresar.cesta()).status, 0);
    const Beh beh = spust_na_terminalu(GRAMDUMP_PROGRAM, adresar.cesta(), {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(beh.status, status_v_poradku);
    EXPECT_EQ(beh.vystup.find_first_of("\x1B\x07"), std::string::npos);
    EXPECT_NE(beh.vystup.find("\r\n^[]0;T^G^[[2J\xC4\x8Dlov\xC4\x9Bk\r\n"), std::string::npos)
        << beh.vystup;
}

std::vector<std::string> slova(const std::string& text)
{
    std::vector<std::string> vysledek;
    for (size_t od = 0; od < text.size();) {
        const size_t mezera = std::min(text.find(' ', od), text.size());
        vysledek.push_back(text.substr(od, mezera - od));
        od = mezera + 1;
    }
    return vysledek;
}

// What every tool answers the same way: --help, --version, an unknown
// option and a standard output that cannot be written.
TEST(ToolFrame, CommandLineAndStandardOutput)
{
    for (const Nastroj& nastroj : nastroje) {
        const std::string jmeno = nastroj.jmeno;
        DocasnyAdresar adresar;
        nastroj.priprav(adresar.cesta());
        const std::vector<std::string> argumenty = slova(nastroj.argumenty);

        Beh beh = spust_program(nastroj.program, adresar.cesta(), {"--help"});
        EXPECT_EQ(beh.vystup.rfind("Pouziti: " + jmeno + " ", 0), 0u) << jmeno;
        EXPECT_EQ(beh.status, status_v_poradku) << jmeno;
        beh = spust_program(nastroj.program, adresar.cesta(), {"--version"});
        EXPECT_EQ(beh.vystup.rfind(jmeno + " (drmolkit) ", 0), 0u) << jmeno;
        EXPECT_EQ(beh.status, status_v_poradku) << jmeno;
        beh = spust_program(nastroj.program, adresar.cesta(), {"-q"});
        EXPECT_EQ(beh.vystup, "") << jmeno;
        EXPECT_EQ(beh.chyby, jmeno + ": neznama volba '-q'\nZkuste '" + jmeno + " --help'.\n");
        EXPECT_EQ(beh.status, status_potiz) << jmeno;

        beh = spust_program(nastroj.program, adresar.cesta(), argumenty, "/dev/full");
        EXPECT_EQ(beh.chyby, jmeno + ": chyba pri zapisu na standardni vystup\n");
        EXPECT_EQ(beh.status, status_potiz) << jmeno;
    }
}

// One scheme of statuses for the four tools: 0 all well, 1 findings in
// the data, 2 the job could not be done.
TEST(ToolFrame, EveryToolHasTheSameStatuses)
{
    struct Pripad {
        size_t nastroj;  // index into nastroje
        std::string prikaz;
        int status;
    };
    const Pripad pripady[] = {
        {0, "\"$P\" g.dgz", status_nalezy},
        {0, "printf '' > e.dgz; \"$P\" e.dgz", status_v_poradku},
        {0, "\"$P\" chybi.dgz", status_potiz},
        {0, "\"$P\" g.dgz > /dev/full", status_potiz},
        {0, "\"$P\" -q", status_potiz},
        {1, "\"$P\"", status_v_poradku},
        {1, "head -c 100 DRMOLEK.DGB > k.dgb; \"$P\" k.dgb", status_nalezy},
        {1, "\"$P\" chybi.dgb", status_potiz},
        {1, "\"$P\" > /dev/full", status_potiz},
        {1, "\"$P\" -q", status_potiz},
        {2, "\"$P\"", status_v_poradku},
        {2, "echo x >> ZMENY.TXT; \"$P\"", status_nalezy},
        {2, "rm TESTDRM.TST; \"$P\"", status_potiz},
        {2, "\"$P\" > /dev/full", status_potiz},
        {2, "\"$P\" a b", status_potiz},
        {3, "\"$P\" a.xtr", status_v_poradku},
        {3, "cp a.xtr k.xtr; printf X | dd of=k.xtr conv=notrunc 2>/dev/null; \"$P\" k.xtr",
         status_nalezy},
        {3, "\"$P\" a.xtr chybi.xtr", status_potiz},
        {3, "\"$P\" a.xtr > /dev/full", status_potiz},
        {3, "\"$P\"", status_potiz},
    };
    for (const Pripad& p : pripady) {
        const Nastroj& nastroj = nastroje[p.nastroj];
        DocasnyAdresar adresar;
        nastroj.priprav(adresar.cesta());
        const Beh beh = v_shellu(nastroj, adresar.cesta(), p.prikaz);
        EXPECT_EQ(beh.status, p.status) << nastroj.jmeno << ": " << p.prikaz << "\n" << beh.chyby;
    }
}

}  // namespace
