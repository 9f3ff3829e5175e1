#pragma once
// The frame of every tool's main: the standard descriptors, the command
// line, the inputs (with "-" for standard input), the refusal of a
// standard output that is one of the inputs, the final flush of standard
// output and the exit status. A tool states its inputs and its run; the
// frame does the rest, in that order, so that nothing is written before
// every input has been checked.

#include "file_handle.h"
#include "tool_options.h"
#include "tool_status.h"

#include <cstdio>
#include <string>
#include <vector>

// The inputs of one run, as the tool's run opens them.
struct Vstupy {
    std::vector<std::string> jmena;  // in the order the tool stated them
    // Standard input read to its end, when "-" is among the names; at its
    // start each time it is opened.
    std::FILE* standardni_vstup = nullptr;
};

// Opens the input `jmeno` from its start: "-" as the copy of standard
// input (a descriptor of its own on the frame's copy), any other name
// as otevri_soubor(jmeno, "rb") finds it. nullptr when it cannot be
// opened. Throws Chyba (status_potiz) when the file opened is standard
// output after all (it took that place after the check).
Soubor otevri_vstup(const Vstupy& vstupy, const std::string& jmeno);

struct Nastroj {
    PopisNastroje popis;
    bool pomlcka = false;  // "-" names standard input
    // The inputs from the file arguments (the names of the listed files,
    // a default name). Throws Chyba (status_potiz) on a wrong command line.
    std::vector<std::string> (*urci_vstupy)(const std::vector<std::string>& soubory) = nullptr;
    // The run itself, on standard output and standard error; returns the
    // status. May throw Chyba, which the frame reports.
    int (*spust)(const Vstupy& vstupy) = nullptr;
};

// Runs the tool `nastroj` as its main: returns the exit status.
int spust_nastroj(const Nastroj& nastroj, int argc, char** argv);

// The message of a standard output that is the input `jmeno` (nothing is
// written then); `vyprazdneny` says that the shell's ">" already emptied it.
std::string zprava_vystup_je_vstupem(const std::string& jmeno, bool vyprazdneny);
