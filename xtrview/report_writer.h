#pragma once
// Writes a report file that xtrview accepts, from the values it records:
// the other half of the format, used by the tests and the examples.

#include "report_format.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

struct Zprava {
    uint8_t rezerva = 0;  // the spare byte, any value
    uint8_t klic = 0;     // the key byte K
    Info info;
    std::string posledni_veta;  // at most 79 characters, none of them a zero byte
    std::string nastaveni;      // at most 2999 bytes; a first byte of 0 means "not written"
};

// The bytes of the report file, or nothing when the sentence or the
// settings do not fit the format.
std::optional<std::string> sestav_zpravu(const Zprava& zprava);

// Writes the report file to `vystup`. Returns false when the values do not
// fit the format (nothing is written then) or a write failed.
bool zapis_zpravu(std::FILE* vystup, const Zprava& zprava);
