#pragma once
// xtrview: checks the report file "DRMOL.XTR" and prints what it records.

#include <cstdio>

// Exit statuses of xtrview.
inline constexpr int status_ok = 0;
inline constexpr int status_soubor_nenalezen = 1;        // "DRMOL.XTR" cannot be opened
inline constexpr int status_neplatny_identifikator = 2;  // not a report file of ours
inline constexpr int status_poskozeny_soubor = 3;  // too short, or a field overruns its buffer
inline constexpr int status_konzole_selhala = 4;   // the report could not be written out

// Checks and prints the report read from `vstup` (a seekable stream at its
// start) on `konzole` in text mode. A wrong checksum is reported and the
// report still printed; every fatal case throws Chyba. With
// `sada_terminalu`, the console is a terminal of that character set, and
// the last sentence and the settings text reach it as
// zobraz_na_terminalu makes them; without, every byte as it stands.
void precti_zpravu(std::FILE* vstup, std::FILE* konzole, const char* sada_terminalu = nullptr);

// Opens "DRMOL.XTR" in the current directory and does the above.
void zkontroluj_zpravu(std::FILE* konzole, const char* sada_terminalu = nullptr);
