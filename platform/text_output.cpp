#include "text_output.h"

#include <cstdarg>
#include <string>

bool pis_text(std::FILE* vystup, std::string_view text)
{
    bool v_poradku = true;
    while (!text.empty()) {
        size_t konec = text.find('\n');
        std::string_view kus = text.substr(0, konec);
        if (!kus.empty() && std::fwrite(kus.data(), 1, kus.size(), vystup) != kus.size())
            v_poradku = false;
        if (konec == std::string_view::npos)
            break;
        if (std::fwrite("\r\n", 1, 2, vystup) != 2)
            v_poradku = false;
        text.remove_prefix(konec + 1);
    }
    return v_poradku;
}

bool pis_format(std::FILE* vystup, const char* format, ...)
{
    char kratky[256];
    std::va_list argumenty;
    va_start(argumenty, format);
    int delka = std::vsnprintf(kratky, sizeof kratky, format, argumenty);
    va_end(argumenty);
    if (delka < 0)
        return false;
    if (static_cast<size_t>(delka) < sizeof kratky)
        return pis_text(vystup, std::string_view(kratky, static_cast<size_t>(delka)));

    std::string dlouhy(static_cast<size_t>(delka) + 1, '\0');
    va_start(argumenty, format);
    std::vsnprintf(dlouhy.data(), dlouhy.size(), format, argumenty);
    va_end(argumenty);
    dlouhy.pop_back();
    return pis_text(vystup, dlouhy);
}
