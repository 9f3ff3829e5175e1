#pragma once
// How gramconv fails: one message without a line end, and exit status 0
// after every error (scripts that drive the compiler rely on that status).

#include "fatal_error.h"
#include "source_check.h"

// gramconv's exit statuses: the same after a success and after an error.
inline constexpr int status_uspechu = 0;
inline constexpr int status_chyby = 0;

// A compilation error: the message gramconv ends with, and its kind for a
// checker that goes on.
struct ChybaPrekladu : Chyba {
    DruhChyby druh = DruhChyby::interni_chyba;
};

// Formats the message and throws it as ChybaPrekladu of the kind `druh`
// with status_chyby.
[[noreturn]] void ohlas_chybu(DruhChyby druh, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The same as Chyba, for the errors before a compilation starts (opening
// its files), which have no kind.
[[noreturn]] void ohlas_chybu(const char* format, ...) __attribute__((format(printf, 1, 2)));
