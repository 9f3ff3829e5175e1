#pragma once
// xtrview: checks the report file "DRMOL.XTR" and prints what it records.

#include "read_fault.h"
#include "report_format.h"

#include <cstdio>

// Exit statuses of xtrview.
inline constexpr int status_ok = 0;
inline constexpr int status_soubor_nenalezen = 1;        // "DRMOL.XTR" cannot be opened
inline constexpr int status_neplatny_identifikator = 2;  // not a report file of ours
inline constexpr int status_poskozeny_soubor = 3;  // too short, or a field overruns its buffer
inline constexpr int status_konzole_selhala = 4;   // the report could not be written out

// What can be wrong with a report file, in the order the reader meets it.
enum class VadaZpravy {
    zadna,
    nelze_cist,              // reading failed
    neplatny_identifikator,  // the identifier text and its zero byte are not there
    poskozeny,               // too short, or a field overruns its buffer
    spatny_soucet,           // the checksum byte does not match; the report is read whole
};

using PoruchaZpravy = PoruchaCteni<VadaZpravy>;

// A report as read: unscrambled, in fixed buffers, nothing allocated.
struct Obsah {
    uint8_t klic = 0;
    Info info;
    char veta[velikost_vety] = {};            // the last sentence, up to its zero byte
    char nastaveni[velikost_nastaveni] = {};  // the settings text, up to its first zero byte
};

// Reads and checks the report from `vstup` (a seekable stream at its start)
// into `obsah`, printing nothing. With the fault spatny_soucet, `obsah` holds
// the whole report all the same.
PoruchaZpravy nacti_zpravu(std::FILE* vstup, Obsah& obsah);

// Checks and prints the report read from `vstup` (a seekable stream at its
// start) on `konzole` in text mode, as xtrview does. A wrong checksum is
// reported and the report still printed; every fatal case throws Chyba
// with xtrview's message and status. With `sada_terminalu`, the console is
// a terminal of that character set, and the last sentence and the settings
// text reach it as zobraz_na_terminalu makes them; without, every byte as
// it stands.
void precti_zpravu(std::FILE* vstup, std::FILE* konzole, const char* sada_terminalu = nullptr);

// Opens "DRMOL.XTR" in the current directory and does the above.
void zkontroluj_zpravu(std::FILE* konzole, const char* sada_terminalu = nullptr);
