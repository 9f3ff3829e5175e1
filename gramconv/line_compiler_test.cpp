#include "line_compiler.h"

#include "compile_error.h"
#include "refused_lines.h"
#include "repeat_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr DruhRadku P = DruhRadku::podminka;
constexpr DruhRadku O = DruhRadku::odpoved;
constexpr uint32_t cislo_radku = 17;

// The kind of a refused line's error and the column it stands at.
struct Odmitnuti {
    DruhChyby druh = DruhChyby::interni_chyba;
    uint64_t sloupec = 0;
};

// The record of `radek`, or "!" followed by the error message, whose kind
// and column go to `odmitnuti`. An answer is compiled after `podminka`, the
// block's condition.
std::string preloz(DruhRadku druh, const std::string& radek,
                   const std::string& podminka = "{1@>mc}", Odmitnuti* odmitnuti = nullptr)
{
    auto stav = std::make_unique<StavPrekladu>();
    // Each line in storage of its exact size, so that a read past its NUL
    // is caught under AddressSanitizer.
    std::vector<char> pamet_podminky, pamet_radku;
    auto nastav_radek = [&](std::vector<char>& pamet, const std::string& text) {
        pamet.assign(text.c_str(), text.c_str() + text.size() + 1);
        stav->radek = pamet.data();
        vyprazdni_zaznam(*stav);
    };
    stav->cislo_radku = cislo_radku;
    try {
        if (druh == O) {
            nastav_radek(pamet_podminky, podminka);
            preved_radek(*stav, P);
        }
        nastav_radek(pamet_radku, radek);
        preved_radek(*stav, druh);
    } catch (const ChybaPrekladu& chyba) {
        EXPECT_EQ(chyba.status, 0);
        if (odmitnuti != nullptr)
            *odmitnuti = {chyba.druh, stav->pozice_chyby + 1};
        return "!"s + chyba.zprava;
    }
    EXPECT_EQ(stav->zaznam.data(), std::string(stav->zaznam.data(), stav->delka_zaznamu));
    return std::string(stav->zaznam.data(), stav->delka_zaznamu);
}

struct Pripad {
    DruhRadku druh;
    std::string radek;
    std::string vysledek;  // the record, or "!" and the message
};

void over(const Pripad* pripady, size_t pocet)
{
    for (size_t i = 0; i < pocet; ++i) {
        const Pripad& p = pripady[i];
        EXPECT_EQ(preloz(p.druh, p.radek), p.vysledek)
            << (p.druh == P ? "condition " : "answer ") << p.radek;
    }
}

TEST(LineCompiler, CompilesConditions)
{
    const Pripad pripady[] = {
        {P, "S\"chata\" && (V\"pes\" || {1@>mc})", "S*ata\"&(Vpes\"|{1@>Y}))"},
        {P, "", ")"},
        {P, "# jen komentar", ")"},
        {P, "   ", ")"},
        {P, "cehopuvxyjn0123456789=!><", "cehopuvxyjn0123456789=!><)"},
        {P, "&&&", "&&)"},
        {P, "&&&&", "&&)"},
        {P, "|||", "||)"},
        {P, "& | &|", "&|&|)"},
        {P, "((x)) # (", "((x)))"},
        {P, "{{1@>mc}}", "{{1@>Y}})"},
        {P, "{{1@>mc}", "{{1@>Y})"},
        {P, "{1@>mc}}", "{1@>Y}})"},
        {P, "{1p@>1p-mc}", "{1p@>1Y})"},
        {P, "{Sc@C?>T0-P9-nN}", "{Sc@C?>AVw})"},
        {P, "{R@12?>jC}", "{R@12?>x})"},
        {P, "{0@>zA}", "{0@>Z})"},
        {P, "{1@\"pes\">mc}", "{1@\"pes\">Y})"},
        {P, "{1@\"\">mc}", "{1@\"\">Y})"},
        {P, "{1@9\"d\xECti\"E>mc}", "{1@9\"\xEF\x65\x9Di\"E>Y})"},
        {P, "S\"\"x\"", "S\"x\")"},
        {P, "Z\"m\xEC\"V\"#\"", "ZMe\"V#\")"},
        {P, "S\" a b \"", "S a b \")"},
    };
    over(pripady, std::size(pripady));
}

TEST(LineCompiler, CompilesAnswers)
{
    const Pripad pripady[] = {
        {O, "Ahoj {1@>mc}!", "Ahoj {1@>Y}!"},
        {O, "{1@>}", "{1@>}"},
        {O, "{1@>}}", "{1@>}}"},
        {O, "{0@>mc}", "{0@>Y}"},
        {O, "{1@?>mc}", "{1@?>Y}"},
        {O, "", ""},
        {O, "  S\"ch\" # (}) ~ \t\xEC", "  S\"ch\" # (}) ~ \t\xEC"},
        {O, "{1c@\"chleba\">1p}", "{1c@\"*leba\">1}"},
        {O, "&& ||", "&& ||"},
    };
    over(pripady, std::size(pripady));
}

TEST(LineCompiler, RefusesMalformedLinesWithKindMessageAndPosition)
{
    for (const OdmitnutyRadek& r : odmitnute_radky()) {
        Odmitnuti odmitnuti;
        EXPECT_EQ(preloz(r.podminka ? P : O, r.radek, r.podminka_bloku, &odmitnuti),
                  "!" + zprava_na_radku(r, cislo_radku))
            << r.radek;
        EXPECT_EQ(odmitnuti.druh, r.druh) << r.radek;
        EXPECT_EQ(odmitnuti.sloupec, r.sloupec) << r.radek;
    }
}

TEST(LineCompiler, KeepsQuotedWordsWithinTheirLimits)
{
    // The refused ones are in the table of refused lines.
    const std::string p59(59, 'a');
    const Pripad pripady[] = {
        {P, "S\""s + p59 + "\"", "S"s + p59 + "\")"},
        // 59 bytes that normalise to 30 are still 59 when collected.
        {P, "S\""s + opakuj("ch", 29) + "a\"", "S"s + opakuj("*", 29) + "a\")"},
        // Nesting texts: 20 characters, both quotes counted, words as normalised.
        {P, "{1@"s + opakuj("1", 20) + ">mc}", "{1@"s + opakuj("1", 20) + ">Y})"},
        {P, "{1@\""s + opakuj("a", 18) + "\">mc}", "{1@\""s + opakuj("a", 18) + "\">Y})"},
        {P, "{1@\""s + opakuj("ch", 18) + "\">mc}", "{1@\""s + opakuj("*", 18) + "\">Y})"},
    };
    over(pripady, std::size(pripady));
}

TEST(LineCompiler, AnswersMayUseOnlyTheWordIdsOfTheirCondition)
{
    // The refused ones are in the table of refused lines.
    struct PripadId {
        std::string podminka, odpoved, vysledek;
    };
    const PripadId pripady[] = {
        {"{1@>mc}{P@>mc}{{R@>mc}}{S@>mc}", "{P@>}{R@>}{S@>}{1@>}", "{P@>}{R@>}{S@>}{1@>}"},
        {"{9@>mc}", "{9@>mc}", "{9@>Y}"},
        {"{0@>mc}", "{0@>}", "{0@>}"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(preloz(O, p.odpoved, p.podminka), p.vysledek) << p.podminka << " / " << p.odpoved;
}

}  // namespace
