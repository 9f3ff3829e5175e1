#pragma once
// Writes the binary grammar file: the header with four placeholder bytes,
// then the records, scrambled and written a block at a time on a thread of
// their own, then the trailer and the patched header. Every failed write
// ends the run with zprava_nelze_zapsat.

#include "grammar_file_format.h"
#include "random_values.h"
#include "record_writer_thread.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct StavZapisu {
    uint8_t klic = 0;
    size_t delka_hlavicky = 0;  // H
    uint8_t hlavicka[max_delka_cele_hlavicky] = {};
    VlaknoZapisu vlakno;
    BlokZaznamu* blok = nullptr;  // the block being filled
    size_t obsazeno = 0;
};

// Writes the first H + 4 bytes of the file, the last four zero. An
// existing file is written over from its start; dokonci_soubor and
// odesli_po_chybe cut it off where the new bytes end.
void zapis_hlavicku(StavZapisu& stav, std::FILE* vystup, const NahodneHodnoty& hodnoty);

// Appends the `delka` bytes of `zaznam` and its NUL at zaznam[delka]; the
// record holds no other NUL.
// They go to the writing thread when the block is full, or through
// dokonci_soubor or odesli_po_chybe.
void zapis_zaznam(StavZapisu& stav, const char* zaznam, size_t delka);

// After an error: writes the records still waiting and ends the file
// there, so that it is left as far as the run got. A failed write of the
// records handed over before the error came first and is reported now; a
// failure after that is not.
void odesli_po_chybe(StavZapisu& stav, std::FILE* vystup);

// Appends the records' checksum pair and stores the block count and the
// header's checksum pair in the placeholders. With `jmeno` the file is
// closed, opened again by that name with "rb+" and closed at the end
// (`vystup` is then nullptr); without it the same stream is patched and
// flushed.
void dokonci_soubor(StavZapisu& stav, std::FILE*& vystup, uint16_t pocet_bloku, const char* jmeno);
