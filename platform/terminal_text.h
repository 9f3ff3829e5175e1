#pragma once
// Text that comes from data on the console. A report, a grammar or a file
// name comes from a stranger and may hold control bytes that a terminal
// obeys (escape sequences retitle it, recolour it, move its cursor, fill
// the clipboard). On a terminal they are shown in a visible form instead,
// and text from Drmol's files, written in code page 1250, is converted to
// the terminal's character set. A file or a pipe gets every byte as it
// stands. Every program's console output of such text goes through here.

#include <cstdio>
#include <string>
#include <string_view>

// Where a text's bytes come from, which says how a terminal shows them.
enum class Puvod {
    kodova_stranka_1250,  // Drmol's files: converted to the terminal's set
    utf8,                 // text the tool has already turned into UTF-8
    mistni_sada,          // file names and the programs' own words: as they are
};

// The character set of the terminal that `konzole` is, as the locale
// gives it; nullptr when `konzole` is no terminal.
const char* znakova_sada_terminalu(std::FILE* konzole);

// `text` as a terminal of character set `sada` shows it without being
// steered by it: a control byte other than tab, LF and a CR directly
// before LF as "^" and a character (ESC as "^[", DEL as "^?"), a byte
// that has no character in `sada` (or in the set `puvod` names) as "<XX>"
// in hexadecimal, and every other character converted to `sada`. A C1
// control in UTF-8 (U+0080 to U+009F), which some terminals obey, is shown
// as its two bytes in "<XX>" form.
std::string zobraz_na_terminalu(std::string_view text, const char* sada,
                                Puvod puvod = Puvod::kodova_stranka_1250);

// Writes `text` from data to `proud`: as zobraz_na_terminalu shows it when
// `proud` is a terminal, every byte as it stands otherwise. Returns false
// when a write failed.
bool pis_z_dat(std::FILE* proud, std::string_view text, Puvod puvod);

// pis_z_dat for a caller that writes many texts to one stream and asked
// znakova_sada_terminalu(proud) once: `sada` is its answer.
bool pis_z_dat(std::FILE* proud, std::string_view text, Puvod puvod, const char* sada);

// Writes a console message of one of Drmol's programs with every "\n" as
// CR LF, as pis_text does: the CRs it begins with are the program's own
// (they return the cursor to the start of the line); the rest may quote
// the input and is written as text from code page 1250 by pis_z_dat's
// rules. Returns false when a write failed.
bool pis_zpravu(std::FILE* konzole, std::string_view zprava);
