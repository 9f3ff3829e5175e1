#pragma once
// Reads the grammar source line by line. A line ends at CR or at the end
// of the file, and the one byte after it is dropped (the LF of CR LF); an
// LF alone is an ordinary character.

#include "compile_state.h"

#include <cstdio>

enum class VysledekCteni { radek, konec };

// Reads the next line into `radek`, NUL-terminated. The result is `konec`
// when the line is empty and the file ended, or when the line begins with
// "~"; `radek` holds the line either way. Throws "Prilis dlouhy radek,
// zvetsi buffer." for a line of more than max_delka_radku characters, and
// "\rNemuzu cist soubor \"gramatik.dgz\"!" when reading fails.
VysledekCteni nacti_radek(std::FILE* vstup, Radek& radek);
