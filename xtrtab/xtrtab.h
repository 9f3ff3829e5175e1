#pragma once
// xtrtab: many report files as one CSV table on standard output, one row a
// file in the order named, and a summary on standard error: serial numbers
// of drive C found in more than one file, and how many files are in each
// state.

#include "report_reader.h"
#include "tool_options.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Exit statuses of xtrtab.
inline constexpr int status_vsechny_ok = 0;         // every file is OK
inline constexpr int status_nektery_vadny = 1;      // some file is in another state
inline constexpr int status_pouziti = 2;            // no file named, or an unknown option
inline constexpr int status_tabulka_nevznikla = 3;  // the table or its summary was not written

// The state of a file, in the order of the summary.
enum class Stav { ok, spatny_soucet, spatny_identifikator, poskozeny, nelze_cist };
inline constexpr size_t pocet_stavu = 5;

// The state as the table and the summary name it.
std::string_view nazev_stavu(Stav stav);

// The command line: help text and the usage status.
extern const PopisNastroje popis_xtrtab;

// Reads the report `jmeno` ("-" is standard input) with xtrview's reader.
// Only a regular file is read; opening never waits (a named pipe is not
// read).
Stav precti_soubor(const std::string& jmeno, Obsah& obsah);

// Writes the header row and a row for each of `soubory` on `vystup`, then
// the summary on `chyby`. Returns the exit status; stops early with
// status_tabulka_nevznikla when `vystup` fails. Throws Chyba when text
// cannot be converted to UTF-8 at all.
int vypis_tabulku(const std::vector<std::string>& soubory, std::FILE* vystup, std::FILE* chyby);
