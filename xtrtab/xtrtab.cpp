/*
 * Turns a list of report files into a CSV table on one stream and a summary on another.
 * vypis_tabulku writes the header, then for each name precti_soubor opens and parses the report
 * into an Obsah and maps the reader's defect to a Stav. Each row holds the name, the state and
 * either the fourteen content columns or fourteen empty ones. A Souhrn gathers per-state counts
 * and serial numbers while the rows are written; pis_souhrn prints it only after the table is
 * flushed. One CP1250 Prevod serves report text and one UTF-8 Prevod serves file names for the
 * whole run.
 */
#include "xtrtab.h"

#include "csv_output.h"
#include "file_handle.h"
#include "terminal_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// Kept in the order of Stav, since nazev_stavu and the summary index this array by the enum's
// value.
constexpr std::array<std::string_view, pocet_stavu> nazvy_stavu = {
    "OK", "spatny kontrolni soucet", "spatny identifikator", "poskozeny", "nelze cist"};

// Sixteen columns: the file, the state and the pocet_poli_obsahu content columns that follow.
constexpr std::string_view hlavicka =
    "soubor,stav,verze,cheat,datum,cas,nahodne cislo 1,nahodne cislo 2,nahodne cislo 3,"
    "nahodne cislo 4,seriove cislo disku C,pocet vet celkem,pocet vet cloveka,dekodovaci klic,"
    "posledni veta,nastaveni";

// The columns after the file name and the state.
constexpr int pocet_poli_obsahu = 14;

void pis_obsah(std::FILE* vystup, const char* sada, const Prevod& z_1250, const Obsah& obsah)
{
    const Info& info = obsah.info;
    // The format opens with the comma after the state and ends with the comma before the
    // last-sentence field; numbers need no quoting, so they skip pis_pole. A time of 9 and 5
    // prints as "09:05".
    std::fprintf(vystup, ",%u.%u,%s,%04u-%02u-%02u,%02u:%02u,%u,%u,%u,%u,%lu,%u,%u,%u,",
                 info.verze_hlavni, info.verze_vedlejsi, info.cheat != 0 ? "ano" : "ne",
                 static_cast<unsigned>(info.rok), info.mesic, info.den, info.hodina, info.minuta,
                 info.nahodna_cisla[0], info.nahodna_cisla[1], info.nahodna_cisla[2],
                 info.nahodna_cisla[3], static_cast<unsigned long>(info.seriove_cislo),
                 static_cast<unsigned>(info.pocet_vet),
                 static_cast<unsigned>(info.pocet_vet_cloveka), obsah.klic);
    pis_pole(vystup, sada, z_1250, obsah.veta);
    std::fputc(',', vystup);
    pis_pole(vystup, sada, z_1250, obsah.nastaveni);
}

// What the summary needs of the files read so far.
struct Souhrn {
    std::array<size_t, pocet_stavu> pocty{};
    // Serial number and index of each file whose values could be read.
    std::vector<std::pair<uint32_t, size_t>> seriova_cisla;
};

void pis_souhrn(std::FILE* chyby, const Prevod& z_utf8, Souhrn& souhrn,
                const std::vector<std::string>& soubory)
{
    const char* sada = znakova_sada_terminalu(chyby);
    auto& cisla = souhrn.seriova_cisla;
    // A stable sort keeps files with one serial number in argument order, so each duplicate line
    // names them in that order.
    std::stable_sort(cisla.begin(), cisla.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto od = cisla.begin(); od != cisla.end();) {
        // po is the first entry with another serial number. Sorted serials 5, 7, 7, 9 give a group
        // of two for 7, which gets one line naming both files.
        auto po =
            std::find_if(od, cisla.end(), [&](const auto& c) { return c.first != od->first; });
        if (po - od > 1) {
            std::fprintf(chyby, "Seriove cislo disku C %lu je ve vice souborech: ",
                         static_cast<unsigned long>(od->first));
            for (auto i = od; i != po; ++i) {
                if (i != od)
                    std::fputs(", ", chyby);
                // File names go through the UTF-8 conversion, so invalid bytes show as U+FFFD and
                // a name with a comma is quoted.
                pis_pole(chyby, sada, z_utf8, soubory[i->second]);
            }
            std::fputc('\n', chyby);
        }
        od = po;
    }
    // Every state gets a line, zero counts included.
    for (size_t stav = 0; stav < pocet_stavu; ++stav)
        std::fprintf(chyby, "%.*s: %zu\n", static_cast<int>(nazvy_stavu[stav].size()),
                     nazvy_stavu[stav].data(), souhrn.pocty[stav]);
}

}  // namespace

std::string_view nazev_stavu(Stav stav)
{
    return nazvy_stavu[static_cast<size_t>(stav)];
}

Stav precti_soubor(const Vstupy& vstupy, const std::string& jmeno, Obsah& obsah)
{
    Soubor vstup = otevri_vstup(vstupy, jmeno);
    if (!vstup)
        return Stav::nelze_cist;
    switch (nacti_zpravu(vstup.get(), obsah).druh) {
    case VadaZpravy::zadna:
        return Stav::ok;
    case VadaZpravy::spatny_soucet:
        return Stav::spatny_soucet;
    case VadaZpravy::neplatny_identifikator:
        return Stav::spatny_identifikator;
    case VadaZpravy::poskozeny:
        return Stav::poskozeny;
    // A reader that cannot read ends in the same state as a file that cannot be opened.
    case VadaZpravy::nelze_cist:
        break;
    }
    return Stav::nelze_cist;
}

int vypis_tabulku(const Vstupy& vstupy, std::FILE* vystup, std::FILE* chyby)
{
    const std::vector<std::string>& soubory = vstupy.jmena;
    const Prevod z_1250("CP1250");
    const Prevod z_utf8("UTF-8");  // file names: only checked, so the table stays UTF-8
    // Asked once: a terminal gets the fields shown safely.
    const char* sada = znakova_sada_terminalu(vystup);

    std::fwrite(hlavicka.data(), 1, hlavicka.size(), vystup);
    ukonci_radek(vystup);

    Souhrn souhrn;
    Obsah obsah;
    for (size_t index = 0; index < soubory.size(); ++index) {
        // Cleared before each file, so the reader starts from default values rather than the
        // previous file's.
        obsah = Obsah{};
        const Stav stav = precti_soubor(vstupy, soubory[index], obsah);
        ++souhrn.pocty[static_cast<size_t>(stav)];

        pis_pole(vystup, sada, z_utf8, soubory[index]);
        std::fputc(',', vystup);
        const std::string_view nazev = nazev_stavu(stav);
        std::fwrite(nazev.data(), 1, nazev.size(), vystup);
        // A bad checksum still leaves the values parsed, so its row shows them and its serial
        // number joins the duplicate check; the other states write empty columns.
        if (stav == Stav::ok || stav == Stav::spatny_soucet) {
            pis_obsah(vystup, sada, z_1250, obsah);
            souhrn.seriova_cisla.emplace_back(obsah.info.seriove_cislo, index);
        } else {
            for (int pole = 0; pole < pocet_poli_obsahu; ++pole)
                std::fputc(',', vystup);
        }
        ukonci_radek(vystup);
        // A table that cannot be written is not worth reading on for.
        if (std::ferror(vystup))
            return status_potiz;
    }
    // The table before the summary, when both go to one place.
    if (std::fflush(vystup) != 0 || std::ferror(vystup))
        return status_potiz;

    pis_souhrn(chyby, z_utf8, souhrn, soubory);
    if (std::fflush(chyby) != 0 || std::ferror(chyby))
        return status_potiz;
    // A file that cannot be read leaves the job undone; the others are
    // findings about the data.
    if (souhrn.pocty[static_cast<size_t>(Stav::nelze_cist)] != 0)
        return status_potiz;
    // Only when every named file is OK; a bad checksum, identifier or damage gives status_nalezy.
    return souhrn.pocty[static_cast<size_t>(Stav::ok)] == soubory.size() ? status_v_poradku
                                                                         : status_nalezy;
}

std::vector<std::string> vstupy_xtrtabu(const std::vector<std::string>& soubory)
{
    if (soubory.empty())
        throw Chyba{"neni zadan zadny soubor\nZkuste 'xtrtab --help'.", status_potiz};
    return soubory;
}

int spust_xtrtab(const Vstupy& vstupy)
{
    return vypis_tabulku(vstupy, stdout, stderr);
}
