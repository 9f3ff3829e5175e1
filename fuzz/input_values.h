#pragma once
// The random values of a grammar file taken from a fuzz target's input, for
// the targets that compile it (see testing/compile_in_memory.h).

#include "compiler.h"

#include <cstddef>
#include <cstdint>

// The key and the filler vary with the input, so the fuzzer reaches them
// too; the same input always gives the same values.
inline NahodneHodnoty hodnoty_ze_vstupu(const uint8_t* data, size_t size)
{
    NahodneHodnoty hodnoty;
    uint8_t soucet = 0;
    for (size_t i = 0; i < size; ++i)
        soucet = static_cast<uint8_t>(soucet * 31 + data[i]);
    hodnoty.klic = soucet;
    hodnoty.pocet_vyplne = static_cast<uint8_t>(size % (max_pocet_vyplne + 1));
    for (size_t i = 0; i < hodnoty.pocet_vyplne; ++i)
        hodnoty.vypln[i] = static_cast<uint8_t>(soucet + i);
    return hodnoty;
}
