#pragma once
// tstcheck in the tools' frame: its inputs and its run.

#include "tool_frame.h"

#include <string>
#include <vector>

// Enters the distribution's directory (the one argument, by default the
// current one) and names the inputs: the manifest and every listed file.
// Throws Chyba (status_potiz) when the directory cannot be entered.
std::vector<std::string> vstupy_tstchecku(const std::vector<std::string>& soubory);

// Checks the distribution against its manifest on standard output.
int spust_tstcheck(const Vstupy& vstupy);
