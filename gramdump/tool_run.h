#pragma once
// gramdump in the tools' frame: its input and its run.

#include "tool_frame.h"

#include <string>
#include <vector>

// The grammar file to print: the one file argument ("-" for standard
// input), by default DRMOLEK.DGB in the current directory.
std::vector<std::string> vstupy_gramdumpu(const std::vector<std::string>& soubory);

// Checks the grammar file and prints it as grammar source on standard
// output, what is wrong with it on standard error; returns the status.
int spust_gramdump(const Vstupy& vstupy);
