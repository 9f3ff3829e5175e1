#pragma once
// Opening files by the names Drmol's files use: "\" separates directories,
// and every path component matches without regard to the case of ASCII
// letters, an exact match preferred. This is the only code that knows
// either rule.

#include <cstdio>
#include <optional>
#include <string>

// The path of the existing entry that `jmeno` names, or nothing. With
// `jen_soubory` only regular files count (a directory or a device of that
// name is "not found"); otherwise any entry counts, as it would on a file
// system that ignores case (writing over a directory then fails).
std::optional<std::string> najdi_soubor(const std::string& jmeno, bool jen_soubory);

// Opens `jmeno` with the fopen mode `rezim`.
// - "rb": only an existing regular file is opened.
// - "rb+", "ab": the existing entry of that name in any case is opened.
// - "wb", "w": an existing entry of that name in any case is emptied and
//   written (a directory cannot be); when there is none, the file is
//   created under the name as given, its directories still matched
//   without regard to case.
// Returns nullptr when the file cannot be opened or created.
std::FILE* otevri_soubor(const std::string& jmeno, const char* rezim);
