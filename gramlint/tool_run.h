#pragma once
// gramlint in the tools' frame: its input and its run.

#include "tool_frame.h"

#include <string>
#include <vector>

// The grammar to check: the one file argument ("-" for standard input), by
// default gramatik.dgz in the current directory.
std::vector<std::string> vstupy_gramlintu(const std::vector<std::string>& soubory);

// Checks the grammar and writes the findings to standard output; returns
// status_nalezy when there are any.
int spust_gramlint(const Vstupy& vstupy);
