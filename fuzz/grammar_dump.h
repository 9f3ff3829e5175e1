#pragma once
// What the gramdump fuzz targets share: gramdump run over a grammar file
// held in memory.

#include "compile_in_memory.h"
#include "gramdump.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <cstdio>
#include <string>

struct Vypis {
    VysledekVypisu vysledek;
    std::string zdroj;  // what gramdump printed
};

inline Vypis vypis_v_pameti(const std::string& soubor)
{
    Soubor gramatika = otevri_v_pameti(soubor);
    PametovyVystup vystup;
    Vypis vypis;
    vypis.vysledek = vypis_gramatiku(gramatika.get(), vystup.stream);
    vypis.zdroj = vystup.text();
    return vypis;
}
