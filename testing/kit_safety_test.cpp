// The rules that hold for every program of the kit, tried on each of them
// from one table: an output that is an input, a start without the standard
// descriptors, data-derived text on a terminal, an input that opens but
// cannot be read, and an output that is a FIFO nobody reads.

#include "program_run.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "terminal_run.h"
#include "test_console.h"
#include "test_grammar.h"
#include "tool_status.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a run is expected to print (a part of its standard output) and its
// status; jakykoli_neuspech takes any status but 0.
struct Ocekavani {
    std::string text = {};
    int status = 0;
};
constexpr int jakykoli_neuspech = -1;

// A run whose data-derived text reaches a terminal. The terminal must get
// no control byte from it (ESC, BEL), shown visibly instead.
struct NaTerminalu {
    std::vector<std::pair<std::string, std::string>> soubory =
        {};                          // name and content, written first
    const char* priprava = nullptr;  // a program run next in the folder, or nullptr
    std::vector<std::string> argumenty = {};
    std::vector<std::string> prostredi = {"LC_ALL=C.UTF-8"};
    std::vector<std::string> ukazano = {};  // parts of what the terminal shows
    bool cely = false;                      // ukazano[0] is all the terminal shows
    int status = 0;
    const char* presmerovani =
        nullptr;              // standard output to this file, standard error on the terminal
    std::string surove = "";  // what passes as it stands to that file, or else to a pipe
};

struct Program {
    const char* jmeno = nullptr;
    const char* cesta = nullptr;
    std::vector<std::string> argumenty = {};
    std::vector<std::string> priklady = {};  // files of examples/ copied in; "distribuce/" its tree
    const char* priprava = nullptr;          // a program run first to make the input, or nullptr
    const char* vstup = nullptr;             // the input made unreadable, or nullptr for none
    std::vector<std::string> vystupy = {};   // the files it writes
    bool stejny_vystup = true;               // two runs write the same bytes
    // The files an output may not be (besides the other outputs). For a
    // tool, its output is standard output; for the others each output
    // file, and a refusal prints `vystup_je_vstup` whole, "%" standing for
    // the output's name in capitals.
    std::vector<std::string> vstupy = {};
    bool nastroj = false;
    Ocekavani vystup_je_vstup = {};
    Ocekavani necitelny_vstup = {};  // when `vstup` cannot be read
    Ocekavani fifo = {};             // when an output is a FIFO; "%" as above
    std::vector<NaTerminalu> terminal = {};
};

std::string zprava_xtrtabu()
{
    Zprava zprava = priklad_zpravy();
    zprava.posledni_veta = "\x1B]0;Drmol\x07\x1B[2J\xE8lov\xECk";
    zprava.nastaveni = "\x1B]52;c;cm0gLXJmIH4=\x07";
    return sestav_zpravu(zprava).value();
}

const std::string zlovolne_jmeno = "z\x1B]0;T\x07.xtr";

const std::vector<Program>& programy()
{
    constexpr int n = jakykoli_neuspech;
    const std::string xtr = sestav_zpravu(zprava_s_ridicimi_znaky()).value();
    // One program a row, laid out by hand as the table it is.
    // clang-format off
    static const std::vector<Program> tabulka = {
        {.jmeno = "gramconv", .cesta = GRAMCONV_PROGRAM, .argumenty = {}, .priklady = {"gramatik.dgz"},
         .vstup = "gramatik.dgz", .vystupy = {"DRMOLEK.DGB"}, .stejny_vystup = false,
         .vstupy = {"gramatik.dgz"},
         .vystup_je_vstup = {uvod_gramconvu + "\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!", 0},
         .necitelny_vstup = {"\rNemuzu cist soubor \"gramatik.dgz\"!", 0},
         .fifo = {"\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!", 0},
         .terminal = {
             {.soubory = {{"gramatik.dgz", sestav_blok({"S\"pes\" & \x1B]0;T\x07", "+1"})}},
              .ukazano = {uvod_gramconvu + "Neznamy znak '^[' na radku 1, pozice 10!"}, .cely = true,
              .surove = uvod_gramconvu + "Neznamy znak '\x1B' na radku 1, pozice 10!"},
             // Its own messages begin with CR, which stays.
             {.ukazano = {uvod_gramconvu + "\rNemuzu nalezt soubor \"gramatik.dgz\"!"}, .cely = true}}},
        {.jmeno = "xtrview", .cesta = XTRVIEW_PROGRAM, .argumenty = {}, .priklady = {"DRMOL.XTR"},
         .vstup = "DRMOL.XTR",
         .necitelny_vstup = {"", n},
         .terminal = {
             {.soubory = {{"DRMOL.XTR", xtr}},
              .ukazano = {vystup_s_texty("^[]0;Drmol^G^[[31mAhoj, \xC4\x8Dlov\xC4\x9Bku",
                                         "barva=^[[2J\r\nzvuk=ano\r\n")}, .cely = true},
             // Without a locale the terminal is taken as ASCII.
             {.soubory = {{"DRMOL.XTR", xtr}}, .prostredi = {},
              .ukazano = {vystup_s_texty("^[]0;Drmol^G^[[31mAhoj, <E8>lov<EC>ku",
                                         "barva=^[[2J\r\nzvuk=ano\r\n")}, .cely = true}}},
        {.jmeno = "tstmake", .cesta = TSTMAKE_PROGRAM, .argumenty = {}, .priklady = {"distribuce/"},
         .vstup = "ZMENY.TXT", .vystupy = {"TESTDRM.TST"},
         .vstupy = {"DRMOL.EXE", "doplnky/KUS.EXE", "ZMENY.TXT"},
         .vystup_je_vstup = {"Nelze zapsat soubor TESTDRM.TST!", 1},
         .necitelny_vstup = {"Chyba pri cteni souboru ZMENY.TXT!", 1},
         .fifo = {"Nelze zapsat soubor TESTDRM.TST!", 1}},
        {.jmeno = "txtpack", .cesta = TXTPACK_PROGRAM, .argumenty = {}, .priklady = {"drmolx.txt"},
         .vstup = "drmolx.txt", .vystupy = {"drmolx.drm", "drmolx.h"},
         .vstupy = {"drmolx.txt"},
         .vystup_je_vstup = {"Nelze otevrit soubor %!", 1},
         .necitelny_vstup = {"Nelze otevrit soubor DRMOLX.TXT!", 1},
         .fifo = {"Nelze otevrit soubor %!", 1}},
        {.jmeno = "cheatgen", .cesta = CHEATGEN_PROGRAM, .argumenty = {}, .priklady = {"zdroj.ch"},
         .vstup = "zdroj.ch", .vystupy = {"cheat.fu"},
         .vstupy = {"zdroj.ch"},
         .vystup_je_vstup = {"Nelze otevrit soubor %!", 1},
         .necitelny_vstup = {"Nelze otevrit soubor ZDROJ.CH!", 1},
         .fifo = {"Nelze otevrit soubor %!", 1}},
        {.jmeno = "fontgen", .cesta = FONTGEN_PROGRAM, .argumenty = {}, .priklady = {"TISK.DAT"},
         .vstup = "TISK.DAT", .vystupy = {"AUTICKA.FN"},
         .vstupy = {"TISK.DAT"},
         .vystup_je_vstup = {"Nelze otevrit soubor %!", 1},
         .necitelny_vstup = {"Nelze otevrit soubor TISK.DAT!", 1},
         .fifo = {"Nelze otevrit soubor %!", 1}},
        {.jmeno = "strsum", .cesta = STRSUM_PROGRAM, .argumenty = {"abc"}},
        {.jmeno = "gramlint", .cesta = GRAMLINT_PROGRAM, .argumenty = {"gramatik.dgz"},
         .priklady = {"gramatik.dgz"}, .vstup = "gramatik.dgz",
         .vstupy = {"gramatik.dgz"}, .nastroj = true,
         .necitelny_vstup = {"", n}},
        {.jmeno = "gramdump", .cesta = GRAMDUMP_PROGRAM, .argumenty = {}, .priklady = {"gramatik.dgz"},
         .priprava = GRAMCONV_PROGRAM, .vstup = "DRMOLEK.DGB",
         .vstupy = {"DRMOLEK.DGB"}, .nastroj = true,
         .necitelny_vstup = {"", n},
         .terminal = {
             // An answer of the grammar, its letters in the terminal's character set.
             {.soubory = {{"gramatik.dgz", sestav_blok({"S\"pes\"", "+1", {"\x1B]0;T\x07\x1B[2J\xE8lov\xECk"}})}},
              .priprava = GRAMCONV_PROGRAM,
              .ukazano = {"\r\n^[]0;T^G^[[2J\xC4\x8Dlov\xC4\x9Bk\r\n"},
              .surove = "\r\n\x1B]0;T\x07\x1B[2J\xE8lov\xECk\r\n"}}},
        {.jmeno = "tstcheck", .cesta = TSTCHECK_PROGRAM, .argumenty = {}, .priklady = {"distribuce/"},
         .priprava = TSTMAKE_PROGRAM, .vstup = "ZMENY.TXT",
         .vstupy = {"TESTDRM.TST", "ZMENY.TXT", "DRMOL.EXE"}, .nastroj = true,
         .necitelny_vstup = {"ZMENY.TXT chyba pri cteni\n", 1}},
        {.jmeno = "xtrtab", .cesta = XTRTAB_PROGRAM, .argumenty = {"DRMOL.XTR", "DRMOL.XTR"},
         .priklady = {"DRMOL.XTR"}, .vstup = "DRMOL.XTR",
         .vstupy = {"DRMOL.XTR"}, .nastroj = true,
         .necitelny_vstup = {"", n},
         .terminal = {
             // The reports' texts (a title, clearing the screen, the clipboard)
             // in the table, their file names in the summary on standard error.
             {.soubory = {{"a.xtr", zprava_xtrtabu()}, {zlovolne_jmeno, zprava_xtrtabu()}},
              .argumenty = {"a.xtr", zlovolne_jmeno},
              .ukazano = {",^[]0;Drmol^G^[[2J\xC4\x8Dlov\xC4\x9Bk,", "^[]52;c;cm0gLXJmIH4=^G",
                          "je ve vice souborech: a.xtr, z^[]0;T^G.xtr\n"},
              .surove = zlovolne_jmeno + ",OK,"},
             {.soubory = {{"a.xtr", zprava_xtrtabu()}, {zlovolne_jmeno, zprava_xtrtabu()}},
              .argumenty = {"a.xtr", zlovolne_jmeno},
              .ukazano = {"z^[]0;T^G.xtr"}, .presmerovani = "zpravy.csv",
              .surove = zlovolne_jmeno + ",OK,"}}},
        // A server speaking through its standard input and output, with no files.
        {.jmeno = "gramls", .cesta = GRAMLS_PROGRAM, .argumenty = {"--version"}},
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

// Runs `program` in `adresar`, ended by `timeout` after 10 s: a run that
// waits for ever (on a FIFO, or on its own lock of a file it writes twice)
// fails instead of stopping the test.
Beh spust_do_limitu(const Program& program, const DocasnyAdresar& adresar)
{
    std::vector<std::string> argumenty = {"10", program.cesta};
    argumenty.insert(argumenty.end(), program.argumenty.begin(), program.argumenty.end());
    return spust_program("/usr/bin/timeout", adresar.cesta(), argumenty);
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

std::string velkymi(const std::string& nazev)
{
    std::string vysledek;
    for (char znak : nazev)
        vysledek += static_cast<char>(std::toupper(static_cast<unsigned char>(znak)));
    return vysledek;
}

// `nazev` with the case of every letter turned: the same name to a
// program that takes names without regard to case.
std::string jinak_velka(const std::string& nazev)
{
    std::string vysledek;
    for (char znak : nazev) {
        const auto bajt = static_cast<unsigned char>(znak);
        vysledek += static_cast<char>(std::isupper(bajt) ? std::tolower(bajt) : std::toupper(bajt));
    }
    return vysledek;
}

// The contents of `soubory` in `adresar`, to compare before and after.
std::vector<std::string> obsahy(const DocasnyAdresar& adresar,
                                const std::vector<std::string>& soubory)
{
    std::vector<std::string> vysledek;
    for (const std::string& soubor : soubory)
        vysledek.push_back(precti_soubor(adresar.soubor(soubor)));
    return vysledek;
}

// Each output file made an input or another output: a hard or a symbolic
// link, under the output's own name or the same name in another case. The
// program refuses before it empties anything, with its whole message.
void over_vystupni_soubory(const Program& program)
{
    struct Zpusob {
        const char* popis;
        bool pevny;
        bool jina_velikost;
    };
    const Zpusob zpusoby[] = {
        {"hard link", true, false},
        {"hard link in another case", true, true},
        {"symbolic link", false, false},
        {"symbolic link in another case", false, true},
    };
    for (const std::string& vystup : program.vystupy) {
        // Each pair of outputs once: the later made the earlier.
        std::vector<std::string> chranene = program.vstupy;
        for (const std::string& jiny : program.vystupy) {
            if (jiny == vystup)
                break;
            chranene.push_back(jiny);
        }
        for (const std::string& cil : chranene) {
            for (const Zpusob& zpusob : zpusoby) {
                const std::string popis = std::string(program.jmeno) + " " + vystup + " is " + cil +
                                          " by " + zpusob.popis;
                DocasnyAdresar adresar;
                priprav(adresar, program);
                for (const std::string& jiny : program.vystupy)
                    if (jiny != vystup)
                        zapis_soubor(adresar.soubor(jiny), stary_obsah(jiny));
                std::filesystem::remove(adresar.soubor(vystup));
                const std::string odkaz =
                    adresar.soubor(zpusob.jina_velikost ? jinak_velka(vystup) : vystup);
                if (zpusob.pevny) {
                    ASSERT_EQ(link(adresar.soubor(cil).c_str(), odkaz.c_str()), 0) << popis;
                } else {
                    vytvor_odkaz(cil, odkaz);
                }
                const std::vector<std::string> pred = obsahy(adresar, chranene);

                const Beh beh = spust_do_limitu(program, adresar);
                std::string zprava = program.vystup_je_vstup.text;
                if (const size_t misto = zprava.find('%'); misto != std::string::npos)
                    zprava.replace(misto, 1, velkymi(vystup));
                EXPECT_EQ(beh.vystup, zprava) << popis;
                EXPECT_EQ(beh.status, program.vystup_je_vstup.status) << popis;
                EXPECT_TRUE(obsahy(adresar, chranene) == pred) << popis;
            }
        }
    }
}

std::string odmitnuti(const Program& program, const std::string& vstup, bool vyprazdneny)
{
    return std::string(program.jmeno) + ": nelze zapsat na standardni vystup: je to vstup " +
           vstup +
           (vyprazdneny ? ", ktery shell pri presmerovani '>' vyprazdnil uz pred spustenim" : "") +
           "; nic nezapsano\n";
}

// A tool's standard output made each of its inputs, every way a shell makes
// it: nothing is written, the input stays as it was (">" empties it before
// the tool starts, and the tool says so), status 2.
void over_standardni_vystup(const Program& program)
{
    struct Zpusob {
        const char* popis;
        std::string prikaz;  // "V" stands for the input
        bool vyprazdneny;
    };
    const Zpusob zpusoby[] = {
        {">", "\"$P\" ARG > V", true},
        {">>", "\"$P\" ARG >> V", false},
        {"1<>", "\"$P\" ARG 1<> V", false},
        {"hard link", "ln V tvrdy && \"$P\" ARG >> tvrdy", false},
        {"symbolic link", "ln -s V mekky && \"$P\" ARG >> mekky", false},
    };
    std::string argumenty;
    for (const std::string& argument : program.argumenty)
        argumenty += " " + argument;
    for (const std::string& vstup : program.vstupy) {
        for (const Zpusob& zpusob : zpusoby) {
            const std::string popis = std::string(program.jmeno) + " " + vstup + " " + zpusob.popis;
            DocasnyAdresar adresar;
            priprav(adresar, program);
            const std::string obsah = precti_soubor(adresar.soubor(vstup));
            std::string prikaz = zpusob.prikaz;
            prikaz.replace(prikaz.find(" ARG"), 4, argumenty);
            for (size_t v; (v = prikaz.find(" V")) != std::string::npos;)
                prikaz.replace(v + 1, 1, vstup);
            const Beh beh =
                spust_program("/bin/sh", adresar.cesta(),
                              {"-c", "P=" + std::string(program.cesta) + "; " + prikaz});
            EXPECT_EQ(beh.chyby, odmitnuti(program, vstup, zpusob.vyprazdneny)) << popis;
            EXPECT_EQ(beh.vystup, "") << popis;
            EXPECT_EQ(beh.status, status_potiz) << popis;
            EXPECT_EQ(precti_soubor(adresar.soubor(vstup)), zpusob.vyprazdneny ? "" : obsah)
                << popis;
        }
    }
}

// An output is never an input: refused before the first byte is written,
// the input untouched.
TEST(Kit, AnOutputThatIsAnInputIsRefused)
{
    for (const Program& program : programy()) {
        if (program.nastroj)
            over_standardni_vystup(program);
        else
            over_vystupni_soubory(program);
    }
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

// Text from data (a character quoted from a grammar, a report's texts, an
// answer, a file name or an option in a tool's message) that reaches a
// terminal is shown, never obeyed: the terminal gets no ESC or BEL. A file
// or a pipe gets every byte as it stands.
TEST(Kit, TextFromDataOnATerminalIsShownNotObeyed)
{
    const std::string nazev = "n\x1B]0;T\x07";
    for (const Program& program : programy()) {
        std::vector<NaTerminalu> pripady = program.terminal;
        if (program.nastroj) {
            for (const std::string& argument : {nazev, "-" + nazev})
                pripady.push_back(
                    {.argumenty = {argument}, .ukazano = {"n^[]0;T^G"}, .status = status_potiz});
        }
        for (size_t i = 0; i < pripady.size(); ++i) {
            const NaTerminalu& pripad = pripady[i];
            const std::string popis = std::string(program.jmeno) + " case " + std::to_string(i);
            DocasnyAdresar adresar;
            for (const auto& [soubor, obsah] : pripad.soubory)
                zapis_soubor(adresar.soubor(soubor), obsah);
            if (pripad.priprava != nullptr) {
                ASSERT_EQ(spust_program(pripad.priprava, adresar.cesta()).status, 0) << popis;
            }

            const Beh beh = spust_na_terminalu(program.cesta, adresar.cesta(), pripad.prostredi,
                                               pripad.argumenty, pripad.presmerovani);
            EXPECT_EQ(beh.status, pripad.status) << popis;
            EXPECT_EQ(beh.vystup.find_first_of("\x1B\x07"), std::string::npos) << popis;
            if (pripad.cely) {
                EXPECT_EQ(beh.vystup, pripad.ukazano[0]) << popis;
            } else {
                for (const std::string& cast : pripad.ukazano)
                    EXPECT_NE(beh.vystup.find(cast), std::string::npos) << popis << beh.vystup;
            }
            if (!pripad.surove.empty()) {
                const std::string surovy =
                    pripad.presmerovani != nullptr
                        ? precti_soubor(adresar.soubor(pripad.presmerovani))
                        : spust_program(program.cesta, adresar.cesta(), pripad.argumenty).vystup;
                EXPECT_NE(surovy.find(pripad.surove), std::string::npos) << popis;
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
// as it is and no other output emptied.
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

            const Beh beh = spust_do_limitu(program, adresar);

            Ocekavani ocekavani = program.fifo;
            if (const size_t misto = ocekavani.text.find('%'); misto != std::string::npos)
                ocekavani.text.replace(misto, 1, velkymi(fifo));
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
