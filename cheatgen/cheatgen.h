#pragma once
// cheatgen: writes the text "zdroj.ch" as "cheat.fu", the C function
// VRAT_TEXT_CHEATU_TROK that returns it, scrambled, as hexadecimal escapes.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Exit statuses of cheatgen.
inline constexpr int status_ok = 0;
inline constexpr int status_chyba = 1;  // a file could not be opened or written

// Twenty escapes stand on one line of the string literal.
inline constexpr size_t escapu_na_radek = 20;

// The text is read a block at a time, so memory does not grow with it.
inline constexpr size_t velikost_bloku = 1 << 16;

// The content of "cheat.fu" for `text`, with "\n" line ends (written as
// CR LF).
std::string sestav_funkci(std::string_view text);

// Writes that content for the text read from `vstup` to `vystup`, block by
// block. Throws Chyba when the text cannot be read or the function written.
void zapis_funkci(std::FILE* vstup, std::FILE* vystup);

// The whole run on the files of the current directory. Throws Chyba.
void vytvor_cheat();
