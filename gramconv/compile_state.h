#pragma once
// The state of one compilation: fixed buffers and counters, passed by
// reference to every step. Nothing in it grows with the grammar.

#include "compile_limits.h"
#include "grammar_file_writer.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class DruhRadku { podminka, odpoved };

struct StavPrekladu {
    const char* radek = "";  // the line being compiled, NUL-terminated
    uint32_t cislo_radku = 0;
    uint16_t pocet_bloku = 0;

    // The record and its NUL, and room for the writer to read on.
    std::array<char, max_delka_zaznamu + 1 + delka_behu_michani> zaznam = {};
    size_t delka_zaznamu = 0;

    // Per block: reset at every condition line.
    uint16_t hloubka = 0;
    std::array<bool, pocet_slotu_id> pouzita_id = {};

    std::array<char, max_delka_slova + 1> slovo = {};

    // Where the line compiler stopped reading when it found an error: the
    // 0-based index of the character it was at.
    size_t pozice_chyby = 0;

    StavZapisu zapis;
};

// Empties the record buffer.
inline void vyprazdni_zaznam(StavPrekladu& stav)
{
    stav.delka_zaznamu = 0;
    stav.zaznam[0] = '\0';
}

// Reports a record that would outgrow its buffer (no rule lets it).
[[noreturn]] void ohlas_plny_zaznam();

// Appends one character to the record, keeping it NUL-terminated.
inline void pridej_znak(StavPrekladu& stav, char znak)
{
    if (stav.delka_zaznamu + 1 >= max_delka_zaznamu + 1)
        ohlas_plny_zaznam();
    stav.zaznam[stav.delka_zaznamu++] = znak;
    stav.zaznam[stav.delka_zaznamu] = '\0';
}
