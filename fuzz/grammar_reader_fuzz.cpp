// Any bytes as a binary grammar file: gramdump never reads or writes out of
// bounds, and it calls a file sound only when compiling what it printed,
// with the file's own random values, gives that file byte for byte. Every
// other file gets status 2 and a diagnosis. A second pass over the records
// finds them as the first did.

#include "grammar_dump.h"
#include "grammar_file_format.h"
#include "grammar_file_reader.h"
#include "read_grammar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The reader run over the whole file, and its records read a second time
// after vrat_na_zaznamy, as gramdump prints them: the same records with the
// same checksum pair. Returns the fault of the first pass.
Porucha precti_dvakrat(const std::string& soubor)
{
    Soubor proud = otevri_v_pameti(soubor);
    auto prvni = std::make_unique<CteniGramatiky>();
    auto druhe = std::make_unique<CteniGramatiky>();
    if (Porucha porucha = zacni_cteni(*prvni, proud.get()); !porucha.je_v_poradku())
        return porucha;
    Soubor druhy = otevri_v_pameti(soubor);
    if (!zacni_cteni(*druhe, druhy.get()).je_v_poradku())
        std::abort();
    for (;;) {
        const PrectenyZaznam* a = precti_zaznam(*prvni);
        const PrectenyZaznam* b = precti_zaznam(*druhe);
        if (a == nullptr || b == nullptr) {
            if (a != b)
                std::abort();
            break;
        }
        const size_t kept = std::min(a->delka, max_delka_zaznamu);
        if (a->delka != b->delka || a->cislo != b->cislo || a->pozice != b->pozice ||
            std::memcmp(a->bajty, b->bajty, kept) != 0)
            std::abort();
    }
    const Porucha porucha = dokonci_cteni(*prvni);
    const KontrolniSoucet soucty = prvni->soucty_zaznamu;
    const uint64_t pocet = prvni->pocet_zaznamu;
    if (!vrat_na_zaznamy(*prvni))
        std::abort();
    while (precti_zaznam(*prvni) != nullptr) {
    }
    if (prvni->pocet_zaznamu != pocet || prvni->soucty_zaznamu.soucet != soucty.soucet ||
        prvni->soucty_zaznamu.xor_ != soucty.xor_ || prvni->pozice != druhe->pozice)
        std::abort();
    return porucha;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string soubor(reinterpret_cast<const char*>(data), size);
    const Vypis vypis = vypis_v_pameti(soubor);
    const VysledekVypisu& vysledek = vypis.vysledek;

    const Porucha porucha = precti_dvakrat(soubor);
    if (porucha.druh != DruhPoruchy::zadna && porucha.popis.empty())
        std::abort();

    if (vysledek.status == status_v_poradku) {
        if (!vysledek.zpravy.empty() || porucha.druh != DruhPoruchy::zadna)
            std::abort();
        // The file's own random values: n, the filler and the key.
        NahodneHodnoty hodnoty;
        hodnoty.pocet_vyplne = static_cast<uint8_t>(data[pozice_poctu_vyplne] ^ N);
        for (size_t i = 0; i < hodnoty.pocet_vyplne; ++i)
            hodnoty.vypln[i] = data[pozice_vyplne + i];
        hodnoty.klic = static_cast<uint8_t>(data[pozice_klice(hodnoty.pocet_vyplne)] ^ N);
        const Preklad preklad = preloz_v_pameti(vypis.zdroj, hodnoty);
        if (!preklad.preveden || preklad.soubor != soubor)
            std::abort();
        return 0;
    }
    if (vysledek.status != status_nalezy || vysledek.zpravy.empty() ||
        porucha.druh == DruhPoruchy::nelze_cist)
        std::abort();
    for (const std::string& zprava : vysledek.zpravy)
        if (zprava.empty())
            std::abort();
    // A damaged file prints nothing; an unfinished one prints a source
    // that compiles into its records, or as far as they go.
    if (porucha.druh != DruhPoruchy::nedokonceny && porucha.druh != DruhPoruchy::zadna &&
        !vypis.zdroj.empty())
        std::abort();
    if (porucha.druh == DruhPoruchy::nedokonceny && vysledek.zpravy.size() == 1) {
        PrectenaGramatika nedokoncena, znovu;
        std::string chyba;
        const Preklad preklad = preloz_v_pameti(vypis.zdroj, NahodneHodnoty{});
        if (!precti_nedokoncenou_gramatiku(soubor, nedokoncena, chyba) || !preklad.preveden ||
            !precti_gramatiku(preklad.soubor, znovu, chyba) || znovu.zaznamy != nedokoncena.zaznamy)
            std::abort();
    }
    return 0;
}
