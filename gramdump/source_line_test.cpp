// Records turned back into source lines, and each line compiled again by
// the compiler itself: it must give the very record it came from.

#include "source_line.h"

#include "compile_in_memory.h"
#include "read_grammar.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The records the compiler makes of `zdroj`.
std::vector<std::string> preloz(const std::string& zdroj)
{
    NahodneHodnoty hodnoty;
    hodnoty.klic = 0x3C;
    const Preklad preklad = preloz_v_pameti(zdroj, hodnoty);
    // On a failed compile the failure is recorded and an empty vector is returned, which is why
    // callers assert the result is not empty before indexing it.
    if (!preklad.preveden) {
        ADD_FAILURE() << preklad.chyba << " in\n" << zdroj;
        return {};
    }
    PrectenaGramatika g;
    std::string chyba;
    // The compiled file is read back to split it into records; if reading fails this is reported,
    // but g.zaznamy is still returned.
    EXPECT_TRUE(precti_gramatiku(preklad.soubor, g, chyba)) << chyba;
    return g.zaznamy;
}

// A line with its storage.
struct Radek {
    // Each test allocates a Radek with make_unique, so this array of max_delka_radku characters is
    // not on the stack.
    std::array<char, max_delka_radku> pamet = {};
    ObnovenyRadek r;
    // r.text points into pamet, so a Radek must not be copied or moved: the copy's text would
    // still point at the original array.
    Radek() { r.text = pamet.data(); }
};

// Only the first delka characters of the buffer belong to the line.
std::string radek(const ObnovenyRadek& r)
{
    return std::string(r.text, r.delka);
}

// The tail of every condition record: the ')' the compiler appends, then the mood byte. The cases
// pair 100 with "+0", 105 with "+5", 91 with "-9", 109 with "+9" and 99 with "-1", so the byte is
// 100 plus the mood.
std::string nalada(char bajt)
{
    return ")"s + bajt;
}

// The condition of the block the answers belong to names the IDs 1 and S.
const std::string podminka_odpovedi = "{1@>mc} && {S@>mc}";

// Round trip: each record is restored, the line is compared with the expected text, then compiled
// again, and that compile must give back the original record.
TEST(SourceLine, GivesEachRecordTheLineThatCompilesIntoIt)
{
    struct Pripad {
        std::string zaznam;
        std::string radek;
        std::string nalada = "";  // conditions only
    };
    // A record of 5001 '&' restores to a line of 2 * 5001 - 1 = 10001 characters, the longest
    // accepted; the refusal test shows that 5002 is one too many.
    const std::string dlouhy(5001, '&');
    const Pripad podminky[] = {
        {"S*ata\"&(Vpes\"|{1@>Y})" + nalada(105), "S\"*ata\" && (V\"pes\" || {1@>mc})", "+5"},
        {nalada(100), "", "+0"},
        {nalada(91), "", "-9"},
        {nalada(109), "", "+9"},
        {"!Z\"x\"" + nalada(99), "!Z\"\"x\"", "-1"},  // the word's first byte is a quote
        {"S\"\"" + nalada(100), "S\"\"\"", "+0"},
        {"&&|(c=1)" + nalada(100), "&&&& || (c=1)", "+0"},
        {"{{1@>Y}}&{2c@\"pes\"C?>AVw}}" + nalada(100), "{{1@>mc}} && {2c@\"pes\"C?>T0-P9-nN}}",
         "+0"},
        {"{1p@\">\"E>y}" + nalada(100), "{1p@\">\"E>jc}", "+0"},
        {"{R@\"\">Y}" + nalada(100), "{R@\"\">mc}", "+0"},
        {"S\xEF\x65\x9Di \x9Di\"" + nalada(100), "S\"\xEF\x65\x9Di \x9Di\"", "+0"},
        {"Sa\nb\"" + nalada(100), "S\"a\nb\"", "+0"},
        // Too long to read with blanks and doubled operators: the shortest form.
        {dlouhy + nalada(100), std::string(2 * dlouhy.size() - 1, '&'), "+0"},
    };
    for (const Pripad& p : podminky) {
        PouzitaId id = 0;
        auto r = std::make_unique<Radek>();
        Nezapsatelny chyba;
        ASSERT_TRUE(obnov_podminku(p.zaznam.data(), p.zaznam.size(), id, r->r, chyba))
            << p.zaznam << ": " << chyba.duvod;
        EXPECT_EQ(radek(r->r), p.radek);
        EXPECT_EQ(std::string(r->r.nalada, 2), p.nalada);
        // The line and its mood are compiled as a one-block grammar, whose first record is the
        // block's condition.
        const auto zaznamy = preloz(sestav_gramatiku({{radek(r->r), p.nalada}}));
        ASSERT_FALSE(zaznamy.empty());
        EXPECT_EQ(zaznamy[0], p.zaznam) << p.radek;
    }

    // Text outside the word references passes through unchanged, even '#', quotes, control bytes,
    // a lone '}' and a '~' that is not first; only the attribute codes inside references are
    // spelled out, e.g. "1Y" becomes "1p-mc".
    const Pripad odpovedi[] = {
        {"Ahoj {1@>Y}!", "Ahoj {1@>mc}!"},
        {"", ""},
        {"{1@>}}", "{1@>}}"},
        {"{0@?>1Y} {S@>z}", "{0@?>1p-mc} {S@>zN}"},
        {"# (( } S\"x\" \"\n\t\xFF", "# (( } S\"x\" \"\n\t\xFF"},
        {"a ~ uprostred", "a ~ uprostred"},
        {std::string(10001, 'y'), std::string(10001, 'y')},
    };
    // Answers may name only the IDs their condition names, so the condition's record is restored
    // first to fill id, which every obnov_odpoved call below receives.
    PouzitaId id = 0;
    {
        const std::string zaznam = "{1@>Y}&{S@>Y}" + nalada(100);
        auto r = std::make_unique<Radek>();
        Nezapsatelny chyba;
        ASSERT_TRUE(obnov_podminku(zaznam.data(), zaznam.size(), id, r->r, chyba)) << chyba.duvod;
        // The restored condition must equal podminka_odpovedi, so that the grammar compiled below
        // has the same condition these answers were checked against.
        EXPECT_EQ(radek(r->r), podminka_odpovedi);
    }
    for (const Pripad& p : odpovedi) {
        auto r = std::make_unique<Radek>();
        Nezapsatelny chyba;
        ASSERT_TRUE(obnov_odpoved(p.zaznam.data(), p.zaznam.size(), id, r->r, chyba))
            << p.zaznam << ": " << chyba.duvod;
        EXPECT_EQ(radek(r->r), p.radek);
        const auto zaznamy = preloz(sestav_gramatiku({{podminka_odpovedi, "+0", {radek(r->r)}}}));
        // A block with one answer compiles into 8 records here, and the answer's record is the
        // second one, right after the condition.
        ASSERT_EQ(zaznamy.size(), 8u);
        EXPECT_EQ(zaznamy[1], p.zaznam);
    }
}

TEST(SourceLine, RefusesARecordThatNoLineCompilesInto)
{
    struct Pripad {
        bool podminka;
        std::string zaznam;
        std::string duvod;
        size_t pozice;
    };
    // 5002 '&' would restore to more than 10001 characters; the fault is placed at 5003, the ')'
    // after them. Moods 110 and 90 fall just outside 91..109, that is, beyond +9 and -9.
    const std::string dlouhy(5002, '&');
    const Pripad pripady[] = {
        {true, "", "podminka nekonci znakem ')' a naladou", 1},
        {true, "S\"pes\"" + nalada(100).substr(1), "podminka nekonci znakem ')' a naladou", 6},
        {true, nalada(110), "nalada 110 neni mezi 91 a 109", 2},
        {true, nalada(90), "nalada 90 neni mezi 91 a 109", 2},
        {true, "a" + nalada(100), "znak 97 nemuze byt v podmince", 1},
        {true, "1 " + nalada(100), "znak 32 nemuze byt v podmince", 2},
        {true, "}" + nalada(100), "znak 125 nemuze byt v podmince", 1},
        {true, "c)" + nalada(100), "')' nezavira zadnou '('", 2},
        {true, "((c)" + nalada(100), "'(' zustava neuzavrena", 5},
        {true, "S" + nalada(100), "za 'S' chybi slovo v uvozovkach", 1},
        {true, "Spes" + nalada(100), "slovo v uvozovkach nekonci uvozovkou", 2},
        {true, "S*ata\"V" + nalada(100), "za 'V' chybi slovo v uvozovkach", 7},
        {true, "Schata\"" + nalada(100), "slovo v uvozovkach neni v normalnim tvaru", 2},
        {true, "Sdi\"" + nalada(100), "slovo v uvozovkach neni v normalnim tvaru", 2},
        {true, "S" + std::string(60, 'a') + "\"" + nalada(100),
         "slovo v uvozovkach ma 60 znaku, nejvic muze mit 59", 2},
        {true, "Sa\rb\"" + nalada(100), "slovo v uvozovkach obsahuje znak CR", 2},
        {true, "{1@>}" + nalada(100), "odkaz na slovo v podmince nema zadny atribut", 1},
        {true, "{1@>K}" + nalada(100), "znak 75 neni kod zadneho atributu", 5},
        {true, "{1@>Y" + nalada(100), "odkaz na slovo nekonci znakem '}'", 1},
        {true, "{X@>Y}" + nalada(100), "za '{' neni ID slova", 2},
        {true, "{{{1@>Y}" + nalada(100), "za '{' neni ID slova", 3},
        {true, "{1>Y}" + nalada(100), "za ID slova chybi '@'", 3},
        {true, "{1pc@>Y}" + nalada(100), "za ID slova chybi '@'", 4},
        {true, "{1@A>Y}" + nalada(100), "znak 65 nemuze byt ve vnoreni", 4},
        {true, "{1@?1>Y}" + nalada(100), "znak 63 nemuze byt ve vnoreni", 4},
        {true, "{1@\"ch\">Y}" + nalada(100), "slovo v uvozovkach neni v normalnim tvaru", 5},
        {true, "{1@\"pes>Y}" + nalada(100), "slovo ve vnoreni nekonci uvozovkou", 4},
        {true, "{1@" + std::string(21, '1') + ">Y}" + nalada(100), "vnoreni je delsi nez 20 znaku",
         24},
        {true, "{1@" + std::string(16, '1') + "\"abc\">Y}" + nalada(100),
         "vnoreni je delsi nez 20 znaku", 20},
        {true, "{1@1" + nalada(100), "odkaz na slovo nema '>' za vnorenim", 5},
        {true, dlouhy + nalada(100), "radek zdroje by byl delsi nez 10001 znaku", 5003},
        {false, "~ahoj", "odpoved zacina znakem '~', ktery by ukoncil zdroj", 1},
        {false, "a\rb", "odpoved obsahuje znak CR", 2},
        {false, "{2@>Y}", "ID slova '2' v odpovedi neni pouzito v podmince", 2},
        {false, "{{1@>Y}}", "za '{' neni ID slova", 2},
        {false, "{1@>Y}}", "odpoved nemuze mit '}}'", 7},
        {false, "{1@1?>Y}", "znak 63 nemuze byt ve vnoreni", 5},
        {false, "ahoj {1@>", "odkaz na slovo nekonci znakem '}'", 6},
        {false, std::string(10002, 'y'), "radek zdroje by byl delsi nez 10001 znaku", 10003},
    };
    // Bit n stands for ID n, so this mask names ID 1 only; that is why the answer "{2@>Y}" is
    // refused while references to ID 1 pass.
    const PouzitaId pouzita = 1u << 1;  // the ID 1
    for (const Pripad& p : pripady) {
        // Reset for each case, because obnov_podminku sets id and its value would otherwise carry
        // into the answer cases that follow.
        PouzitaId id = pouzita;
        auto r = std::make_unique<Radek>();
        Nezapsatelny chyba;
        const bool obnoveno =
            p.podminka ? obnov_podminku(p.zaznam.data(), p.zaznam.size(), id, r->r, chyba)
                       : obnov_odpoved(p.zaznam.data(), p.zaznam.size(), id, r->r, chyba);
        // Both the reason and the 1-based position of the faulty byte must match; a position of 0
        // would mean that no single byte is at fault.
        EXPECT_FALSE(obnoveno) << p.zaznam;
        EXPECT_EQ(chyba.duvod, p.duvod) << p.zaznam;
        EXPECT_EQ(chyba.pozice, p.pozice) << p.zaznam;
    }
}

}  // namespace
