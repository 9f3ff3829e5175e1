#pragma once
// What the fuzz targets over the whole compiler share: random values of the
// grammar file taken from the input, and a compilation of bytes in memory
// into a temporary grammar file, with what the run left behind.

#include "compiler.h"
#include "fatal_error.h"
#include "file_handle.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <cstdint>
#include <cstdio>
#include <string>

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

inline std::string cely_obsah(std::FILE* soubor)
{
    std::string obsah;
    std::fflush(soubor);
    std::rewind(soubor);
    int znak;
    while ((znak = std::getc(soubor)) != EOF)
        obsah += static_cast<char>(znak);
    return obsah;
}

struct Preklad {
    bool preveden = false;
    std::string chyba;    // the message the run stopped with
    std::string konzole;  // what it printed
    std::string soubor;   // DRMOLEK.DGB as the run left it
};

inline Preklad preloz_v_pameti(const void* data, size_t size, const NahodneHodnoty& hodnoty)
{
    Soubor vstup = otevri_v_pameti(data, size);
    Soubor vystup(std::tmpfile());
    PametovyVystup konzole;
    Preklad preklad;
    std::FILE* gramatika = vystup.get();
    try {
        preloz_gramatiku(vstup.get(), gramatika, konzole.stream, hodnoty, nullptr);
        preklad.preveden = true;
    } catch (const Chyba& chyba) {
        preklad.chyba = chyba.zprava;
    }
    preklad.konzole = konzole.text();
    preklad.soubor = cely_obsah(vystup.get());
    return preklad;
}

inline Preklad preloz_v_pameti(const std::string& zdroj, const NahodneHodnoty& hodnoty)
{
    return preloz_v_pameti(zdroj.data(), zdroj.size(), hodnoty);
}
