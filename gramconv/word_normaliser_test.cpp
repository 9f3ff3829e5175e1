/*
 * Tests the in-place word normaliser: every table rule once, inputs where patterns touch or nearly
 * match, and the length limit. Each case goes through normalizuj, which copies the word into a
 * zeroed 64-byte buffer and calls the NUL-terminated overload, so words of up to 63 bytes can be
 * tried.
 */
#include "word_normaliser.h"

#include "fatal_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string normalizuj(const std::string& slovo)
{
    // The zeroed buffer gives the terminating NUL: copy writes at most 63 bytes, so the last byte
    // stays zero.
    char buffer[64] = {};
    slovo.copy(buffer, sizeof buffer - 1);
    uprav_slovo(buffer);
    return buffer;
}

TEST(WordNormaliser, RewritesEveryPatternAndNothingElse)
{
    struct Pripad {
        std::string slovo, vysledek;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"d", "d"},
        {"chleba", "*leba"},
        {"vchod", "v*od"},
        {"ticho", "\x9Di*o"},
        {"d\xEDt\xEC", "\xEF\xED\x9D\x65"},
        {"nemocnice", "nemoc\xF2ice"},
        {"v\xEC\x64\xEClt", "Ve\xEF\x65lt"},
        {"v\xEC\x64\xECt", "Ve\xEF\x65t"},
        {"m\xEC", "Me"},
        {"ddi", "d\xEFi"},
        {"nich", "\xF2i*"},
        // Each rule once, in table order.
        {"ch", "*"},
        {"di", "\xEFi"},
        {"ti", "\x9Di"},
        {"ni", "\xF2i"},
        {"d\xED", "\xEF\xED"},
        {"t\xED", "\x9D\xED"},
        {"n\xED", "\xF2\xED"},
        {"d\xEC", "\xEF\x65"},
        {"t\xEC", "\x9D\x65"},
        {"n\xEC", "\xF2\x65"},
        {"b\xEC", "Be"},
        {"f\xEC", "Fe"},
        {"m\xEC", "Me"},
        {"p\xEC", "Pe"},
        {"q\xEC", "Qe"},
        {"v\xEC", "Ve"},
        {"w\xEC", "We"},
        // Upper case, digits and punctuation begin no pattern.
        {"Chata", "Chata"},
        {"CH", "CH"},
        {"Di", "Di"},
        {"D\xCC", "D\xCC"},
        {"cH", "cH"},
        {"9i\"x", "9i\"x"},
        // A written byte or its follower never begins a new match.
        {"chch", "**"},
        {"chi", "*i"},
        {"ddd\xEC", "dd\xEF\x65"},
        {"\xEF\xED\x9D\x65", "\xEF\xED\x9D\x65"},
        // The last byte never begins a match.
        {"ac", "ac"},
        {"xd", "xd"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(normalizuj(p.slovo), p.vysledek) << p.slovo;
}

TEST(WordNormaliser, NormalisesUpTo59BytesAndStopsAt60)
{
    EXPECT_EQ(normalizuj(std::string(59, 'a')), std::string(59, 'a'));
    std::string ch;
    // Twenty-nine "ch" pairs and a "c" make 59 bytes, one under the limit; the trailing "c" meets
    // the NUL, matches nothing and is kept, giving 30 bytes.
    for (int i = 0; i < 29; ++i)
        ch += "ch";
    EXPECT_EQ(normalizuj(ch + "c"), std::string(29, '*') + "c");

    // 60 is the shortest length that throws; 63 is the longest the buffer holds.
    for (size_t delka : {60, 63}) {
        try {
            normalizuj(std::string(delka, 'a'));
            // Reached only when uprav_slovo returns instead of throwing.
            ADD_FAILURE() << "no error for " << delka;
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "Interni chyba!");
            EXPECT_EQ(chyba.status, 0);
        }
    }
}

}  // namespace
