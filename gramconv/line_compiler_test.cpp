#include "line_compiler.h"

#include "fatal_error.h"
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

// The record of `radek`, or "!" followed by the error message. An answer
// is compiled after `podminka`, the block's condition.
std::string preloz(DruhRadku druh, const std::string& radek,
                   const std::string& podminka = "{1@>mc}")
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
    } catch (const Chyba& chyba) {
        EXPECT_EQ(chyba.status, 0);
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

TEST(LineCompiler, RefusesMalformedLinesWithLineAndPosition)
{
    const Pripad pripady[] = {
        {P, "  a", "!Neznamy znak 'a' na radku 17, pozice 3!"},
        {P, "{1@>}", "!Neznamy znak '}' na radku 17, pozice 5!"},
        {P, "x\ty", "!Neznamy znak '\t' na radku 17, pozice 2!"},
        {P, "\xEC", "!Neznamy znak '\xEC' na radku 17, pozice 1!"},
        {P, "\"", "!Neznamy znak '\"' na radku 17, pozice 1!"},
        {P, "S\"x\"\n", "!Neznamy znak '\n' na radku 17, pozice 5!"},
        {P, "(x))", "!Prilis pravych zavorek ')' na radku 17, pozice 4!"},
        {P, ")", "!Prilis pravych zavorek ')' na radku 17, pozice 1!"},
        {P, "((x)", "!Neuzavrene zavorky '()' na radku 17!"},
        {P, "(x # )", "!Neuzavrene zavorky '()' na radku 17!"},
        {P, "x S'pes'", "!Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek 17, pozice 4!"},
        {P, "V", "!Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek 17, pozice 2!"},
        {P, "Z \"x\"", "!Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek 17, pozice 2!"},
        {O, "{{1@>mc}}", "!100% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek 17)!"},
        {O, "{1@>mc}}", "!100% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek 17)!"},
        {P, "{", "!Za '{' musi byt cislo (ID) slova 0-9,P,S,T, napr. \"{1@1p-mc}\" (radek 17)!"},
        {P, "{T@>mc}",
         "!Za '{' musi byt cislo (ID) slova 0-9,P,S,T, napr. \"{1@1p-mc}\" (radek 17)!"},
        {O, "{{", "!100% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek 17)!"},
        {O, "Ahoj {2@>mc}", "!ID slova v odpovedi neni pouzito v podmince! Radek: 17"},
        {O, "{S@>mc}", "!ID slova v odpovedi neni pouzito v podmince! Radek: 17"},
        {P, "{1", "!Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek 17!"},
        {P, "{1x@>mc}", "!Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek 17!"},
        {P, "{1pc@>mc}", "!Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek 17!"},
        {P, "{1@", "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 4"},
        {P, "{1@0>mc}", "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 4"},
        {P, "{1@1?2>mc}", "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 5"},
        {O, "{1@1?>mc}", "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 5"},
        {P, "{1@c>mc}", "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 4"},
        {P, "{1@>", "!Neplatne ukonceni '{' na radku 17!"},
        {P, "{1@>mc-", "!Neplatne ukonceni '{' na radku 17!"},
        {P, "{1@>mc", "!Neplatne ukonceni '{' na radku 17!"},
        {P, "{1@>-mc}", "!Neplatny atribut \"\" na radku 17!"},
        {P, "{1@>mc-}", "!Neplatny atribut \"\" na radku 17!"},
        {P, "{1@>1P}", "!Neplatny atribut \"1P\" na radku 17!"},
        {O, "{1@>mc-8p}", "!Neplatny atribut \"8p\" na radku 17!"},
        {P, "{1@>abcdefghij}", "!Neplatny atribut \"abcdefghij\" na radku 17!"},
        {P, "{1@>abcdefghijk}", "!Neplatne slovo v '{}' na radku 17!"},
    };
    over(pripady, std::size(pripady));
}

TEST(LineCompiler, KeepsQuotedWordsWithinTheirLimits)
{
    const std::string p59(59, 'a'), p60(60, 'a'), p61(61, 'a');
    const std::string dlouhe = "!Prilis dlouhe slovo v uvozovkach! Radek: 17";
    const std::string neuzavrene = "!Neuzavrene uvozovky '\"' na radku 17!";
    const std::string vnoreni = "!Prilis dlouhe vnoreni! Radek: 17";
    const Pripad pripady[] = {
        {P, "S\""s + p59 + "\"", "S"s + p59 + "\")"},
        {P, "S\""s + p60 + "\"", "!Interni chyba!"},
        {P, "S\""s + p61 + "\"", dlouhe},
        // 59 bytes that normalise to 30 are still 59 when collected.
        {P, "S\""s + opakuj("ch", 29) + "a\"", "S"s + opakuj("*", 29) + "a\")"},
        // A missing closing quote: the line's end stops the word.
        {P, "S\"pes", neuzavrene},
        {P, "S\"", neuzavrene},
        {P, "S\"\"", neuzavrene},
        {P, "S\""s + p60, neuzavrene},
        {P, "S\""s + p61, dlouhe},
        {P, "{1@\"pes>mc}", neuzavrene},
        {P, "{1@\"", neuzavrene},
        // Nesting texts: 20 characters, both quotes counted, words as normalised.
        {P, "{1@"s + opakuj("1", 20) + ">mc}", "{1@"s + opakuj("1", 20) + ">Y})"},
        {P, "{1@"s + opakuj("1", 21) + ">mc}", vnoreni},
        {P, "{1@"s + opakuj("1", 20) + "0>mc}",
         "!Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: 17, pozice 24"},
        {P, "{1@\""s + opakuj("a", 18) + "\">mc}", "{1@\""s + opakuj("a", 18) + "\">Y})"},
        {P, "{1@\""s + opakuj("a", 19) + "\">mc}", vnoreni},
        {P, "{1@\""s + opakuj("ch", 18) + "\">mc}", "{1@\""s + opakuj("*", 18) + "\">Y})"},
        {P, "{1@"s + opakuj("1", 20) + "\"\">mc}", vnoreni},
        {P, "{1@1\""s + opakuj("a", 58) + "\">mc}", vnoreni},
        {P, "{1@1\""s + opakuj("ch", 29) + "\">mc}", vnoreni},
        {P, "{1@1\""s + opakuj("ch", 30) + "\">mc}", dlouhe},
        {P, "{1@1\""s + opakuj("a", 59), dlouhe},
        {P, "{1@"s + opakuj("1", 19) + "\""s + opakuj("a", 40), neuzavrene},
        {P, "{1@"s + opakuj("1", 19) + "\""s + opakuj("a", 41), dlouhe},
        {P, "{1@"s + opakuj("1", 19) + "\""s + opakuj("a", 40) + "\">mc}", vnoreni},
    };
    over(pripady, std::size(pripady));
}

TEST(LineCompiler, AnswersMayUseOnlyTheWordIdsOfTheirCondition)
{
    const std::string chyba = "!ID slova v odpovedi neni pouzito v podmince! Radek: 17";
    struct PripadId {
        std::string podminka, odpoved, vysledek;
    };
    const PripadId pripady[] = {
        {"{1@>mc}{P@>mc}{{R@>mc}}{S@>mc}", "{P@>}{R@>}{S@>}{1@>}", "{P@>}{R@>}{S@>}{1@>}"},
        {"{9@>mc}", "{9@>mc}", "{9@>Y}"},
        {"{9@>mc}", "{1@>mc}", chyba},
        {"{0@>mc}", "{0@>}", "{0@>}"},
        {"S\"x\"", "{P@>}", chyba},
        {"{P@>mc}", "{R@>}", chyba},
        // An ID named only after a comment mark does not count.
        {"x # {1@>mc}", "{1@>}", chyba},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(preloz(O, p.odpoved, p.podminka), p.vysledek) << p.podminka << " / " << p.odpoved;
}

}  // namespace
