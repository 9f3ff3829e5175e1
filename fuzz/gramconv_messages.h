#pragma once
// A matcher that tells whether a text is one of the compiler's messages:
// the fuzz targets require every failed run to end with exactly one of them.

#include "compile_messages.h"

#include <cctype>
#include <string>
#include <string_view>

// Whether `text` is `format` with its placeholders filled: %lu and %u by a
// decimal number, %c by one byte, %s by at most 10 bytes, %% by "%".
inline bool odpovida_formatu(std::string_view format, std::string_view text)
{
    if (format.empty())
        return text.empty();
    if (format.substr(0, 2) == "%%")
        return !text.empty() && text[0] == '%' &&
               odpovida_formatu(format.substr(2), text.substr(1));
    if (format.substr(0, 3) == "%lu" || format.substr(0, 2) == "%u") {
        const size_t delka_znacky = format[1] == 'l' ? 3 : 2;
        size_t cislic = 0;
        while (cislic < text.size() && std::isdigit(static_cast<unsigned char>(text[cislic])))
            ++cislic;
        return cislic > 0 && odpovida_formatu(format.substr(delka_znacky), text.substr(cislic));
    }
    if (format.substr(0, 2) == "%c")
        return !text.empty() && odpovida_formatu(format.substr(2), text.substr(1));
    if (format.substr(0, 2) == "%s") {
        for (size_t delka = 0; delka <= 10 && delka <= text.size(); ++delka)
            if (odpovida_formatu(format.substr(2), text.substr(delka)))
                return true;
        return false;
    }
    return !text.empty() && text[0] == format[0] &&
           odpovida_formatu(format.substr(1), text.substr(1));
}

inline bool je_zprava_prekladace(std::string_view text)
{
    for (const char* format : zpravy_prekladace)
        if (odpovida_formatu(format, text))
            return true;
    return false;
}
