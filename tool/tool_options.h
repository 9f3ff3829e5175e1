#pragma once
// What the kit's own Linux tools (gramlint, gramdump, tstcheck, xtrtab)
// share on their command line: --help and --version as GNU tools answer
// them, a refused option, and a checked end of standard output.

#include <cstddef>
#include <string>
#include <vector>

struct PopisNastroje {
    const char* jmeno;          // the program's name, e.g. "gramlint"
    const char* napoveda;       // the whole --help text, ending with "\n"
    size_t nejvic_souboru = 0;  // how many file arguments it takes; 0: any number
};

// The result of reading the command line.
struct Volby {
    bool skoncit = false;              // --help or --version was answered, or the line was refused
    int status = 0;                    // the exit status when skoncit is set
    std::vector<std::string> soubory;  // the other arguments, in order
};

// Reads argv: "--help" prints the help text and "--version" the version on
// standard output (status 0); any other argument that begins with "-"
// (except "-" itself, and everything after "--") is refused with a message
// on standard error and status_potiz, and so is a file argument beyond
// popis.nejvic_souboru. The remaining arguments are returned as files.
Volby precti_volby(const PopisNastroje& popis, int argc, char** argv);

// Prints "NAME: MESSAGE\n" on standard error, the message (which may quote
// a file name or an argument) shown safely on a terminal.
void ohlas_na_chybovy_vystup(const PopisNastroje& popis, const std::string& zprava);

// Flushes standard output. Returns false (after saying so on standard
// error) when anything written to it was lost, for example on a full disk.
bool dokonci_standardni_vystup(const PopisNastroje& popis);
