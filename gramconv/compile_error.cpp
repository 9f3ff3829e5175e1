/*
 * Formats a printf-style message into a string and throws it, either as ChybaPrekladu with its
 * kind or as a plain Chyba; both carry status_chyby.
 */
#include "compile_error.h"

#include "text_output.h"

#include <cstdarg>
#include <utility>

void ohlas_chybu(DruhChyby druh, const char* format, ...)
{
    std::va_list argumenty;
    va_start(argumenty, format);
    std::string zprava;
    formatuj(zprava, format, argumenty);
    // The argument list is ended before the throw, because it must be ended in the frame that
    // started it.
    va_end(argumenty);
    throw ChybaPrekladu{{std::move(zprava), status_chyby}, druh};
}

void ohlas_chybu(const char* format, ...)
{
    std::va_list argumenty;
    va_start(argumenty, format);
    std::string zprava;
    formatuj(zprava, format, argumenty);
    va_end(argumenty);
    throw Chyba{std::move(zprava), status_chyby};
}
