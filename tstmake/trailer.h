#pragma once
// The manifest's own checksum, appended after a second pass over it.

#include "checksum.h"

#include <cstdio>

// Reads `manifest` from its start to its end and returns its trailer.
// Throws Chyba when it cannot be read whole.
KontrolniSoucet spocti_zaver(std::FILE* manifest);
