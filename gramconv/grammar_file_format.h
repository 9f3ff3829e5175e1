#pragma once
// The binary grammar file "DRMOLEK.DGB": every fact of its layout, and the
// scrambles of its header fields and record bytes beside their inverses.
// The manual page drmolek.dgb(5) (man/drmolek.dgb.5) describes the same
// layout for readers of the file; the two change together.
//
//   offset       size  content
//   0            L     identifikace (the identification text)
//   L            1     0x00
//   L+1          1     n XOR N (n: filler count, 0 to 99)
//   L+2          n     filler, random bytes
//   L+2+n        1     K XOR N (K: the key)
//   L+3+n        5     the fixed bytes 3, 0, 15, 0, M, each stored as (b XOR M) + K
//   H = L+8+n    2     block count, high byte first, each stored as (b XOR M) + K
//   H+2          2     header checksum pair (soucet, xor_) over bytes 0..H+1
//                      unscrambled (with K itself, and n XOR N as stored)
//   H+4          ...   records, each its bytes and its NUL, scrambled byte by byte
//   end-2        2     records' checksum pair (soucet, xor_) over the
//                      intermediate values t of all record bytes

#include "scramble_constant.h"

#include <cstddef>
#include <cstdint>

// The grammar file's own scramble constant.
inline constexpr uint8_t N = 0xA7;

// Names the maker in the console banner and in every grammar file.
inline constexpr char oznameni_vyrobce[] = "(c) Drmoli dilna, sireni volne";

inline constexpr char identifikace[] =
    "Drmol v0.15 - definice gramatiky a inteligence - (c) Drmoli dilna, sireni volne";
inline constexpr size_t delka_identifikace = sizeof identifikace - 1;  // L

inline constexpr uint8_t pevne_bajty[] = {3, 0, 15, 0, M};
inline constexpr size_t pocet_pevnych_bajtu = sizeof pevne_bajty;

inline constexpr unsigned max_pocet_vyplne = 99;

// H: the identification text, its NUL, the filler count, the filler, the
// key and the fixed bytes.
inline constexpr size_t delka_hlavicky(unsigned pocet_vyplne)
{
    return delka_identifikace + 2 + pocet_vyplne + 1 + pocet_pevnych_bajtu;
}
inline constexpr size_t pozice_poctu_vyplne = delka_identifikace + 1;
inline constexpr size_t pozice_vyplne = delka_identifikace + 2;
inline constexpr size_t pozice_klice(unsigned pocet_vyplne)
{
    return pozice_vyplne + pocet_vyplne;
}
// The block count and the header checksum pair follow H.
inline constexpr size_t delka_dodatku_hlavicky = 4;
inline constexpr size_t max_delka_cele_hlavicky =
    delka_hlavicky(max_pocet_vyplne) + delka_dodatku_hlavicky;
inline constexpr size_t delka_zaverecneho_souctu = 2;

// A block of the grammar source gives a condition record and seven answer
// records; only the last block, cut short by "~", may give fewer.
inline constexpr size_t zaznamu_v_bloku = 8;

static_assert(delka_hlavicky(0) == delka_identifikace + 8);

inline uint8_t zamichej_pole(uint8_t bajt, uint8_t klic)
{
    return static_cast<uint8_t>((bajt ^ M) + klic);
}
inline uint8_t odmichej_pole(uint8_t ulozeny, uint8_t klic)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(ulozeny - klic) ^ M);
}

// A record byte c becomes the intermediate value t, which the records'
// checksum pair runs over, and t becomes the stored byte s. `pozice` is the
// byte's place within its record, modulo 256.
constexpr uint8_t mezihodnota(uint8_t znak)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(znak + M) ^ M);
}
inline uint8_t zamichej_mezihodnotu(uint8_t mezi, uint8_t pozice, uint8_t klic)
{
    uint8_t s = static_cast<uint8_t>(mezi ^ klic);
    s = static_cast<uint8_t>(s - (pozice ^ M));
    s = static_cast<uint8_t>(s ^ N);
    return static_cast<uint8_t>(s + klic);
}
inline uint8_t odmichej_mezihodnotu(uint8_t ulozeny, uint8_t pozice, uint8_t klic)
{
    uint8_t t = static_cast<uint8_t>(ulozeny - klic);
    t = static_cast<uint8_t>(t ^ N);
    t = static_cast<uint8_t>(t + (pozice ^ M));
    return static_cast<uint8_t>(t ^ klic);
}
inline uint8_t puvodni_znak(uint8_t mezi)
{
    return static_cast<uint8_t>((mezi ^ M) - M);
}
