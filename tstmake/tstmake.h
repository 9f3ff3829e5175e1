#pragma once
// tstmake: writes the manifest "TESTDRM.TST" of the distribution in the
// current directory.

#include <cstdio>

// Writes the manifest in two passes (entries, then the trailer read back
// from the file) and prints a "." on `konzole` for each listed file found.
// Throws Chyba when the manifest cannot be written, read back or appended
// to, or a listed file cannot be read whole.
void vytvor_manifest(std::FILE* konzole);
