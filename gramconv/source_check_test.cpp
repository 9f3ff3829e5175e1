// The walk over the blocks of a grammar source gives the same records and
// errors wherever its lines stand against the blocks in which it reads the
// source: a line that runs past the end of one is read again whole.

#include "source_check.h"

#include "grammar_source_format.h"
#include "source_walk.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each step of the walk over `text`: a record, or an error with its place.
std::vector<std::string> projdi(const std::string& text)
{
    const VlastnyPruchod pruchod = zacni_pruchod_textem(text);
    std::vector<std::string> kroky;
    for (Krok krok; (krok = dalsi_krok(*pruchod)) != Krok::konec;) {
        if (krok == Krok::zaznam) {
            const StavPrekladu& stav = pruchod->stav;
            kroky.push_back("zaznam " + std::string(stav.zaznam.data(), stav.delka_zaznamu));
        } else {
            const ChybaZdroje& chyba = posledni_chyba(*pruchod);
            kroky.push_back("chyba " + std::to_string(chyba.radek) + ":" +
                            std::to_string(chyba.sloupec) + " " + chyba.zprava);
        }
    }
    return kroky;
}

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
    const std::vector<std::string> ocekavane = projdi(text(0));
    ASSERT_GE(ocekavane.size(), 12u);
    // Each byte for the short lines; a stride across the long ones.
    const size_t okraj = blok_pred(0).size();
    for (size_t posun = 1; posun < rozsah; ++posun) {
        if (posun > posledni.size() + okraj && posun + kratke.size() + okraj < rozsah)
            posun += 997;
        ASSERT_EQ(projdi(text(posun)), ocekavane) << posun;
    }

    // The errors among them, at their places: the block's lines are
    // numbered from r + 1.
    const size_t r = bloku_pred * radku_v_bloku;
    const auto chyba = [&](size_t radek, size_t sloupec, const std::string& zprava) {
        return "chyba " + std::to_string(r + radek) + ":" + std::to_string(sloupec) + " " + zprava;
    };
    std::vector<std::string> chyby;
    for (const std::string& krok : ocekavane)
        if (krok.rfind("chyba ", 0) == 0)
            chyby.push_back(krok);
    const auto na_radku = [&](size_t radek) { return std::to_string(r + radek); };
    EXPECT_EQ(chyby,
              (std::vector<std::string>{
                  chyba(4, 2, "ID slova v odpovedi neni pouzito v podmince! Radek: " + na_radku(4)),
                  chyba(5, 12, "Neplatny atribut \"zz\" na radku " + na_radku(5) + "!"),
                  chyba(15, 13, "Neuzavrene uvozovky '\"' na radku " + na_radku(15) + "!"),
                  chyba(29, 1, "Neuzavrene zavorky '()' na radku " + na_radku(29) + "!"),
                  chyba(43, 10002, "Prilis dlouhy radek, zvetsi buffer."),
              }));
}

}  // namespace
