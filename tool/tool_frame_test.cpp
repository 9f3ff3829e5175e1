// The frame's own conventions, tried on the four tools as a careless or
// hostile user would: "-" for standard input, the command line, the
// statuses. The rules every program of the kit keeps (an output that is an
// input, text on a terminal) are tried in testing/kit_safety_test.cpp.

#include "program_run.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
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
