#pragma once
// A whole grammar file read into memory with the kit's reader, for the
// tests and the fuzz targets: the header's values and every record.

#include "grammar_file_reader.h"
#include "memory_stream.h"
#include "text_output.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

struct PrectenaGramatika {
    uint8_t pocet_vyplne = 0;  // n
    uint8_t klic = 0;          // K
    uint16_t pocet_bloku = 0;
    KontrolniSoucet soucty_hlavicky;
    KontrolniSoucet soucty_zaznamu;
    std::vector<std::string> zaznamy;  // unscrambled, without their NULs
};

// Reads `obsah` whole; a record longer than the reader keeps makes a fault
// of kind zadna, for no compiler writes one.
inline Porucha precti_do_pameti(const std::string& obsah, PrectenaGramatika& g)
{
    g = {};
    auto cteni = std::make_unique<CteniGramatiky>();
    Soubor soubor = otevri_v_pameti(obsah);
    if (!soubor)
        return {DruhPoruchy::nelze_cist, 0, "chyba pri cteni souboru"};
    if (Porucha porucha = zacni_cteni(*cteni, soubor.get()); !porucha.je_v_poradku())
        return porucha;
    std::string prilis_dlouhy;
    while (const PrectenyZaznam* zaznam = precti_zaznam(*cteni)) {
        if (zaznam->delka > max_delka_zaznamu && prilis_dlouhy.empty())
            prilis_dlouhy =
                naformatuj("%s je delsi nez %zu bajtu",
                           popis_zaznamu(zaznam->cislo, zaznam->pozice).c_str(), max_delka_zaznamu);
        g.zaznamy.emplace_back(zaznam->bajty, std::min(zaznam->delka, max_delka_zaznamu));
    }
    g.pocet_vyplne = cteni->pocet_vyplne;
    g.klic = cteni->klic;
    g.pocet_bloku = cteni->pocet_bloku;
    g.soucty_hlavicky = cteni->soucty_hlavicky;
    g.soucty_zaznamu = cteni->soucty_zaznamu;
    Porucha porucha = dokonci_cteni(*cteni);
    if (porucha.je_v_poradku() && !prilis_dlouhy.empty())
        porucha.popis = prilis_dlouhy;
    return porucha;
}

// Reads the sound grammar file `soubor`. Returns false and describes the
// first fault found in `chyba` when it is not one.
inline bool precti_gramatiku(const std::string& soubor, PrectenaGramatika& g, std::string& chyba)
{
    const Porucha porucha = precti_do_pameti(soubor, g);
    chyba = porucha.popis;
    return porucha.je_v_poradku() && chyba.empty();
}

// The same for the file a run leaves when it stops on an error: the header
// with its key and fixed bytes not yet scrambled and the four placeholder
// bytes zero, then the records written so far and no trailer.
inline bool precti_nedokoncenou_gramatiku(const std::string& soubor, PrectenaGramatika& g,
                                          std::string& chyba)
{
    const Porucha porucha = precti_do_pameti(soubor, g);
    chyba = porucha.je_v_poradku() ? "gramatika je dokoncena" : porucha.popis;
    return porucha.druh == DruhPoruchy::nedokonceny;
}
