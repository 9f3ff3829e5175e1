// The rules that hold for every program of the kit, tried on each of them
// from one table: a start without the standard descriptors, an input that
// opens but cannot be read, and an output that is a FIFO nobody reads.

#include "program_run.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What a run is expected to print (a part of its standard output) and its
// status; jakykoli_neuspech takes any status but 0.
struct Ocekavani {
    std::string text;
    int status = 0;
};
constexpr int jakykoli_neuspech = -1;

struct Program {
    const char* jmeno;
    const char* cesta;
    std::vector<std::string> argumenty;
    std::vector<std::string> priklady;  // files of examples/ copied in; "distribuce/" its tree
    const char* priprava;               // a program run first to make the input, or nullptr
    const char* vstup;                  // the input file, or nullptr for none
    std::vector<std::string> vystupy;   // the files it writes
    bool stejny_vystup;                 // two runs write the same bytes
    Ocekavani necitelny_vstup;          // when `vstup` cannot be read
    Ocekavani fifo;                     // when an output is a FIFO; "%" stands for its name
};

const std::vector<Program>& programy()
{
    constexpr int n = jakykoli_neuspech;
    // One program a row, laid out by hand as the table it is.
    // clang-format off
    static const std::vector<Program> tabulka = {
        {"gramconv", GRAMCONV_PROGRAM, {}, {"gramatik.dgz"}, nullptr,
         "gramatik.dgz", {"DRMOLEK.DGB"}, false,
         {"\rNemuzu cist soubor \"gramatik.dgz\"!", 0},
         {"\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!", 0}},
        {"xtrview", XTRVIEW_PROGRAM, {}, {"DRMOL.XTR"}, nullptr,
         "DRMOL.XTR", {}, true, {"", n}, {}},
        {"tstmake", TSTMAKE_PROGRAM, {}, {"distribuce/"}, nullptr,
         "ZMENY.TXT", {"TESTDRM.TST"}, true,
         {"Chyba pri cteni souboru ZMENY.TXT!", 1}, {"Nelze zapsat soubor TESTDRM.TST!", 1}},
        {"txtpack", TXTPACK_PROGRAM, {}, {"drmolx.txt"}, nullptr,
         "drmolx.txt", {"drmolx.drm", "drmolx.h"}, true,
         {"Nelze otevrit soubor DRMOLX.TXT!", 1}, {"Nelze otevrit soubor %!", 1}},
        {"cheatgen", CHEATGEN_PROGRAM, {}, {"zdroj.ch"}, nullptr,
         "zdroj.ch", {"cheat.fu"}, true,
         {"Nelze otevrit soubor ZDROJ.CH!", 1}, {"Nelze otevrit soubor %!", 1}},
        {"fontgen", FONTGEN_PROGRAM, {}, {"TISK.DAT"}, nullptr,
         "TISK.DAT", {"AUTICKA.FN"}, true,
         {"Nelze otevrit soubor TISK.DAT!", 1}, {"Nelze otevrit soubor %!", 1}},
        {"strsum", STRSUM_PROGRAM, {"abc"}, {}, nullptr,
         nullptr, {}, true, {}, {}},
        {"gramlint", GRAMLINT_PROGRAM, {"gramatik.dgz"}, {"gramatik.dgz"}, nullptr,
         "gramatik.dgz", {}, true, {"", n}, {}},
        {"gramdump", GRAMDUMP_PROGRAM, {}, {"gramatik.dgz"}, GRAMCONV_PROGRAM,
         "DRMOLEK.DGB", {}, true, {"", n}, {}},
        {"tstcheck", TSTCHECK_PROGRAM, {}, {"distribuce/"}, TSTMAKE_PROGRAM,
         "ZMENY.TXT", {}, true, {"ZMENY.TXT chyba pri cteni\n", 1}, {}},
        {"xtrtab", XTRTAB_PROGRAM, {"DRMOL.XTR"}, {"DRMOL.XTR"}, nullptr,
         "DRMOL.XTR", {}, true, {"", n}, {}},
    };
    // clang-format on
    return tabulka;
}

// A directory holding what `program` needs, its input made if need be.
void priprav(const DocasnyAdresar& adresar, const Program& program)
{
    namespace fs = std::filesystem;
    for (const std::string& priklad : program.priklady) {
        const fs::path zdroj = fs::path(EXAMPLES_DIR) / priklad;
        if (fs::is_directory(zdroj))
            fs::copy(zdroj, adresar.cesta(), fs::copy_options::recursive);
        else
            fs::copy_file(zdroj, adresar.soubor(priklad));
    }
    if (program.priprava != nullptr) {
        ASSERT_EQ(spust_program(program.priprava, adresar.cesta()).status, 0) << program.jmeno;
    }
}

std::string stary_obsah(const std::string& vystup)
{
    return "stary obsah " + vystup + "\r\n";
}

void over_beh(const Beh& beh, const Ocekavani& ocekavani, const std::string& popis)
{
    EXPECT_NE(beh.vystup.find(ocekavani.text), std::string::npos) << popis << ": " << beh.vystup;
    if (ocekavani.status == jakykoli_neuspech)
        EXPECT_NE(beh.status, 0) << popis;
    else
        EXPECT_EQ(beh.status, ocekavani.status) << popis << ": " << beh.vystup;
}

// Started without descriptor 1, or without 0, 1 and 2, each program does
// its work as with a console: no file it opens takes the console's place.
TEST(Kit, EveryProgramRunsWithoutStandardDescriptors)
{
    for (const Program& program : programy()) {
        DocasnyAdresar vzor;
        priprav(vzor, program);
        const Beh beh_vzoru = spust_program(program.cesta, vzor.cesta(), program.argumenty);
        ASSERT_EQ(beh_vzoru.status, 0) << program.jmeno;

        for (const std::vector<int>& zavrene : {std::vector<int>{1}, std::vector<int>{0, 1, 2}}) {
            const std::string popis =
                std::string(program.jmeno) + " closed " + std::to_string(zavrene.size());
            DocasnyAdresar adresar;
            priprav(adresar, program);
            Podminky bez_konzole;
            bez_konzole.zavrene = zavrene;
            const Beh beh =
                spust_program(program.cesta, adresar.cesta(), program.argumenty, bez_konzole);
            EXPECT_EQ(beh.status, 0) << popis;
            for (const std::string& vystup : program.vystupy) {
                const std::string obsah = precti_soubor(adresar.soubor(vystup));
                EXPECT_FALSE(obsah.empty()) << popis;
                if (program.stejny_vystup) {
                    EXPECT_TRUE(obsah == precti_soubor(vzor.soubor(vystup))) << popis;
                }
                if (!beh_vzoru.vystup.empty()) {
                    EXPECT_EQ(obsah.find(beh_vzoru.vystup), std::string::npos) << popis;
                }
            }
        }
    }
}

// An input that opens but fails on its first read (a link to
// /proc/self/mem, whose reported size is 0) is a failed read, and every
// old output stays whole: nothing is emptied before the input is read.
// The old outputs are symbolic links, which stay links to the same files.
TEST(Kit, AnUnreadableInputLeavesTheOldOutputsWhole)
{
    for (const Program& program : programy()) {
        if (program.vstup == nullptr)
            continue;
        DocasnyAdresar adresar;
        priprav(adresar, program);
        vytvor_adresar(adresar.soubor("stare"));
        for (const std::string& vystup : program.vystupy) {
            zapis_soubor(adresar.soubor("stare/" + vystup), stary_obsah(vystup));
            vytvor_odkaz("stare/" + vystup, adresar.soubor(vystup));
        }
        const std::string vstup = adresar.soubor(program.vstup);
        ASSERT_EQ(unlink(vstup.c_str()), 0) << vstup;
        vytvor_odkaz("/proc/self/mem", vstup);

        const Beh beh = spust_program(program.cesta, adresar.cesta(), program.argumenty);
        over_beh(beh, program.necitelny_vstup, program.jmeno);
        for (const std::string& vystup : program.vystupy) {
            const std::string popis = std::string(program.jmeno) + " " + vystup;
            std::error_code chyba;
            EXPECT_EQ(std::filesystem::read_symlink(adresar.soubor(vystup), chyba),
                      "stare/" + vystup)
                << popis;
            EXPECT_EQ(precti_soubor(adresar.soubor("stare/" + vystup)), stary_obsah(vystup))
                << popis;
        }
    }
}

// An output that is a FIFO with no reader would block the open for ever:
// it is refused at once as an output that cannot be written, the FIFO left
// as it is and no other output emptied. `timeout` ends a run that blocks.
TEST(Kit, AFifoOutputWithoutAReaderIsRefusedAtOnce)
{
    for (const Program& program : programy()) {
        for (const std::string& fifo : program.vystupy) {
            const std::string popis = std::string(program.jmeno) + " " + fifo;
            DocasnyAdresar adresar;
            priprav(adresar, program);
            for (const std::string& vystup : program.vystupy)
                if (vystup != fifo)
                    zapis_soubor(adresar.soubor(vystup), stary_obsah(vystup));
            ASSERT_EQ(mkfifo(adresar.soubor(fifo).c_str(), 0666), 0) << popis;

            std::vector<std::string> argumenty = {"10", program.cesta};
            argumenty.insert(argumenty.end(), program.argumenty.begin(), program.argumenty.end());
            const Beh beh = spust_program("/usr/bin/timeout", adresar.cesta(), argumenty);

            Ocekavani ocekavani = program.fifo;
            std::string velkymi;
            for (char znak : fifo)
                velkymi += static_cast<char>(std::toupper(static_cast<unsigned char>(znak)));
            if (const size_t misto = ocekavani.text.find('%'); misto != std::string::npos)
                ocekavani.text.replace(misto, 1, velkymi);
            over_beh(beh, ocekavani, popis);

            struct stat udaje = {};
            ASSERT_EQ(lstat(adresar.soubor(fifo).c_str(), &udaje), 0) << popis;
            EXPECT_TRUE(S_ISFIFO(udaje.st_mode)) << popis;
            for (const std::string& vystup : program.vystupy) {
                if (vystup != fifo) {
                    EXPECT_EQ(precti_soubor(adresar.soubor(vystup)), stary_obsah(vystup))
                        << popis << " " << vystup;
                }
            }
        }
    }
}

}  // namespace
