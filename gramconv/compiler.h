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
// With `jmeno_vystupu` the finished file is reopened by that name to patch
// its header (and `vystup` is closed and set to nullptr); without it the
// stream itself is patched, so it must be readable and seekable. Throws
// Chyba on every error, leaving `vystup` as far as it was written.
void preloz_gramatiku(std::FILE* vstup, std::FILE*& vystup, std::FILE* konzole,
                      const NahodneHodnoty& hodnoty, const char* jmeno_vystupu);
