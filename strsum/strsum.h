#pragma once
// strsum: the checksum pair of one text, printed as two lines.

#include "checksum.h"

#include <cstdio>
#include <string_view>

// Exit statuses of strsum.
inline constexpr int status_ok = 0;
inline constexpr int status_konzole_selhala = 1;  // standard output could not be written

KontrolniSoucet spocti_soucet(std::string_view text);

// Prints "Soucet: %d\nXor: %d\n" in text mode. Returns false when the
// console could not take it.
bool vypis_soucet(std::FILE* konzole, const KontrolniSoucet& soucty);
