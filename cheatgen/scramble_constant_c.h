#pragma once
// The scramble constant C of the cheat text. Drmol applies the same
// exclusive-or to the string that VRAT_TEXT_CHEATU_TROK returns.

#include <cstdint>

inline constexpr uint8_t C = 0x4E;

// With C = 0 the cheat text would stand in plain.
static_assert(C != 0);
