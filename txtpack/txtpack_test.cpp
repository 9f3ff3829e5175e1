#include "c_harness.h"
#include "fatal_error.h"
#include "program_run.h"
#include "scramble_mask.h"
#include "temp_dir.h"
#include "txtpack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The expected bytes below are worked out by hand for this mask.
static_assert(Q == 0xC6);

std::string fragment_pro(const std::string& delka)
{
    return "{ unsigned long pozice=0;\r\n\r\nVRATDATA(8); while (pozice < " + delka +
           ") dlouhe[pozice++]^=198;\r\ndlouhe[pozice]=0; pozodp=100; goto OD; }\r\n";
}

// 1000 bytes without a zero byte: every value from 1 to 255, repeated.
std::string tisic_bajtu()
{
    std::string text;
    for (int i = 0; text.size() < 1000; ++i)
        text += static_cast<char>(i % 255 + 1);
    return text;
}

// The restoring block of "drmolx.h" compiled into a function that defines
// what it uses. VRATDATA loads "drmolx.drm" without its closing zero into
// `dlouhe`, which holds 0xEE everywhere else, so a zero seen after the
// text is the one the block wrote. The harness prints the VRATDATA
// argument and `pozodp`, then all of `dlouhe`.
const char* const harness_fragmentu = R"(#include <stdio.h>
#include <string.h>

static unsigned char dlouhe[1100];
static int pozodp;
static int cislo_dat = -1;

static void nacti_data(int cislo)
{
    FILE *data = fopen("drmolx.drm", "rb");
    size_t delka = 0;
    cislo_dat = cislo;
    memset(dlouhe, 0xEE, sizeof dlouhe);
    if (data != NULL) {
        delka = fread(dlouhe, 1, sizeof dlouhe, data);
        fclose(data);
    }
    if (delka > 0)
        dlouhe[delka - 1] = 0xEE;
}
#define VRATDATA(cislo) nacti_data(cislo)

int main(void)
{
    pozodp = 0;
#include "drmolx.h"
    return 3;
OD:
    printf("%d %d\n", cislo_dat, pozodp);
    fwrite(dlouhe, 1, sizeof dlouhe, stdout);
    return 0;
}
)";

TEST(Txtpack, ScramblesTheTextAndWritesTheRestoringBlock)
{
    struct Pripad {
        const char* popis;
        std::string text;
        std::string data;   // expected "drmolx.drm"
        std::string delka;  // the length printed in "drmolx.h"
    };
    const std::string tisic = tisic_bajtu();
    std::string tisic_zamichany;
    for (char znak : tisic)
        tisic_zamichany += static_cast<char>(static_cast<unsigned char>(znak) ^ 0xC6);
    tisic_zamichany += '\0';

    const Pripad pripady[] = {
        {"empty", "", std::string("\0", 1), "0"},
        {"plain", "Ahoj", std::string("\x87\xAE\xA9\xAC\0", 5), "4"},
        {"zero inside", std::string("ab\0cd", 5), std::string("\xA7\xA4\0", 3), "2"},
        {"zero first", std::string("\0abc", 4), std::string("\0", 1), "0"},
        {"byte equal to Q", "x\xC6y", std::string("\xBE\0\xBF\0", 4), "3"},
        {"CR LF 0x1A", "\r\n\x1A", std::string("\xCB\xCC\xDC\0", 4), "3"},
        {"high bytes", "\x80\xFF", std::string("\x46\x39\0", 3), "2"},
        {"1000 bytes", tisic, tisic_zamichany, "1000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("drmolx.txt"), p.text);

        Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta(), {"ignored"});
        EXPECT_EQ(beh.vystup, "");
        EXPECT_EQ(beh.status, status_ok);
        EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.drm")), p.data);
        EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.h")), fragment_pro(p.delka));

        // Compiled into a program, the block restores the text up to its
        // first zero byte and closes it with a zero.
        const std::string puvodni = p.text.substr(0, p.text.find('\0'));
        Beh harness = preloz_a_spust(adresar.cesta(), harness_fragmentu);
        EXPECT_EQ(harness.status, 0);
        const std::string hlavicka = "8 100\n";
        ASSERT_EQ(harness.vystup.size(), hlavicka.size() + 1100);
        EXPECT_EQ(harness.vystup.substr(0, hlavicka.size()), hlavicka);
        const std::string dlouhe = harness.vystup.substr(hlavicka.size());
        EXPECT_EQ(dlouhe.substr(0, puvodni.size()), puvodni);
        EXPECT_EQ(dlouhe[puvodni.size()], '\0');
        EXPECT_EQ(dlouhe.substr(puvodni.size() + 1),
                  std::string(1100 - puvodni.size() - 1, '\xEE'));
    }
}

TEST(Txtpack, FindsAndWritesFilesInAnyCase)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("DRMOLX.TXT"), "Ahoj");
    zapis_soubor(adresar.soubor("DRMOLX.DRM"), "old content");

    Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("DRMOLX.DRM")), std::string("\x87\xAE\xA9\xAC\0", 5));
    EXPECT_FALSE(existuje(adresar.soubor("drmolx.drm")));
    EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.h")), fragment_pro("4"));
}

// What an output is after a failed run.
enum class Stav { chybi, prazdny, adresar };

void over_stav(const std::string& cesta, Stav stav)
{
    if (stav == Stav::chybi) {
        EXPECT_FALSE(existuje(cesta)) << cesta;
    } else if (stav == Stav::prazdny) {
        EXPECT_EQ(precti_soubor(cesta), "") << cesta;
    }
}

TEST(Txtpack, StopsWithAMessageWhenAFileCannotBeOpened)
{
    struct Pripad {
        const char* popis;
        bool s_textem;                      // "drmolx.txt" holds "Ahoj"
        std::vector<std::string> adresare;  // names taken by directories
        std::string vystup;
        Stav data;      // "drmolx.drm" afterwards
        Stav fragment;  // "drmolx.h" afterwards
    };
    const Pripad pripady[] = {
        {"missing text", false, {}, "Nelze otevrit soubor DRMOLX.TXT!", Stav::chybi, Stav::chybi},
        {"text is a directory",
         false,
         {"drmolx.txt"},
         "Nelze otevrit soubor DRMOLX.TXT!",
         Stav::chybi,
         Stav::chybi},
        {"data cannot be created",
         true,
         {"drmolx.drm"},
         "Nelze otevrit soubor DRMOLX.DRM!",
         Stav::adresar,
         Stav::chybi},
        {"block cannot be created",
         true,
         {"drmolx.h"},
         "Nelze otevrit soubor DRMOLX.H!",
         Stav::prazdny,
         Stav::adresar},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyAdresar adresar;
        if (p.s_textem)
            zapis_soubor(adresar.soubor("drmolx.txt"), "Ahoj");
        for (const auto& nazev : p.adresare)
            vytvor_adresar(adresar.soubor(nazev));

        Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, p.vystup);
        EXPECT_EQ(beh.status, status_chyba);
        over_stav(adresar.soubor("drmolx.drm"), p.data);
        over_stav(adresar.soubor("drmolx.h"), p.fragment);
    }
}

// Both outputs are created before either is emptied: a block that cannot
// be created leaves the old data as it was, so the two still match.
TEST(Txtpack, AnOutputThatCannotBeCreatedLeavesTheOtherAsItWas)
{
    struct Pripad {
        const char* adresar;  // the output that is a directory
        const char* druhy;    // the other output, with an old content
        std::string vystup;
    };
    const Pripad pripady[] = {
        {"drmolx.h", "drmolx.drm", "Nelze otevrit soubor DRMOLX.H!"},
        {"DRMOLX.DRM", "drmolx.h", "Nelze otevrit soubor DRMOLX.DRM!"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.adresar);
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("drmolx.txt"), "Ahoj");
        zapis_soubor(adresar.soubor(p.druhy), "stary obsah");
        vytvor_adresar(adresar.soubor(p.adresar));

        Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, p.vystup);
        EXPECT_EQ(beh.status, status_chyba);
        EXPECT_EQ(precti_soubor(adresar.soubor(p.druhy)), "stary obsah");
    }
}

TEST(Txtpack, RefusesATextLongerThanTheBufferAndKeepsTheOldOutput)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("drmolx.txt"), tisic_bajtu() + "x");
    zapis_soubor(adresar.soubor("drmolx.drm"), "old data");
    zapis_soubor(adresar.soubor("drmolx.h"), "old block");

    Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.vystup, "Soubor DRMOLX.TXT je delsi nez 1000 bajtu!");
    EXPECT_EQ(beh.status, status_chyba);
    EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.drm")), "old data");
    EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.h")), "old block");
}

TEST(Txtpack, AFailedWriteOfEitherOutputEndsWithStatus255)
{
    const std::string data = std::string("\x87\xAE\xA9\xAC\0", 5);
    struct Pripad {
        const char* plny;   // the output that is a link to /dev/full
        const char* druhy;  // the other output
        std::string obsah;  // what the other output must still hold
    };
    const Pripad pripady[] = {
        {"drmolx.drm", "drmolx.h", fragment_pro("4")},
        {"drmolx.h", "drmolx.drm", data},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.plny);
        DocasnyAdresar adresar;
        zapis_soubor(adresar.soubor("drmolx.txt"), "Ahoj");
        vytvor_odkaz("/dev/full", adresar.soubor(p.plny));

        Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.vystup, "");
        EXPECT_EQ(beh.status, status_zapis_selhal);
        EXPECT_EQ(precti_soubor(adresar.soubor(p.druhy)), p.obsah);
    }
}

// A text whose reported size is 0 but which gives bytes when read (a
// file of /proc) is a failed read, and the old outputs stay.
TEST(Txtpack, ATextThatReadsLongerThanItsSizeIsAFailedRead)
{
    DocasnyAdresar adresar;
    vytvor_odkaz("/proc/version", adresar.soubor("drmolx.txt"));
    zapis_soubor(adresar.soubor("drmolx.drm"), "old data");
    zapis_soubor(adresar.soubor("drmolx.h"), "old block");

    Beh beh = spust_program(TXTPACK_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.vystup, "Nelze otevrit soubor DRMOLX.TXT!");
    EXPECT_EQ(beh.status, status_chyba);
    EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.drm")), "old data");
    EXPECT_EQ(precti_soubor(adresar.soubor("drmolx.h")), "old block");
}

// A stream over `obsah` that reports `velikost` as its size.
struct Udaj {
    std::string obsah;
    off64_t velikost = 0;
    off64_t pozice = 0;
};

ssize_t cti_udaj(void* cookie, char* cil, size_t pocet)
{
    auto* udaj = static_cast<Udaj*>(cookie);
    const size_t zbyva = udaj->obsah.size() - std::min(udaj->obsah.size(), size_t(udaj->pozice));
    const size_t kolik = std::min(pocet, zbyva);
    udaj->obsah.copy(cil, kolik, static_cast<size_t>(udaj->pozice));
    udaj->pozice += static_cast<off64_t>(kolik);
    return static_cast<ssize_t>(kolik);
}

int posun_udaj(void* cookie, off64_t* posun, int odkud)
{
    auto* udaj = static_cast<Udaj*>(cookie);
    const off64_t zaklad = odkud == SEEK_END   ? udaj->velikost
                           : odkud == SEEK_CUR ? udaj->pozice
                                               : 0;
    udaj->pozice = zaklad + *posun;
    *posun = udaj->pozice;
    return 0;
}

TEST(Txtpack, CoreReadsTheTextToItsEndWhateverItsSize)
{
    for (off64_t velikost : {0, 3, 5, 4}) {
        Udaj udaj{"Ahoj", velikost};
        cookie_io_functions_t funkce{};
        funkce.read = cti_udaj;
        funkce.seek = posun_udaj;
        std::FILE* vstup = fopencookie(&udaj, "rb", funkce);
        ASSERT_NE(vstup, nullptr);
        try {
            EXPECT_EQ(nacti_text(vstup), "Ahoj") << velikost;
            EXPECT_EQ(velikost, 4);
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "Nelze otevrit soubor DRMOLX.TXT!") << velikost;
            EXPECT_NE(velikost, 4);
        }
        std::fclose(vstup);
    }
}

TEST(Txtpack, CoreTakesTheLengthBeforeTheScramble)
{
    EXPECT_EQ(vyber_text(std::string_view("ab\0c", 4)), "ab");
    EXPECT_EQ(vyber_text("abc"), "abc");
    const std::string s_maskou(3, static_cast<char>(Q));
    EXPECT_EQ(zamichej_text(s_maskou), std::string(4, '\0'));
    EXPECT_EQ(sestav_fragment(17),
              "{ unsigned long pozice=0;\n\nVRATDATA(8); while (pozice < 17) "
              "dlouhe[pozice++]^=198;\ndlouhe[pozice]=0; pozodp=100; goto OD; }\n");
}

}  // namespace
