#pragma once
// How gramconv fails: one message without a line end, and exit status 0
// after every error (scripts that drive the compiler rely on that status).

#include "fatal_error.h"

// gramconv's exit statuses: the same after a success and after an error.
inline constexpr int status_uspechu = 0;
inline constexpr int status_chyby = 0;

// Formats the message and throws it as Chyba with status_chyby.
[[noreturn]] void ohlas_chybu(const char* format, ...) __attribute__((format(printf, 1, 2)));
