// The built program, run as a user runs it: the findings on standard
// output, the exit status, the file it checks, and its failures.

#include "gramlint.h"

#include "program_run.h"
#include "temp_dir.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Errors in four blocks; gramconv stops at the first.
const std::string chybna_gramatika = sestav_blok({"S\"pes\" & {1@>mc}", "+5", {"Haf {1@>mc}!"}}) +
                                     sestav_blok({"S\"pes\" & q", "+1", {"{2@>mc} {1@>mc}"}}) +
                                     sestav_blok({"{2@>mc}", "5", {"{2@>1p-mc"}}) +
                                     sestav_blok({"((", "+2", {"", "{{1@>mc}}"}});
// The findings gramlint prints for `chybna_gramatika`, one line for each of its five errors in
// file order, each prefixed with the name exactly as given on the command line.
const std::string chyby = "gramatika.dgz:15:10: Neznamy znak 'q' na radku 15, pozice 10!\n"
                          "gramatika.dgz:30:1: Neplatna hodnota nalady na radku 30!\n"
                          "gramatika.dgz:31:10: Neplatne ukonceni '{' na radku 31!\n"
                          "gramatika.dgz:43:1: Neuzavrene zavorky '()' na radku 43!\n"
                          "gramatika.dgz:46:2: 100% vyznam (tvar {{vyznam}}) muze byt pouze v "
                          "podmince (radek 46)!\n";

TEST(GramlintProgram, ReportsEveryErrorWhereGramconvStopsAtTheFirst)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatika.dgz"), chybna_gramatika);
    // The fourth argument of spust_program is left out, so the findings are read back from the
    // program's standard output in `beh.vystup`.
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"gramatika.dgz"});
    EXPECT_EQ(beh.vystup, chyby);
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, status_nalezy);

    // The same grammar is written again as gramatik.dgz for gramconv, which is run here with no
    // argument.
    zapis_soubor(adresar.soubor("gramatik.dgz"), chybna_gramatika);
    beh = spust_program(GRAMCONV_PROGRAM, adresar.cesta());
    const std::string prvni = "Neznamy znak 'q' na radku 15, pozice 10!";
    // The check on size keeps `size() - prvni.size()` from wrapping around when the output is
    // shorter than the message.
    ASSERT_GE(beh.vystup.size(), prvni.size());
    // gramconv's output ends with the first of gramlint's five messages only, so one run of
    // gramlint shows what gramconv would take five runs and four corrections to reveal.
    EXPECT_EQ(beh.vystup.substr(beh.vystup.size() - prvni.size()), prvni);
}

TEST(GramlintProgram, IsQuietAndSucceedsOnACleanGrammar)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), precti_soubor(EXAMPLE_GRAMMAR));
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, status_bez_nalezu);
    // The check only reads the grammar: it leaves no DRMOLEK.DGB behind in the directory.
    EXPECT_FALSE(existuje(adresar.soubor("DRMOLEK.DGB")));
}

TEST(GramlintProgram, NamesTheFileAsGivenOrAsFound)
{
    const std::string lf = "S\"x\"\n+1\n";
    DocasnyAdresar adresar;
    vytvor_adresar(adresar.soubor("Pod"));
    zapis_soubor(adresar.soubor("Pod/Moje Gramatika.DGZ"), lf);
    // A name in another letter case finds the file, and is shown as given.
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"pod/moje gramatika.dgz"});
    EXPECT_EQ(beh.vystup.rfind("pod/moje gramatika.dgz:1:1: Radky konci jen LF", 0), 0u)
        << beh.vystup;
    // The name holds a space, so the command in the message carries it between single quotes.
    EXPECT_NE(beh.vystup.find("sed -i 's/$/\\r/' 'pod/moje gramatika.dgz'\n"), std::string::npos)
        << beh.vystup;
    EXPECT_EQ(beh.status, status_nalezy);

    // Without an argument gramatik.dgz, in any letter case, named as it
    // is spelled on disk so that an editor opens that file.
    zapis_soubor(adresar.soubor("GRAMATIK.DGZ"), lf);
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta());
    // With no argument the file is named as spelled on disk, GRAMATIK.DGZ, and not as the default
    // lowercase name.
    EXPECT_EQ(beh.vystup.rfind("GRAMATIK.DGZ:1:1: ", 0), 0u) << beh.vystup;
    EXPECT_EQ(beh.status, status_nalezy);
}

TEST(GramlintProgram, ReportsWhatItCannotRead)
{
    DocasnyAdresar adresar;
    // An empty directory with no argument: the default name gramatik.dgz is reported as one that
    // cannot be opened, and nothing goes to standard output.
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "gramlint: soubor gramatik.dgz nelze otevrit\n");
    EXPECT_EQ(beh.status, status_potiz);

    // A directory under a grammar's name counts as a file that cannot be opened.
    vytvor_adresar(adresar.soubor("adresar.dgz"));
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"adresar.dgz"});
    EXPECT_EQ(beh.chyby, "gramlint: soubor adresar.dgz nelze otevrit\n");
    EXPECT_EQ(beh.status, status_potiz);

    // a.dgz exists and is empty, so the only failure left is the second argument.
    zapis_soubor(adresar.soubor("a.dgz"), "");
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"a.dgz", "b.dgz"});
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "gramlint: prebytecny argument 'b.dgz'\nZkuste 'gramlint --help'.\n");
    EXPECT_EQ(beh.status, status_potiz);
}

TEST(GramlintProgram, ReportsLostOutputInsteadOfItsFindings)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), chybna_gramatika);
    // Standard output is /dev/full, where every write fails, so the lost findings must show up as
    // a write error and status_potiz.
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {}, "/dev/full");
    EXPECT_EQ(beh.chyby, "gramlint: chyba pri zapisu na standardni vystup\n");
    EXPECT_EQ(beh.status, status_potiz);

    // Nothing to write, nothing lost.
    zapis_soubor(adresar.soubor("gramatik.dgz"), "");
    // An empty grammar has no findings, so nothing is written and the failing output goes
    // unnoticed.
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {}, "/dev/full");
    EXPECT_EQ(beh.status, status_bez_nalezu);
}

TEST(GramlintProgram, RefusesToWriteIntoTheFileItChecks)
{
    // Standard output opened for writing onto the grammar itself, at its
    // start: the findings would overwrite the lines still to be read.
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("gramatik.dgz"), chybna_gramatika);
    // Standard output is opened on the grammar being checked.
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"gramatik.dgz"},
                            adresar.soubor("gramatik.dgz").c_str());
    EXPECT_EQ(beh.chyby, "gramlint: soubor gramatik.dgz je zaroven standardnim vystupem\n");
    EXPECT_EQ(beh.status, status_potiz);
    // The refusal comes before any finding is written, so the grammar stays byte for byte as it
    // was.
    EXPECT_EQ(precti_soubor(adresar.soubor("gramatik.dgz")), chybna_gramatika);
}

TEST(GramlintProgram, AnswersHelpAndVersion)
{
    DocasnyAdresar adresar;
    Beh beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"--help"});
    EXPECT_EQ(beh.vystup.rfind("Pouziti: gramlint [SOUBOR]\n", 0), 0u);
    EXPECT_EQ(beh.status, 0);
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"--version"});
    EXPECT_EQ(beh.vystup.rfind("gramlint (drmolkit) ", 0), 0u);
    EXPECT_EQ(beh.status, 0);
    // An option the program does not know ends it with status_potiz.
    beh = spust_program(GRAMLINT_PROGRAM, adresar.cesta(), {"-q"});
    EXPECT_EQ(beh.status, status_potiz);
}

}  // namespace
