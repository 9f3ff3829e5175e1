#pragma once
// tstmake: writes the manifest "TESTDRM.TST" of the distribution in the
// current directory.

#include <cstdio>

// Writes the manifest, its trailer summed as the entries are written, and
// prints a "." on `konzole` for each listed file found. Every listed file
// is read before the old manifest is emptied, so that a failed read leaves
// it whole. Throws Chyba when the manifest cannot be written, or a listed
// file cannot be read whole.
void vytvor_manifest(std::FILE* konzole);
