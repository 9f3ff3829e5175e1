#pragma once
// strsum: the checksum pair of one text, printed as two lines.

#include "checksum.h"

#include <cstdio>
#include <string_view>

KontrolniSoucet spocti_soucet(std::string_view text);

// Prints "Soucet: %d\nXor: %d\n" in text mode. Returns false when the
// console could not take it.
bool vypis_soucet(std::FILE* konzole, const KontrolniSoucet& soucty);
