#pragma once
// Checking a grammar source: the one walk over its 14-line blocks that
// gramconv compiles by, and gramlint and the language server check by.
// Each step of the walk gives the next record or the next error; gramconv
// stops at the first error, a checker reports it and takes the next step,
// which goes on with the next line. The walk reads a stream (gramconv,
// gramlint) or a text in memory (an editor's buffer), the same way.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// What went wrong, one kind for each message a compilation over open
// streams can end with.
enum class DruhChyby : uint8_t {
    nelze_zapsat,         // the grammar file cannot be written (never in a walk)
    nelze_cist,           // reading the source failed; the walk ends
    dlouhy_radek,         // a line longer than 10001 characters
    neprazdny_radek,      // line 10 or 14 of a block is not empty
    neplatna_nalada,      // line 2 of a block is no "+" or "-" and a digit
    mnoho_bloku,          // more blocks than the file can count; the walk ends
    chybi_uvozovka,       // no quote after S, Z or V
    dlouhe_slovo,         // a quoted word over 60 characters
    neuzavrene_uvozovky,  // a quoted word not closed on its line
    interni_chyba,        // a record would outgrow its buffer (no rule lets it)
    plny_vyznam,          // a 100% meaning outside a condition
    chybi_id,             // no word ID after "{"
    nepouzite_id,         // an answer's word ID not used in its condition
    chybi_zavinac,        // no "@" after a word ID
    neplatne_vnoreni,     // a character that no nesting text holds
    dlouhe_vnoreni,       // a nesting text over 20 characters
    neplatne_ukonceni,    // a reference not closed on its line
    dlouhy_atribut,       // an attribute name over 10 characters
    neplatny_atribut,     // an attribute name not in the table
    prave_zavorky,        // a ")" without its "("
    neznamy_znak,         // a character that no condition holds
    neuzavrene_zavorky,   // a "(" without its ")"
};

// One error of the source.
struct ChybaZdroje {
    DruhChyby druh = DruhChyby::interni_chyba;
    uint64_t radek = 0;    // its line, from 1
    uint64_t sloupec = 0;  // its column, from 1, in bytes
    std::string zprava;    // the message gramconv stops with
};

// What a step of the walk gives.
enum class Krok {
    zaznam,  // a line compiled into its record (a condition with its mood);
             // gramconv's walk appends it to the output and goes on
    chyba,   // an error, in posledni_chyba
    konec,   // the end of the grammar: every later step gives it too
};

// The state of one walk: about 360 KiB of fixed buffers.
struct Pruchod;
struct ZruseniPruchodu {
    void operator()(Pruchod* pruchod) const;
};
using VlastnyPruchod = std::unique_ptr<Pruchod, ZruseniPruchodu>;

// A walk over the source read from `vstup`, from its current position.
VlastnyPruchod zacni_pruchod(std::FILE* vstup);
// A walk over the source `text`, which must outlive the walk.
VlastnyPruchod zacni_pruchod_textem(std::string_view text);

// The next record or error.
//
// Where a line is at fault: the error has the column where the line
// compiler stopped reading (for an unclosed "(" the column of the
// outermost one left open), column 1 for a whole line (a separator, a
// mood, the block limit), and column 10002 for a line too long, which is
// then passed over. After an error in a condition its block's answers may
// name any word ID. The walk ends after a failed read, at the block limit,
// and when the end of the grammar stands where a mood line belongs.
Krok dalsi_krok(Pruchod& pruchod);

// The error of the last step that gave Krok::chyba.
const ChybaZdroje& posledni_chyba(const Pruchod& pruchod);

// The record of the last step that gave Krok::zaznam, valid until the next
// step, and the line it was completed at (a condition's at its mood line).
struct ZaznamZdroje {
    std::string_view bajty;
    uint64_t radek = 0;
};
ZaznamZdroje posledni_zaznam(const Pruchod& pruchod);
