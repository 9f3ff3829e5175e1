#pragma once
// Writes the binary grammar file: the header with four placeholder bytes,
// then each record scrambled as it comes, then the trailer and the patched
// header. Every failed write ends the run with zprava_nelze_zapsat.

#include "checksum.h"
#include "grammar_file_format.h"
#include "random_values.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct StavZapisu {
    KontrolniSoucet soucty;  // the records' pair
    uint8_t klic = 0;
    size_t delka_hlavicky = 0;  // H
    uint8_t hlavicka[max_delka_cele_hlavicky] = {};
};

// Writes the first H + 4 bytes of the file, the last four zero.
void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty);

// Scrambles the `delka` bytes of `zaznam` and its NUL at zaznam[delka] in
// place and appends them.
void zapis_zaznam(StavZapisu& stav, std::FILE* vystup, char* zaznam, size_t delka);

// Appends the records' checksum pair and stores the block count and the
// header's checksum pair in the placeholders. With `jmeno` the file is
// closed, opened again by that name with "rb+" and closed at the end
// (`vystup` is then nullptr); without it the same stream is patched and
// flushed.
void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku,
                    const char* jmeno);
