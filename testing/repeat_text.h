#pragma once
// Long expected texts in tests, built from a repeated piece.

#include <cstddef>
#include <string>

// `kus` written `pocet` times in a row.
inline std::string opakuj(const std::string& kus, size_t pocet)
{
    std::string vysledek;
    vysledek.reserve(kus.size() * pocet);
    for (size_t i = 0; i < pocet; ++i)
        vysledek += kus;
    return vysledek;
}
