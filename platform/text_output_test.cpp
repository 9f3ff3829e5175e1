/*
 * Tests pis_text and pis_format by writing into a file in a temporary directory, or into
 * /dev/full, and comparing the bytes read back or the result reported.
 */
#include "temp_dir.h"
#include "text_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What pis_text writes for `text`, read back from a real file.
std::string zapsano(std::string_view text, bool* v_poradku = nullptr)
{
    DocasnyAdresar adresar;
    std::FILE* soubor = std::fopen(adresar.soubor("t").c_str(), "wb");
    bool vysledek = pis_text(soubor, text);
    std::fclose(soubor);
    if (v_poradku)
        *v_poradku = vysledek;
    return precti_soubor(adresar.soubor("t"));
}

TEST(TextOutput, EveryNewlineBecomesCrLfAndNothingElseChanges)
{
    struct Pripad {
        std::string text;
        std::string ocekavano;
    };
    // A lone CR and bytes such as NUL, 0x1A and 0xFF pass untouched. Only LF gains a CR, so "\r\n"
    // becomes CR CR LF.
    const Pripad pripady[] = {
        {"", ""},
        {"abc", "abc"},
        {"\n", "\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\r\n", "\r\r\n"},
        {"\rx", "\rx"},
        {std::string("a\0\x1A\xFF\nz", 6), std::string("a\0\x1A\xFF\r\nz", 7)},
    };
    for (const auto& p : pripady) {
        bool v_poradku = false;
        EXPECT_EQ(zapsano(p.text, &v_poradku), p.ocekavano);
        EXPECT_TRUE(v_poradku);
    }
}

TEST(TextOutput, FormattedOutputGoesThroughTheSamePath)
{
    DocasnyAdresar adresar;
    std::FILE* soubor = std::fopen(adresar.soubor("t").c_str(), "wb");
    EXPECT_TRUE(pis_format(soubor, "Soucet: %d\nXor: %d\n", 38, 196));
    // 1000 characters, so formatting must not be cut at any small fixed buffer size.
    const std::string dlouhy(1000, 'x');
    EXPECT_TRUE(pis_format(soubor, "%s\n", dlouhy.c_str()));
    std::fclose(soubor);
    EXPECT_EQ(precti_soubor(adresar.soubor("t")), "Soucet: 38\r\nXor: 196\r\n" + dlouhy + "\r\n");
}

TEST(TextOutput, AFailedWriteIsReported)
{
    std::FILE* plny = std::fopen("/dev/full", "wb");
    ASSERT_NE(plny, nullptr);
    // Unbuffered, so each fwrite reaches /dev/full at once and fails there, where pis_text sees
    // it, rather than later in fclose.
    std::setvbuf(plny, nullptr, _IONBF, 0);
    EXPECT_FALSE(pis_text(plny, "a\nb"));
    EXPECT_FALSE(pis_format(plny, "%d\n", 5));
    std::fclose(plny);
}

}  // namespace
