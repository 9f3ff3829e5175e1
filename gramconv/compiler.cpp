#include "compiler.h"

#include "compile_error.h"
#include "source_check.h"
#include "source_walk.h"
#include "text_output.h"

namespace {

// The main loop: the walk over the blocks of the grammar source, every
// record compiled straight into the output buffer, up to the first error.
void preloz_radky(Pruchod& pruchod)
{
    pruchod.do_souboru = true;
    for (;;) {
        switch (dalsi_krok(pruchod)) {
        case Krok::zaznam:
            break;
        case Krok::chyba: {
            const ChybaZdroje& chyba = posledni_chyba(pruchod);
            throw ChybaPrekladu{{chyba.zprava, status_chyby}, chyba.druh};
        }
        case Krok::konec:
            return;
        }
    }
}

}  // namespace

void vypis_uvod(std::FILE* konzole)
{
    pis_text(konzole,
             "\r  ----------------------------------------------------------------------------\n"
             "  |  Prevadec gramatiky (inteligence) Drmolu z textove do binarni podoby  |\n"
             "  ----------------------------------------------------------------------------\n");
    pis_format(konzole, "  %s\n\nPrevadim...\n", oznameni_vyrobce);
}

void preloz_gramatiku(std::FILE* vstup, std::FILE*& vystup, std::FILE* konzole,
                      const NahodneHodnoty& hodnoty)
{
    // About 360 KiB of fixed buffers, once per run.
    const VlastnyPruchod pruchod = zacni_pruchod(vstup);
    StavZapisu& zapis = pruchod->stav.zapis;
    try {
        zapis_hlavicku(zapis, vystup, hodnoty);
        preloz_radky(*pruchod);
        dokonci_soubor(zapis, vystup, pruchod->stav.pocet_bloku);
    } catch (...) {
        odesli_po_chybe(zapis);
        throw;
    }
    pis_text(konzole, "Soubor uspesne preveden.\n");
}
