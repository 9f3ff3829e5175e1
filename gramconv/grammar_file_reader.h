#pragma once
// Reads a binary grammar file from a stream, one record at a time: checks
// every header field, unscrambles the records as they come, and at the end
// checks the trailer, the block count and where the file ends, saying
// exactly what is wrong with a damaged file. Memory does not grow with the
// file, and the records can be read again for a second pass.

#include "checksum.h"
#include "compile_limits.h"
#include "grammar_file_format.h"
#include "read_fault.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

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

using Porucha = PoruchaCteni<DruhPoruchy>;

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
    std::array<MoznyKonec, zaznamu_v_bloku> mozne_konce = {};
    size_t pocet_moznych_koncu = 0;

    // The intermediate value of every stored byte at every place in a
    // record, for this file's key: index (place << 8) | stored byte.
    std::array<uint8_t, 256 * 256> mezihodnoty = {};

    PrectenyZaznam zaznam;
    std::array<char, max_delka_zaznamu> bajty_zaznamu = {};
    std::array<uint8_t, velikost_bloku_gramatiky> blok = {};
    size_t v_bloku = 0;
    size_t konec_bloku = 0;
};

// Reads and checks the header of `soubor`, which must be seekable (a
// regular file or a stream in memory). A fault other than zadna means the
// file cannot be read on; a file left by a stopped compilation passes
// (dokonci_cteni names it).
Porucha zacni_cteni(CteniGramatiky& cteni, std::FILE* soubor);

// The next record, valid until the next call, or nullptr after the last.
// The one loop that decodes the records: each byte is unscrambled, summed
// into the records' checksum pair and kept.
const PrectenyZaznam* precti_zaznam(CteniGramatiky& cteni);

// After the last record: checks the trailer, the block count against the
// records and the end of the file.
Porucha dokonci_cteni(CteniGramatiky& cteni);

// Goes back to the first record for another pass. Returns false when the
// stream cannot be positioned.
bool vrat_na_zaznamy(CteniGramatiky& cteni);

// "5. zaznam od bajtu 120": how the messages name a record.
std::string popis_zaznamu(uint64_t cislo, uint64_t pozice);
