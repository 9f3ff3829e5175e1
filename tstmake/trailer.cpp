#include "trailer.h"

#include "errors.h"
#include "files.h"
#include "manifest_format.h"
#include "scramble_constant.h"

#include <algorithm>
#include <array>

KontrolniSoucet spocti_zaver(std::FILE* manifest)
{
    const auto delka = zjisti_delku(manifest);
    if (!delka)
        throw nelze_zapsat();

    KontrolniSoucet soucty;
    std::array<uint8_t, 4096> blok;
    for (size_t zbyva = static_cast<size_t>(*delka); zbyva > 0;) {
        size_t pozadovano = std::min(zbyva, blok.size());
        if (std::fread(blok.data(), 1, pozadovano, manifest) != pozadovano)
            throw nelze_zapsat();
        for (size_t i = 0; i < pozadovano; ++i)
            pridej_bajt_zaveru(soucty, blok[i]);
        zbyva -= pozadovano;
    }
    return soucty;
}
