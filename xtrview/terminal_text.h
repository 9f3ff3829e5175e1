#pragma once
// The report's texts on a terminal. A report comes from a stranger: its
// last sentence and settings text may hold control bytes that a terminal
// obeys (escape sequences retitle it, recolour it, move its cursor). On a
// terminal they are shown in a visible form instead, and the texts, which
// Drmol writes in code page 1250, are converted to the terminal's
// character set. A file or a pipe gets every byte as it stands.

#include <cstdio>
#include <string>
#include <string_view>

// The character set of the terminal that `konzole` is, as the locale
// gives it; nullptr when `konzole` is no terminal.
const char* znakova_sada_terminalu(std::FILE* konzole);

// `text`, in code page 1250, as a terminal of character set `sada` shows
// it without being steered by it: a control byte other than tab, CR and LF
// as "^" and a character (ESC as "^[", DEL as "^?"), a byte that has no
// character in `sada` (or in code page 1250) as "<XX>" in hexadecimal, and
// every other byte converted to `sada`.
std::string zobraz_na_terminalu(std::string_view text, const char* sada);
