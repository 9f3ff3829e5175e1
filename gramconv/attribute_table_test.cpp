/*
 * Checks both lookups of the attribute table. Every listed name must give its expected code,
 * malformed or unknown names must give '\0', and every code that has a name must map back to it.
 * The third test walks all 256 byte values, so it also proves that exactly 52 codes have names.
 */
#include "attribute_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(AttributeTable, GivesEachNameItsCode)
{
    struct Skupina {
        std::string jmena;  // two characters a name
        std::string kody;   // one code a name, in the same order
    };
    const Skupina skupiny[] = {
        {"1p2p3p4p5p6p7p", "1234567"},
        {"0o1o2o3o", "nopq"},
        {"jcmc", "yY"},
        {"c1c2c3c4c5", "ijklm"},
        {"r1r2r3", "rst"},
        {"zAzN", "Zz"},
        {"jCmC", "xX"},
        {"R1R2R3", "abc"},
        {"vNvD", "de"},
        {"T0T1T2T3T4T5T6T7T8T9", "ABCDEFGHIJ"},
        {"P0P1P2P3P4P5P6P7P8P9", "MNOPQRSTUV"},
        {"nAnN", "Ww"},
    };
    std::set<char> kody;
    size_t pocet = 0;
    for (const auto& s : skupiny) {
        // Each name takes two characters of jmena, so a group whose lengths disagree would pair
        // every later name with the wrong code.
        ASSERT_EQ(s.jmena.size(), 2 * s.kody.size());
        for (size_t i = 0; i < s.kody.size(); ++i) {
            const std::string jmeno = s.jmena.substr(2 * i, 2);
            EXPECT_EQ(kod_atributu(jmeno.c_str()), s.kody[i]) << jmeno;
            kody.insert(s.kody[i]);
            ++pocet;
        }
    }
    EXPECT_EQ(pocet, 52u);
    // The 52 calls together with a set of 52 distinct codes show that no code repeats across the
    // groups.
    EXPECT_EQ(kody.size(), 52u);  // no code stands for two names
}

TEST(AttributeTable, RefusesWhatIsNotAWholeNameOfTheTable)
{
    // Covers case changes, lengths 0, 1 and 3, padding spaces, a byte above 127, and well-formed
    // pairs that are not in the table.
    for (const char* jmeno :
         {"", "8p", "1P", "JC", "K", "1pp", "1", "p", " 1p", "1p ", "mc-", "T10", "\xEC", "zz"})
        EXPECT_EQ(kod_atributu(jmeno), '\0') << '"' << jmeno << '"';
}

TEST(AttributeTable, GivesEachCodeBackItsName)
{
    size_t pocet = 0;
    for (int kod = 0; kod < 256; ++kod) {
        const char* jmeno = jmeno_atributu(static_cast<char>(kod));
        if (jmeno == nullptr)
            continue;
        EXPECT_EQ(kod_atributu(jmeno), static_cast<char>(kod)) << jmeno;
        ++pocet;
    }
    EXPECT_EQ(pocet, 52u);
    for (char kod : {'\0', 'K', 'L', '-', '}', '8', '\xEC'})
        EXPECT_EQ(jmeno_atributu(kod), nullptr) << kod;
    EXPECT_STREQ(jmeno_atributu('Y'), "mc");
    EXPECT_STREQ(jmeno_atributu('x'), "jC");
}

}  // namespace
