#pragma once
// What the gramdump fuzz targets share: a grammar source compiled in memory
// with given random values, the whole content of a stream, and gramdump run
// over a grammar file held in memory.

#include "compiler.h"
#include "fatal_error.h"
#include "file_handle.h"
#include "gramdump.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <cstdio>
#include <string>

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
    std::string soubor;  // DRMOLEK.DGB as the run left it
};

inline Preklad preloz_v_pameti(const std::string& zdroj, const NahodneHodnoty& hodnoty)
{
    Soubor vstup = otevri_v_pameti(zdroj);
    std::FILE* vystup = std::tmpfile();
    PametovyVystup konzole;
    Preklad preklad;
    try {
        preloz_gramatiku(vstup.get(), vystup, konzole.stream, hodnoty, nullptr);
        preklad.preveden = true;
    } catch (const Chyba&) {
    }
    preklad.soubor = cely_obsah(vystup);
    std::fclose(vystup);
    return preklad;
}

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
