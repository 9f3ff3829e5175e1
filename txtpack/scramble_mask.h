#pragma once
// The scramble mask Q of the packed text. It stands in two places that
// must agree: the scrambling of "drmolx.drm" and the restoring statement
// written into "drmolx.h".

#include <cstdint>

inline constexpr uint8_t Q = 0xC6;

// With Q = 0 the packed text would stand in plain.
static_assert(Q != 0);
