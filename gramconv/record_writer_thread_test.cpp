// The writing thread on its own, on its thread and in the caller: the same
// bytes for records that cross blocks, and failed writes reported.

#include "grammar_file_format.h"
#include "record_writer_thread.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint8_t klic = 0x5C;
constexpr VlaknoZapisu::Beh behy[] = {VlaknoZapisu::Beh::na_pozadi,
                                      VlaknoZapisu::Beh::ve_volajicim};

// Records of many lengths, 300 000 bytes the longest, each with its NUL,
// cut into blocks wherever a block is full.
std::string zaznamy()
{
    std::string vse;
    for (size_t delka : {0, 1, 255, 256, 257, 300000, 7, 40000, 3})
        for (int kolikrat = 0; kolikrat < 3; ++kolikrat) {
            for (size_t i = 0; i < delka; ++i)
                vse += static_cast<char>(1 + (i * 31 + delka) % 255);
            vse += '\0';
        }
    return vse;
}

// The scrambled bytes and the checksum pair, from the formulas byte by byte.
std::string ocekavane(const std::string& vse, KontrolniSoucet& soucty)
{
    std::string vysledek;
    uint8_t pozice = 0;
    for (char znak : vse) {
        const uint8_t mezi = mezihodnota(static_cast<uint8_t>(znak));
        pridej_bajt(soucty, mezi);
        vysledek += static_cast<char>(zamichej_mezihodnotu(mezi, pozice, klic));
        pozice = znak == '\0' ? 0 : static_cast<uint8_t>(pozice + 1);
    }
    return vysledek;
}

// Hands `vse` over in full blocks and the rest; returns false when a
// hand-over already told of a failure.
bool odesli_vse(VlaknoZapisu& vlakno, const std::string& vse)
{
    bool v_poradku = true;
    for (size_t od = 0; od < vse.size(); od += velikost_bloku_zapisu) {
        const size_t pocet = std::min(velikost_bloku_zapisu, vse.size() - od);
        BlokZaznamu& blok = vlakno.blok();
        std::copy(vse.begin() + static_cast<std::ptrdiff_t>(od),
                  vse.begin() + static_cast<std::ptrdiff_t>(od + pocet), blok.begin());
        v_poradku = vlakno.odesli(pocet) && v_poradku;
    }
    return v_poradku;
}

TEST(RecordWriterThread, ScramblesAndWritesEveryBlockInOrder)
{
    const std::string vse = zaznamy();
    KontrolniSoucet soucty_ocekavane;
    const std::string vysledek_ocekavany = ocekavane(vse, soucty_ocekavane);
    for (VlaknoZapisu::Beh beh : behy) {
        DocasnyAdresar adresar;
        std::FILE* vystup = std::fopen(adresar.soubor("zaznamy").c_str(), "wb");
        ASSERT_NE(vystup, nullptr);
        {
            VlaknoZapisu vlakno;
            vlakno.spust(vystup, klic, beh);
            EXPECT_TRUE(odesli_vse(vlakno, vse));
            EXPECT_TRUE(vlakno.dokonci());
            EXPECT_EQ(vlakno.soucty().soucet, soucty_ocekavane.soucet);
            EXPECT_EQ(vlakno.soucty().xor_, soucty_ocekavane.xor_);
        }
        ASSERT_EQ(std::fclose(vystup), 0);
        EXPECT_EQ(precti_soubor(adresar.soubor("zaznamy")), vysledek_ocekavany);
    }
}

TEST(RecordWriterThread, ReportsAFailedWrite)
{
    const std::string vse = zaznamy();
    for (VlaknoZapisu::Beh beh : behy) {
        std::FILE* vystup = std::fopen("/dev/full", "wb");
        ASSERT_NE(vystup, nullptr);
        std::setvbuf(vystup, nullptr, _IONBF, 0);
        VlaknoZapisu vlakno;
        vlakno.spust(vystup, klic, beh);
        odesli_vse(vlakno, vse);
        EXPECT_FALSE(vlakno.pockej());
        EXPECT_FALSE(vlakno.odesli(0));
        EXPECT_FALSE(vlakno.dokonci());
        std::fclose(vystup);
    }
}

}  // namespace
