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

inline constexpr size_t velikost_bloku_zapisu = 1 << 16;

struct StavZapisu {
    KontrolniSoucet soucty;  // the records' pair
    uint8_t klic = 0;
    size_t delka_hlavicky = 0;  // H
    uint8_t hlavicka[max_delka_cele_hlavicky] = {};
    // Records wait here with the place of each byte within its record
    // (modulo 256) beside it, and are scrambled and written a block at a
    // time.
    uint8_t blok[velikost_bloku_zapisu] = {};
    uint8_t pozice[velikost_bloku_zapisu] = {};
    size_t obsazeno = 0;
};

// Writes the first H + 4 bytes of the file, the last four zero. An
// existing file is written over from its start; dokonci_soubor and
// odesli_po_chybe cut it off where the new bytes end.
void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty);

// Appends the `delka` bytes of `zaznam` and its NUL at zaznam[delka].
// They are scrambled and reach the file when the block is full, or through
// dokonci_soubor or odesli_po_chybe.
void zapis_zaznam(StavZapisu& stav, std::FILE* vystup, const char* zaznam, size_t delka);

// After an error: writes the records still waiting and ends the file
// there, so that it is left as far as the run got. A failed write is not
// reported again.
void odesli_po_chybe(StavZapisu& stav, std::FILE* vystup) noexcept;

// Appends the records' checksum pair and stores the block count and the
// header's checksum pair in the placeholders. With `jmeno` the file is
// closed, opened again by that name with "rb+" and closed at the end
// (`vystup` is then nullptr); without it the same stream is patched and
// flushed.
void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno);
