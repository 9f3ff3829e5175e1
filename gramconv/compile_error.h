#pragma once
// How gramconv fails: one message without a line end, and exit status 0
// after every error (scripts that drive the compiler rely on that status).

#include "fatal_error.h"

inline constexpr int status_chyby = 0;

// The message printed when "DRMOLEK.DGB" cannot be created or written whole.
inline constexpr const char* zprava_nelze_zapsat = "\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!";

// Formats the message and throws it as Chyba with status_chyby.
[[noreturn]] void ohlas_chybu(const char* format, ...) __attribute__((format(printf, 1, 2)));
