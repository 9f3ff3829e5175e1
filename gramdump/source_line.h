#pragma once
// Turns a compiled record back into the grammar source line that compiles
// into exactly that record: attribute codes become their names, "&" and "|"
// their doubled forms, and a condition loses the ")" the compiler appends
// and gives its mood byte back as a mood line. A record that no source line
// compiles into is refused with the reason.

#include "compile_limits.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The word IDs that the block's condition names, one bit for each slot.
using PouzitaId = uint16_t;

struct ObnovenyRadek {
    char* text = nullptr;  // room for max_delka_radku characters, given by the caller
    size_t delka = 0;
    char nalada[2] = {};  // the mood line of a condition: "+5", "-3", "+0"
};

struct Nezapsatelny {
    size_t pozice = 0;  // 1-based place in the record of the byte at fault, 0 for none
    std::string duvod;
};

// The condition record `zaznam` (its ")" and mood byte included) as a
// condition line and a mood line. Sets `pouzita_id` to the word IDs it
// names. Returns false and fills `chyba` when no line compiles into it.
bool obnov_podminku(const char* zaznam, size_t delka, PouzitaId& pouzita_id, ObnovenyRadek& radek,
                    Nezapsatelny& chyba);

// The answer record `zaznam` as an answer line of a block whose condition
// names `pouzita_id`.
bool obnov_odpoved(const char* zaznam, size_t delka, PouzitaId pouzita_id, ObnovenyRadek& radek,
                   Nezapsatelny& chyba);
