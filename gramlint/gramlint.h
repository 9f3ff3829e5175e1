#pragma once
// gramlint: checks a grammar source with gramconv's own line reader and
// line compiler, and reports every error in one run, each on a line of its
// own as "FILE:LINE:COLUMN: MESSAGE", the form editors jump to. The
// message of a line error is the one gramconv stops with. Before the
// lines it checks the file as a whole for the two ways a grammar saved on
// Linux goes wrong: LF line ends and UTF-8.

#include "tool_status.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The findings about the whole file, each with the command that fixes it;
// "%s" stands for the file's name as a word of the shell.
inline constexpr char zprava_konce_lf[] =
    "Radky konci jen LF, gramatika musi mit konce radku CR LF (jinak je cela jedinym "
    "radkem); preved ji: sed -i 's/$/\\r/' %s";
inline constexpr char zprava_smisene_konce[] =
    "Tento radek obsahuje LF bez CR pred nim, jine radky konci CR LF; gramatika musi mit "
    "vsude CR LF, preved ji: sed -i 's/\\r*$/\\r/' %s";
inline constexpr char zprava_utf8[] =
    "Soubor je zrejme v kodovani UTF-8 (na tomto radku je jeho prvni vicebajtovy znak), "
    "gramatika musi byt v kodove strance 1250; preved ji: "
    "iconv -f UTF-8 -t CP1250 %s > %s.1250 && mv %s.1250 %s";
inline constexpr char zprava_utf8_bom[] =
    "Soubor zacina znackou poradi bajtu UTF-8, gramatika musi byt v kodove strance 1250; "
    "preved ji: tail -c +4 %s | iconv -f UTF-8 -t CP1250 > %s.1250 && mv %s.1250 %s";

struct VysledekKontroly {
    unsigned long nalezu_souboru = 0;  // findings about the whole file, written first
    unsigned long chyb_radku = 0;      // line errors, written after them
};

// One finding: its line and column (1-based, bytes of code page 1250) and its message
// as the program says it (file-level findings with the file name substituted), without
// the \xHH escaping that the printed form adds.
struct Nalez {
    uint64_t radek;
    uint64_t sloupec;
    std::string zprava;
    bool operator==(const Nalez&) const = default;
};

// Every finding gramlint reports for the grammar source `text` named `jmeno`, in the
// order it prints them: the whole-file findings first, then the line errors.
std::vector<Nalez> zkontroluj_text(std::string_view text, const std::string& jmeno);

// Checks the grammar source open as `vstup` from its start (it is read
// twice, so it must be seekable) and writes one line for each finding to
// `vystup`, naming the file `jmeno`. Throws Chyba with status_potiz when
// the source cannot be read; the findings before stay written.
VysledekKontroly zkontroluj_gramatiku(std::FILE* vstup, const std::string& jmeno,
                                      std::FILE* vystup);

// `text` with every control byte (0 to 31, and 127) written as \xHH with
// upper-case digits, so that a finding stays on one line.
std::string zobraz_ridici_znaky(std::string_view text);

// `jmeno` as one word of the shell: as it is when it holds only letters,
// digits and "._/+-,:@%", otherwise between single quotes; "./" before a
// name that begins with "-".
std::string jako_slovo_shellu(const std::string& jmeno);

// The name to check when none is given: "gramatik.dgz" in the current
// directory, spelled as the file found in any letter case is, or as it
// stands when there is none.
std::string vychozi_jmeno();
