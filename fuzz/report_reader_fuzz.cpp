// Any bytes as a report file: the reader never reads or writes outside its
// buffers, and every run ends either with a full report or with one of the
// kit's messages after exactly the console text that precedes it.

#include "fatal_error.h"
#include "memory_output.h"
#include "memory_stream.h"
#include "report_reader.h"

#include <cstdlib>
#include <string>

namespace {

bool zacina(const std::string& text, const std::string& zacatek)
{
    return text.compare(0, zacatek.size(), zacatek) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Soubor vstup = otevri_v_pameti(data, size);
    if (vstup == nullptr)
        std::abort();
    // The reader's verdict: an offset within the file, a text for every
    // fault, and xtrview's console and status follow from its kind.
    Obsah obsah;
    const PoruchaZpravy porucha = nacti_zpravu(vstup.get(), obsah);
    if (porucha.pozice > size || porucha.je_v_poradku() != porucha.popis.empty() ||
        porucha.druh == VadaZpravy::nelze_cist)
        std::abort();
    std::rewind(vstup.get());
    PametovyVystup konzole;
    try {
        precti_zpravu(vstup.get(), konzole.stream);
        const std::string vystup = konzole.text();
        const bool sedi = porucha.je_v_poradku();
        if (!sedi && porucha.druh != VadaZpravy::spatny_soucet)
            std::abort();
        if (!zacina(vystup, sedi ? "Identifikator OK\r\nKontrolni soucet OK\r\nVerze: "
                                 : "Identifikator OK\r\n*** Neplatny kontrolni soucet!\r\nVerze: "))
            std::abort();
    } catch (const Chyba& chyba) {
        const std::string vystup = konzole.text();
        const bool identifikator =
            porucha.druh == VadaZpravy::neplatny_identifikator &&
            chyba.status == status_neplatny_identifikator &&
            chyba.zprava == "*** Neplatny identifikator! (ze by jeste stary e-mail?)\n" &&
            vystup.empty();
        const bool poskozeny =
            porucha.druh == VadaZpravy::poskozeny && chyba.status == status_poskozeny_soubor &&
            chyba.zprava == "*** Poskozeny soubor DRMOL.XTR!\n" && vystup == "Identifikator OK\r\n";
        if (!identifikator && !poskozeny)
            std::abort();
    }
    return 0;
}
