#pragma once
// The manifest "TESTDRM.TST" that Drmol's tester checks a distribution by
// (the manual page testdrm.tst(5), man/testdrm.tst.5, describes the same
// layout for readers of the file; the two change together):
//
//   lead     4 bytes "|{{Y"
//   entries  one for each listed file, in list order:
//              name, each byte XOR M; terminator M;
//              found:   size bits 16-23, 8-15, 0-7, each XOR M; then the
//                       file's mixing value and byte sum, unmasked
//              missing: 0x00 0x00 0x00 0x00, unmasked
//   trailer  the mixing value (with an extra XOR M per byte) and the byte
//            sum of everything before it, unmasked
//
// The size keeps only its low 24 bits.

#include "scramble_constant.h"

#include <cstdint>
#include <string_view>

inline constexpr const char* jmeno_manifestu = "TESTDRM.TST";
inline constexpr std::string_view uvod_manifestu = "|{{Y";
inline constexpr std::string_view znacka_chybejiciho = std::string_view("\0\0\0\0", 4);
inline constexpr unsigned bajtu_velikosti = 3;

inline uint8_t zamaskuj(uint8_t bajt)
{
    return static_cast<uint8_t>(bajt ^ M);
}
