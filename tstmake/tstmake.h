#pragma once
// tstmake: writes the manifest "TESTDRM.TST" of the distribution in the
// current directory.

#include <cstdio>

// Writes the manifest, its trailer summed as the entries are written, and
// prints a "." on `konzole` for each listed file found. Throws Chyba when
// the manifest cannot be written, or a listed file cannot be read whole.
void vytvor_manifest(std::FILE* konzole);
