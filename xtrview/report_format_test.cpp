/*
 * Checks the report format's constants and scrambles, and checks the writer's output byte by byte
 * against a hand-made copy. Some tests check the fixed layout: the 199-byte identifier text, the
 * 225-byte minimum file and the big-endian info fields. Others check that each scramble has an
 * exact inverse and that text positions wrap at 256. The writer tests cover refused values, and a
 * refusal must leave the output stream untouched. A write failure must be reported.
 */
#include "report_format.h"
#include "report_test_data.h"
#include "report_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(ReportFormat, IdentifierIsA199ByteNoticeEndingWithCrLf)
{
    // The text part excludes the terminating zero, so a zero anywhere inside it would show up
    // here.
    const std::string text(identifikator, delka_identifikatoru);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.substr(delka_identifikatoru - 2), "\r\n");
    EXPECT_NE(text.find("@example.org"), std::string::npos);
    for (unsigned char znak : text.substr(0, delka_identifikatoru - 2))
        EXPECT_TRUE(znak >= 0x20 && znak < 0x7F) << "not plain ASCII: " << int(znak);
}

TEST(ReportFormat, EveryScrambleHasItsInverse)
{
    // Exhaustive over every key and byte: 21 info indices and text positions on both sides of 256,
    // ending at 2998.
    for (unsigned klic = 0; klic < 256; ++klic) {
        for (unsigned bajt = 0; bajt < 256; ++bajt) {
            const auto k = static_cast<uint8_t>(klic);
            const auto b = static_cast<uint8_t>(bajt);
            for (uint8_t index = 0; index < delka_info; ++index)
                ASSERT_EQ(odmichej_info(zamichej_info(b, index, k), index, k), b);
            for (uint32_t pozice : {0u, 1u, 79u, 255u, 256u, 2998u})
                ASSERT_EQ(odmichej_text(zamichej_text(b, pozice, k), pozice, k), b);
        }
    }
}

TEST(ReportFormat, InfoBlockHoldsNumbersHighByteFirst)
{
    // The expected block lists all 21 bytes in index order, from the example report's values.
    const Info info = priklad_zpravy().info;
    // Year 1999 is 0x07 0xCF, serial 258 is 0x00 0x00 0x01 0x02, 300 is 0x01 0x2C.
    const InfoBlok ocekavany = {1, 5,   0,    5,    3,    0x07, 0xCF, 14,   7, 12, 200,
                                0, 255, 0x00, 0x00, 0x01, 0x02, 0x01, 0x2C, 0, 151};
    EXPECT_EQ(sestav_info(info), ocekavany);

    // All-ones and mixed byte patterns check that no byte of a multi-byte field is lost or swapped
    // in a round trip.
    Info velka;
    velka.rok = 0xFFFF;
    velka.seriove_cislo = 0xDEADBEEF;
    velka.pocet_vet = 0x1234;
    velka.pocet_vet_cloveka = 0xABCD;
    const Info zpet = rozloz_info(sestav_info(velka));
    EXPECT_EQ(zpet.rok, 0xFFFF);
    EXPECT_EQ(zpet.seriove_cislo, 0xDEADBEEFu);
    EXPECT_EQ(zpet.pocet_vet, 0x1234);
    EXPECT_EQ(zpet.pocet_vet_cloveka, 0xABCD);
    EXPECT_EQ(rozloz_info(ocekavany).rok, 1999);
    EXPECT_EQ(rozloz_info(ocekavany).seriove_cislo, 258u);
}

TEST(ReportWriter, WritesTheBytesComputedByHand)
{
    const Zprava zprava = priklad_zpravy();
    auto soubor = sestav_zpravu(zprava);
    ASSERT_TRUE(soubor);
    // The sentence is passed with its terminator, as the file stores it.
    std::string rucne = sestav_rucne(zprava.klic, sestav_info(zprava.info),
                                     std::string("Ahoj, Drmole!") + '\0', zprava.nastaveni);
    // The writer puts the report's rezerva value in the spare byte at offset 200, so the hand-made
    // copy gets the same byte.
    rucne[200] = static_cast<char>(zprava.rezerva);
    EXPECT_EQ(*soubor, rucne);
    // 13 is the length of "Ahoj, Drmole!". 225 already counts its terminator and the checksum
    // byte.
    EXPECT_EQ(soubor->size(), 225 + 13 + zprava.nastaveni.size());
    EXPECT_EQ(soubor->compare(0, 200, identifikator, 200), 0);
    EXPECT_EQ(static_cast<uint8_t>((*soubor)[201]), 167);
    // The first info byte with K = 167: ((1 XOR 0) + 0) XOR (0 + M) XOR 167.
    EXPECT_EQ(static_cast<uint8_t>((*soubor)[202]), static_cast<uint8_t>(1 ^ M ^ 167));
}

TEST(ReportWriter, SmallestFileIs225Bytes)
{
    Zprava zprava;
    zprava.klic = 9;
    auto soubor = sestav_zpravu(zprava);
    ASSERT_TRUE(soubor);
    ASSERT_EQ(soubor->size(), 225u);
    // The terminator at position 0 is stored as ((0 XOR K) XOR 0) + K.
    EXPECT_EQ(static_cast<uint8_t>((*soubor)[223]), 18);
    // All plain bytes are zero, so the mixing value stays 0.
    EXPECT_EQ((*soubor)[224], '\0');
}

TEST(ReportWriter, SettingsPositionWrapsAfter256Bytes)
{
    Zprava zprava = priklad_zpravy();
    zprava.nastaveni = std::string(300, 'a');
    auto soubor = sestav_zpravu(zprava);
    ASSERT_TRUE(soubor);
    // The settings start after 223 bytes and the sentence's n + 1 bytes, that is at 224 + n.
    const size_t zacatek = 224 + zprava.posledni_veta.size();
    // Equal plain bytes at positions 256 apart scramble the same way, because only the low 8 bits
    // of the position count. Neighbours must differ.
    EXPECT_EQ((*soubor)[zacatek + 256], (*soubor)[zacatek]);
    EXPECT_EQ((*soubor)[zacatek + 257], (*soubor)[zacatek + 1]);
    EXPECT_NE((*soubor)[zacatek + 1], (*soubor)[zacatek]);
}

TEST(ReportWriter, RefusesValuesThatDoNotFitTheFormat)
{
    struct Pripad {
        const char* popis;
        std::string veta;
        size_t delka_nastaveni;
        bool vejde_se;
    };
    const Pripad pripady[] = {
        {"longest sentence", std::string(79, 'v'), 0, true},
        {"sentence of 80", std::string(80, 'v'), 0, false},
        {"zero byte inside the sentence", std::string("ab\0cd", 5), 0, false},
        {"longest settings", "", 2999, true},
        {"settings of 3000", "", 3000, false},
    };
    for (const auto& p : pripady) {
        Zprava zprava = priklad_zpravy();
        zprava.posledni_veta = p.veta;
        zprava.nastaveni.assign(p.delka_nastaveni, 'n');
        auto soubor = sestav_zpravu(zprava);
        EXPECT_EQ(soubor.has_value(), p.vejde_se) << p.popis;
        if (soubor) {
            EXPECT_EQ(soubor->size(), 225 + p.veta.size() + p.delka_nastaveni) << p.popis;
        }

        std::FILE* vystup = std::tmpfile();
        ASSERT_NE(vystup, nullptr);
        EXPECT_EQ(zapis_zpravu(vystup, zprava), p.vejde_se) << p.popis;
        // A refused report must leave the stream at offset 0. An accepted one must leave it
        // exactly at the file's size.
        EXPECT_EQ(std::ftell(vystup), soubor ? static_cast<long>(soubor->size()) : 0L) << p.popis;
        std::fclose(vystup);
    }
}

TEST(ReportWriter, ReportsAFailedWrite)
{
    // Writes to /dev/full fail, so zapis_zpravu must return false rather than succeed silently.
    std::FILE* plny = std::fopen("/dev/full", "wb");
    ASSERT_NE(plny, nullptr);
    EXPECT_FALSE(zapis_zpravu(plny, priklad_zpravy()));
    std::fclose(plny);
}

}  // namespace
