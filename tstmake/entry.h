#pragma once
// One entry of the manifest.

#include <cstdio>
#include <string_view>

// Writes the entry of the listed file `jmeno` to `manifest`. `soubor` is
// that file opened for reading at its start, or nullptr when it could not
// be opened. Returns true when the file was found (a dot is due). Throws
// Chyba when the manifest cannot be written or the file not read whole.
bool zapis_polozku(std::FILE* manifest, std::string_view jmeno, std::FILE* soubor);
