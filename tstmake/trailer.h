#pragma once
// The manifest's own checksum, appended after a second pass over it.

#include "checksum.h"

#include <cstdint>
#include <cstdio>

// The trailer's variant of the pair: the mixing value takes an extra XOR M.
void pridej_bajt_zaveru(KontrolniSoucet& soucty, uint8_t bajt);

// Reads `manifest` from its start to its end and returns its trailer.
// Throws Chyba when it cannot be read whole.
KontrolniSoucet spocti_zaver(std::FILE* manifest);
