#include "compile_error.h"

#include <cstdarg>
#include <cstdio>

void ohlas_chybu(const char* format, ...)
{
    // The longest message holds an attribute name of at most 10 bytes and
    // two numbers, far below this size.
    char zprava[256];
    std::va_list argumenty;
    va_start(argumenty, format);
    int delka = std::vsnprintf(zprava, sizeof zprava, format, argumenty);
    va_end(argumenty);
    if (delka < 0)
        delka = 0;
    throw Chyba{std::string(zprava, static_cast<size_t>(delka) < sizeof zprava
                                        ? static_cast<size_t>(delka)
                                        : sizeof zprava - 1),
                status_chyby};
}
