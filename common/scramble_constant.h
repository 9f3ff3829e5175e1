#pragma once
// The scramble constant M. It is a file-format parameter shared with Drmol:
// the grammar file, the report file and the manifest all use this value,
// so it is defined here and nowhere else.

#include <cstdint>

inline constexpr uint8_t M = 0x6B;

// With M = 0 the names in the manifest would stand in plain and a missing
// file could not be told from a small one.
static_assert(M != 0);
