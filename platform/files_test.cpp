#include "files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Reads what an opened stream holds and closes it.
std::string precti_a_zavri(std::FILE* soubor)
{
    std::string obsah;
    int znak;
    while ((znak = std::fgetc(soubor)) != EOF)
        obsah += static_cast<char>(znak);
    std::fclose(soubor);
    return obsah;
}

// Each test works in its own temporary directory as the current directory,
// the way the programs themselves run.
class Soubory : public ::testing::Test {
protected:
    void SetUp() override
    {
        puvodni_ = getcwd(nullptr, 0);
        ASSERT_EQ(chdir(adresar_.cesta().c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(puvodni_), 0);
        free(puvodni_);
    }
    DocasnyAdresar adresar_;
    char* puvodni_ = nullptr;
};

TEST_F(Soubory, ReadingMatchesEveryComponentWithoutRegardToCase)
{
    vytvor_adresar("doplnky");
    zapis_soubor("doplnky/kus.exe", "kus");
    zapis_soubor("Zdroj.Ch", "zdroj");

    for (const char* jmeno :
         {"DOPLNKY\\KUS.EXE", "doplnky\\kus.exe", "DOPLNKY/Kus.Exe", "doplnky/kus.exe"}) {
        std::FILE* soubor = otevri_soubor(jmeno, "rb");
        ASSERT_NE(soubor, nullptr) << jmeno;
        EXPECT_EQ(precti_a_zavri(soubor), "kus") << jmeno;
    }
    std::FILE* soubor = otevri_soubor("zdroj.ch", "rb");
    ASSERT_NE(soubor, nullptr);
    EXPECT_EQ(precti_a_zavri(soubor), "zdroj");
    EXPECT_EQ(otevri_soubor("DOPLNKY\\CHYBI.EXE", "rb"), nullptr);
    EXPECT_EQ(otevri_soubor("JINDE\\KUS.EXE", "rb"), nullptr);
}

TEST_F(Soubory, ExactMatchIsPreferred)
{
    zapis_soubor("data.txt", "mala");
    zapis_soubor("DATA.TXT", "velka");
    zapis_soubor("Data.txt", "smisena");

    auto precti = [](const char* jmeno) { return precti_a_zavri(otevri_soubor(jmeno, "rb")); };
    EXPECT_EQ(precti("data.txt"), "mala");
    EXPECT_EQ(precti("DATA.TXT"), "velka");
    EXPECT_EQ(precti("Data.txt"), "smisena");
    // No exact match: the first in name order is taken, whatever the
    // directory's own order is.
    EXPECT_EQ(precti("daTA.TXT"), "velka");
}

TEST_F(Soubory, OnlyRegularFilesAreReadAsFiles)
{
    vytvor_adresar("TESTDRM.EXE");
    EXPECT_EQ(otevri_soubor("TESTDRM.EXE", "rb"), nullptr);
    EXPECT_EQ(otevri_soubor("testdrm.exe", "rb"), nullptr);

    vytvor_odkaz("/dev/null", "zarizeni");
    EXPECT_EQ(otevri_soubor("zarizeni", "rb"), nullptr);

    // A regular file in another case is still found beside the directory.
    zapis_soubor("testdrm.EXE", "soubor");
    std::FILE* soubor = otevri_soubor("TESTDRM.EXE", "rb");
    ASSERT_NE(soubor, nullptr);
    EXPECT_EQ(precti_a_zavri(soubor), "soubor");
}

TEST_F(Soubory, WritingReusesTheFileInAnotherCase)
{
    zapis_soubor("cheat.fu", "stary obsah");
    std::FILE* soubor = otevri_soubor("CHEAT.FU", "wb");
    ASSERT_NE(soubor, nullptr);
    std::fputs("novy", soubor);
    ASSERT_EQ(std::fclose(soubor), 0);

    EXPECT_EQ(precti_soubor("cheat.fu"), "novy");
    EXPECT_FALSE(existuje("CHEAT.FU"));
}

TEST_F(Soubory, WritingCreatesUnderTheGivenName)
{
    vytvor_adresar("Doplnky");
    std::FILE* soubor = otevri_soubor("DOPLNKY\\NOVY.TXT", "wb");
    ASSERT_NE(soubor, nullptr);
    std::fputs("x", soubor);
    ASSERT_EQ(std::fclose(soubor), 0);
    EXPECT_EQ(precti_soubor("Doplnky/NOVY.TXT"), "x");
}

TEST_F(Soubory, WritingOverADirectoryFails)
{
    vytvor_adresar("DRMOLEK.DGB");
    EXPECT_EQ(otevri_soubor("DRMOLEK.DGB", "wb"), nullptr);
    EXPECT_EQ(otevri_soubor("drmolek.dgb", "wb"), nullptr);
}

TEST_F(Soubory, ReopeningFindsTheFileInAnyCase)
{
    zapis_soubor("testdrm.tst", "ab");
    std::FILE* soubor = otevri_soubor("TESTDRM.TST", "ab");
    ASSERT_NE(soubor, nullptr);
    std::fputs("cd", soubor);
    ASSERT_EQ(std::fclose(soubor), 0);
    EXPECT_EQ(precti_soubor("testdrm.tst"), "abcd");

    soubor = otevri_soubor("TESTDRM.TST", "rb+");
    ASSERT_NE(soubor, nullptr);
    std::fputs("X", soubor);
    ASSERT_EQ(std::fclose(soubor), 0);
    EXPECT_EQ(precti_soubor("testdrm.tst"), "Xbcd");

    EXPECT_EQ(otevri_soubor("CHYBI.TST", "rb+"), nullptr);
    EXPECT_EQ(otevri_soubor("CHYBI.TST", "ab"), nullptr);
}

TEST_F(Soubory, WritingThroughALinkToAFullDevice)
{
    vytvor_odkaz("/dev/full", "DRMOLEK.DGB");
    std::FILE* soubor = otevri_soubor("DRMOLEK.DGB", "wb");
    ASSERT_NE(soubor, nullptr);
    std::fputs("data", soubor);
    EXPECT_NE(std::fclose(soubor), 0);
}

}  // namespace
