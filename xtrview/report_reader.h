#pragma once
// xtrview: checks the report file "DRMOL.XTR" and prints what it records.

#include "report_format.h"

#include <cstdio>

// Exit statuses of xtrview.
inline constexpr int status_ok = 0;
inline constexpr int status_soubor_nenalezen = 1;        // "DRMOL.XTR" cannot be opened
inline constexpr int status_neplatny_identifikator = 2;  // not a report file of ours
inline constexpr int status_poskozeny_soubor = 3;  // too short, or a field overruns its buffer
inline constexpr int status_konzole_selhala = 4;   // the report could not be written out

// A report as read: unscrambled, in fixed buffers, nothing allocated.
struct Obsah {
    uint8_t klic = 0;
    Info info;
    char veta[velikost_vety] = {};            // the last sentence, up to its zero byte
    char nastaveni[velikost_nastaveni] = {};  // the settings text, up to its first zero byte
    bool soucet_sedi = false;
};

// Reads and checks the report from `vstup` (a seekable stream at its start)
// into `obsah`, printing nothing: a wrong checksum leaves soucet_sedi false;
// a wrong identifier or a damaged file throws Chyba with xtrview's message
// and status.
void nacti_zpravu(std::FILE* vstup, Obsah& obsah);

// Checks and prints the report read from `vstup` (a seekable stream at its
// start) on `konzole` in text mode. A wrong checksum is reported and the
// report still printed; every fatal case throws Chyba. With
// `sada_terminalu`, the console is a terminal of that character set, and
// the last sentence and the settings text reach it as
// zobraz_na_terminalu makes them; without, every byte as it stands.
void precti_zpravu(std::FILE* vstup, std::FILE* konzole, const char* sada_terminalu = nullptr);

// Opens "DRMOL.XTR" in the current directory and does the above.
void zkontroluj_zpravu(std::FILE* konzole, const char* sada_terminalu = nullptr);
