// Any bytes as a binary grammar file: gramdump never reads or writes out of
// bounds, and it calls a file sound only when compiling what it printed,
// with the file's own random values, gives that file byte for byte. Every
// other file gets status 2 and a diagnosis. Reading the records one by one
// and passing over them find the same.

#include "grammar_dump.h"
#include "grammar_file_format.h"
#include "grammar_file_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The reader run over the whole file, delivering every record or only
// passing over them.
Porucha precti_cely(const std::string& soubor, bool po_jednom, KontrolniSoucet& soucty,
                    uint64_t& pocet)
{
    Soubor proud = otevri_v_pameti(soubor);
    auto cteni = std::make_unique<CteniGramatiky>();
    Porucha porucha;
    if (!zacni_cteni(*cteni, proud.get(), porucha))
        return porucha;
    if (po_jednom) {
        while (precti_zaznam(*cteni) != nullptr) {
        }
    } else {
        projdi_zaznamy(*cteni);
    }
    dokonci_cteni(*cteni, porucha);
    soucty = cteni->soucty_zaznamu;
    pocet = cteni->pocet_zaznamu;
    return porucha;
}

// Every record read with the checksum pair and read again without it (as
// gramdump's second pass does): the same records, byte for byte.
bool stejne_zaznamy(const std::string& soubor)
{
    Soubor proud = otevri_v_pameti(soubor);
    auto s_souctem = std::make_unique<CteniGramatiky>();
    auto bez_souctu = std::make_unique<CteniGramatiky>();
    Porucha porucha;
    if (!zacni_cteni(*s_souctem, proud.get(), porucha))
        return true;
    Soubor druhy = otevri_v_pameti(soubor);
    if (!zacni_cteni(*bez_souctu, druhy.get(), porucha))
        return false;
    bez_souctu->bez_souctu = true;
    for (;;) {
        const PrectenyZaznam* a = precti_zaznam(*s_souctem);
        const PrectenyZaznam* b = precti_zaznam(*bez_souctu);
        if (a == nullptr || b == nullptr)
            return a == b && s_souctem->pozice == bez_souctu->pozice &&
                   s_souctem->delka_rozpracovaneho == bez_souctu->delka_rozpracovaneho;
        const size_t kept = std::min(a->delka, max_delka_zaznamu);
        if (a->delka != b->delka || a->cislo != b->cislo || a->pozice != b->pozice ||
            std::memcmp(a->bajty, b->bajty, kept) != 0)
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string soubor(reinterpret_cast<const char*>(data), size);
    const Vypis vypis = vypis_v_pameti(soubor);
    const VysledekVypisu& vysledek = vypis.vysledek;

    KontrolniSoucet soucty_po_jednom, soucty;
    uint64_t pocet_po_jednom = 0, pocet = 0;
    const Porucha po_jednom = precti_cely(soubor, true, soucty_po_jednom, pocet_po_jednom);
    const Porucha porucha = precti_cely(soubor, false, soucty, pocet);
    if (po_jednom.druh != porucha.druh || po_jednom.popis != porucha.popis ||
        pocet_po_jednom != pocet || soucty_po_jednom.soucet != soucty.soucet ||
        soucty_po_jednom.xor_ != soucty.xor_)
        std::abort();
    if (!stejne_zaznamy(soubor))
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
