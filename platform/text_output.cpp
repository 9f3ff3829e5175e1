/*
 * Writes text so each LF goes out as CR LF and every other byte unchanged, and formats
 * printf-style strings into a std::string that is then written through that same path. The plain
 * and the formatted output therefore share one line-end rule.
 */
#include "text_output.h"

bool pis_text(std::FILE* vystup, std::string_view text)
{
    bool v_poradku = true;
    while (!text.empty()) {
        // Splits at each LF: the piece before it is written as it stands, then konec_radku takes
        // the LF's place. For "a\nb" it writes "a", CR LF, "b". A failed write is remembered, but
        // writing goes on.
        size_t konec = text.find('\n');
        std::string_view kus = text.substr(0, konec);
        if (!kus.empty() && std::fwrite(kus.data(), 1, kus.size(), vystup) != kus.size())
            v_poradku = false;
        if (konec == std::string_view::npos)
            break;
        if (std::fwrite(konec_radku.data(), 1, konec_radku.size(), vystup) != konec_radku.size())
            v_poradku = false;
        text.remove_prefix(konec + 1);
    }
    return v_poradku;
}

bool formatuj(std::string& text, const char* format, std::va_list argumenty)
{
    std::va_list kopie;
    va_copy(kopie, argumenty);
    // The length is measured on a copy of the list, because vsnprintf uses up the list it gets and
    // the second call needs it whole.
    const int delka = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    text.clear();
    if (delka < 0)
        return false;
    // One extra byte for the NUL that vsnprintf writes, which pop_back removes again.
    text.resize(static_cast<size_t>(delka) + 1);
    std::vsnprintf(text.data(), text.size(), format, argumenty);
    text.pop_back();
    return true;
}

std::string naformatuj(const char* format, ...)
{
    std::va_list argumenty;
    va_start(argumenty, format);
    std::string text;
    formatuj(text, format, argumenty);
    va_end(argumenty);
    return text;
}

bool pis_format(std::FILE* vystup, const char* format, ...)
{
    std::va_list argumenty;
    va_start(argumenty, format);
    std::string text;
    const bool naformatovano = formatuj(text, format, argumenty);
    va_end(argumenty);
    return naformatovano && pis_text(vystup, text);
}
