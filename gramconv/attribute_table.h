#pragma once
// The attribute names a word reference may carry, each stored in a compiled
// record as a one-character code.

// The code of `jmeno` (compared whole and case-sensitively), or '\0' when
// the name is not in the table.
char kod_atributu(const char* jmeno);

// Every attribute name has this many characters.
inline constexpr unsigned long delka_jmena_atributu = 2;

// The name whose code is `kod`, or nullptr when no name has that code. The
// reverse of kod_atributu, read from the same table.
const char* jmeno_atributu(char kod);
