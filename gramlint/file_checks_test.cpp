#include "file_checks.h"

#include "memory_stream.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

constexpr size_t blok = 1 << 16;  // the size of the blocks the checks read

VlastnostiSouboru prozkoumej(const std::string& obsah)
{
    Soubor vstup = otevri_v_pameti(obsah);
    const auto vlastnosti = prozkoumej_soubor(vstup.get());
    EXPECT_TRUE(vlastnosti.has_value());
    return vlastnosti.value_or(VlastnostiSouboru{});
}

std::optional<uint64_t> cislo_radku(const std::string& obsah, uint64_t pozice, bool podle_lf)
{
    Soubor vstup = otevri_v_pameti(obsah);
    return cislo_radku_na_pozici(vstup.get(), pozice, podle_lf);
}

TEST(FileChecks, TellsHowTheLinesEnd)
{
    struct Pripad {
        std::string obsah;
        bool ma_cr_lf;
        std::optional<uint64_t> holy_lf;
    };
    const std::string a(blok - 1, 'a');
    const Pripad pripady[] = {
        {"", false, {}},
        {"a\r\nb\r\n", true, {}},
        {"a\nb\n", false, 1},
        {"\n", false, 0},
        {"a\r\nb\nc\r\n", true, 4},
        // The byte after a CR is dropped by the compiler, but an LF after a
        // CR is never one alone.
        {"a\r\r\nb", true, {}},
        {"a\rb\r", false, {}},
        // Pairs and lone LFs across the blocks the file is read in.
        {a + "\r\n" + "b\r\n", true, {}},
        {a + "a\n", false, blok},
        {a + "a\r\n\n", true, blok + 2},
        {a + "\n" + std::string(3 * blok, 'b') + "\r\n", true, blok - 1},
    };
    for (const auto& p : pripady) {
        const VlastnostiSouboru v = prozkoumej(p.obsah);
        EXPECT_EQ(v.ma_cr_lf, p.ma_cr_lf) << p.obsah.size();
        EXPECT_EQ(v.holy_lf, p.holy_lf) << p.obsah.size();
        EXPECT_EQ(v.jen_lf(), p.holy_lf && !p.ma_cr_lf);
        EXPECT_EQ(v.smisene_konce(), p.holy_lf && p.ma_cr_lf);
    }
}

TEST(FileChecks, TakesAFileForUtf8OnlyWhenEveryHighByteIsInAValidSequence)
{
    struct Pripad {
        std::string obsah;
        bool bom;
        std::optional<uint64_t> prvni_utf8;
    };
    const std::string a(blok - 1, 'a');
    const Pripad pripady[] = {
        {"", false, {}},
        {"ahoj\r\n", false, {}},
        // dítě in UTF-8, and in code page 1250.
        {"d\xC3\xADt\xC4\x9B", false, 1},
        {"d\xEDt\xEC", false, {}},
        // After a byte order mark the rest is not looked at.
        {"\xEF\xBB\xBF", true, {}},
        {"\xEF\xBB\xBF{1@>mc}\xE8", true, {}},
        {"\xEF\xBB", false, {}},
        // Sequences of three and four bytes at the edges of the valid range.
        {"\xE0\xA0\x80 \xED\x9F\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", false, 0},
        // Overlong forms, surrogates, values past U+10FFFF, a lone
        // continuation byte and a sequence cut off by the end of the file.
        {"\xC0\x80", false, {}},
        {"\xC1\xBF", false, {}},
        {"\xE0\x9F\xBF", false, {}},
        {"\xED\xA0\x80", false, {}},
        {"\xF0\x8F\xBF\xBF", false, {}},
        {"\xF4\x90\x80\x80", false, {}},
        {"\xF5\x80\x80\x80", false, {}},
        {"a\xA1", false, {}},
        {"a\xC3", false, {}},
        {"\xC3\xA1\xC3", false, {}},
        // A valid letter first does not decide it: code page 1250 text can
        // begin with a pair that happens to be valid.
        {"S\"\xC5\xA1\"\r\nS\"\xE8\"", false, {}},
        // Sequences across the blocks the file is read in.
        {a + "\xC3\xAD", false, blok - 1},
        {a + "\xC3" + "x", false, {}},
        {a + "a" + std::string(2 * blok, 'b') + "\xF0\x9F\x98\x80", false, 3 * blok},
    };
    for (const auto& p : pripady) {
        const VlastnostiSouboru v = prozkoumej(p.obsah);
        EXPECT_EQ(v.bom, p.bom) << p.obsah.substr(0, 40);
        EXPECT_EQ(v.prvni_utf8, p.prvni_utf8) << p.obsah.substr(0, 40);
        EXPECT_EQ(v.je_utf8(), p.bom || p.prvni_utf8.has_value());
    }
}

TEST(FileChecks, CountsLinesAsTheCompilerReadsThem)
{
    struct Pripad {
        std::string obsah;
        uint64_t pozice;
        bool podle_lf;
        uint64_t radek;
    };
    const std::string a(blok - 1, 'a');
    const Pripad pripady[] = {
        {"abc", 0, false, 1},
        {"abc", 2, false, 1},
        {"a\r\nb\r\nc\nd", 7, false, 3},
        // The byte after a CR goes with it, whatever it is.
        {"a\rxb", 2, false, 1},
        {"a\rxb", 3, false, 2},
        {"a\r\r\rb", 4, false, 2},
        {"a\r\r\rb", 3, false, 2},
        // An LF alone is a character of its line.
        {"a\nb\nc\r\nd", 4, false, 1},
        {"a\nb\nc\r\nd", 7, false, 2},
        {"a\nb\nc\r\nd", 4, true, 3},
        {"a\nb\nc\r\nd", 7, true, 4},
        // A CR at the end of a block takes the next block's first byte.
        {a + "\r\n" + "x\n", blok + 2, false, 2},
        {a + "\r" + "x\r\n", blok, false, 1},
        {a + "\r" + "x\r\n", blok + 1, false, 2},
        {std::string(3 * blok, '\n') + "x", 3 * blok, true, 3 * blok + 1},
        {"a\r\nb\r\n", 100, false, 3},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(cislo_radku(p.obsah, p.pozice, p.podle_lf), p.radek)
            << p.obsah.substr(0, 20) << " " << p.pozice;
}

TEST(FileChecks, ReportAFailedRead)
{
    DocasnyAdresar adresar;
    Soubor vstup(std::fopen(adresar.soubor("jen_zapis").c_str(), "wb"));
    ASSERT_TRUE(vstup);
    EXPECT_FALSE(prozkoumej_soubor(vstup.get()).has_value());
    EXPECT_FALSE(cislo_radku_na_pozici(vstup.get(), 10, false).has_value());
}

}  // namespace
