#include "report_reader.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "terminal_run.h"
#include "terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
