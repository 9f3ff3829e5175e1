#include "line_reader.h"

#include "fatal_error.h"
#include "memory_stream.h"
#include "repeat_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The lines delivered until the end of input, and the text of the line
// that ended it, or whether a line too long did.
struct Cteni {
    std::vector<std::string> radky;
    std::string posledni;
    bool dlouhy = false;
    bool operator==(const Cteni&) const = default;
};

Cteni precti_ze_zdroje(Zdroj& zdroj)
{
    const char* radek = nullptr;
    Cteni cteni;
    VysledekCteni vysledek;
    while ((vysledek = nacti_radek(zdroj, radek)) == VysledekCteni::radek)
        cteni.radky.emplace_back(radek);
    if (vysledek == VysledekCteni::dlouhy)
        cteni.dlouhy = true;
    else
        cteni.posledni = radek;
    return cteni;
}

// The same lines read where they lie, as the walk reads them: each up to
// its first NUL or CR, between otevri_radek and uzavri_radek.
Cteni precti_na_miste(Zdroj& zdroj)
{
    Cteni cteni;
    for (;;) {
        std::string radek;
        VysledekCteni vysledek;
        do {
            const char* zacatek = otevri_radek(zdroj);
            size_t delka = 0;
            while (zacatek[delka] != '\r' && zacatek[delka] != '\0')
                ++delka;
            radek.assign(zacatek, delka);
            vysledek = uzavri_radek(zdroj, zacatek + delka);
        } while (vysledek == VysledekCteni::znovu);
        if (vysledek == VysledekCteni::radek) {
            cteni.radky.push_back(radek);
            continue;
        }
        if (vysledek == VysledekCteni::dlouhy)
            cteni.dlouhy = true;
        else
            cteni.posledni = radek;
        return cteni;
    }
}

// The lines of `obsah` read from a stream; read from the text in memory,
// and read where they lie from either, they are the same.
Cteni precti_vse(const std::string& obsah)
{
    Soubor vstup = otevri_v_pameti(obsah);
    auto zdroj = std::make_unique<Zdroj>();
    zdroj->vstup = vstup.get();
    const Cteni cteni = precti_ze_zdroje(*zdroj);

    auto v_pameti = std::make_unique<Zdroj>();
    v_pameti->text = obsah.data();
    v_pameti->zbyva_textu = obsah.size();
    EXPECT_EQ(precti_ze_zdroje(*v_pameti), cteni) << obsah.substr(0, 40);

    Soubor znovu = otevri_v_pameti(obsah);
    auto na_miste = std::make_unique<Zdroj>();
    na_miste->vstup = znovu.get();
    EXPECT_EQ(precti_na_miste(*na_miste), cteni) << obsah.substr(0, 40);
    auto text_na_miste = std::make_unique<Zdroj>();
    text_na_miste->text = obsah.data();
    text_na_miste->zbyva_textu = obsah.size();
    EXPECT_EQ(precti_na_miste(*text_na_miste), cteni) << obsah.substr(0, 40);
    return cteni;
}

TEST(LineReader, FindsTheCrWhereverItStands)
{
    // Lines of every length from 0 to 70, so that their CRs fall on every
    // place within the stretches the search looks at at once.
    std::string obsah;
    std::vector<std::string> ocekavane;
    for (size_t delka = 0; delka <= 70; ++delka) {
        std::string radek;
        for (size_t i = 0; i < delka; ++i)
            radek += static_cast<char>('a' + (delka + i) % 26);
        obsah += radek + "\r\n";
        ocekavane.push_back(radek);
    }
    EXPECT_EQ(precti_vse(obsah).radky, ocekavane);
}

TEST(LineReader, ReadsInPlaceAcrossTheEndOfABlock)
{
    // Lines before, so that a line ends (its CR, the byte after it, or the
    // file) on each side of the end of the first 64 KiB block, and the
    // lines after it begin there: empty, with a NUL, "~", of the greatest
    // length and one more.
    const std::vector<std::string> konce = {
        "",
        "abc\r\nd\r\n",
        "\r\n\r\n",
        std::string("\0x\r\ny", 4),
        "~\r\nzbytek",
        std::string(max_delka_radku, 'm') + "\r\nk",
        std::string(max_delka_radku + 1, 'n') + "\r\nk",
    };
    for (size_t delka = velikost_bloku_cteni - 8; delka <= velikost_bloku_cteni + 2; ++delka) {
        for (const std::string& konec : konce) {
            for (const char* mezi : {"\r\n", "\r", "\r\na\r\n"}) {
                // Lines of 1000 characters, then one of the rest: its end
                // stands at `delka`.
                std::string obsah;
                while (obsah.size() + 1002 <= delka)
                    obsah += std::string(1000, 'q') + "\r\n";
                obsah += std::string(delka - obsah.size(), 'p') + mezi + konec;
                const Cteni cteni = precti_vse(obsah);
                EXPECT_FALSE(cteni.radky.empty()) << delka;
            }
        }
    }
}

TEST(LineReader, SplitsAtCrAndDropsTheByteAfterIt)
{
    using V = std::vector<std::string>;
    struct Pripad {
        std::string obsah;
        V radky;
        std::string posledni{};
    };
    const Pripad pripady[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        // The last line needs no line end.
        {"a\r\nb", {"a", "b"}},
        // An empty line ending in CR LF is a line; CR at the very end is not.
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\n\r", {"a"}},
        {"\r\n", {""}},
        // LF alone belongs to the line: an LF-only file is one line.
        {"S\"x\"\n+5\n\n", {"S\"x\"\n+5\n\n"}},
        // Whatever follows a CR is dropped, not only LF.
        {"ab\rXcd\r\n", {"ab", "cd"}},
        {"a\r\r\nb", {"a", "\nb"}},
        // "~" at the start of a line ends the input there.
        {"a\r\n~\r\nb\r\n", {"a"}, "~"},
        {"~konec", {}, "~konec"},
        {"a\r\n~", {"a"}, "~"},
        {"a~b\r\n", {"a~b"}},
        {" ~\r\n", {" ~"}},
        {"\r\n\r\n\r\n~x\r\n\r\n", {"", "", ""}, "~x"},
    };
    for (const auto& p : pripady) {
        Cteni cteni = precti_vse(p.obsah);
        EXPECT_EQ(cteni.radky, p.radky) << p.obsah;
        EXPECT_EQ(cteni.posledni, p.posledni) << p.obsah;
    }
}

TEST(LineReader, TakesLinesUpTo10001Characters)
{
    const std::string nejdelsi(10001, 'x');
    Cteni cteni = precti_vse(nejdelsi + "\r\n"s + nejdelsi);
    EXPECT_EQ(cteni.radky, (std::vector<std::string>{nejdelsi, nejdelsi}));

    for (const std::string& obsah : {nejdelsi + "x", "a\r\n"s + nejdelsi + "x\r\n"}) {
        cteni = precti_vse(obsah);
        EXPECT_TRUE(cteni.dlouhy) << "a line of 10002 characters";
        EXPECT_EQ(cteni.radky.size(), obsah[0] == 'a' ? 1u : 0u);
    }
}

// 65 lines of 998 characters and CR LF: 65,000 bytes, a little less than a
// block of the reader.
const std::string vypln = opakuj(std::string(998, 'x') + "\r\n", 65);
const std::vector<std::string> radky_vyplne(65, std::string(998, 'x'));

std::vector<std::string> s_vyplni(std::vector<std::string> radky)
{
    radky.insert(radky.begin(), radky_vyplne.begin(), radky_vyplne.end());
    return radky;
}

TEST(LineReader, CutsLinesAcrossTheBlocksItReads)
{
    static_assert(velikost_bloku_cteni == 65536);
    // Lines whose CR, or the byte after it, falls on either side of the
    // first block boundary, after 65,000 bytes.
    for (size_t delka = 530; delka <= 540; ++delka) {
        const std::string radek(delka, 'y');
        struct Pripad {
            std::string obsah;
            std::vector<std::string> radky;
        };
        const Pripad pripady[] = {
            {vypln + radek + "\r\nb\r\n", s_vyplni({radek, "b"})},
            {vypln + radek + "\rZb", s_vyplni({radek, "b"})},
            {vypln + radek + "\r", s_vyplni({radek})},
            {vypln + radek, s_vyplni({radek})},
            {vypln + radek + "\r\n~" + radek, s_vyplni({radek})},
        };
        for (const auto& p : pripady)
            EXPECT_EQ(precti_vse(p.obsah).radky, p.radky) << delka << " " << p.obsah.size();
    }

    const std::string nejdelsi(10001, 'z');
    EXPECT_EQ(precti_vse(vypln + nejdelsi + "\r\na").radky, s_vyplni({nejdelsi, "a"}));
    EXPECT_EQ(precti_vse(opakuj(nejdelsi + "\r\n", 20)).radky,
              std::vector<std::string>(20, nejdelsi));
    const Cteni dlouhy = precti_vse(vypln + nejdelsi + "z\r\n");
    EXPECT_TRUE(dlouhy.dlouhy) << "a line of 10002 characters across blocks";
    EXPECT_EQ(dlouhy.radky, radky_vyplne);
}

// A stream that serves `obsah` up to `selhani` bytes and then fails.
struct VadnyZdroj {
    std::string obsah;
    size_t selhani;
    size_t pozice = 0;
};

ssize_t cti_vadny(void* cookie, char* cil, size_t pocet)
{
    auto* zdroj = static_cast<VadnyZdroj*>(cookie);
    if (zdroj->pozice >= zdroj->selhani)
        return -1;
    const size_t kolik = std::min(pocet, zdroj->selhani - zdroj->pozice);
    std::memcpy(cil, zdroj->obsah.data() + zdroj->pozice, kolik);
    zdroj->pozice += kolik;
    return static_cast<ssize_t>(kolik);
}

TEST(LineReader, DeliversTheLinesBeforeAFailedReadAndThenReportsIt)
{
    // The read fails in the middle of the line after the filler, in the
    // second block.
    for (size_t selhani : {size_t{100}, vypln.size() + 3}) {
        VadnyZdroj vadny{vypln + "abcdef\r\nghi\r\n", selhani};
        cookie_io_functions_t funkce{};
        funkce.read = cti_vadny;
        Soubor vstup(fopencookie(&vadny, "rb", funkce));
        ASSERT_NE(vstup, nullptr);
        auto zdroj = std::make_unique<Zdroj>();
        zdroj->vstup = vstup.get();
        const char* radek = nullptr;
        size_t radku = 0;
        try {
            while (nacti_radek(*zdroj, radek) == VysledekCteni::radek)
                ++radku;
            ADD_FAILURE() << "no error for a failed read";
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "\rNemuzu cist soubor \"gramatik.dgz\"!");
        }
        EXPECT_EQ(radku, selhani / 1000) << selhani;
    }
}

TEST(LineReader, ReportsAFailedReadInsteadOfAnEnd)
{
    // A stream open only for writing fails every read.
    std::FILE* jen_zapis = std::fopen("/dev/null", "wb");
    ASSERT_NE(jen_zapis, nullptr);
    Soubor vlastnik(jen_zapis);
    auto zdroj = std::make_unique<Zdroj>();
    zdroj->vstup = jen_zapis;
    const char* radek = nullptr;
    try {
        nacti_radek(*zdroj, radek);
        ADD_FAILURE() << "no error for a failed read";
    } catch (const Chyba& chyba) {
        EXPECT_EQ(chyba.zprava, "\rNemuzu cist soubor \"gramatik.dgz\"!");
        EXPECT_EQ(chyba.status, 0);
    }
}

}  // namespace

namespace {

TEST(LineReader, GoesOnAfterALineTooLongWhenTheCallerSkipsIt)
{
    // Too long lines ending inside the first block, across blocks and at
    // the end of the file without a CR.
    for (size_t delka : {10002u, 70000u, 200000u}) {
        const std::string obsah =
            "a\r\n" + std::string(delka, 'x') + "\r\nb\r\n" + std::string(delka, 'y');
        Soubor vstup = otevri_v_pameti(obsah);
        auto zdroj = std::make_unique<Zdroj>();
        zdroj->vstup = vstup.get();
        const char* radek = nullptr;
        std::vector<std::string> radky;
        int dlouhych = 0;
        for (;;) {
            const VysledekCteni vysledek = nacti_radek(*zdroj, radek);
            if (vysledek == VysledekCteni::konec)
                break;
            if (vysledek == VysledekCteni::dlouhy) {
                ++dlouhych;
                preskoc_radek(*zdroj);
            } else {
                radky.emplace_back(radek);
            }
        }
        EXPECT_EQ(radky, (std::vector<std::string>{"a", "b"})) << delka;
        EXPECT_EQ(dlouhych, 2) << delka;
    }
}

}  // namespace
