// The walk over the blocks: what each step gives, over a stream and over
// the same text in memory, and where it ends.

#include "source_check.h"

#include "grammar_source_format.h"

#include "failing_stream.h"
#include "memory_stream.h"
#include "repeat_text.h"
#include "source_walk.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The steps over the text `zdroj` in memory, which the walk reads in the
// same blocks as a stream.
std::vector<std::string> kroky_textu(const std::string& zdroj)
{
    const VlastnyPruchod pruchod = zacni_pruchod_textem(zdroj);
    return projdi(*pruchod);
}

// A line that runs past the end of a block the walk reads is read again
// whole: the steps are the same wherever the lines stand against it.
TEST(SourceCheck, GivesTheSameStepsWhereverTheLinesStandAgainstTheReadBlock)
{
    // Short lines first and last, long ones between.
    const std::string kratke = sestav_gramatiku({
        {"S\"abc\" && (V\"d\xECti\" || {1@\"pes\"12?>1p-mc}) # komentar",
         "+3",
         {"Ahoj {1@>1p-mc}!", "{2@>mc}", "text {1@>zz}", "a \"b", std::string("c\0d", 3)}},
        {"S\"neuzavrene", "-2", {"x"}},
        {"((c", "+0", {"y"}},
    });
    const std::string dlouhe = sestav_gramatiku(
        {{std::string(max_delka_radku + 1, 'c'), "+1", {std::string(max_delka_radku, 'a')}}});
    const std::string posledni = sestav_gramatiku({{"{1@>mc}", "+4"}});
    const std::string zkousene = kratke + dlouhe + posledni;
    // Blocks before whose free lines, the first ones longer by `posun`,
    // bring each line above to every place about the end of the first
    // 64 KiB the walk reads; the line numbers stay.
    const auto blok_pred = [](size_t volny) {
        return sestav_blok({"{1@>mc}", "+0", {"z"}, std::string(volny, 'v')});
    };
    const size_t rozsah = zkousene.size();
    const size_t bloku_pred = (velikost_bloku_cteni - rozsah) / blok_pred(0).size();
    const auto text = [&](size_t posun) {
        std::string pred;
        for (size_t i = 0; i < bloku_pred; ++i) {
            const size_t volny = std::min(posun, max_delka_radku);
            pred += blok_pred(volny);
            posun -= volny;
        }
        return pred + zkousene;
    };
    const std::vector<std::string> ocekavane = kroky_textu(text(0));
    ASSERT_GE(ocekavane.size(), 12u);
    // Each byte for the short lines; a stride across the long ones.
    const size_t okraj = blok_pred(0).size();
    for (size_t posun = 1; posun < rozsah; ++posun) {
        if (posun > posledni.size() + okraj && posun + kratke.size() + okraj < rozsah)
            posun += 997;
        ASSERT_EQ(kroky_textu(text(posun)), ocekavane) << posun;
    }

    // The errors among them, at their places: the block's lines are
    // numbered from r + 1.
    using enum DruhChyby;
    const size_t r = bloku_pred * radku_v_bloku;
    const auto misto = [&](size_t radek, size_t sloupec) {
        return std::to_string(r + radek) + ":" + std::to_string(sloupec);
    };
    const auto na_radku = [&](size_t radek) { return std::to_string(r + radek); };
    std::vector<std::string> chyby;
    for (const std::string& krok : ocekavane)
        if (krok[0] == 'E')
            chyby.push_back(krok);
    EXPECT_EQ(chyby,
              (std::vector<std::string>{
                  chyba(nepouzite_id, misto(4, 2),
                        "ID slova v odpovedi neni pouzito v podmince! Radek: " + na_radku(4)),
                  chyba(neplatny_atribut, misto(5, 12),
                        "Neplatny atribut \"zz\" na radku " + na_radku(5) + "!"),
                  chyba(neuzavrene_uvozovky, misto(15, 13),
                        "Neuzavrene uvozovky '\"' na radku " + na_radku(15) + "!"),
                  chyba(neuzavrene_zavorky, misto(29, 1),
                        "Neuzavrene zavorky '()' na radku " + na_radku(29) + "!"),
                  chyba(dlouhy_radek, misto(43, 10002), "Prilis dlouhy radek, zvetsi buffer."),
              }));
}

}  // namespace
