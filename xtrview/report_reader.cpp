#include "report_reader.h"

#include "checksum.h"
#include "fatal_error.h"
#include "file_handle.h"
#include "files.h"
#include "report_format.h"
#include "terminal_text.h"
#include "text_output.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

using Cislo = unsigned long long;

PoruchaZpravy porucha(VadaZpravy vada, uint64_t pozice, std::string popis)
{
    return {vada, pozice, std::move(popis)};
}

// The stream read in order, and where it stands.
struct Cteni {
    std::FILE* vstup;
    uint64_t pozice = 0;
};

// Reads `pocet` bytes, or says why they are not there: a failed read, or a
// file that ends sooner than its length said (it changed meanwhile).
PoruchaZpravy nacti_bajty(Cteni& c, void* cil, size_t pocet)
{
    const size_t precteno = std::fread(cil, 1, pocet, c.vstup);
    c.pozice += precteno;
    if (precteno == pocet)
        return {};
    if (std::ferror(c.vstup))
        return porucha(VadaZpravy::nelze_cist, c.pozice,
                       naformatuj("chyba pri cteni na bajtu %llu", static_cast<Cislo>(c.pozice)));
    return porucha(VadaZpravy::poskozeny, c.pozice,
                   naformatuj("soubor konci na bajtu %llu, driv nez udavala jeho delka",
                              static_cast<Cislo>(c.pozice)));
}

// The identifier field; only the text and its zero byte are compared.
PoruchaZpravy zkontroluj_identifikator(Cteni& c)
{
    char pole[delka_pole_identifikatoru];
    const size_t precteno = std::fread(pole, 1, sizeof pole, c.vstup);
    c.pozice += precteno;
    for (size_t i = 0; i < sizeof identifikator; ++i) {
        if (i == precteno)
            return std::ferror(c.vstup)
                       ? porucha(VadaZpravy::nelze_cist, i,
                                 naformatuj("chyba pri cteni identifikatoru na bajtu %zu", i))
                       : porucha(VadaZpravy::neplatny_identifikator, i,
                                 naformatuj("soubor konci na bajtu %zu v identifikatoru", i));
        if (pole[i] != identifikator[i])
            return porucha(VadaZpravy::neplatny_identifikator, i,
                           naformatuj("identifikator se na bajtu %zu lisi", i));
    }
    return {};
}

// Reads everything after the identifier field, unscrambling and summing.
// Every length is checked against the file and the buffer before use.
PoruchaZpravy nacti_obsah(Cteni& c, uint64_t delka, Obsah& obsah)
{
    if (delka < nejmensi_delka_zpravy)
        return porucha(VadaZpravy::poskozeny, delka,
                       naformatuj("soubor ma jen %llu bajtu, zprava jich ma nejmene %zu",
                                  static_cast<Cislo>(delka), nejmensi_delka_zpravy));
    if (std::fseek(c.vstup, pozice_klice, SEEK_SET) != 0)
        return porucha(VadaZpravy::nelze_cist, pozice_klice, "soubor nelze cist na klici");
    c.pozice = pozice_klice;
    if (PoruchaZpravy p = nacti_bajty(c, &obsah.klic, 1); !p.je_v_poradku())
        return p;

    KontrolniSoucet soucty;
    InfoBlok info;
    if (PoruchaZpravy p = nacti_bajty(c, info.data(), info.size()); !p.je_v_poradku())
        return p;
    for (uint8_t index = 0; index < delka_info; ++index)
        info[index] = odmichej_info(info[index], index, obsah.klic);
    pridej_bajty(soucty, info.data(), info.size());
    obsah.info = rozloz_info(info);

    // The terminator must come within the buffer and before the checksum byte.
    const size_t mez_vety =
        static_cast<size_t>(std::min<uint64_t>(velikost_vety, delka - 1 - pozice_vety));
    size_t delka_vety = 0;
    for (;; ++delka_vety) {
        if (delka_vety == mez_vety)
            return porucha(VadaZpravy::poskozeny, pozice_vety + delka_vety,
                           naformatuj("posledni veta nema ukoncujici nulu do bajtu %llu",
                                      static_cast<Cislo>(pozice_vety + delka_vety)));
        uint8_t bajt = 0;
        if (PoruchaZpravy p = nacti_bajty(c, &bajt, 1); !p.je_v_poradku())
            return p;
        bajt = odmichej_text(bajt, static_cast<uint32_t>(delka_vety), obsah.klic);
        obsah.veta[delka_vety] = static_cast<char>(bajt);
        if (bajt == 0)
            break;
    }
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(obsah.veta), delka_vety + 1);

    const uint64_t zacatek_nastaveni = pozice_vety + delka_vety + 1;
    const uint64_t delka_nastaveni = delka - zacatek_nastaveni - 1;
    if (delka_nastaveni > nejdelsi_nastaveni)
        return porucha(VadaZpravy::poskozeny, zacatek_nastaveni + nejdelsi_nastaveni,
                       naformatuj("nastaveni od bajtu %llu ma %llu bajtu, nejvic muze mit %zu",
                                  static_cast<Cislo>(zacatek_nastaveni),
                                  static_cast<Cislo>(delka_nastaveni), nejdelsi_nastaveni));
    const auto pocet = static_cast<size_t>(delka_nastaveni);
    if (PoruchaZpravy p = nacti_bajty(c, obsah.nastaveni, pocet); !p.je_v_poradku())
        return p;
    obsah.nastaveni[pocet] = '\0';
    for (uint32_t pozice = 0; pozice < pocet; ++pozice)
        obsah.nastaveni[pozice] = static_cast<char>(
            odmichej_text(static_cast<uint8_t>(obsah.nastaveni[pozice]), pozice, obsah.klic));
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(obsah.nastaveni), pocet);

    uint8_t ulozeny = 0;
    if (PoruchaZpravy p = nacti_bajty(c, &ulozeny, 1); !p.je_v_poradku())
        return p;
    if (ulozeny != soucty.xor_)
        return porucha(VadaZpravy::spatny_soucet, delka - 1,
                       naformatuj("kontrolni bajt na bajtu %llu je %u, obsah dava %u",
                                  static_cast<Cislo>(delka - 1), ulozeny, soucty.xor_));
    return {};
}

// A text of the report comes from a stranger: a terminal gets it in a form
// that cannot steer it, anything else every byte as it stands.
void pis_text_zpravy(std::FILE* konzole, std::string_view text, const char* sada_terminalu)
{
    if (sada_terminalu != nullptr)
        pis_text(konzole, zobraz_na_terminalu(text, sada_terminalu));
    else
        pis_text(konzole, text);
}

void vypis_obsah(std::FILE* konzole, const Obsah& obsah, bool soucet_sedi,
                 const char* sada_terminalu)
{
    const Info& info = obsah.info;
    pis_text(konzole, soucet_sedi ? "Kontrolni soucet OK\n" : "*** Neplatny kontrolni soucet!\n");
    pis_format(konzole, "Verze: %d.%d", info.verze_hlavni, info.verze_vedlejsi);
    pis_text(konzole, info.cheat != 0 ? " - POUZIT CHEAT!\n" : " - cheat nepouzit\n");
    pis_format(konzole, "Datum: %d.%d.", info.den, info.mesic);
    pis_format(konzole, "%u  ", static_cast<unsigned>(info.rok));
    pis_format(konzole, "%d:%02d\n", info.hodina, info.minuta);
    pis_format(konzole, "Nahodna cisla: %d,%d,%d,%d\n", info.nahodna_cisla[0],
               info.nahodna_cisla[1], info.nahodna_cisla[2], info.nahodna_cisla[3]);
    pis_format(konzole, "Seriove cislo disku C: %lu\n",
               static_cast<unsigned long>(info.seriove_cislo));
    pis_format(konzole, "Pocet vet celkem: %u\n", static_cast<unsigned>(info.pocet_vet));
    pis_format(konzole, "Pocet vet, ktere rekl clovek: %u\n",
               static_cast<unsigned>(info.pocet_vet_cloveka));
    pis_format(konzole, "Dekodovaci klic: %d\n\n", obsah.klic);
    pis_text(konzole, "Posledni veta: ");
    pis_text_zpravy(konzole, obsah.veta, sada_terminalu);
    pis_text(konzole, "\n\n");
    // The settings text is printed as it stands, never taken as a format.
    if (obsah.nastaveni[0] != '\0') {
        pis_text(konzole, "Soubor s nastavenim:\n");
        pis_text_zpravy(konzole, obsah.nastaveni, sada_terminalu);
    } else {
        pis_text(konzole, "Soubor s nastavenim nebyl zapsan.\n");
    }
}

}  // namespace

PoruchaZpravy nacti_zpravu(std::FILE* vstup, Obsah& obsah)
{
    // A length that cannot be taken counts as none: too short for a report.
    const uint64_t delka = zjisti_delku(vstup).value_or(0);
    Cteni cteni{vstup};
    if (PoruchaZpravy p = zkontroluj_identifikator(cteni); !p.je_v_poradku())
        return p;
    return nacti_obsah(cteni, delka, obsah);
}

void precti_zpravu(std::FILE* vstup, std::FILE* konzole, const char* sada_terminalu)
{
    Obsah obsah;
    const PoruchaZpravy porucha = nacti_zpravu(vstup, obsah);
    // xtrview tells a file that cannot be read as one whose bytes end
    // where the reading failed: within the identifier text it is not a
    // report, later a damaged one.
    const bool bez_identifikatoru =
        porucha.druh == VadaZpravy::neplatny_identifikator ||
        (porucha.druh == VadaZpravy::nelze_cist && porucha.pozice < sizeof identifikator);
    if (bez_identifikatoru)
        throw Chyba{"*** Neplatny identifikator! (ze by jeste stary e-mail?)\n",
                    status_neplatny_identifikator};
    pis_text(konzole, "Identifikator OK\n");
    if (porucha.druh == VadaZpravy::poskozeny || porucha.druh == VadaZpravy::nelze_cist)
        throw Chyba{"*** Poskozeny soubor DRMOL.XTR!\n", status_poskozeny_soubor};
    vypis_obsah(konzole, obsah, porucha.druh != VadaZpravy::spatny_soucet, sada_terminalu);
}

void zkontroluj_zpravu(std::FILE* konzole, const char* sada_terminalu)
{
    Soubor vstup(otevri_soubor("DRMOL.XTR", "rb"));
    if (!vstup)
        throw Chyba{"Soubor DRMOL.XTR nenalezen!", status_soubor_nenalezen};
    precti_zpravu(vstup.get(), konzole, sada_terminalu);
}
