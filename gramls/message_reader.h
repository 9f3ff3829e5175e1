#pragma once
// Reads the messages of the Language Server Protocol from a stream: a
// header of "Name: value" lines, each ended by CR LF, an empty line, then
// exactly Content-Length bytes of JSON. The header is read byte by byte up
// to a fixed size; the body grows only as its bytes arrive, so a length
// that promises more than the input holds costs no more memory than the
// input.

#include <cstdio>
#include <string>

enum class VysledekZpravy {
    zprava,  // a body was read
    konec,   // the input ended before a new message
    chyba,   // a damaged header or a body cut short; the reading cannot go on
};

// The longest header line, and the most header lines, that are read.
inline constexpr size_t max_delka_hlavicky = 1024;
inline constexpr size_t max_radku_hlavicky = 32;
// The longest body accepted (a grammar of the largest size is about a
// tenth of it).
inline constexpr size_t max_delka_zpravy = size_t{1} << 30;

// Reads the next message from `vstup` into `telo`. On `chyba`, `popis`
// says what was wrong, in the kit's words.
VysledekZpravy precti_zpravu(std::FILE* vstup, std::string& telo, std::string& popis);

// Writes `telo` as a message with its header and flushes it. False when
// the stream failed.
bool zapis_zpravu(std::FILE* vystup, const std::string& telo);
