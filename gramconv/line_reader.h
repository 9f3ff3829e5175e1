#pragma once
// Reads the grammar source line by line. A line ends at CR or at the end
// of the file, and the one byte after it is dropped (the LF of CR LF); an
// LF alone is an ordinary character.

#include "compile_state.h"

#include <array>
#include <cstddef>
#include <cstdio>

inline constexpr size_t velikost_bloku_cteni = 1 << 16;

// The grammar source and the block of it read ahead. Lines are cut out of
// the block, which is refilled by one read each time it runs out, so the
// source is read in a few large reads however long it is.
struct Zdroj {
    std::FILE* vstup = nullptr;
    std::array<char, velikost_bloku_cteni> blok = {};
    size_t pozice = 0;  // the next byte to take
    size_t konec = 0;   // the bytes in the block
    bool konec_souboru = false;
};

enum class VysledekCteni { radek, konec };

// Reads the next line into `radek`, NUL-terminated. The result is `konec`
// when the line is empty and the file ended, or when the line begins with
// "~"; `radek` holds the line either way. Throws "Prilis dlouhy radek,
// zvetsi buffer." for a line of more than max_delka_radku characters, and
// "\rNemuzu cist soubor \"gramatik.dgz\"!" when reading fails.
VysledekCteni nacti_radek(Zdroj& zdroj, Radek& radek);
