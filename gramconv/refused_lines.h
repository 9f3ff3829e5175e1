/*
 * Each entry pairs a line with the error kind it must raise, a message template and the one-based
 * column expected; odmitnute_radky builds a fresh vector per call, and zprava_na_radku turns an
 * entry's template into the exact text expected for a given line number.
 */
#pragma once
// Test data: lines that the line compiler refuses, each with the kind of
// its error, the message (a printf format, %lu standing for the line's
// number) and the column where a checker reports it. The line compiler's
// tests and gramlint's run the same table.

#include "repeat_text.h"
#include "source_check.h"

#include <cstdio>
#include <string>
#include <vector>

// Entries below are written as positional brace lists, so the member order here must match them;
// only entries whose answer needs a condition other than the default give the sixth value.
struct OdmitnutyRadek {
    bool podminka;  // a condition; otherwise an answer after `podminka_bloku`
    std::string radek;
    DruhChyby druh;
    // Passed unchanged to snprintf as its format, so it must hold exactly one %lu and write any
    // literal percent sign as %%.
    const char* zprava;
    // One-based; for example "  a" is reported at 3, the letter after two spaces.
    uint64_t sloupec;
    // Names word ID 1, so an answer using only that ID passes the unused-ID check; entries at the
    // table's end replace it to test that check further.
    std::string podminka_bloku = "{1@>mc}";
};

// The message of `radek` when it stands on line `cislo_radku`.
inline std::string zprava_na_radku(const OdmitnutyRadek& radek, unsigned long cislo_radku)
{
    // Room for every message in the table; snprintf would cut a longer text short rather than
    // write past the array.
    char text[256];
    // The line number goes in as unsigned long to match the %lu each template holds.
    std::snprintf(text, sizeof text, radek.zprava, cislo_radku);
    return text;
}

// Rebuilt on each call and returned by value, so each test owns its copy.
inline std::vector<OdmitnutyRadek> odmitnute_radky()
{
    using enum DruhChyby;
    // P marks entries whose line is tested as a condition and O those tested as an answer; the
    // one-letter names keep each entry's first field short.
    constexpr bool P = true;
    constexpr bool O = false;
    // Templates shared by several entries are named once; the rest are written inline in their
    // entry.
    const char* zavorky = "Neuzavrene zavorky '()' na radku %lu!";
    // The doubled percent sign prints as one, leaving %lu as the only conversion.
    const char* plny = "100%% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek %lu)!";
    const char* id = "Za '{' musi byt cislo (ID) slova 0-9,P,S,T, napr. \"{1@1p-mc}\" (radek %lu)!";
    const char* nepouzite = "ID slova v odpovedi neni pouzito v podmince! Radek: %lu";
    const char* zavinac = "Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek %lu!";
    const char* ukonceni = "Neplatne ukonceni '{' na radku %lu!";
    const char* dlouhe = "Prilis dlouhe slovo v uvozovkach! Radek: %lu";
    const char* neuzavrene = "Neuzavrene uvozovky '\"' na radku %lu!";
    const char* vnoreni = "Prilis dlouhe vnoreni! Radek: %lu";
    // The three lengths straddle the 60-character limit of quoted words: in "S\"" + a60 + "\"" the
    // two leading characters and 60 letters fill columns 1 to 62, so column 63 is the closing
    // quote.
    const std::string a59(59, 'a'), a60(60, 'a'), a61(61, 'a');
    // An error found at the line's end is reported one past its last character: "{1@\"pes>mc}" has
    // 11 characters and expects column 12, and "{1@>mc" has 6 and expects 7. In the nesting
    // entries the prefix "{1@" takes columns 1 to 3, so 21 digits end at column 24, one past the
    // 20-character limit.
    return {
        {P, "  a", neznamy_znak, "Neznamy znak 'a' na radku %lu, pozice 3!", 3},
        {P, "{1@>}", neznamy_znak, "Neznamy znak '}' na radku %lu, pozice 5!", 5},
        {P, "x\ty", neznamy_znak, "Neznamy znak '\t' na radku %lu, pozice 2!", 2},
        {P, "\xEC", neznamy_znak, "Neznamy znak '\xEC' na radku %lu, pozice 1!", 1},
        {P, "\"", neznamy_znak, "Neznamy znak '\"' na radku %lu, pozice 1!", 1},
        {P, "S\"x\"\n", neznamy_znak, "Neznamy znak '\n' na radku %lu, pozice 5!", 5},
        {P, "(x))", prave_zavorky, "Prilis pravych zavorek ')' na radku %lu, pozice 4!", 4},
        {P, ")", prave_zavorky, "Prilis pravych zavorek ')' na radku %lu, pozice 1!", 1},
        // A "(" left open is reported at the outermost one.
        {P, "((x)", neuzavrene_zavorky, zavorky, 1},
        {P, "(x # )", neuzavrene_zavorky, zavorky, 1},
        {P, "(x)((y)", neuzavrene_zavorky, zavorky, 4},
        {P, "x & (y | (x)", neuzavrene_zavorky, zavorky, 5},
        {P, "x S'pes'", chybi_uvozovka,
         "Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek %lu, pozice 4!", 4},
        {P, "V", chybi_uvozovka, "Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek %lu, pozice 2!",
         2},
        {P, "Z \"x\"", chybi_uvozovka,
         "Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek %lu, pozice 2!", 2},
        {O, "{{1@>mc}}", plny_vyznam, plny, 2},
        {O, "{1@>mc}}", plny_vyznam, plny, 8},
        {P, "{", chybi_id, id, 2},
        {P, "{T@>mc}", chybi_id, id, 2},
        {O, "{{", plny_vyznam, plny, 2},
        {O, "Ahoj {2@>mc}", nepouzite_id, nepouzite, 7},
        {O, "{S@>mc}", nepouzite_id, nepouzite, 2},
        {P, "{1", chybi_zavinac, zavinac, 3},
        {P, "{1x@>mc}", chybi_zavinac, zavinac, 3},
        {P, "{1pc@>mc}", chybi_zavinac, zavinac, 4},
        {P, "{1@", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 4", 4},
        {P, "{1@0>mc}", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 4", 4},
        {P, "{1@1?2>mc}", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 5", 5},
        {O, "{1@1?>mc}", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 5", 5},
        {P, "{1@c>mc}", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 4", 4},
        {P, "{1@>", neplatne_ukonceni, ukonceni, 5},
        {P, "{1@>mc-", neplatne_ukonceni, ukonceni, 8},
        {P, "{1@>mc", neplatne_ukonceni, ukonceni, 7},
        {P, "{1@>-mc}", neplatny_atribut, "Neplatny atribut \"\" na radku %lu!", 5},
        {P, "{1@>mc-}", neplatny_atribut, "Neplatny atribut \"\" na radku %lu!", 8},
        {P, "{1@>1P}", neplatny_atribut, "Neplatny atribut \"1P\" na radku %lu!", 7},
        {O, "{1@>mc-8p}", neplatny_atribut, "Neplatny atribut \"8p\" na radku %lu!", 10},
        {P, "{1@>abcdefghij}", neplatny_atribut, "Neplatny atribut \"abcdefghij\" na radku %lu!",
         15},
        {P, "{1@>abcdefghijk}", dlouhy_atribut, "Neplatne slovo v '{}' na radku %lu!", 15},

        // Quoted words: 60 characters at most, the 60th one beyond what
        // the normaliser takes.
        {P, "S\"" + a60 + "\"", interni_chyba, "Interni chyba!", 63},
        {P, "S\"" + a61 + "\"", dlouhe_slovo, dlouhe, 63},
        // A missing closing quote: the line's end stops the word.
        {P, "S\"pes", neuzavrene_uvozovky, neuzavrene, 6},
        {P, "S\"", neuzavrene_uvozovky, neuzavrene, 3},
        {P, "S\"\"", neuzavrene_uvozovky, neuzavrene, 4},
        {P, "S\"" + a60, neuzavrene_uvozovky, neuzavrene, 63},
        {P, "S\"" + a61, dlouhe_slovo, dlouhe, 63},
        {P, "{1@\"pes>mc}", neuzavrene_uvozovky, neuzavrene, 12},
        {P, "{1@\"", neuzavrene_uvozovky, neuzavrene, 5},
        // Nesting texts: 20 characters, both quotes counted, words as
        // normalised.
        {P, "{1@" + opakuj("1", 21) + ">mc}", dlouhe_vnoreni, vnoreni, 24},
        {P, "{1@" + opakuj("1", 20) + "0>mc}", neplatne_vnoreni,
         "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice 24", 24},
        {P, "{1@\"" + opakuj("a", 19) + "\">mc}", dlouhe_vnoreni, vnoreni, 24},
        {P, "{1@" + opakuj("1", 20) + "\"\">mc}", dlouhe_vnoreni, vnoreni, 25},
        {P, "{1@1\"" + opakuj("a", 58) + "\">mc}", dlouhe_vnoreni, vnoreni, 64},
        {P, "{1@1\"" + opakuj("ch", 29) + "\">mc}", dlouhe_vnoreni, vnoreni, 64},
        {P, "{1@1\"" + opakuj("ch", 30) + "\">mc}", dlouhe_slovo, dlouhe, 64},
        {P, "{1@1\"" + a59, dlouhe_slovo, dlouhe, 64},
        {P, "{1@" + opakuj("1", 19) + "\"" + opakuj("a", 40), neuzavrene_uvozovky, neuzavrene, 64},
        {P, "{1@" + opakuj("1", 19) + "\"" + opakuj("a", 41), dlouhe_slovo, dlouhe, 64},
        {P, "{1@" + opakuj("1", 19) + "\"" + opakuj("a", 40) + "\">mc}", dlouhe_vnoreni, vnoreni,
         64},

        // An answer may name only the word IDs of its condition.
        {O, "{1@>mc}", nepouzite_id, nepouzite, 2, "{9@>mc}"},
        {O, "{P@>}", nepouzite_id, nepouzite, 2, "S\"x\""},
        {O, "{R@>}", nepouzite_id, nepouzite, 2, "{P@>mc}"},
        // An ID named only after a comment mark does not count.
        {O, "{1@>}", nepouzite_id, nepouzite, 2, "x # {1@>mc}"},
    };
}
