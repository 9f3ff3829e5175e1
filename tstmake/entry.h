#pragma once
// One entry of the manifest.

#include "checksum.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

struct ZapisManifestu;  // trailer.h

// Writes the entry of the listed file `jmeno` through `manifest`. `soubor` is
// that file opened for reading at its start, or nullptr when it could not
// be opened. Returns true when the file was found (a dot is due). Throws
// Chyba when the manifest cannot be written or the file not read whole.
bool zapis_polozku(ZapisManifestu& manifest, std::string_view jmeno, std::FILE* soubor);

// How a listed file is read, here and by the manifest's checker: its size
// (seek to its end and back to its start), then the checksum pair of that
// many bytes, read in blocks. Both throw Chyba naming `jmeno` when the file
// cannot be read whole.
uint64_t zjisti_velikost(std::FILE* soubor, std::string_view jmeno);
KontrolniSoucet spocti_soucet_souboru(std::FILE* soubor, uint64_t velikost, std::string_view jmeno);
