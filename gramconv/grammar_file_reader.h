#pragma once
// Reads a binary grammar file back: checks every header field and both
// checksum pairs, unscrambles the records, and says exactly what is wrong
// with a damaged file.

#include "checksum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PrectenaGramatika {
    uint8_t pocet_vyplne = 0;  // n
    uint8_t klic = 0;          // K
    uint16_t pocet_bloku = 0;
    KontrolniSoucet soucty_hlavicky;
    KontrolniSoucet soucty_zaznamu;
    std::vector<std::string> zaznamy;  // unscrambled, without their NULs
};

// Reads the whole file `soubor`. Returns false and describes the first
// fault found in `chyba` when the file is not a sound grammar file.
bool precti_gramatiku(std::string_view soubor, PrectenaGramatika& gramatika, std::string& chyba);

// Reads the file a run leaves when it stops on an error: the header with
// its key and fixed bytes not yet scrambled and the four placeholder bytes
// zero, then the records written so far and no trailer. The checksum pairs
// and the block count are not checked (they are not written yet).
bool precti_nedokoncenou_gramatiku(std::string_view soubor, PrectenaGramatika& gramatika,
                                   std::string& chyba);
