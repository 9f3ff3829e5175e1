#pragma once
// Reads the grammar source line by line. A line ends at CR or at the end
// of the file, and the one byte after it is dropped (the LF of CR LF); an
// LF alone is an ordinary character.

#include "compile_limits.h"

#include <array>
#include <cstddef>
#include <cstdio>

inline constexpr size_t velikost_bloku_cteni = 1 << 16;

// The grammar source and the block of it read ahead. The source is the
// stream `vstup`, or when there is none the `zbyva_textu` bytes at `text`. Lines are handed out
// where they stand in the block, their CR overwritten by a NUL. A line
// that runs past the block's end is moved to the front of the buffer and
// the next block read behind it, so the buffer holds a whole line with its
// NUL, a whole block and the NUL after them.
struct Zdroj {
    std::FILE* vstup = nullptr;
    const char* text = nullptr;
    size_t zbyva_textu = 0;
    std::array<char, max_delka_radku + 1 + velikost_bloku_cteni + 1> pamet = {};
    size_t pozice = 0;  // the first byte not yet handed out
    size_t konec = 0;   // the end of the bytes read
    bool konec_souboru = false;
};

enum class VysledekCteni {
    radek,   // a line, in `radek`
    konec,   // the end of the grammar
    dlouhy,  // a line of more than max_delka_radku characters, not read
};

// Reads the next line and points `radek` at it, NUL-terminated; it stays
// valid until the next call. The result is `konec` when the line is empty
// and the file ended, or when the line begins with "~", and `dlouhy` for a
// line too long ("Prilis dlouhy radek, zvetsi buffer."), which leaves
// `radek` as it was. Throws "\rNemuzu cist soubor \"gramatik.dgz\"!" when
// reading fails.
VysledekCteni nacti_radek(Zdroj& zdroj, const char*& radek);

// After nacti_radek found a line too long: passes over the rest of that
// line, its CR and the byte after it, so that reading can go on with the
// next line.
void preskoc_radek(Zdroj& zdroj);
