#pragma once
// Runs a built program the way a user does: in a given directory, with
// given arguments, capturing its standard output and standard error byte
// for byte and its exit status.

#include <string>
#include <vector>

struct Beh {
    std::string vystup;  // every byte the program wrote to standard output
    std::string chyby;   // every byte it wrote to standard error
    int status = -1;     // exit status, or -1 when it did not exit normally
};

// Runs `program` in `adresar` with `argumenty` (argv[1] on). With
// `presmerovani` set, standard output goes to that file (for example
// /dev/full) instead of being captured.
Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty = {},
                  const char* presmerovani = nullptr);
