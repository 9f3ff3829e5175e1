#pragma once
// Looking for a few byte values eight bytes at a time, in 64-bit integers:
// the lines of the grammar source are found and copied a word at a time
// instead of a byte at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline constexpr size_t delka_slova_hledani = sizeof(uint64_t);

// The eight bytes at `bajty`, the first in the lowest bits.
inline uint64_t nacti_osm(const char* bajty)
{
    uint64_t slovo;
    std::memcpy(&slovo, bajty, sizeof slovo);
    if constexpr (std::endian::native == std::endian::big) {
        uint64_t obraceno = 0;
        for (unsigned i = 0; i < 8; ++i)
            obraceno |= ((slovo >> (8 * i)) & 0xFF) << (8 * (7 - i));
        slovo = obraceno;
    }
    return slovo;
}

// The high bit of each byte of `slovo` equal to `bajt`. A byte above a
// match may be marked too (the borrow of the subtraction runs on), so only
// the lowest mark is to be trusted.
constexpr uint64_t shody(uint64_t slovo, uint8_t bajt)
{
    constexpr uint64_t jednicky = 0x0101010101010101ULL;
    const uint64_t x = slovo ^ (jednicky * bajt);
    return (x - jednicky) & ~x & (jednicky << 7);
}

// The index, 0 to 7, of the byte whose mark is the lowest in `znacky`
// (not 0).
constexpr size_t prvni_znacka(uint64_t znacky)
{
    return static_cast<size_t>(std::countr_zero(znacky)) / 8;
}

static_assert(shody(0x4100000000000D00ULL, '\r') == 0x0000000000008000ULL);
static_assert(prvni_znacka(shody(0x7B7B000000000000ULL, '{')) == 6);
