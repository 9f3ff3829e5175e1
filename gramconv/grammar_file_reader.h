#pragma once
// Reads a binary grammar file from a stream, one record at a time: checks
// every header field, unscrambles the records as they come, and at the end
// checks the trailer, the block count and where the file ends, saying
// exactly what is wrong with a damaged file. Memory does not grow with the
// file, and the records can be read again for a second pass.

#include "checksum.h"
#include "compile_limits.h"
#include "grammar_file_format.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

enum class DruhPoruchy {
    zadna,
    nelze_cist,       // reading failed, or the file changed while it was read
    neni_gramatika,   // the identification text is not there
    zkraceny,         // the file ends before its header, a record or its trailer does
    hlavicka,         // a header field holds a value the writer never stores
    soucet_hlavicky,  // the header checksum pair does not match
    soucet_zaznamu,   // the records' checksum pair does not match
    pocet_bloku,      // the block count does not fit the number of records
    bajty_navic,      // bytes follow the trailer
    nedokonceny,      // left by a compilation that stopped on an error
};

struct Porucha {
    DruhPoruchy druh = DruhPoruchy::zadna;
    std::string popis;  // what is wrong and where, with the values found
};

struct PrectenyZaznam {
    const char* bajty = nullptr;  // unscrambled, without the NUL
    size_t delka = 0;     // the whole length; only max_delka_zaznamu bytes of a longer one are kept
    uint64_t cislo = 0;   // 1 for the first record of the file
    uint64_t pozice = 0;  // the offset of its first byte
};

// A place in the records where the trailer may begin: a record boundary
// after a number of records that the block count allows.
struct MoznyKonec {
    uint64_t pozice = 0;
    KontrolniSoucet soucty;
};

inline constexpr size_t velikost_bloku_gramatiky = 1 << 16;

struct CteniGramatiky {
    std::FILE* soubor = nullptr;

    // The header.
    uint8_t pocet_vyplne = 0;  // n
    uint8_t klic = 0;          // K
    uint16_t pocet_bloku = 0;
    bool dokoncena = false;  // false for a file left by a compilation that stopped
    KontrolniSoucet soucty_hlavicky;
    uint64_t delka_souboru = 0;
    uint64_t zacatek_zaznamu = 0;  // H + 4
    uint64_t konec_zaznamu = 0;    // where the trailer begins, or the end of the file

    // The records read so far.
    KontrolniSoucet soucty_zaznamu;
    uint64_t pocet_zaznamu = 0;
    uint64_t pozice = 0;  // the offset of the next byte to read
    uint8_t pozice_v_zaznamu = 0;
    uint64_t zacatek_rozpracovaneho = 0;  // the offset of the record being read
    size_t delka_rozpracovaneho = 0;
    bool chyba_cteni = false;
    // Set for a pass that only wants the records again: the records'
    // checksum pair, which has to run byte after byte, is then left out
    // (and dokonci_cteni cannot judge such a pass).
    bool bez_souctu = false;
    std::array<MoznyKonec, zaznamu_v_bloku> mozne_konce = {};
    size_t pocet_moznych_koncu = 0;

    // The intermediate value of every stored byte at every place in a
    // record, for this file's key: index (place << 8) | stored byte.
    std::array<uint8_t, 256 * 256> mezihodnoty = {};
    // The stored form of a NUL at each place, from 0 on, and again for the
    // places past 255 that a piece of 64 bytes reaches.
    std::array<uint8_t, 256 + 64> nuly = {};

    PrectenyZaznam zaznam;
    std::array<char, max_delka_zaznamu> bajty_zaznamu = {};
    std::array<uint8_t, velikost_bloku_gramatiky> blok = {};
    size_t v_bloku = 0;
    size_t konec_bloku = 0;
};

// Reads and checks the header of `soubor`, which must be seekable (a
// regular file or a stream in memory). Returns false with the fault when
// the file cannot be read on; a file left by a stopped compilation passes
// (dokonci_cteni names it).
bool zacni_cteni(CteniGramatiky& cteni, std::FILE* soubor, Porucha& porucha);

// The next record, valid until the next call, or nullptr after the last.
const PrectenyZaznam* precti_zaznam(CteniGramatiky& cteni);

// Reads all the remaining records without handing them out, for a pass
// that only checks the file: the checksum pair, the count and where the
// trailer may begin.
void projdi_zaznamy(CteniGramatiky& cteni);

// After the last record: checks the trailer, the block count against the
// records and the end of the file. Returns false with the fault.
bool dokonci_cteni(CteniGramatiky& cteni, Porucha& porucha);

// Goes back to the first record for another pass. Returns false when the
// stream cannot be positioned.
bool vrat_na_zaznamy(CteniGramatiky& cteni);

// The whole file held in memory, for the tests and fuzz targets.
struct PrectenaGramatika {
    uint8_t pocet_vyplne = 0;  // n
    uint8_t klic = 0;          // K
    uint16_t pocet_bloku = 0;
    KontrolniSoucet soucty_hlavicky;
    KontrolniSoucet soucty_zaznamu;
    std::vector<std::string> zaznamy;  // unscrambled, without their NULs
};

// Reads the grammar file `soubor` with the reader above. Returns false and
// describes the first fault found in `chyba` when it is not a sound file.
bool precti_gramatiku(std::string_view soubor, PrectenaGramatika& gramatika, std::string& chyba);

// The same for the file a run leaves when it stops on an error: the header
// with its key and fixed bytes not yet scrambled and the four placeholder
// bytes zero, then the records written so far and no trailer.
bool precti_nedokoncenou_gramatiku(std::string_view soubor, PrectenaGramatika& gramatika,
                                   std::string& chyba);
