#pragma once
// fontgen: writes the 112-byte font table "TISK.DAT" as "AUTICKA.FN", the
// C array `font` with those byte values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Exit statuses of fontgen.
inline constexpr int status_ok = 0;
inline constexpr int status_chyba = 1;           // a file could not be opened
inline constexpr int status_zapis_selhal = 255;  // "AUTICKA.FN" could not be written or closed

inline constexpr size_t velikost_tabulky = 112;

using Tabulka = std::array<uint8_t, velikost_tabulky>;

// The first 112 bytes of `vstup`, the opened "TISK.DAT"; a byte past the
// end of a shorter file counts as 255. Throws Chyba when it cannot be read.
Tabulka nacti_tabulku(std::FILE* vstup);

// The content of "AUTICKA.FN": one line without a line end.
std::string sestav_pole(const Tabulka& tabulka);

// The whole run on the files of the current directory. Throws Chyba.
void vytvor_font();
