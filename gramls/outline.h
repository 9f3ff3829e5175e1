#pragma once
// What the editor shows of the grammar's layout: where the 14-line blocks
// are, and for one line its block, its place in the block, its role and,
// when it compiles, the record it compiles into, printed back as gramdump
// prints records.

#include "document.h"

#include <cstddef>
#include <string>
#include <vector>

// A block's lines, 0-based; the last one may be cut short by the end of
// the document.
struct RozsahBloku {
    size_t prvni = 0;
    size_t posledni = 0;
};

// The blocks of the grammar: one for each condition line up to the line
// that ends the source as the compiler reads it (one that begins with
// "~"), or to the end of the document; an empty last line of the document
// starts none.
std::vector<RozsahBloku> najdi_bloky(const Dokument& dokument);

// The hover text of line `radek` (0-based), in code page 1250: "blok N,
// radek K: ROLE", then for a condition or an answer that compiles its
// record as gramdump prints it (a condition with its mood line). The
// records are those of gramconv's walk over the block's lines.
std::string popis_radku(const Dokument& dokument, size_t radek);
