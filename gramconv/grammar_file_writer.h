#pragma once
// Writes the binary grammar file: the header with four placeholder bytes,
// then the records, each scrambled as it is appended to a fixed output
// buffer, then the trailer and the patched header. The records' checksum
// pair runs once over each full buffer's intermediate values, 64 bytes at a
// time. Every failed write ends the run with zprava_nelze_zapsat.

#include "checksum.h"
#include "grammar_file_format.h"
#include "random_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr size_t velikost_bufferu_zapisu = 1 << 16;
// Record bytes are scrambled in runs of this many at once, which the
// compiler turns into vector operations. The last run of a record may go
// past its NUL: a record's buffer keeps this many bytes more to be read,
// and the output buffer and its intermediate values this many more to be
// written (the bytes written there are overwritten by the next record).
inline constexpr size_t delka_behu_michani = 16;

struct StavZapisu {
    std::FILE* vystup = nullptr;
    uint8_t klic = 0;
    size_t delka_hlavicky = 0;  // H
    uint8_t hlavicka[max_delka_cele_hlavicky] = {};
    KontrolniSoucet soucty;  // the records' pair, up to the buffer
    size_t obsazeno = 0;     // bytes waiting in the buffer
    std::array<uint8_t, velikost_bufferu_zapisu + delka_behu_michani> buffer = {};
    // The intermediate values of the bytes waiting, for the checksum pair.
    std::array<uint8_t, velikost_bufferu_zapisu + delka_behu_michani> mezihodnoty = {};
};

// Writes the first H + 4 bytes of the file to `vystup`, the last four
// zero, and keeps `vystup` for the records.
void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty);

// Appends the `delka` bytes of `zaznam` and its NUL, scrambled. Reads up
// to delka_behu_michani - 1 bytes after the NUL (their values do not
// matter), so the caller's buffer must hold them.
void zapis_zaznam(StavZapisu& stav, const char* zaznam, size_t delka);

// After an error: writes the records still waiting in the buffer, so that
// the file is left as far as the run got. The error that ended the run is
// the one reported, so a failure here is not.
void odesli_po_chybe(StavZapisu& stav);

// Appends the records' checksum pair and stores the block count and the
// header's checksum pair in the placeholders. With `jmeno` the file is
// flushed, opened again by that name with "rb+" and patched, then both
// streams are closed (`vystup` is then nullptr); without it the same stream
// is patched and flushed.
void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno);
