#pragma once
// Compiles one condition or answer line of the grammar source into its
// record: conditions lose blanks and comments, fold doubled operators and
// end with ")"; in both kinds quoted words are normalised and the
// attribute names of word references become one-character codes.

#include "compile_state.h"

#include <cstddef>

// Compiles stav.radek (NUL-terminated) into stav.zaznam, which must be
// empty. For a condition, stav.hloubka and stav.pouzita_id carry the
// block's state; an answer checks its word IDs against them. Throws the
// syntax error as ChybaPrekladu, with stav.pozice_chyby set to where reading
// stopped (for a "(" left open, to the outermost such bracket).
void preved_radek(StavPrekladu& stav, DruhRadku druh);

// The same for a line where it lies in the source: it ends at its first
// NUL or CR, and a CR stands at most max_delka_radku + 1 bytes after its
// start, so reading stops there whatever the bytes, and the line's buffer
// holds delka_slova_hledani bytes after that CR. The record goes to
// `zaznam`, which has room for max_delka_zaznamu + delka_slova_hledani
// bytes (the last word copied may run past the record), without a NUL; returns its
// length and sets `konec_cteni` to the index where reading stopped: the
// line's end, or a condition's "#". Reading never passes the first CR.
size_t preved_radek_na_miste(StavPrekladu& stav, DruhRadku druh, const char* radek, char* zaznam,
                             size_t& konec_cteni);
