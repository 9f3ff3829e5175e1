#pragma once
// tstcheck: checks the distribution in the current directory against its
// manifest "TESTDRM.TST", with the manifest's reader and tstmake's way of
// reading the listed files.

#include "checksum.h"
#include "manifest_reader.h"
#include "tool_status.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Exit statuses, the tools' scheme: status_v_poradku when every listed
// file matches its entry, status_nalezy when one differs or cannot be read
// whole, status_potiz when the manifest is missing, unreadable or damaged.

// A listed file as it is now.
struct StavSouboru {
    bool nalezen = false;
    bool precten = false;  // read whole: its size and pair are known
    uint64_t velikost = 0;
    KontrolniSoucet soucty;
};

// Reads the listed file `jmeno`, open as `soubor` at its start (nullptr
// when it was not found), the way tstmake reads it.
StavSouboru zjisti_stav(std::FILE* soubor, std::string_view jmeno);

// The listed file `jmeno`, opened as tstmake opens it and read as above: a
// file that is there but cannot be opened is found and not read.
StavSouboru zjisti_stav_polozky(std::string_view jmeno);

// What differs between the manifest's entry and the file as it is now, in
// words; empty when they match. A file found but not read is "chyba pri
// cteni" whether or not the manifest records it. Sizes compare modulo 2^24, as recorded.
std::string popis_rozdilu(const ZaznamManifestu& zaznam, const StavSouboru& stav);

// Writes one line for each listed file to `vystup` (its name as listed,
// then "OK" or what differs), then a summary line. Returns status_v_poradku or
// status_nalezy. Throws Chyba with status_potiz when the manifest is
// missing, cannot be read or is damaged; nothing is written then.
int zkontroluj_distribuci(std::FILE* vystup);
