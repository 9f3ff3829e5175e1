#include "line_reader.h"

#include "compile_error.h"

#include <cstring>

namespace {

// Reads the next block once the last one is used up; false at the end of
// the file. A failed read must not pass for the end of the grammar, and a
// read that failed part-way is reported before anything after it is read.
bool dopln_blok(Zdroj& zdroj)
{
    if (zdroj.konec_souboru)
        return false;
    if (!std::ferror(zdroj.vstup)) {
        zdroj.pozice = 0;
        zdroj.konec = std::fread(zdroj.blok.data(), 1, zdroj.blok.size(), zdroj.vstup);
        if (zdroj.konec > 0)
            return true;
    }
    if (std::ferror(zdroj.vstup))
        ohlas_chybu("\rNemuzu cist soubor \"gramatik.dgz\"!");
    zdroj.konec_souboru = true;
    return false;
}

}  // namespace

VysledekCteni nacti_radek(Zdroj& zdroj, Radek& radek)
{
    // The line is copied a piece at a time: up to its CR, or to the end of
    // the block and on from the next one.
    size_t delka = 0;
    bool konec_radku = false;
    while (!konec_radku && (zdroj.pozice < zdroj.konec || dopln_blok(zdroj))) {
        const char* zacatek = zdroj.blok.data() + zdroj.pozice;
        const size_t zbyva = zdroj.konec - zdroj.pozice;
        const auto* cr = static_cast<const char*>(std::memchr(zacatek, '\r', zbyva));
        konec_radku = cr != nullptr;
        const size_t kus = konec_radku ? static_cast<size_t>(cr - zacatek) : zbyva;
        if (kus > max_delka_radku - delka)
            ohlas_chybu("Prilis dlouhy radek, zvetsi buffer.");
        std::memcpy(radek.data() + delka, zacatek, kus);
        delka += kus;
        zdroj.pozice += kus + (konec_radku ? 1 : 0);
    }
    radek[delka] = '\0';

    // The byte after the line's end is dropped, whatever it is.
    const bool konec_souboru = zdroj.pozice == zdroj.konec && !dopln_blok(zdroj);
    if (!konec_souboru)
        ++zdroj.pozice;

    if ((radek[0] == '\0' && konec_souboru) || radek[0] == '~')
        return VysledekCteni::konec;
    return VysledekCteni::radek;
}
