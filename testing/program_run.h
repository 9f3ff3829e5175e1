#pragma once
// Runs a built program the way a user does: in a given directory, with
// given arguments, capturing its standard output and standard error byte
// for byte and its exit status.

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

struct Beh {
    std::string vystup;  // every byte the program wrote to standard output
    std::string chyby;   // every byte it wrote to standard error
    int status = -1;     // exit status, or -1 when it did not exit normally
    long pamet_kib = 0;  // peak resident memory of the process (ru_maxrss)
};

// Runs `program` in `adresar` with `argumenty` (argv[1] on). With
// `presmerovani` set, standard output goes to that file (for example
// /dev/full) instead of being captured. The program inherits no descriptor
// of the test's but the standard three.
Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty = {},
                  const char* presmerovani = nullptr);

// What a hostile or unlucky start gives the program besides its arguments.
struct Podminky {
    const char* presmerovani = nullptr;  // as in spust_program
    std::vector<int> zavrene;            // descriptors 0, 1, 2 the program starts without
    rlim_t popisovacu = 0;               // RLIMIT_NOFILE for the program; 0 leaves it
};

// spust_program under `podminky`.
Beh spust_program(const std::string& program, const std::string& adresar,
                  const std::vector<std::string>& argumenty, const Podminky& podminky);

// Starts `pocet` runs of `program` in `adresar` at once and waits for all.
std::vector<Beh> spust_soucasne(const std::string& program, const std::string& adresar,
                                size_t pocet);

// Waits for the started process `potomek` to end and puts its exit status
// and peak memory into `beh`.
void pockej_na_program(pid_t potomek, Beh& beh);
