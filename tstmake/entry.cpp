#include "entry.h"

#include "big_endian.h"
#include "checksum.h"
#include "errors.h"
#include "files.h"
#include "manifest_format.h"
#include "trailer.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>

// Block reads keep a large distribution fast, in memory of a fixed size.
KontrolniSoucet spocti_soucet_souboru(std::FILE* soubor, uint64_t velikost, std::string_view jmeno)
{
    KontrolniSoucet soucty;
    std::array<uint8_t, 1 << 16> blok;
    while (velikost > 0) {
        size_t pozadovano = velikost < blok.size() ? static_cast<size_t>(velikost) : blok.size();
        size_t precteno = std::fread(blok.data(), 1, pozadovano, soubor);
        pridej_bajty(soucty, blok.data(), precteno);
        // A short read would leave a checksum that every later check fails on.
        if (precteno != pozadovano)
            throw chyba_cteni(jmeno);
        velikost -= precteno;
    }
    // The size is not trusted: the file must end where it said, and a read
    // past that end must not fail (a file of reported size 0 may fail on
    // its first read, or hold bytes all the same).
    if (std::fgetc(soubor) != EOF || std::ferror(soubor))
        throw chyba_cteni(jmeno);
    return soucty;
}

uint64_t zjisti_velikost(std::FILE* soubor, std::string_view jmeno)
{
    const auto velikost = zjisti_delku(soubor);
    if (!velikost)
        throw chyba_cteni(jmeno);
    return *velikost;
}

std::string sestav_polozku(std::string_view jmeno, std::FILE* soubor)
{
    std::string polozka;
    for (char znak : jmeno)
        polozka += static_cast<char>(zamaskuj(static_cast<uint8_t>(znak)));
    polozka += static_cast<char>(zamaskuj(0));  // the terminator
    if (soubor == nullptr) {
        polozka += znacka_chybejiciho;
        return polozka;
    }

    const uint64_t velikost = zjisti_velikost(soubor, jmeno);
    uint8_t bajty_velikosti[bajtu_velikosti];
    uloz_cislo(bajty_velikosti, static_cast<uint32_t>(velikost & 0xFFFFFF), bajtu_velikosti);
    for (uint8_t bajt : bajty_velikosti)
        polozka += static_cast<char>(zamaskuj(bajt));

    const KontrolniSoucet soucty = spocti_soucet_souboru(soubor, velikost, jmeno);
    polozka += static_cast<char>(soucty.xor_);
    polozka += static_cast<char>(soucty.soucet);
    return polozka;
}

bool zapis_polozku(ZapisManifestu& manifest, std::string_view jmeno, std::FILE* soubor)
{
    zapis_do_manifestu(manifest, sestav_polozku(jmeno, soubor));
    return soubor != nullptr;
}

Soubor otevri_polozku(std::string_view jmeno)
{
    Soubor soubor(otevri_soubor(std::string(jmeno), "rb"));
    if (!soubor && errno != ENOENT)
        throw chyba_cteni(jmeno);
    return soubor;
}
