#include "compiler.h"

#include "compile_error.h"
#include "compile_messages.h"
#include "compile_state.h"
#include "line_compiler.h"
#include "line_reader.h"
#include "text_output.h"

#include <memory>

namespace {

void preved_blok_podminky(StavPrekladu& stav, Zdroj& zdroj)
{
    zacni_blok(stav);
    preved_radek(stav, DruhRadku::podminka);

    ++stav.cislo_radku;
    nacti_radek(zdroj, stav.radek);  // whatever it says, the line must be a mood
    pridej_znak(stav, preved_naladu(stav));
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
        switch (role_radku(stav.cislo_radku)) {
        case RoleRadku::oddelovac:
            zkontroluj_oddelovac(stav);
            break;
        case RoleRadku::volny:
            break;
        case RoleRadku::podminka:
            preved_blok_podminky(stav, zdroj);
            break;
        case RoleRadku::nalada:  // read with its condition line
        case RoleRadku::odpoved:
            preved_radek(stav, DruhRadku::odpoved);
            zapis_zaznam(stav.zapis, stav.zaznam.data(), stav.delka_zaznamu);
            break;
        }
        ++stav.cislo_radku;
    }
}

}  // namespace

RoleRadku role_radku(uint32_t cislo_radku)
{
    switch (cislo_radku % radku_v_bloku) {
    case 1:
        return RoleRadku::podminka;
    case 2:
        return RoleRadku::nalada;
    case 0:
    case 10:
        return RoleRadku::oddelovac;
    case 11:
    case 12:
    case 13:
        return RoleRadku::volny;
    default:
        return RoleRadku::odpoved;
    }
}

// The mood line: "+" or "-" and a digit; the byte is 100 plus or minus
// the digit. Anything after the digit is ignored.
char preved_naladu(const StavPrekladu& stav)
{
    const char znamenko = stav.radek[0];
    const char cislice = znamenko == '\0' ? '\0' : stav.radek[1];
    if ((znamenko != '+' && znamenko != '-') || cislice < '0' || cislice > '9')
        ohlas_chybu(zprava_neplatna_nalada, static_cast<unsigned long>(stav.cislo_radku));
    const int hodnota = cislice - '0';
    return static_cast<char>(znamenko == '+' ? 100 + hodnota : 100 - hodnota);
}

void zacni_blok(StavPrekladu& stav)
{
    // A 16-bit block count would wrap and the header would lie.
    if (stav.pocet_bloku == max_pocet_bloku)
        ohlas_chybu(zprava_mnoho_bloku, static_cast<unsigned long>(stav.cislo_radku));
    ++stav.pocet_bloku;
    stav.hloubka = 0;
    stav.pouzita_id = {};
}

void zkontroluj_oddelovac(const StavPrekladu& stav)
{
    if (stav.radek[0] != '\0')
        ohlas_chybu(zprava_neprazdny_radek, static_cast<unsigned long>(stav.cislo_radku));
}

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
    // About half a megabyte of fixed buffers, once per run.
    auto stav = std::make_unique<StavPrekladu>();
    auto zdroj = std::make_unique<Zdroj>();
    zdroj->vstup = vstup;
    try {
        zapis_hlavicku(stav->zapis, vystup, hodnoty);
        preloz_radky(*stav, *zdroj);
        dokonci_soubor(stav->zapis, vystup, stav->pocet_bloku);
    } catch (...) {
        odesli_po_chybe(stav->zapis);
        throw;
    }
    pis_text(konzole, "Soubor uspesne preveden.\n");
}
