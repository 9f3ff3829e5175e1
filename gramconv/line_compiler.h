#pragma once
// Compiles one condition or answer line of the grammar source into its
// record: conditions lose blanks and comments, fold doubled operators and
// end with ")"; in both kinds quoted words are normalised and the
// attribute names of word references become one-character codes.

#include "compile_state.h"

// Compiles stav.radek into stav.zaznam (which must be empty). For a
// condition, stav.hloubka and stav.pouzita_id carry the block's state;
// an answer checks its word IDs against them. Throws the syntax error as
// ChybaPrekladu, with stav.pozice_chyby set to where reading stopped (for
// a "(" left open, to the outermost such bracket).
void preved_radek(StavPrekladu& stav, DruhRadku druh);
