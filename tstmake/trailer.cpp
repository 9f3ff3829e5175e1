#include "trailer.h"

#include "errors.h"
#include "manifest_format.h"

#include <algorithm>
#include <array>

KontrolniSoucet spocti_zaver(std::FILE* manifest)
{
    if (std::fseek(manifest, 0, SEEK_END) != 0)
        throw nelze_zapsat();
    long delka = std::ftell(manifest);
    if (delka < 0 || std::fseek(manifest, 0, SEEK_SET) != 0)
        throw nelze_zapsat();

    KontrolniSoucet soucty;
    std::array<uint8_t, 4096> blok;
    for (size_t zbyva = static_cast<size_t>(delka); zbyva > 0;) {
        size_t pozadovano = std::min(zbyva, blok.size());
        if (std::fread(blok.data(), 1, pozadovano, manifest) != pozadovano)
            throw nelze_zapsat();
        for (size_t i = 0; i < pozadovano; ++i)
            pridej_bajt_zaveru(soucty, blok[i]);
        zbyva -= pozadovano;
    }
    return soucty;
}
