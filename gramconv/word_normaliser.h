#pragma once
// Brings a quoted word of the grammar (code page 1250) into the one form
// the grammar file holds: "ch" becomes "*", d/t/n before i, í or ě take
// their caron forms, and b/f/m/p/q/v/w before ě become the capital letter
// and a plain e.

#include <cstddef>

// A word this long or longer cannot be normalised (the callers never
// collect one longer).
inline constexpr size_t delka_slova_bez_normalizace = 60;

// Rewrites the NUL-terminated `slovo` in place; the result is never longer.
// Throws "Interni chyba!" for a word of 60 bytes or more.
void uprav_slovo(char* slovo);

// The same for a word whose length the caller knows; returns the new length.
size_t uprav_slovo(char* slovo, size_t delka);
