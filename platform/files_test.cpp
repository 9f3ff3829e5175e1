#include "files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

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

// An output reached through a link or a name in another case is the
// input itself: it is refused, and the input keeps every byte.
TEST_F(Soubory, AnOutputThatIsAnInputIsRefusedAndLeftWhole)
{
    struct Pripad {
        const char* popis;
        void (*priprav)();
        const char* vystup;
    };
    const Pripad pripady[] = {
        {"hard link", [] { ASSERT_EQ(link("zdroj.ch", "cheat.fu"), 0); }, "cheat.fu"},
        {"symbolic link", [] { vytvor_odkaz("zdroj.ch", "cheat.fu"); }, "cheat.fu"},
        {"link named in another case", [] { vytvor_odkaz("zdroj.ch", "cheat.fu"); }, "CHEAT.FU"},
        {"link in another directory",
         [] {
             vytvor_adresar("Doplnky");
             vytvor_odkaz("../zdroj.ch", "Doplnky/Cheat.fu");
         },
         "DOPLNKY\\CHEAT.FU"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        ASSERT_EQ(chdir(adresar.cesta().c_str()), 0);
        zapis_soubor("zdroj.ch", "vstup");
        p.priprav();
        std::FILE* vstup = otevri_soubor("zdroj.ch", "rb");
        ASSERT_NE(vstup, nullptr);
        const std::string jine = "jiny";
        std::FILE* v_pameti = fmemopen(const_cast<char*>(jine.data()), jine.size(), "rb");

        EXPECT_EQ(otevri_vystup(p.vystup, "wb", {v_pameti, vstup}), nullptr);
        EXPECT_EQ(priprav_vystup(p.vystup, "wb", {vstup}), nullptr);
        EXPECT_EQ(stejny_soubor(vstup, p.vystup), true);
        EXPECT_EQ(precti_a_zavri(vstup), "vstup");
        std::fclose(v_pameti);
        ASSERT_EQ(chdir(adresar_.cesta().c_str()), 0);
    }
}

TEST_F(Soubory, AnOutputOfItsOwnIsEmptiedOnlyWhenAsked)
{
    zapis_soubor("zdroj.ch", "vstup");
    zapis_soubor("cheat.fu", "stary obsah");
    std::FILE* vstup = otevri_soubor("ZDROJ.CH", "rb");
    ASSERT_NE(vstup, nullptr);
    EXPECT_EQ(stejny_soubor(vstup, "cheat.fu"), false);
    EXPECT_EQ(stejny_soubor(vstup, "chybi.fu"), false);

    // Opened but not emptied: the old bytes stay until vyprazdni_vystup.
    std::FILE* vystup = priprav_vystup("CHEAT.FU", "wb", {vstup});
    ASSERT_NE(vystup, nullptr);
    EXPECT_EQ(precti_soubor("cheat.fu"), "stary obsah");
    ASSERT_TRUE(vyprazdni_vystup(vystup));
    EXPECT_EQ(precti_soubor("cheat.fu"), "");
    std::fputs("novy", vystup);
    ASSERT_EQ(std::fclose(vystup), 0);
    EXPECT_EQ(precti_soubor("cheat.fu"), "novy");
    EXPECT_FALSE(existuje("CHEAT.FU"));

    // A new output is created under the name as given; a device is not cut.
    vystup = otevri_vystup("NOVY.FU", "wb", {vstup});
    ASSERT_NE(vystup, nullptr);
    ASSERT_EQ(std::fclose(vystup), 0);
    EXPECT_EQ(precti_soubor("NOVY.FU"), "");
    vytvor_odkaz("/dev/null", "zarizeni");
    vystup = otevri_vystup("zarizeni", "wb", {vstup});
    ASSERT_NE(vystup, nullptr);
    ASSERT_EQ(std::fclose(vystup), 0);

    vytvor_adresar("ADRESAR.FU");
    EXPECT_EQ(otevri_vystup("adresar.fu", "wb"), nullptr);
    EXPECT_EQ(precti_a_zavri(vstup), "vstup");
}

// Whether another open file description of `jmeno` could take an exclusive
// lock now.
bool lze_zamknout(const char* jmeno)
{
    const int popisovac = open(jmeno, O_RDONLY);
    EXPECT_GE(popisovac, 0);
    const bool volny = flock(popisovac, LOCK_EX | LOCK_NB) == 0;
    close(popisovac);
    return volny;
}

TEST_F(Soubory, AnOutputIsLockedWhileItsDescriptorIsOpen)
{
    std::FILE* vystup = otevri_vystup("TESTDRM.TST", "wb");
    ASSERT_NE(vystup, nullptr);
    EXPECT_FALSE(lze_zamknout("TESTDRM.TST"));
    ASSERT_EQ(std::fclose(vystup), 0);
    EXPECT_TRUE(lze_zamknout("TESTDRM.TST"));
}

// Another holder of the lock keeps the output as it is: a run that wants it
// waits, and empties and writes it only once the lock is free.
TEST_F(Soubory, AnOutputLockedElsewhereIsWaitedFor)
{
    zapis_soubor("testdrm.tst", "hotovy manifest");
    const int drzitel = open("testdrm.tst", O_RDONLY);
    ASSERT_EQ(flock(drzitel, LOCK_EX), 0);

    pid_t potomek = fork();
    ASSERT_GE(potomek, 0);
    if (potomek == 0) {
        close(drzitel);  // the parent's copy alone holds the lock
        std::FILE* vystup = otevri_vystup("TESTDRM.TST", "wb");
        _exit(vystup != nullptr && std::fputs("novy", vystup) >= 0 && std::fclose(vystup) == 0 ? 0
                                                                                               : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int stav = 0;
    EXPECT_EQ(waitpid(potomek, &stav, WNOHANG), 0) << "did not wait for the lock";
    EXPECT_EQ(precti_soubor("testdrm.tst"), "hotovy manifest");

    close(drzitel);
    ASSERT_EQ(waitpid(potomek, &stav, 0), potomek);
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
    EXPECT_EQ(precti_soubor("testdrm.tst"), "novy");
}

// With no descriptor free, a name found only in another case cannot be
// searched for: that is no "missing file", and nothing is created beside it.
// A FIFO that nobody reads is refused at once in every writing mode; one
// with a reader is opened, and writes to it wait as they always do.
TEST_F(Soubory, AFifoIsWrittenOnlyWithAReader)
{
    ASSERT_EQ(mkfifo("roura", 0666), 0);
    alarm(10);  // an open that waits ends the test rather than hanging it
    for (const char* rezim : {"wb", "ab", "w"}) {
        errno = 0;
        EXPECT_EQ(otevri_vystup("roura", rezim), nullptr) << rezim;
        EXPECT_EQ(errno, ENXIO) << rezim;
        EXPECT_EQ(otevri_soubor("roura", rezim), nullptr) << rezim;
    }
    alarm(0);

    const int ctenar = open("roura", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(ctenar, 0);
    std::FILE* vystup = otevri_vystup("roura", "wb");
    ASSERT_NE(vystup, nullptr);
    EXPECT_EQ(fcntl(fileno(vystup), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_GE(std::fputs("ahoj", vystup), 0);
    EXPECT_EQ(std::fclose(vystup), 0);
    char bajty[8] = {};
    EXPECT_EQ(read(ctenar, bajty, sizeof bajty), 4);
    EXPECT_EQ(std::string(bajty), "ahoj");
    close(ctenar);
}

TEST_F(Soubory, ASearchThatCannotLookSaysWhy)
{
    zapis_soubor("zdroj.ch", "vstup");
    EXPECT_EQ(otevri_soubor("chybi.ch", "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(najdi_soubor("DOPLNKY\\CHYBI.CH", true));
    EXPECT_EQ(errno, ENOENT);

    pid_t potomek = fork();
    ASSERT_GE(potomek, 0);
    if (potomek == 0) {
        std::FILE* vstup = std::fopen("zdroj.ch", "rb");
        // The lowest free descriptor becomes the limit: no new one is left.
        const int volny = dup(fileno(vstup));
        close(volny);
        const rlimit mez = {static_cast<rlim_t>(volny), static_cast<rlim_t>(volny)};
        if (volny < 0 || setrlimit(RLIMIT_NOFILE, &mez) != 0)
            _exit(10);
        if (otevri_soubor("ZDROJ.CH", "rb") != nullptr || errno != EMFILE)
            _exit(11);
        if (otevri_soubor("ZDROJ.CH", "wb") != nullptr || existuje("ZDROJ.CH"))
            _exit(12);
        if (otevri_vystup("ZDROJ.CH", "wb") != nullptr || existuje("ZDROJ.CH"))
            _exit(13);
        if (stejny_soubor(vstup, "ZDROJ.CH").has_value())
            _exit(15);
        // The exact name needs no directory listing; opening it still fails.
        if (otevri_soubor("zdroj.ch", "rb") != nullptr || errno != EMFILE)
            _exit(14);
        _exit(0);
    }
    int stav = 0;
    ASSERT_EQ(waitpid(potomek, &stav, 0), potomek);
    EXPECT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 0);
    EXPECT_EQ(precti_soubor("zdroj.ch"), "vstup");
}

TEST_F(Soubory, TheLengthOfAStreamPutsItBackToItsStart)
{
    zapis_soubor("data.txt", "12345");
    std::FILE* soubor = otevri_soubor("data.txt", "rb");
    ASSERT_NE(soubor, nullptr);
    std::fgetc(soubor);
    EXPECT_EQ(zjisti_delku(soubor), 5u);
    EXPECT_EQ(precti_a_zavri(soubor), "12345");

    const std::string obsah = "abc";
    std::FILE* v_pameti = fmemopen(const_cast<char*>(obsah.data()), obsah.size(), "rb");
    EXPECT_EQ(zjisti_delku(v_pameti), 3u);
    std::fclose(v_pameti);

    // A pipe has no length.
    int roura[2];
    ASSERT_EQ(pipe(roura), 0);
    std::FILE* cteni = fdopen(roura[0], "rb");
    EXPECT_EQ(zjisti_delku(cteni), std::nullopt);
    std::fclose(cteni);
    close(roura[1]);
}

}  // namespace
