/*
 * Runs fontgen in a temporary directory on a chosen "TISK.DAT" and checks the exact text written
 * to "AUTICKA.FN". Each case then compiles that text into a small C program that prints the array,
 * so the expected 112 bytes confirm both the values and the declared size. Further tests cover
 * file names in any case, files that cannot be opened or written, and the core reader on an
 * in-memory file.
 */
#include "c_harness.h"
#include "fontgen.h"
#include "program_run.h"
#include "repeat_text.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Is 25 characters long, a figure the length checks below rely on.
const std::string hlava = "unsigned char font[112]={";

// `pocet` bytes counting up from `prvni`.
std::string rada(int prvni, int pocet)
{
    std::string bajty;
    for (int i = 0; i < pocet; ++i)
        bajty += static_cast<char>(prvni + i);
    return bajty;
}

// The values of rada(prvni, pocet), each followed by a comma.
std::string rada_cisel(int prvni, int pocet)
{
    std::string cisla;
    for (int i = 0; i < pocet; ++i)
        cisla += std::to_string(prvni + i) + ",";
    return cisla;
}

// Prints the bytes of `font`; sizeof checks the declared size as well.
const char* const harness_fontu = R"(#include <stdio.h>
#include "AUTICKA.FN"
int main(void)
{
    fwrite(font, 1, sizeof font, stdout);
    return 0;
}
)";

TEST(Fontgen, WritesTheTableAsOneLineCArray)
{
    struct Pripad {
        const char* popis;
        std::string data;     // "TISK.DAT"
        std::string pole;     // expected "AUTICKA.FN"
        std::string tabulka;  // the 112 bytes the compiled array must hold
    };
    // Each expected text holds 112 values: 111 followed by a comma, then one before "};". In the
    // long case the last table byte is 144 + 111 = 255, and the bytes of "extra" never appear.
    const Pripad pripady[] = {
        {"empty", "", hlava + opakuj("255,", 111) + "255};", std::string(112, '\xFF')},
        {"short, CR LF 0x1A and 128", "\r\n\x1A\x80",
         hlava + "13,10,26,128," + opakuj("255,", 107) + "255};",
         "\r\n\x1A\x80" + std::string(108, '\xFF')},
        {"exact", rada(0, 112), hlava + rada_cisel(0, 111) + "111};", rada(0, 112)},
        {"long: only the first 112 bytes", rada(144, 112) + "extra",
         hlava + rada_cisel(144, 111) + "255};", rada(144, 112)},
        {"112 zero bytes", std::string(112, '\0'), hlava + opakuj("0,", 111) + "0};",
         std::string(112, '\0')},
        {"111 bytes", std::string(111, '\x07'), hlava + opakuj("7,", 111) + "255};",
         std::string(111, '\x07') + "\xFF"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("TISK.DAT"), p.data);

        // The extra argument shows that arguments do not change the output.
        Beh beh = spust_program(FONTGEN_PROGRAM, adresar.cesta(), {"ignored"});
        EXPECT_EQ(beh.vystup, "");
        EXPECT_EQ(beh.status, status_ok);
        EXPECT_EQ(precti_soubor(adresar.soubor("AUTICKA.FN")), p.pole);

        // The harness writes sizeof font bytes, so an array declared with a size other than 112
        // would change the length of the output.
        Beh harness = preloz_a_spust(adresar.cesta(), harness_fontu);
        EXPECT_EQ(harness.status, 0);
        EXPECT_EQ(harness.vystup, p.tabulka);
    }
}

// The line length follows from 25 + 112 values + 111 commas + 2. One digit per value gives 25 +
// 112 + 111 + 2 = 250; three digits give 25 + 336 + 111 + 2 = 474. The table is written in lower
// case, so it is also found under that name.
TEST(Fontgen, TheLengthFollowsTheDigitsOfTheValues)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("tisk.dat"), std::string(112, '\0'));
    ASSERT_EQ(spust_program(FONTGEN_PROGRAM, adresar.cesta()).status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("AUTICKA.FN")).size(), 250u);

    zapis_soubor(adresar.soubor("tisk.dat"), std::string(112, '\xFF'));
    ASSERT_EQ(spust_program(FONTGEN_PROGRAM, adresar.cesta()).status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("AUTICKA.FN")).size(), 474u);
}

// The old lower-case output is 1200 bytes and the new one 250, so the exact comparison also shows
// that the file is truncated and not just overwritten at its start. No upper-case twin may appear.
TEST(Fontgen, FindsAndWritesFilesInAnyCase)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("tisk.dat"), std::string(112, '\x01'));
    zapis_soubor(adresar.soubor("auticka.fn"), opakuj("old content ", 100));

    Beh beh = spust_program(FONTGEN_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("auticka.fn")), hlava + opakuj("1,", 111) + "1};");
    EXPECT_FALSE(existuje(adresar.soubor("AUTICKA.FN")));
}

TEST(Fontgen, StopsWhenAFileCannotBeOpenedOrWritten)
{
    struct Pripad {
        const char* popis;
        bool s_tabulkou;                    // "TISK.DAT" holds 112 bytes
        std::vector<std::string> adresare;  // names taken by directories
        // Writes to /dev/full fail, so the open succeeds and only the write or the close reports
        // the fault.
        bool plny_vystup;                   // "AUTICKA.FN" is a link to /dev/full
        std::string vystup;
        int status;
    };
    const Pripad pripady[] = {
        {"missing table", false, {}, false, "Nelze otevrit soubor TISK.DAT!", status_chyba},
        {"table is a directory",
         false,
         {"TISK.DAT"},
         false,
         "Nelze otevrit soubor TISK.DAT!",
         status_chyba},
        {"output cannot be created",
         true,
         {"AUTICKA.FN"},
         false,
         "Nelze otevrit soubor AUTICKA.FN!",
         status_chyba},
        {"output cannot be written", true, {}, true, "", status_zapis_selhal},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        if (p.s_tabulkou)
            zapis_soubor(adresar.soubor("TISK.DAT"), std::string(112, 'x'));
        for (const auto& nazev : p.adresare)
            vytvor_adresar(adresar.soubor(nazev));
        if (p.plny_vystup)
            vytvor_odkaz("/dev/full", adresar.soubor("AUTICKA.FN"));

        Beh beh = spust_program(FONTGEN_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, p.vystup);
        EXPECT_EQ(beh.status, p.status);
        // When no directory or link holds the output name, a failed run must leave no
        // "AUTICKA.FN": the table is read before the output is opened.
        if (p.adresare.empty() && !p.plny_vystup) {
            EXPECT_FALSE(existuje(adresar.soubor("AUTICKA.FN")));
        }
    }
}

TEST(Fontgen, CoreReadsMissingBytesAs255)
{
    const std::string data = "\x05\x06";
    // The mode is "rb", so the buffer is only read and the const_cast leaves it unchanged. Only 2
    // bytes are present, so bytes 2 to 111 keep their fill of 255.
    std::FILE* vstup = fmemopen(const_cast<char*>(data.data()), data.size(), "rb");
    ASSERT_NE(vstup, nullptr);
    Tabulka tabulka = nacti_tabulku(vstup);
    std::fclose(vstup);
    EXPECT_EQ(tabulka[0], 5);
    EXPECT_EQ(tabulka[1], 6);
    EXPECT_EQ(tabulka[2], 255);
    EXPECT_EQ(tabulka[111], 255);
}

}  // namespace
