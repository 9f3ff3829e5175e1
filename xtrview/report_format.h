#pragma once
// The report file "DRMOL.XTR": Drmol writes it, xtrview reads it. Numbers
// of more than one byte are stored most significant byte first; n is the
// number of characters of the last sentence, m the length of the settings.
// The manual page drmol.xtr(5) (man/drmol.xtr.5) describes the same layout
// for readers of the file; the two change together.
//
//   offset        length  field
//   0             199     identifier text, plain, ends with CR LF
//   199           1       zero byte ending the identifier text
//   200           1       spare byte, never examined
//   201           1       key byte K, plain
//   202           21      info block, info scramble
//   223           n + 1   last sentence and its zero terminator, text scramble
//   224 + n       m       settings text, text scramble (positions from 0 again)
//   224 + n + m   1       checksum byte: mixing value of the plain bytes of
//                         the info block, the sentence and the settings
//
// The file holds no length field: the sentence ends at its terminator and
// the settings text at the byte before the last one.

#include "scramble_constant.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The notice that opens every report file, with its zero byte (200 bytes).
inline constexpr char identifikator[] =
    "Tento soubor zapsal Drmol pro sve nejvernejsi uzivatele. Nic v nem neupravujte, "
    "jinak bude neplatny. Poslete ho prosim jako prilohu e-mailu na adresu "
    "drmol@example.org. Predem vam mockrat dekujeme!\r\n";

inline constexpr size_t delka_identifikatoru = 199;
inline constexpr size_t delka_pole_identifikatoru = 201;  // text, zero byte, spare byte
inline constexpr size_t pozice_klice = 201;
inline constexpr size_t pozice_info = 202;
inline constexpr size_t delka_info = 21;
inline constexpr size_t pozice_vety = 223;
inline constexpr size_t velikost_vety = 80;         // at most 79 characters and the terminator
inline constexpr size_t velikost_nastaveni = 3000;  // at most 2999 bytes and a zero put after them
inline constexpr size_t nejdelsi_veta = velikost_vety - 1;
inline constexpr size_t nejdelsi_nastaveni = velikost_nastaveni - 1;
// Identifier field, key, info block, an empty sentence's terminator, checksum.
inline constexpr size_t nejmensi_delka_zpravy = pozice_vety + 2;

static_assert(sizeof identifikator == delka_identifikatoru + 1);
static_assert(nejmensi_delka_zpravy == 225);

// The info block unscrambled: what Drmol records about the run.
struct Info {
    uint8_t verze_hlavni = 0;
    uint8_t verze_vedlejsi = 0;
    uint8_t cheat = 0;  // 0: no cheat was used
    uint8_t den = 0;
    uint8_t mesic = 0;
    uint16_t rok = 0;
    uint8_t hodina = 0;
    uint8_t minuta = 0;
    std::array<uint8_t, 4> nahodna_cisla{};
    uint32_t seriove_cislo = 0;      // volume serial number of the user's drive C
    uint16_t pocet_vet = 0;          // sentences of the conversation in all
    uint16_t pocet_vet_cloveka = 0;  // of those, typed by the user
};

using InfoBlok = std::array<uint8_t, delka_info>;

// The plain bytes of the info block and back.
InfoBlok sestav_info(const Info& info);
Info rozloz_info(const InfoBlok& blok);

// The two scrambles, each beside its inverse; all arithmetic wraps at 8 bits.

// Info block byte of index `index` (0 to 20).
inline uint8_t zamichej_info(uint8_t bajt, uint8_t index, uint8_t klic)
{
    uint8_t r = static_cast<uint8_t>((bajt ^ index) + index);
    return static_cast<uint8_t>(r ^ static_cast<uint8_t>(index + M) ^ klic);
}

inline uint8_t odmichej_info(uint8_t ulozeny, uint8_t index, uint8_t klic)
{
    uint8_t r = static_cast<uint8_t>(ulozeny ^ klic ^ static_cast<uint8_t>(index + M));
    return static_cast<uint8_t>(static_cast<uint8_t>(r - index) ^ index);
}

// Sentence or settings byte at `pozice`, of which only the low 8 bits count.
inline uint8_t zamichej_text(uint8_t bajt, uint32_t pozice, uint8_t klic)
{
    return static_cast<uint8_t>((bajt ^ klic ^ static_cast<uint8_t>(pozice)) + klic);
}

inline uint8_t odmichej_text(uint8_t ulozeny, uint32_t pozice, uint8_t klic)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(ulozeny - klic) ^
                                static_cast<uint8_t>(pozice) ^ klic);
}
