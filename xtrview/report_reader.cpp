/*
 * Reads and checks a report file, then either prints it to the console or fills an Obsah for the
 * caller. Either way, the identifier is checked first and then nacti_obsah seeks to the key byte.
 * It unscrambles the info block, the sentence and the settings while adding their plain bytes to
 * the checksum, and compares the result with the final byte. Structural faults throw Chyba and
 * stop the read. A checksum mismatch only sets soucet_sedi, so the fields are still shown. The
 * file's length, taken before any read, bounds every variable-length part.
 */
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

Chyba poskozeny_soubor()
{
    // Every short read and every broken length ends in this same error and status.
    return {"*** Poskozeny soubor DRMOL.XTR!\n", status_poskozeny_soubor};
}

uint8_t nacti_bajt(std::FILE* vstup)
{
    int znak = std::getc(vstup);
    // Reaching the end of the file where a byte is required means the file is damaged.
    if (znak == EOF)
        throw poskozeny_soubor();
    return static_cast<uint8_t>(znak);
}

void nacti_bajty(std::FILE* vstup, void* cil, size_t pocet)
{
    if (std::fread(cil, 1, pocet, vstup) != pocet)
        throw poskozeny_soubor();
}

// Reads the identifier field; only the text and its zero byte are compared.
void zkontroluj_identifikator(std::FILE* vstup)
{
    // All 201 bytes are read, but only the 200 bytes of text and zero byte are compared. The spare
    // byte is never checked. A file shorter than 200 bytes fails as a bad identifier, not as a
    // damaged file.
    char pole[delka_pole_identifikatoru];
    size_t precteno = std::fread(pole, 1, sizeof pole, vstup);
    if (precteno < sizeof identifikator ||
        std::memcmp(pole, identifikator, sizeof identifikator) != 0)
        throw Chyba{"*** Neplatny identifikator! (ze by jeste stary e-mail?)\n",
                    status_neplatny_identifikator};
}

// Reads everything after the identifier field, unscrambling and summing.
// Every length is checked against the file and the buffer before use.
void nacti_obsah(std::FILE* vstup, long delka, Obsah& obsah)
{
    // For example, a 224-byte file is rejected here before any field is read.
    if (delka < static_cast<long>(nejmensi_delka_zpravy))
        throw poskozeny_soubor();
    // Seeking to offset 201 does not depend on how far the identifier read got.
    if (std::fseek(vstup, pozice_klice, SEEK_SET) != 0)
        throw poskozeny_soubor();
    obsah.klic = nacti_bajt(vstup);

    KontrolniSoucet soucty;
    InfoBlok info;
    nacti_bajty(vstup, info.data(), info.size());
    for (uint8_t index = 0; index < delka_info; ++index)
        info[index] = odmichej_info(info[index], index, obsah.klic);
    // The checksum covers plain bytes, so each block is added only after it is unscrambled.
    pridej_bajty(soucty, info.data(), info.size());
    obsah.info = rozloz_info(info);

    // The terminator must come within the buffer and before the checksum byte.
    const size_t mez_vety = std::min(velikost_vety, static_cast<size_t>(delka) - 1 - pozice_vety);
    size_t delka_vety = 0;
    for (;; ++delka_vety) {
        if (delka_vety == mez_vety)
            throw poskozeny_soubor();
        uint8_t bajt =
            odmichej_text(nacti_bajt(vstup), static_cast<uint32_t>(delka_vety), obsah.klic);
        obsah.veta[delka_vety] = static_cast<char>(bajt);
        if (bajt == 0)
            break;
    }
    // The terminator is included in the sum along with the sentence's characters.
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(obsah.veta), delka_vety + 1);

    // The settings are whatever lies between the sentence's terminator and the checksum byte. For
    // 225 bytes and an empty sentence, this is 225 - 224 - 1 = 0.
    const size_t delka_nastaveni = static_cast<size_t>(delka) - (pozice_vety + delka_vety + 1) - 1;
    // More than 2999 bytes would leave no room for the zero appended after them.
    if (delka_nastaveni > nejdelsi_nastaveni)
        throw poskozeny_soubor();
    nacti_bajty(vstup, obsah.nastaveni, delka_nastaveni);
    obsah.nastaveni[delka_nastaveni] = '\0';
    // Positions restart at 0 for the settings, independent of the sentence's length.
    for (uint32_t pozice = 0; pozice < delka_nastaveni; ++pozice)
        obsah.nastaveni[pozice] = static_cast<char>(
            odmichej_text(static_cast<uint8_t>(obsah.nastaveni[pozice]), pozice, obsah.klic));
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(obsah.nastaveni), delka_nastaveni);

    // A mismatch is recorded but not thrown, so the caller still gets every field.
    obsah.soucet_sedi = nacti_bajt(vstup) == soucty.xor_;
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

void vypis_obsah(std::FILE* konzole, const Obsah& obsah, const char* sada_terminalu)
{
    const Info& info = obsah.info;
    pis_text(konzole,
             obsah.soucet_sedi ? "Kontrolni soucet OK\n" : "*** Neplatny kontrolni soucet!\n");
    pis_format(konzole, "Verze: %d.%d", info.verze_hlavni, info.verze_vedlejsi);
    pis_text(konzole, info.cheat != 0 ? " - POUZIT CHEAT!\n" : " - cheat nepouzit\n");
    // The day and month come first, then the year printed unsigned, then the time with the minutes
    // zero-padded.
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

// "Identifikator OK" is printed only after the identifier passes, and the fields only after the
// whole content has been read without error.
void precti_zpravu(std::FILE* vstup, std::FILE* konzole, const char* sada_terminalu)
{
    // A length that cannot be taken counts as none: too short for a report.
    const long delka = static_cast<long>(zjisti_delku(vstup).value_or(0));
    zkontroluj_identifikator(vstup);
    pis_text(konzole, "Identifikator OK\n");

    Obsah obsah;
    nacti_obsah(vstup, delka, obsah);
    vypis_obsah(konzole, obsah, sada_terminalu);
}

// Same checks and reads as precti_zpravu, but it prints nothing and leaves the results in the
// caller's obsah.
void nacti_zpravu(std::FILE* vstup, Obsah& obsah)
{
    const long delka = static_cast<long>(zjisti_delku(vstup).value_or(0));
    zkontroluj_identifikator(vstup);
    nacti_obsah(vstup, delka, obsah);
}

void zkontroluj_zpravu(std::FILE* konzole, const char* sada_terminalu)
{
    // Opens the file in the current directory. If it cannot be opened, a Chyba with
    // status_soubor_nenalezen is thrown before anything is printed.
    Soubor vstup(otevri_soubor("DRMOL.XTR", "rb"));
    if (!vstup)
        throw Chyba{"Soubor DRMOL.XTR nenalezen!", status_soubor_nenalezen};
    precti_zpravu(vstup.get(), konzole, sada_terminalu);
}
