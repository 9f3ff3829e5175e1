#pragma once
// txtpack: scrambles the text "drmolx.txt" into "drmolx.drm" and writes
// "drmolx.h", the C statement block that restores it inside Drmol.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Exit statuses of txtpack.
inline constexpr int status_ok = 0;
inline constexpr int status_chyba = 1;           // an input or output could not be opened
inline constexpr int status_zapis_selhal = 255;  // an output could not be written or closed

// The text buffer of Drmol holds this many bytes and a closing zero.
inline constexpr uint32_t max_delka_textu = 1000;

// Reads the whole of `vstup`, the opened "drmolx.txt". Throws Chyba when
// it holds more than max_delka_textu bytes or cannot be read to its end in
// exactly as many bytes as its size says.
std::string nacti_text(std::FILE* vstup);

// The bytes of `text` before its first zero byte: the text that is packed.
std::string_view vyber_text(std::string_view text);

// The content of "drmolx.drm": each byte exclusive-or Q, then a zero byte.
std::string zamichej_text(std::string_view text);

// The content of "drmolx.h" for a text of `delka` bytes, with "\n" line
// ends (written as CR LF).
std::string sestav_fragment(uint32_t delka);

// The whole run on the files of the current directory. Throws Chyba.
void zabal_text();
