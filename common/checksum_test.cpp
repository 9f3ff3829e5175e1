#include "big_endian.h"
#include "checksum.h"

#include <gtest/gtest.h>

TEST(KontrolniSoucet, KnownTexts)
{
    struct Pripad {
        std::string text;
        int soucet;
        int xor_;
    };
    const Pripad pripady[] = {
        {"", 0, 0},
        {"abc", 38, 196},
        {"\xE1", 225, 194},
        {std::string("\0\0", 2), 0, 0},
        {std::string(300, '\xFF'), (300 * 255) % 256, 0},
    };
    for (const auto& p : pripady) {
        KontrolniSoucet k;
        pridej_bajty(k, reinterpret_cast<const uint8_t*>(p.text.data()), p.text.size());
        EXPECT_EQ(k.soucet, p.soucet) << p.text.size();
        EXPECT_EQ(k.xor_, p.xor_) << p.text.size();
    }
}

TEST(KontrolniSoucet, MixingValueOfRepeatedByteFollowsDefinition)
{
    // ((x ^ 0xFF) + 0xFF) mod 256 equals ~x - 1 = (254 - x) mod 256,
    // so the value alternates between 254 and 0.
    KontrolniSoucet k;
    pridej_bajt(k, 0xFF);
    EXPECT_EQ(k.xor_, 254);
    pridej_bajt(k, 0xFF);
    EXPECT_EQ(k.xor_, 0);
}

TEST(BigEndian, RoundTripAndOrder)
{
    uint8_t bajty[4] = {};
    uloz_cislo(bajty, 0x07CF, 2);
    EXPECT_EQ(bajty[0], 0x07);
    EXPECT_EQ(bajty[1], 0xCF);
    uloz_cislo(bajty, 0x01020304, 3);
    EXPECT_EQ(bajty[0], 0x02);
    EXPECT_EQ(bajty[2], 0x04);
    uloz_cislo(bajty, 0xDEADBEEF, 4);
    EXPECT_EQ(nacti_cislo(bajty, 4), 0xDEADBEEFu);
    EXPECT_EQ(nacti_cislo(bajty, 2), 0xDEADu);
}
