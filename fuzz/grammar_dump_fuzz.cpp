// Any bytes as a grammar source: whatever gramconv accepts, gramdump prints
// as a source that compiles into the very same file (with the same random
// values); whatever it stops on leaves an unfinished file whose records
// gramdump still prints, and that print compiles into those records.

#include "grammar_dump.h"
#include "grammar_file_reader.h"
#include "input_values.h"
#include "read_grammar.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const NahodneHodnoty hodnoty = hodnoty_ze_vstupu(data, size);
    const std::string zdroj(reinterpret_cast<const char*>(data), size);
    const Preklad prvni = preloz_v_pameti(zdroj, hodnoty);
    const Vypis vypis = vypis_v_pameti(prvni.soubor);
    if (prvni.preveden) {
        if (vypis.vysledek.status != status_v_poradku || !vypis.vysledek.zpravy.empty())
            std::abort();
        const Preklad druhy = preloz_v_pameti(vypis.zdroj, hodnoty);
        if (!druhy.preveden || druhy.soubor != prvni.soubor)
            std::abort();
        return 0;
    }
    if (vypis.vysledek.status != status_nalezy || vypis.vysledek.zpravy.size() != 1 ||
        vypis.vysledek.zpravy[0].rfind("nedokoncena gramatika: ", 0) != 0)
        std::abort();
    PrectenaGramatika nedokoncena, znovu;
    std::string chyba;
    const Preklad druhy = preloz_v_pameti(vypis.zdroj, hodnoty);
    if (!precti_nedokoncenou_gramatiku(prvni.soubor, nedokoncena, chyba) || !druhy.preveden ||
        !precti_gramatiku(druhy.soubor, znovu, chyba) || znovu.zaznamy != nedokoncena.zaznamy)
        std::abort();
    return 0;
}
