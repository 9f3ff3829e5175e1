#pragma once
// One entry of the manifest.

#include "checksum.h"
#include "file_handle.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Opens the listed file `jmeno` to read: nullptr when nothing of its name
// is there (it is missing). Throws Chyba, a failed read, when it is there
// but cannot be opened (no permission, no free descriptor) or its name
// cannot be looked for.
Soubor otevri_polozku(std::string_view jmeno);

// The bytes of the entry of the listed file `jmeno`, `soubor` being that
// file open at its start or nullptr when it is missing. Throws Chyba when
// the file cannot be read whole.
std::string sestav_polozku(std::string_view jmeno, std::FILE* soubor);

struct ZapisManifestu;  // trailer.h

// Writes the entry of the listed file `jmeno` through `manifest`. `soubor` is
// that file opened for reading at its start, or nullptr when it could not
// be opened. Returns true when the file was found (a dot is due). Throws
// Chyba when the manifest cannot be written or the file not read whole.
bool zapis_polozku(ZapisManifestu& manifest, std::string_view jmeno, std::FILE* soubor);

// How a listed file is read, here and by the manifest's checker: its size
// (seek to its end and back to its start), then the checksum pair of that
// many bytes, read in blocks, and the file must end there. Both throw Chyba
// naming `jmeno` when the file cannot be read whole, or reading gives more
// or fewer bytes than its size.
uint64_t zjisti_velikost(std::FILE* soubor, std::string_view jmeno);
KontrolniSoucet spocti_soucet_souboru(std::FILE* soubor, uint64_t velikost, std::string_view jmeno);
