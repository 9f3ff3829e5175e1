#include "entry.h"
#include "errors.h"
#include "fatal_error.h"
#include "manifest_format.h"
#include "trailer.h"

#include "failing_stream.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string obsah_proudu(std::FILE* proud)
{
    std::string obsah;
    std::rewind(proud);
    for (int znak; (znak = std::getc(proud)) != EOF;)
        obsah += static_cast<char>(znak);
    return obsah;
}

std::FILE* proud_s(const std::string& obsah)
{
    std::FILE* proud = std::tmpfile();
    EXPECT_NE(proud, nullptr);
    std::fwrite(obsah.data(), 1, obsah.size(), proud);
    std::rewind(proud);
    return proud;
}

std::string zamaskovane(std::string_view text)
{
    std::string vysledek;
    for (char znak : text)
        vysledek += static_cast<char>(znak ^ M);
    return vysledek;
}

TEST(ManifestEntry, MissingFileGetsTheMarker)
{
    std::FILE* manifest = std::tmpfile();
    ZapisManifestu zapis{manifest, {}};
    EXPECT_FALSE(zapis_polozku(zapis, "DOPLNKY\\KUS.EXE", nullptr));
    EXPECT_EQ(obsah_proudu(manifest),
              zamaskovane("DOPLNKY\\KUS.EXE") + static_cast<char>(M) + std::string(4, '\0'));
    std::fclose(manifest);
}

TEST(ManifestEntry, FoundFileGetsMaskedSizeAndPlainPair)
{
    struct Pripad {
        std::string obsah;
        std::string konec;  // size bytes and the pair
    };
    const char m = static_cast<char>(M);
    const Pripad pripady[] = {
        {"", {m, m, m, 0, 0}},
        // "abc": byte sum 38, mixing value 196.
        {"abc", {m, m, static_cast<char>(3 ^ M), static_cast<char>(196), 38}},
        // 65,536 zero bytes: only the size shows.
        {std::string(65536, '\0'), {static_cast<char>(1 ^ M), m, m, 0, 0}},
    };
    for (const auto& p : pripady) {
        std::FILE* manifest = std::tmpfile();
        std::FILE* soubor = proud_s(p.obsah);
        ZapisManifestu zapis{manifest, {}};
        EXPECT_TRUE(zapis_polozku(zapis, "DRMOL.EXE", soubor));
        EXPECT_EQ(obsah_proudu(manifest), zamaskovane("DRMOL.EXE") + m + p.konec) << p.obsah.size();
        std::fclose(soubor);
        std::fclose(manifest);
    }
}

TEST(ManifestEntry, FileFailingPartWayStopsTheRun)
{
    VadnyDisk disk;
    Soubor vadny = otevri_vadny_soubor(disk);
    ASSERT_TRUE(vadny);
    std::FILE* soubor = vadny.get();
    std::FILE* manifest = std::tmpfile();
    ZapisManifestu zapis{manifest, {}};
    try {
        zapis_polozku(zapis, "DOPLNKY\\KUS.EXE", soubor);
        ADD_FAILURE() << "a short read went unnoticed";
    } catch (const Chyba& chyba) {
        EXPECT_EQ(chyba.zprava, "Chyba pri cteni souboru DOPLNKY\\KUS.EXE!");
        EXPECT_EQ(chyba.status, status_chyba);
    }
    std::fclose(manifest);
}

// The size is not trusted: a file that holds more bytes than it said, or
// fewer, is a failed read.
TEST(ManifestEntry, ASizeThatDisagreesWithTheBytesIsAReadError)
{
    for (uint64_t velikost : {0, 3, 5, 4}) {
        std::FILE* soubor = proud_s("abcd");
        try {
            const KontrolniSoucet soucty = spocti_soucet_souboru(soubor, velikost, "DRMOL.EXE");
            EXPECT_EQ(velikost, 4u);
            EXPECT_EQ(soucty.soucet, static_cast<uint8_t>('a' + 'b' + 'c' + 'd'));
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "Chyba pri cteni souboru DRMOL.EXE!") << velikost;
            EXPECT_NE(velikost, 4u);
        }
        std::fclose(soubor);
    }
}

TEST(ManifestTrailer, MixesMIntoEveryByte)
{
    // x = ((x XOR b XOR M) + b), s = s + b, over 0x00, 0x01, 0xFF.
    unsigned x = 0, s = 0;
    for (unsigned b : {0x00u, 0x01u, 0xFFu}) {
        x = ((x ^ b ^ M) + b) % 256;
        s = (s + b) % 256;
    }
    KontrolniSoucet soucty;
    for (uint8_t b : {0x00, 0x01, 0xFF})
        pridej_bajt_zaveru(soucty, b);
    EXPECT_EQ(soucty.xor_, x);
    EXPECT_EQ(soucty.soucet, s);
    // Unlike the plain pair, a zero byte changes the mixing value.
    KontrolniSoucet nula;
    pridej_bajt_zaveru(nula, 0);
    EXPECT_EQ(nula.xor_, M);

    // The trailer the writer appends: summed over the bytes as they went out,
    // in pieces, the mixing value first.
    std::FILE* manifest = std::tmpfile();
    ZapisManifestu zapis{manifest, {}};
    zapis_do_manifestu(zapis, std::string_view("\x00\x01", 2));
    zapis_do_manifestu(zapis, "\xFF");
    zapis_zaver(zapis);
    EXPECT_EQ(obsah_proudu(manifest),
              std::string("\x00\x01\xFF", 3) + static_cast<char>(x) + static_cast<char>(s));
    std::fclose(manifest);
}

}  // namespace
