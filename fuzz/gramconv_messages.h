#pragma once
// The messages that end a compilation, as formats, and a matcher that tells
// whether a text is one of them: the fuzz targets require every failed run
// to end with exactly one of these.

#include <cctype>
#include <string>
#include <string_view>

inline constexpr const char* zpravy_prekladace[] = {
    "\rNemuzu zapsat soubor \"DRMOLEK.DGB\"!",
    "\rNemuzu cist soubor \"gramatik.dgz\"!",
    "Prilis dlouhy radek, zvetsi buffer.",
    "Neprazdny radek %lu!",
    "Neplatna hodnota nalady na radku %lu!",
    "Prilis mnoho bloku! Radek: %lu",
    "Za 'S','Z' nebo 'V' musi nasledovat '\"' - radek %lu, pozice %u!",
    "Prilis dlouhe slovo v uvozovkach! Radek: %lu",
    "Neuzavrene uvozovky '\"' na radku %lu!",
    "Interni chyba!",
    "100% vyznam (tvar {{vyznam}}) muze byt pouze v podmince (radek %lu)!",
    "Za '{' musi byt cislo (ID) slova 0-9,P,S,T, napr. \"{1@1p-mc}\" (radek %lu)!",
    "ID slova v odpovedi neni pouzito v podmince! Radek: %lu",
    "Za ID slova musi nasledovat znak '@','p' nebo 'c' - radek %lu!",
    "Neplatne vnoreni (nebo vnoreni uplne chybi)! Radek: %lu, pozice %u",
    "Prilis dlouhe vnoreni! Radek: %lu",
    "Neplatne ukonceni '{' na radku %lu!",
    "Neplatne slovo v '{}' na radku %lu!",
    "Neplatny atribut \"%s\" na radku %lu!",
    "Prilis pravych zavorek ')' na radku %lu, pozice %u!",
    "Neznamy znak '%c' na radku %lu, pozice %u!",
    "Neuzavrene zavorky '()' na radku %lu!",
};

// Whether `text` is `format` with its placeholders filled: %lu and %u by a
// decimal number, %c by one byte, %s by at most 10 bytes.
inline bool odpovida_formatu(std::string_view format, std::string_view text)
{
    if (format.empty())
        return text.empty();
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
