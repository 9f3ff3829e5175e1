#pragma once
// The whole compilation over open streams: header, the 14-line blocks of
// the grammar source, the records, the trailer and the patched header,
// then the success message. Opening "gramatik.dgz" and "DRMOLEK.DGB" is
// left to the caller, so tests and fuzzers can run it over memory.

#include "grammar_source_format.h"
#include "random_values.h"

#include <cstdio>

inline constexpr char jmeno_gramatiky[] = "DRMOLEK.DGB";

// Prints the banner that opens every run.
void vypis_uvod(std::FILE* konzole);

// Compiles `vstup` into `vystup` and prints "Soubor uspesne preveden.".
// The finished file's header is patched through `vystup` (which must be
// seekable), and `vystup` is closed and set to nullptr. Throws Chyba on
// every error, leaving `vystup` open and as far as it was written.
void preloz_gramatiku(std::FILE* vstup, std::FILE*& vystup, std::FILE* konzole,
                      const NahodneHodnoty& hodnoty);
