// The walk over the blocks: what each step gives, over a stream and over
// the same text in memory, and where it ends.

#include "source_check.h"

#include "failing_stream.h"
#include "memory_stream.h"
#include "repeat_text.h"
#include "source_walk.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step: "R" and the record, or "E" and the error as
// "kind line:column message".
std::vector<std::string> projdi(Pruchod& pruchod)
{
    std::vector<std::string> kroky;
    for (Krok krok; (krok = dalsi_krok(pruchod)) != Krok::konec;) {
        if (krok == Krok::chyba) {
            const ChybaZdroje& chyba = posledni_chyba(pruchod);
            kroky.push_back("E" + std::to_string(static_cast<int>(chyba.druh)) + " " +
                            std::to_string(chyba.radek) + ":" + std::to_string(chyba.sloupec) +
                            " " + chyba.zprava);
        } else {
            const StavPrekladu& stav = pruchod.stav;
            kroky.push_back("R" + std::string(stav.zaznam.data(), stav.delka_zaznamu));
        }
    }
    EXPECT_EQ(dalsi_krok(pruchod), Krok::konec) << "the end stays the end";
    return kroky;
}

// The steps over `zdroj` read from a stream; over the text in memory they
// are the same.
std::vector<std::string> kroky(const std::string& zdroj)
{
    Soubor vstup = otevri_v_pameti(zdroj);
    const VlastnyPruchod ze_souboru = zacni_pruchod(vstup.get());
    std::vector<std::string> vysledek = projdi(*ze_souboru);
    const VlastnyPruchod z_textu = zacni_pruchod_textem(zdroj);
    EXPECT_EQ(projdi(*z_textu), vysledek) << zdroj.substr(0, 40);
    return vysledek;
}

std::vector<std::string> zaznamy(const std::vector<std::string>& zaznamy)
{
    std::vector<std::string> kroky;
    for (const std::string& zaznam : zaznamy)
        kroky.push_back("R" + zaznam);
    return kroky;
}

std::string chyba(DruhChyby druh, const std::string& misto, const std::string& zprava)
{
    return "E" + std::to_string(static_cast<int>(druh)) + " " + misto + " " + zprava;
}

TEST(SourceCheck, GivesEveryRecordAndEveryErrorInOrder)
{
    using enum DruhChyby;
    // A block of eight records; a block whose condition, mood, answer and
    // separator are at fault; "~" where a mood belongs.
    const std::string zdroj =
        sestav_blok({"{1@>mc}", "+1", {"a"}}) +
        "x & (y\r\n5\r\n{1@>}\r\n\r\n\r\n\r\n\r\n\r\n\r\nx\r\n\r\n\r\n\r\n\r\n" + "((\r\n~\r\n";
    std::vector<std::string> ocekavane = zaznamy(zaznamy_bloku("{1@>Y})", 101, {"a"}));
    ocekavane.push_back(chyba(neuzavrene_zavorky, "15:5", "Neuzavrene zavorky '()' na radku 15!"));
    ocekavane.push_back(chyba(neplatna_nalada, "16:1", "Neplatna hodnota nalady na radku 16!"));
    // After a condition at fault its answers may name any word ID.
    const auto odpovedi = zaznamy({"{1@>}", "", "", "", "", "", ""});
    ocekavane.insert(ocekavane.end(), odpovedi.begin(), odpovedi.end());
    ocekavane.push_back(chyba(neprazdny_radek, "24:1", "Neprazdny radek 24!"));
    ocekavane.push_back(chyba(neuzavrene_zavorky, "29:1", "Neuzavrene zavorky '()' na radku 29!"));
    ocekavane.push_back(chyba(neplatna_nalada, "30:1", "Neplatna hodnota nalady na radku 30!"));
    EXPECT_EQ(kroky(zdroj), ocekavane);
}

TEST(SourceCheck, PassesOverLinesTooLongAcrossTheBlocksItReads)
{
    using enum DruhChyby;
    const std::string dlouhy = "Prilis dlouhy radek, zvetsi buffer.";
    // Enough lines before to put the long lines across the reader's
    // 64 KiB blocks; a long condition opens its block all the same.
    const std::string blok = sestav_blok({"x", "+1", {"a"}});
    const std::string zdroj = opakuj(blok, 400) + std::string(70000, 'x') + "\r\n+1\r\n{9@>}\r\n" +
                              std::string(10002, 'y') + "\r\n";
    const std::vector<std::string> vysledek = kroky(zdroj);
    ASSERT_EQ(vysledek.size(), 400u * 8 + 3);
    EXPECT_EQ(vysledek[3200], chyba(dlouhy_radek, "5601:10002", dlouhy));
    EXPECT_EQ(vysledek[3201], "R{9@>}");
    EXPECT_EQ(vysledek[3202], chyba(dlouhy_radek, "5604:10002", dlouhy));
}

TEST(SourceCheck, EndsAtTheBlockLimitAndAtAFailedRead)
{
    using enum DruhChyby;
    const std::string zdroj = opakuj(sestav_blok({""}), 65536) + "x\r\n+1\r\n";
    const std::vector<std::string> vysledek = kroky(zdroj);
    ASSERT_EQ(vysledek.size(), 65535u * 8 + 1);
    EXPECT_EQ(vysledek.back(), chyba(mnoho_bloku, "917491:1", "Prilis mnoho bloku! Radek: 917491"));

    // The stream fails in the first line.
    VadnyDisk disk;
    Soubor vadny = otevri_vadny_soubor(disk);
    const VlastnyPruchod pruchod = zacni_pruchod(vadny.get());
    EXPECT_EQ(projdi(*pruchod), (std::vector<std::string>{chyba(
                                    nelze_cist, "1:1", "\rNemuzu cist soubor \"gramatik.dgz\"!")}));
}

}  // namespace
