/*
 * Runs the cheatgen program in a temporary directory on a written "zdroj.ch" and checks the
 * "cheat.fu" it leaves, its printed message and its exit status. The cases cover the exact escapes
 * and their breaks, the function as compiled and run by a C harness, file names in either case,
 * files that cannot be opened or written, memory on a large text, and a text of several blocks
 * checked against sestav_funkci with its "\n" turned into CR LF.
 */
#include "c_harness.h"
#include "cheatgen.h"
#include "program_run.h"
#include "repeat_text.h"
#include "scramble_constant_c.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The expected escapes below are worked out by hand for this constant.
static_assert(C == 0x4E);

// The expected files end their lines with CR LF, as the program writes them, while sestav_funkci
// returns "\n".
const std::string hlava = "char *VRAT_TEXT_CHEATU_TROK(void) {\r\n  return(\"";
const std::string zlom = "\"\r\n  \"";
const std::string konec = "\");\r\n }\r\n";

// Every byte value but C, repeated to `delka` bytes, so the whole text
// survives as a zero-terminated string.
std::string text_bez_c(size_t delka)
{
    std::string text;
    // A text byte of zero is stored as C, so only a byte equal to C would be stored as zero and
    // end the returned string early; skipping it keeps every byte in the output.
    for (int i = 0; text.size() < delka; ++i)
        if (static_cast<uint8_t>(i % 256) != C)
            text += static_cast<char>(i % 256);
    return text;
}

// Prints the string that VRAT_TEXT_CHEATU_TROK returns, unscrambled.
std::string harness_funkce()
{
    // The harness XORs each returned byte with C again, which undoes the scrambling, and stops at
    // the stored zero that ends the literal.
    return "#include <stdio.h>\n"
           "#include \"cheat.fu\"\n"
           "int main(void)\n"
           "{\n"
           "    const char *text = VRAT_TEXT_CHEATU_TROK();\n"
           "    for (; *text != '\\0'; ++text)\n"
           "        putchar((unsigned char)*text ^ " +
           std::to_string(C) +
           ");\n"
           "    return 0;\n"
           "}\n";
}

TEST(Cheatgen, WritesTheTextAsScrambledEscapesTwentyToALine)
{
    struct Pripad {
        const char* popis;
        std::string text;
        std::string funkce;  // expected "cheat.fu"
    };
    // "a" (0x61) is scrambled to 0x2F.
    const std::string a = "\\x2F";
    // The break follows positions 19, 39 and so on. So 20 bytes end with a break just before the
    // closing text, 21 bytes put one escape after the break, and 45 bytes give lines of 20, 20 and
    // 5. 'A' (0x41) XOR 0x4E gives 0x0F, and 'N' gives 0x00.
    const Pripad pripady[] = {
        {"empty", "", hlava + konec},
        {"plain, hex digits in upper case", "Ahoj\xA0",
         hlava + "\\x0F\\x26\\x21\\x24\\xEE" + konec},
        {"byte equal to C", "xNy", hlava + "\\x36\\x00\\x37" + konec},
        {"CR LF 0x1A are text", "\r\n\x1A", hlava + "\\x43\\x44\\x54" + konec},
        {"zero, 128 and 255", std::string("\0\x80\xFF", 3), hlava + "\\x4E\\xCE\\xB1" + konec},
        {"19 bytes", std::string(19, 'a'), hlava + opakuj(a, 19) + konec},
        {"20 bytes end with a break", std::string(20, 'a'), hlava + opakuj(a, 20) + zlom + konec},
        {"21 bytes", std::string(21, 'a'), hlava + opakuj(a, 20) + zlom + a + konec},
        {"40 bytes", std::string(40, 'a'),
         hlava + opakuj(a, 20) + zlom + opakuj(a, 20) + zlom + konec},
        {"45 bytes", std::string(45, 'a'),
         hlava + opakuj(a, 20) + zlom + opakuj(a, 20) + zlom + opakuj(a, 5) + konec},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("zdroj.ch"), p.text);

        // The extra argument must change neither the empty output nor the status.
        Beh beh = spust_program(CHEATGEN_PROGRAM, adresar.cesta(), {"ignored"});
        EXPECT_EQ(beh.vystup, "");
        EXPECT_EQ(beh.status, status_ok);
        EXPECT_EQ(precti_soubor(adresar.soubor("cheat.fu")), p.funkce);
    }
}

TEST(Cheatgen, TheCompiledFunctionReturnsTheTextUpToItsFirstByteEqualToC)
{
    // C in the middle is stored as \x00, so the harness prints only "Drmol".
    const std::string s_c = "Drmol" + std::string(1, static_cast<char>(C)) + "zbytek";
    const std::string texty[] = {
        "",
        "Ahoj, Drmole!\r\n\x1A",
        text_bez_c(19),
        text_bez_c(20),
        text_bez_c(21),
        text_bez_c(1000),
        s_c,
        std::string(1, static_cast<char>(C)),
    };
    for (const auto& text : texty) {
        SCOPED_TRACE(text.size());
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("zdroj.ch"), text);
        ASSERT_EQ(spust_program(CHEATGEN_PROGRAM, adresar.cesta()).status, status_ok);

        Beh harness = preloz_a_spust(adresar.cesta(), harness_funkce());
        EXPECT_EQ(harness.status, 0);
        // When the text has no byte equal to C, find returns npos and substr keeps the whole text.
        EXPECT_EQ(harness.vystup, text.substr(0, text.find(static_cast<char>(C))));
    }
}

TEST(Cheatgen, FindsAndWritesFilesInAnyCase)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("ZDROJ.CH"), "a");
    // The old content is longer than the new one, so an output that was not truncated would show a
    // leftover tail.
    zapis_soubor(adresar.soubor("CHEAT.FU"), "old content that is longer");

    Beh beh = spust_program(CHEATGEN_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("CHEAT.FU")), hlava + "\\x2F" + konec);
    EXPECT_FALSE(existuje(adresar.soubor("cheat.fu")));
}

TEST(Cheatgen, ReportsFilesThatCannotBeOpenedOrWritten)
{
    struct Pripad {
        const char* popis;
        bool se_zdrojem;                    // "zdroj.ch" holds "a"
        std::vector<std::string> adresare;  // names taken by directories
        bool plny_vystup;                   // "cheat.fu" is a link to /dev/full
        std::string vystup;
        bool funkce_vytvorena;
    };
    // A missing text and a directory named zdroj.ch give the same message. A directory named
    // cheat.fu stops the output from being opened. A link to /dev/full opens but fails on writing.
    const Pripad pripady[] = {
        {"missing text", false, {}, false, "Nelze otevrit soubor ZDROJ.CH!", false},
        {"text is a directory",
         false,
         {"zdroj.ch"},
         false,
         "Nelze otevrit soubor ZDROJ.CH!",
         false},
        {"output cannot be created",
         true,
         {"cheat.fu"},
         false,
         "Nelze otevrit soubor CHEAT.FU!",
         false},
        {"output cannot be written", true, {}, true, "Nelze zapsat soubor CHEAT.FU!", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        if (p.se_zdrojem)
            zapis_soubor(adresar.soubor("zdroj.ch"), "a");
        for (const auto& nazev : p.adresare)
            vytvor_adresar(adresar.soubor(nazev));
        if (p.plny_vystup)
            vytvor_odkaz("/dev/full", adresar.soubor("cheat.fu"));

        Beh beh = spust_program(CHEATGEN_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, p.vystup);
        EXPECT_EQ(beh.status, status_chyba);
        // In the other cases the setup itself puts something under the name cheat.fu, so its
        // absence can be checked only here.
        if (p.adresare.empty() && !p.plny_vystup) {
            EXPECT_FALSE(existuje(adresar.soubor("cheat.fu")));
        }
    }
}

// The text goes through a fixed buffer: a text of 8 MiB (sparse, all
// zero bytes) takes hardly more memory than a text of one byte. Held
// whole, with its escapes, it would take over 40 MiB more; the margin is
// for the sanitizers' own bookkeeping of the first blocks.
TEST(Cheatgen, MemoryDoesNotGrowWithTheText)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("zdroj.ch"), "a");
    // Writing to /dev/null keeps the output off the disk; only the program's peak resident memory
    // is compared.
    vytvor_odkaz("/dev/null", adresar.soubor("cheat.fu"));
    Beh maly = spust_program(CHEATGEN_PROGRAM, adresar.cesta());
    ASSERT_EQ(maly.status, status_ok);

    // Extending the one-byte file with truncate gives 8 MiB of zero bytes without writing them.
    ASSERT_EQ(truncate(adresar.soubor("zdroj.ch").c_str(), 8 << 20), 0);
    Beh velky = spust_program(CHEATGEN_PROGRAM, adresar.cesta());
    EXPECT_EQ(velky.vystup, "");
    EXPECT_EQ(velky.status, status_ok);
    // ru_maxrss-based figures in KiB: the large run may use at most 4 MiB more than the small one.
    EXPECT_LT(velky.pamet_kib - maly.pamet_kib, 4096) << velky.pamet_kib << " KiB";
}

// The function is written block by block; the blocks join without a seam,
// and the break count goes on across them.
TEST(Cheatgen, ATextOfSeveralBlocksIsWrittenWhole)
{
    std::string text;
    // 65536 is 3276 × 20 + 16, so each block ends part way through a line and the break count must
    // carry into the next block. The extra 7 bytes make the last read short.
    for (size_t i = 0; i < 3 * velikost_bloku + 7; ++i)
        text += static_cast<char>(i * 31 % 251);
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("zdroj.ch"), text);
    Beh beh = spust_program(CHEATGEN_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);

    std::string ocekavana = sestav_funkci(text);
    std::string s_cr_lf;
    for (char znak : ocekavana)
        s_cr_lf += znak == '\n' ? std::string("\r\n") : std::string(1, znak);
    // A plain == is used, so a mismatch does not print both texts, each several hundred KiB long.
    EXPECT_TRUE(precti_soubor(adresar.soubor("cheat.fu")) == s_cr_lf);
}

TEST(Cheatgen, CoreEscapesEveryByteOnce)
{
    // Called directly, the core writes "\n" line ends, and a byte equal to C becomes a single \x00
    // escape.
    EXPECT_EQ(sestav_funkci("a"),
              "char *VRAT_TEXT_CHEATU_TROK(void) {\n  return(\"\\x2F\");\n }\n");
    EXPECT_EQ(sestav_funkci(std::string(1, static_cast<char>(C))),
              "char *VRAT_TEXT_CHEATU_TROK(void) {\n  return(\"\\x00\");\n }\n");
}

}  // namespace
