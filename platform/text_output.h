#pragma once
// Text output for the console and for text files: every "\n" is written as
// CR LF and no other byte is changed. No other code writes "\r\n" itself.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

// The line end of the console and of every text file the kit writes.
inline constexpr std::string_view konec_radku = "\r\n";

// Puts into `text` what printf would make of `format` and `argumenty`.
// Returns false when the format cannot be applied (`text` is then empty).
bool formatuj(std::string& text, const char* format, std::va_list argumenty)
    __attribute__((format(printf, 2, 0)));

// What printf would make of `format` and the arguments after it.
std::string naformatuj(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes `text` with each "\n" as CR LF. Returns false when a write failed.
bool pis_text(std::FILE* vystup, std::string_view text);

// printf-style formatting, written through pis_text.
bool pis_format(std::FILE* vystup, const char* format, ...) __attribute__((format(printf, 2, 3)));
