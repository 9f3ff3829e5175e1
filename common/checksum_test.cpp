#include "big_endian.h"
#include "checksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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

// The pair 64 bytes at a time against the definition, byte by byte: every
// length up to 300 from random starting pairs, then long random buffers
// fed in random splits, so that the pieces start at every offset.
TEST(KontrolniSoucet, BufferFormEqualsDefinition)
{
    std::mt19937 nahoda(24);
    std::vector<uint8_t> data(70000);
    for (auto& b : data)
        b = static_cast<uint8_t>(nahoda());
    // Runs of one value and of 0xFF reach the longest carry chains.
    std::fill(data.begin() + 1000, data.begin() + 1400, 0xFF);
    std::fill(data.begin() + 2000, data.begin() + 2200, 0x80);
    std::fill(data.begin() + 3000, data.begin() + 3100, 0x00);

    for (size_t delka = 0; delka <= 300; ++delka) {
        for (int opakovani = 0; opakovani < 8; ++opakovani) {
            const size_t zacatek = nahoda() % (data.size() - delka);
            const KontrolniSoucet start = {static_cast<uint8_t>(nahoda()),
                                           static_cast<uint8_t>(nahoda())};
            KontrolniSoucet ocekavany = start, spocteny = start;
            pridej_bajty_postupne(ocekavany, data.data() + zacatek, delka);
            pridej_bajty(spocteny, data.data() + zacatek, delka);
            ASSERT_EQ(spocteny.soucet, ocekavany.soucet) << delka << " " << zacatek;
            ASSERT_EQ(spocteny.xor_, ocekavany.xor_) << delka << " " << zacatek;
        }
    }

    for (int opakovani = 0; opakovani < 50; ++opakovani) {
        const KontrolniSoucet start = {static_cast<uint8_t>(nahoda()),
                                       static_cast<uint8_t>(nahoda())};
        KontrolniSoucet ocekavany = start, spocteny = start;
        pridej_bajty_postupne(ocekavany, data.data(), data.size());
        for (size_t pozice = 0; pozice < data.size();) {
            const size_t kus = std::min<size_t>(nahoda() % 700, data.size() - pozice);
            pridej_bajty(spocteny, data.data() + pozice, kus);
            pozice += kus;
        }
        ASSERT_EQ(spocteny.soucet, ocekavany.soucet) << opakovani;
        ASSERT_EQ(spocteny.xor_, ocekavany.xor_) << opakovani;
    }
}

// Every starting pair over pieces of one repeated byte value, each of the
// 256, and over a piece that holds every byte value in turn.
TEST(KontrolniSoucet, BufferFormFromEveryStartingPair)
{
    std::vector<std::vector<uint8_t>> kusy;
    for (int b = 0; b < 256; ++b)
        kusy.emplace_back(64, static_cast<uint8_t>(b));
    std::vector<uint8_t> vsechny(256 + 64);
    for (size_t i = 0; i < vsechny.size(); ++i)
        vsechny[i] = static_cast<uint8_t>(i * 7 + 3);
    kusy.push_back(vsechny);
    for (const auto& kus : kusy) {
        for (int x = 0; x < 256; ++x) {
            const KontrolniSoucet start = {static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x)};
            KontrolniSoucet ocekavany = start, spocteny = start;
            pridej_bajty_postupne(ocekavany, kus.data(), kus.size());
            pridej_bajty(spocteny, kus.data(), kus.size());
            ASSERT_EQ(spocteny.soucet, ocekavany.soucet) << int(kus[0]) << " " << x;
            ASSERT_EQ(spocteny.xor_, ocekavany.xor_) << int(kus[0]) << " " << x;
        }
    }
}
