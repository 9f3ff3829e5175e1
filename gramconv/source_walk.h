#pragma once
// The state of a walk over the grammar source. The compiler reads the
// records the walk compiles, and the block count, from it.

#include "compile_error.h"
#include "compile_state.h"
#include "line_reader.h"
#include "source_check.h"

#include <cstdint>

// Where the walk goes on at its next step.
enum class FazePruchodu : uint8_t {
    radek,   // the next line, by its role in the block
    blok,    // the condition line just read: its block opens
    nalada,  // the mood line after the condition
    konec,   // the walk is over
};

struct Pruchod {
    StavPrekladu stav;
    Zdroj zdroj;
    FazePruchodu faze = FazePruchodu::radek;
    uint32_t misto_v_bloku = 0;       // stav.cislo_radku modulo radku_v_bloku
    bool podminka_prectena = false;   // the condition line was read, not passed over
    bool podminka_prevedena = false;  // its record waits for the mood byte
    // The condition line is compiled as it is read, before its block
    // opens: whether it compiled, its error reported when the block opens.
    bool podminka_bez_chyby = true;
    // The error the line compiler found in the last line compiled.
    ChybaPrekladu chyba_radku;
    // Records go straight into the output buffer of stav.zapis (gramconv)
    // rather than into stav.zaznam (a checker).
    bool do_souboru = false;
    ChybaZdroje chyba;
};
