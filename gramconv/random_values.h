#pragma once
// The random values of one grammar file. Drawn from the clock in a real
// run; tests set them to exact values.

#include "grammar_file_format.h"

#include <cstdint>

struct NahodneHodnoty {
    uint8_t pocet_vyplne = 0;  // n, 0 to max_pocet_vyplne
    uint8_t vypln[max_pocet_vyplne] = {};
    uint8_t klic = 0;  // K
};

// Draws n (modulo 100), then the n filler bytes, then the key, from a
// generator seeded with the current time.
NahodneHodnoty losuj_hodnoty();
