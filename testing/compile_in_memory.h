#pragma once
// A grammar source compiled in process, from bytes in memory into a
// temporary grammar file, with what the run printed and left behind: for
// the tests and the fuzz targets over the compiler.

#include "compiler.h"
#include "fatal_error.h"
#include "file_handle.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <unistd.h>

#include <cstdio>
#include <string>

// Everything `soubor` holds, from its start.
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
    // The compilation closes the stream it finishes; a second stream over
    // the same temporary file reads it back.
    Soubor soubor(std::tmpfile());
    const int kopie = soubor ? dup(fileno(soubor.get())) : -1;
    std::FILE* gramatika = kopie < 0 ? nullptr : fdopen(kopie, "wb");
    PametovyVystup konzole;
    Preklad preklad;
    if (gramatika == nullptr) {
        if (kopie >= 0)
            close(kopie);
        preklad.chyba = "docasny soubor nelze otevrit";
        return preklad;
    }
    try {
        preloz_gramatiku(vstup.get(), gramatika, konzole.stream, hodnoty);
        preklad.preveden = true;
    } catch (const Chyba& chyba) {
        preklad.chyba = chyba.zprava;
    }
    // An error leaves the stream open, as far as it was written.
    if (gramatika != nullptr)
        std::fclose(gramatika);
    preklad.konzole = konzole.text();
    preklad.soubor = cely_obsah(soubor.get());
    return preklad;
}

inline Preklad preloz_v_pameti(const std::string& zdroj, const NahodneHodnoty& hodnoty = {})
{
    return preloz_v_pameti(zdroj.data(), zdroj.size(), hodnoty);
}
