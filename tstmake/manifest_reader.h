#pragma once
// The manifest's reader, the other half of the writer beside it: decodes
// the entries of a manifest held in memory, or says what is wrong with it
// and at which offset.

#include "checksum.h"
#include "file_list.h"
#include "manifest_format.h"
#include "read_fault.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One listed file as the manifest records it.
struct ZaznamManifestu {
    bool nalezen = false;   // false: the missing-file marker
    uint32_t velikost = 0;  // the low 24 bits of the size
    KontrolniSoucet soucty;
};

enum class VadaManifestu {
    zadna,
    spatny_uvod,   // the lead is not "|{{Y"
    cizi_jmeno,    // a name or terminator is not the list's
    zkraceny,      // the bytes end before the trailer does
    bajty_navic,   // bytes follow the trailer
    spatny_zaver,  // the trailer is not the checksum of what precedes it
};

// The fault's offset is where the manifest stops being one; its text, e.g.
// "spatny uvod na pozici 2", is what tstcheck reports.
using PoruchaManifestu = PoruchaCteni<VadaManifestu>;

struct PrectenyManifest {
    std::array<ZaznamManifestu, seznam_souboru.size()> zaznamy;
    PoruchaManifestu porucha;
};

// The longest manifest there is: every listed file found.
inline constexpr size_t nejdelsi_manifest = [] {
    size_t delka = uvod_manifestu.size() + bajtu_zaveru;
    for (std::string_view jmeno : seznam_souboru)
        delka += jmeno.size() + 1 + udaju_nalezeneho;
    return delka;
}();

// Reads the `delka` bytes at `bajty` as a manifest. Where a size byte of
// 0x00 leaves an entry open to both readings, the one that goes on with the
// next listed name, or with a right trailer after the last entry, is taken.
// A fault is reported where the bytes stop fitting a manifest of the list
// (a wrong trailer at the trailer's offset); the records before it are
// filled in. The first nejdelsi_manifest + 1 bytes of a longer file give the
// same result as the whole file.
PrectenyManifest precti_manifest(const uint8_t* bajty, size_t delka);
