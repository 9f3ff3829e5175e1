#pragma once
// Checks of the grammar source as a whole, before its lines: how its lines
// end (CR LF, as the compiler needs, or LF alone as Linux editors save
// them) and whether it is UTF-8 rather than code page 1250. One pass over
// the file in fixed blocks; nothing grows with the file.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

struct VlastnostiSouboru {
    bool ma_cr_lf = false;            // some LF follows a CR
    std::optional<uint64_t> holy_lf;  // the offset of the first LF that follows no CR
    bool bom = false;                 // the file begins with a UTF-8 byte order mark
    // The offset of the first byte of 128 or more, when every such byte is
    // part of a valid multi-byte UTF-8 sequence; otherwise nothing.
    std::optional<uint64_t> prvni_utf8;

    // LFs and not one CR LF pair: the compiler reads the file as one line.
    bool jen_lf() const { return holy_lf && !ma_cr_lf; }
    // Some lines end in CR LF, others hold an LF alone.
    bool smisene_konce() const { return holy_lf && ma_cr_lf; }
    bool je_utf8() const { return bom || prvni_utf8; }
};

// Reads `vstup` from its current position to its end; nothing when
// reading fails.
std::optional<VlastnostiSouboru> prozkoumej_soubor(std::FILE* vstup);
// The same for a file held in memory.
VlastnostiSouboru prozkoumej_text(std::string_view text);

// The number of the line that holds the byte at `pozice`, counted from the
// start of `vstup` (which is rewound). With `podle_lf` every LF ends a
// line; otherwise lines are counted as the compiler reads them: a CR ends
// a line and the byte after it is dropped. Nothing when reading fails.
std::optional<uint64_t> cislo_radku_na_pozici(std::FILE* vstup, uint64_t pozice, bool podle_lf);
// The same for a file held in memory.
uint64_t cislo_radku_v_textu(std::string_view text, uint64_t pozice, bool podle_lf);
