#pragma once
// The checksum pair shared by the grammar file, the manifest, the report
// file and strsum: a byte sum and a mixing value, both running modulo 256.

#include <cstddef>
#include <cstdint>

struct KontrolniSoucet {
    uint8_t soucet = 0;
    uint8_t xor_ = 0;
};

// Folds one byte into the pair. A zero byte leaves both values unchanged.
inline void pridej_bajt(KontrolniSoucet& soucty, uint8_t bajt)
{
    soucty.soucet = static_cast<uint8_t>(soucty.soucet + bajt);
    soucty.xor_ = static_cast<uint8_t>((soucty.xor_ ^ bajt) + bajt);
}

inline void pridej_bajty(KontrolniSoucet& soucty, const uint8_t* bajty, size_t pocet)
{
    for (size_t i = 0; i < pocet; ++i)
        pridej_bajt(soucty, bajty[i]);
}
