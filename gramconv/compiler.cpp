#include "compiler.h"

#include "compile_error.h"
#include "compile_state.h"
#include "line_compiler.h"
#include "line_reader.h"
#include "text_output.h"

#include <memory>

namespace {

constexpr uint32_t radku_v_bloku = 14;

// The mood line: "+" or "-" and a digit; the byte is 100 plus or minus
// the digit. Anything after the digit is ignored.
char nalada(const StavPrekladu& stav)
{
    const char znamenko = stav.radek[0];
    const char cislice = znamenko == '\0' ? '\0' : stav.radek[1];
    if ((znamenko != '+' && znamenko != '-') || cislice < '0' || cislice > '9')
        ohlas_chybu("Neplatna hodnota nalady na radku %lu!",
                    static_cast<unsigned long>(stav.cislo_radku));
    const int hodnota = cislice - '0';
    return static_cast<char>(znamenko == '+' ? 100 + hodnota : 100 - hodnota);
}

void preved_blok_podminky(StavPrekladu& stav, Zdroj& zdroj)
{
    // A 16-bit block count would wrap and the header would lie.
    if (stav.pocet_bloku == max_pocet_bloku)
        ohlas_chybu("Prilis mnoho bloku! Radek: %lu", static_cast<unsigned long>(stav.cislo_radku));
    ++stav.pocet_bloku;
    stav.hloubka = 0;
    stav.pouzita_id = {};
    preved_radek(stav, DruhRadku::podminka);

    ++stav.cislo_radku;
    nacti_radek(zdroj, stav.radek);  // whatever it says, the line must be a mood
    pridej_znak(stav, nalada(stav));
    zapis_zaznam(stav.zapis, stav.zaznam.data(), stav.delka_zaznamu);
}

// The main loop: every line of the grammar source up to its end, by its
// place in the 14-line block.
void preloz_radky(StavPrekladu& stav, Zdroj& zdroj)
{
    stav.pocet_bloku = 0;
    stav.cislo_radku = 1;
    while (nacti_radek(zdroj, stav.radek) == VysledekCteni::radek) {
        vyprazdni_zaznam(stav);
        switch (stav.cislo_radku % radku_v_bloku) {
        case 0:
        case 10:
            if (stav.radek[0] != '\0')
                ohlas_chybu("Neprazdny radek %lu!", static_cast<unsigned long>(stav.cislo_radku));
            break;
        case 11:
        case 12:
        case 13:
            break;
        case 1:
            preved_blok_podminky(stav, zdroj);
            break;
        default:
            preved_radek(stav, DruhRadku::odpoved);
            zapis_zaznam(stav.zapis, stav.zaznam.data(), stav.delka_zaznamu);
            break;
        }
        ++stav.cislo_radku;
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
                      const NahodneHodnoty& hodnoty, const char* jmeno_vystupu)
{
    // About half a megabyte of fixed buffers, once per run.
    auto stav = std::make_unique<StavPrekladu>();
    auto zdroj = std::make_unique<Zdroj>();
    zdroj->vstup = vstup;
    try {
        zapis_hlavicku(stav->zapis, vystup, hodnoty);
        preloz_radky(*stav, *zdroj);
        dokonci_soubor(stav->zapis, vystup, stav->pocet_bloku, jmeno_vystupu);
    } catch (...) {
        odesli_po_chybe(stav->zapis);
        throw;
    }
    pis_text(konzole, "Soubor uspesne preveden.\n");
}
