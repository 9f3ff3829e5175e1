#pragma once
// The state of one compilation: fixed buffers and counters, passed by
// reference to every step. Nothing in it grows with the grammar.

#include "grammar_file_writer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline constexpr size_t max_delka_radku = 10001;
// A record is at most its line, the closing ")" and the mood byte.
inline constexpr size_t max_delka_zaznamu = max_delka_radku + 2;
// A quoted word after S, Z or V, or a nesting text while a quoted word in
// it is collected, holds at most this many characters.
inline constexpr size_t max_delka_slova = 60;
inline constexpr size_t max_delka_vnoreni = 20;
inline constexpr size_t max_delka_atributu = 10;
// Slots 0 to 9 for the digit IDs, 11 for P, 12 for R, 13 for S.
inline constexpr size_t pocet_slotu_id = 14;
inline constexpr uint16_t max_pocet_bloku = UINT16_MAX;

using Radek = std::array<char, max_delka_radku + 1>;

enum class DruhRadku { podminka, odpoved };

struct StavPrekladu {
    Radek radek = {};
    uint32_t cislo_radku = 0;
    uint16_t pocet_bloku = 0;

    std::array<char, max_delka_zaznamu + 1> zaznam = {};
    size_t delka_zaznamu = 0;

    // Per block: reset at every condition line.
    uint16_t hloubka = 0;
    std::array<bool, pocet_slotu_id> pouzita_id = {};

    std::array<char, max_delka_slova + 1> slovo = {};

    StavZapisu zapis;
};

// Empties the record buffer.
void vyprazdni_zaznam(StavPrekladu& stav);

[[noreturn]] void ohlas_plny_zaznam();

// Appends `pocet` characters to the record, keeping it NUL-terminated.
inline void pridej_kus(StavPrekladu& stav, const char* kus, size_t pocet)
{
    // No rule writes more than it reads, so this holds for every input;
    // the check keeps the buffer safe should that ever change.
    if (pocet >= stav.zaznam.size() - stav.delka_zaznamu)
        ohlas_plny_zaznam();
    std::memcpy(stav.zaznam.data() + stav.delka_zaznamu, kus, pocet);
    stav.delka_zaznamu += pocet;
    stav.zaznam[stav.delka_zaznamu] = '\0';
}

inline void pridej_znak(StavPrekladu& stav, char znak)
{
    pridej_kus(stav, &znak, 1);
}
