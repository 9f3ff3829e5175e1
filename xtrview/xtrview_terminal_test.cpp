#include "program_run.h"
#include "report_reader.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
