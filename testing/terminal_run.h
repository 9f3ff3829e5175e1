#pragma once
// Runs a built program with its standard output on a terminal, as a user
// at the console sees it, for output that differs on a terminal.

#include "program_run.h"

#include <string>
#include <vector>

// Runs `program` in `adresar` with standard output on a pseudo-terminal in
// raw mode (the terminal changes no byte) and `prostredi` ("NAME=value")
// as its whole environment. `vystup` holds what reached the terminal;
// standard error is not captured.
Beh spust_na_terminalu(const std::string& program, const std::string& adresar,
                       const std::vector<std::string>& prostredi);
