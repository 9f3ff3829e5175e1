#pragma once
// Writes the binary grammar file: the header with four placeholder bytes,
// then the records, each compiled straight into a fixed buffer, then the
// trailer and the patched header. Once a buffer's worth of records waits,
// they are scrambled, their checksum pair taken 64 bytes at a time and the
// buffer written, each in one pass over the whole buffer. Every failed
// write ends the run with zprava_nelze_zapsat.

#include "checksum.h"
#include "compile_limits.h"
#include "grammar_file_format.h"
#include "random_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr size_t velikost_bufferu_zapisu = 1 << 16;
// Record bytes are scrambled in runs of this many at once, which the
// compiler turns into vector operations. The last run of a record may go
// past its NUL, into the next record's place or the room the buffers keep
// behind the last (the bytes written there are overwritten or never
// written out).
inline constexpr size_t delka_behu_michani = 16;
// The buffer goes out once it holds velikost_bufferu_zapisu bytes; behind
// them there is room for one more whole record, its NUL and a last run.
inline constexpr size_t mista_v_bufferu =
    velikost_bufferu_zapisu + max_delka_zaznamu + 1 + delka_behu_michani;
// Every record has its NUL at least, so no more records than this wait.
inline constexpr size_t max_zaznamu_v_bufferu = velikost_bufferu_zapisu + 1;
static_assert(max_delka_zaznamu + 1 <= UINT16_MAX, "a record's length fits 16 bits");

struct StavZapisu {
    std::FILE* vystup = nullptr;
    uint8_t klic = 0;
    size_t delka_hlavicky = 0;  // H
    uint8_t hlavicka[max_delka_cele_hlavicky] = {};
    KontrolniSoucet soucty;  // the records' pair, up to the buffer
    size_t obsazeno = 0;     // bytes of the records waiting, NULs included
    size_t pocet_zaznamu = 0;
    // The records waiting, as compiled, one after another with their NULs;
    // scrambled where they lie just before they go out.
    std::array<uint8_t, mista_v_bufferu> zaznamy = {};
    // The length of each, with its NUL: the scramble counts positions
    // from each record's start.
    std::array<uint16_t, max_zaznamu_v_bufferu> delky = {};
    // Their intermediate values, for the checksum pair; the bytes stored
    // are scrambled from them over the records.
    std::array<uint8_t, mista_v_bufferu> mezihodnoty = {};
};

// Writes the first H + 4 bytes of the file to `vystup`, the last four
// zero, and keeps `vystup` for the records.
void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty);

// Where the next record is to be compiled, with room for
// max_delka_zaznamu bytes, its NUL and a run of delka_behu_michani bytes
// more; a full buffer goes out first.
char* misto_zaznamu(StavZapisu& stav);

// The same place, the buffer left as it is: a record compiled there and not
// yet appended is still there.
inline char* rozpracovany_zaznam(StavZapisu& stav)
{
    return reinterpret_cast<char*>(stav.zaznamy.data() + stav.obsazeno);
}

// Appends the record of `delka` bytes compiled at misto_zaznamu, with its
// NUL. Until then nothing of it is written.
inline void pridej_zaznam(StavZapisu& stav, size_t delka)
{
    stav.zaznamy[stav.obsazeno + delka] = 0;
    stav.delky[stav.pocet_zaznamu++] = static_cast<uint16_t>(delka + 1);
    stav.obsazeno += delka + 1;
}

// After an error: writes the records still waiting in the buffer, so that
// the file is left as far as the run got. The error that ended the run is
// the one reported, so a failure here is not.
void odesli_po_chybe(StavZapisu& stav);

// Appends the records' checksum pair, stores the block count and the
// header's checksum pair in the placeholders through `vystup` itself (which
// must be seekable), and closes it: `vystup` is then nullptr.
void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku);
