#include "report_reader.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "terminal_run.h"
#include "terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalText, ControlBytesShowAndLettersAreConverted)
{
    struct Pripad {
        const char* sada;
        std::string text;
        std::string zobrazeny;
    };
    const Pripad pripady[] = {
        {"UTF-8", "Ahoj, Drmole!", "Ahoj, Drmole!"},
        // A new title, then red: shown, not obeyed.
        {"UTF-8", "\x1B]0;titulek\x07\x1B[31mcervena", "^[]0;titulek^G^[[31mcervena"},
        {"UTF-8", std::string("\x01\x08\x0B\x0C\x1A\x1F\x7F", 7), "^A^H^K^L^Z^_^?"},
        {"UTF-8", "tab\tCR\rLF\n", "tab\tCR\rLF\n"},
        // c, s, y with accents, the euro sign, a byte the code page leaves out.
        {"UTF-8", "\xE8\x9A\xFD \x80 \x81", "\xC4\x8D\xC5\xA1\xC3\xBD \xE2\x82\xAC <81>"},
        // 0x9B is a character of the code page, never the one-byte CSI.
        {"UTF-8", "\x9B", "\xE2\x80\xBA"},
        {"ISO-8859-2", "\xE8\x9A\xFD\x1B", "\xE8\xB9\xFD^["},
        {"ANSI_X3.4-1968", "\xE8x\x1B", "<E8>x^["},
        {"no such set", "\xE8x\x1B", "<E8>x^["},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(zobraz_na_terminalu(p.text, p.sada), p.zobrazeny) << p.sada << " " << p.text;
}

// A report whose texts hold escape sequences and Czech letters.
Zprava zprava_s_ridicimi_znaky()
{
    Zprava zprava = priklad_zpravy();
    zprava.posledni_veta = "\x1B]0;Drmol\x07\x1B[31mAhoj, \xE8lov\xECku";
    zprava.nastaveni = "barva=\x1B[2J\nzvuk=ano\n";
    return zprava;
}

std::string vystup_s_texty(const std::string& veta, const std::string& nastaveni)
{
    std::string vystup = vystup_prikladu();
    vystup.replace(vystup.find("Ahoj, Drmole!"), 13, veta);
    vystup.replace(vystup.find("barva=7\r\nzvuk=ano\r\n"), std::string::npos, nastaveni);
    return vystup;
}

TEST(Xtrview, OnATerminalTheTextsShowWithoutSteeringIt)
{
    DocasnyAdresar adresar;
    auto soubor = sestav_zpravu(zprava_s_ridicimi_znaky());
    ASSERT_TRUE(soubor);
    zapis_soubor(adresar.soubor("DRMOL.XTR"), *soubor);

    Beh beh = spust_na_terminalu(XTRVIEW_PROGRAM, adresar.cesta(), {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(beh.vystup, vystup_s_texty("^[]0;Drmol^G^[[31mAhoj, \xC4\x8Dlov\xC4\x9Bku",
                                         "barva=^[[2J\r\nzvuk=ano\r\n"));

    // Without a locale the terminal is taken as ASCII.
    beh = spust_na_terminalu(XTRVIEW_PROGRAM, adresar.cesta(), {});
    EXPECT_EQ(beh.vystup, vystup_s_texty("^[]0;Drmol^G^[[31mAhoj, <E8>lov<EC>ku",
                                         "barva=^[[2J\r\nzvuk=ano\r\n"));
}

// A file or a pipe gets every byte as it stands: scripts rely on that.
TEST(Xtrview, AFileOrAPipeGetsTheTextsAsTheyStand)
{
    DocasnyAdresar adresar;
    auto soubor = sestav_zpravu(zprava_s_ridicimi_znaky());
    ASSERT_TRUE(soubor);
    zapis_soubor(adresar.soubor("DRMOL.XTR"), *soubor);

    Beh beh = spust_program(XTRVIEW_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(beh.vystup, vystup_s_texty("\x1B]0;Drmol\x07\x1B[31mAhoj, \xE8lov\xECku",
                                         "barva=\x1B[2J\r\nzvuk=ano\r\n"));
}

}  // namespace
