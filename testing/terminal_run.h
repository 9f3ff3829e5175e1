#pragma once
// Runs a built program with its console on a terminal, as a user at the
// console sees it, for output that differs on a terminal.

#include "program_run.h"

#include <string>
#include <vector>

// Runs `program` in `adresar` with `argumenty` (argv[1] on), its standard
// output and standard error on one pseudo-terminal in raw mode (the
// terminal changes no byte), and `prostredi` ("NAME=value") as its whole
// environment. `vystup` holds what reached the terminal. With
// `presmerovani` set, standard output goes to that file instead and only
// standard error reaches the terminal.
Beh spust_na_terminalu(const std::string& program, const std::string& adresar,
                       const std::vector<std::string>& prostredi,
                       const std::vector<std::string>& argumenty = {},
                       const char* presmerovani = nullptr);
