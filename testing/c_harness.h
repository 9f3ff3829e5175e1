#pragma once
// Some programs of the kit write C source meant to be compiled into
// another program. Tests compile such output with the system C compiler
// inside a small harness program and run it.

#include "program_run.h"

#include <string>

// Writes `zdrojak` as harness.c into `adresar`, compiles it there with the
// system C compiler (warnings are errors) and runs it in `adresar`.
// Fails the test when the harness does not compile.
Beh preloz_a_spust(const std::string& adresar, const std::string& zdrojak);
