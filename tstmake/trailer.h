#pragma once
// The manifest on its way out: every byte is written through here and
// folded into the manifest's own checksum, which ends the file.

#include "checksum.h"

#include <cstdio>
#include <string_view>

struct ZapisManifestu {
    std::FILE* manifest = nullptr;
    KontrolniSoucet zaver;  // over every byte written so far
};

// Writes `bajty` and folds them into the trailer. Throws Chyba when the
// write fails.
void zapis_do_manifestu(ZapisManifestu& zapis, std::string_view bajty);

// Appends the trailer, the checksum of everything written before it.
void zapis_zaver(ZapisManifestu& zapis);
