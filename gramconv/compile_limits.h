#pragma once
// The fixed limits of the grammar source and of its compiled records.

#include <cstddef>
#include <cstdint>

inline constexpr size_t max_delka_radku = 10001;
// A record is at most its line, the closing ")" and the mood byte.
inline constexpr size_t max_delka_zaznamu = max_delka_radku + 2;
// A quoted word after S, Z or V, or a nesting text while a quoted word in
// it is collected, holds at most this many characters.
inline constexpr size_t max_delka_slova = 60;
inline constexpr size_t max_delka_vnoreni = 20;
inline constexpr size_t max_delka_atributu = 10;
// Slots 0 to 9 for the digit IDs, 11 for P, 12 for R, 13 for S.
inline constexpr size_t pocet_slotu_id = 14;

// The slot of a word ID, or -1 for a byte that is no word ID.
constexpr int slot_id(unsigned char id)
{
    if (id >= '0' && id <= '9')
        return id - '0';
    switch (id) {
    case 'P':
        return 11;
    case 'R':
        return 12;
    case 'S':
        return 13;
    default:
        return -1;
    }
}
// The block count is stored in 16 bits.
inline constexpr uint16_t max_pocet_bloku = UINT16_MAX;
