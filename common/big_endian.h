#pragma once
// Multi-byte numbers in the kit's binary files are stored most significant
// byte first. These two helpers are the only place that knows the order.

#include <cstddef>
#include <cstdint>

// Stores the low `pocet` bytes of `hodnota` at `cil`, high byte first.
inline void uloz_cislo(uint8_t* cil, uint32_t hodnota, size_t pocet)
{
    for (size_t i = 0; i < pocet; ++i)
        cil[i] = static_cast<uint8_t>(hodnota >> (8 * (pocet - 1 - i)));
}

// Reads `pocet` bytes (at most 4) at `zdroj` as one number, high byte first.
inline uint32_t nacti_cislo(const uint8_t* zdroj, size_t pocet)
{
    uint32_t hodnota = 0;
    for (size_t i = 0; i < pocet; ++i)
        hodnota = (hodnota << 8) | zdroj[i];
    return hodnota;
}
