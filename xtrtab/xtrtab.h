#pragma once
// xtrtab: many report files as one CSV table on standard output, one row a
// file in the order named, and a summary on standard error: serial numbers
// of drive C found in more than one file, and how many files are in each
// state.

#include "report_reader.h"
#include "tool_frame.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Exit statuses, the tools' scheme: status_v_poradku when every file is
// OK, status_nalezy when some file is in another state it could be read
// in, status_potiz when a file cannot be read, no file is named, or the
// table or its summary cannot be written.

// The state of a file, in the order of the summary.
enum class Stav { ok, spatny_soucet, spatny_identifikator, poskozeny, nelze_cist };
inline constexpr size_t pocet_stavu = 5;

// The state as the table and the summary name it.
std::string_view nazev_stavu(Stav stav);

// Reads the report `jmeno` ("-" is standard input, read ahead by the
// frame) with xtrview's reader. Only a regular file is read; opening never
// waits (a named pipe is not read).
Stav precti_soubor(const Vstupy& vstupy, const std::string& jmeno, Obsah& obsah);

// Writes the header row and a row for each of `vstupy` on `vystup`, then
// the summary on `chyby`. Returns the exit status; stops early with
// status_potiz when `vystup` fails. Throws Chyba when text cannot be
// converted to UTF-8 at all.
int vypis_tabulku(const Vstupy& vstupy, std::FILE* vystup, std::FILE* chyby);

// The frame's two steps: the file arguments are the inputs, at least one
// (Chyba with status_potiz otherwise); the run writes the table.
std::vector<std::string> vstupy_xtrtabu(const std::vector<std::string>& soubory);
int spust_xtrtab(const Vstupy& vstupy);
