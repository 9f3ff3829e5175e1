#pragma once
// gramdump: checks a binary grammar file and prints it back as a grammar
// source that gramconv compiles into the same records.

#include "grammar_file_reader.h"
#include "tool_status.h"

#include <cstdio>
#include <string>
#include <vector>

// Exit statuses, the tools' scheme: status_v_poradku for a sound file,
// printed whole; status_nalezy for a damaged file, or one left by a
// compilation that stopped on an error (its records are then printed all
// the same); status_potiz when the file cannot be read or the output
// cannot be written.

inline constexpr char vychozi_gramatika[] = "DRMOLEK.DGB";

struct VysledekVypisu {
    int status = status_v_poradku;
    std::vector<std::string> zpravy;  // for standard error, one a line
    Porucha porucha;                  // what the check of the file found, its kind and offset
};

// Checks the grammar file open as `gramatika` (read twice: first checked
// whole, then printed) and, when it is sound or unfinished, writes the
// grammar source to `vystup` with CR LF line ends.
VysledekVypisu vypis_gramatiku(std::FILE* gramatika, std::FILE* vystup);
