// Any bytes as a manifest: the reader never reads outside them, a fault
// lies within them, the first bytes of a long input say what the whole
// says, and a manifest it accepts is exactly what its records make again.

#include "big_endian.h"
#include "manifest_reader.h"

#include <cstdlib>
#include <string>

namespace {

std::string zakoduj(const PrectenyManifest& manifest)
{
    std::string bajty(uvod_manifestu);
    for (size_t i = 0; i < seznam_souboru.size(); ++i) {
        for (char znak : seznam_souboru[i])
            bajty += static_cast<char>(zamaskuj(static_cast<uint8_t>(znak)));
        bajty += static_cast<char>(zamaskuj(0));
        const ZaznamManifestu& zaznam = manifest.zaznamy[i];
        if (!zaznam.nalezen) {
            bajty += znacka_chybejiciho;
            continue;
        }
        uint8_t velikost[bajtu_velikosti];
        uloz_cislo(velikost, zaznam.velikost, bajtu_velikosti);
        for (uint8_t bajt : velikost)
            bajty += static_cast<char>(zamaskuj(bajt));
        bajty += static_cast<char>(zaznam.soucty.xor_);
        bajty += static_cast<char>(zaznam.soucty.soucet);
    }
    KontrolniSoucet zaver;
    for (char bajt : bajty)
        pridej_bajt_zaveru(zaver, static_cast<uint8_t>(bajt));
    bajty += static_cast<char>(zaver.xor_);
    bajty += static_cast<char>(zaver.soucet);
    return bajty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PrectenyManifest manifest = precti_manifest(data, size);
    if (manifest.porucha.pozice > size)
        std::abort();
    if (size > nejdelsi_manifest + 1) {
        const PrectenyManifest zacatek = precti_manifest(data, nejdelsi_manifest + 1);
        if (zacatek.porucha.druh != manifest.porucha.druh ||
            zacatek.porucha.pozice != manifest.porucha.pozice)
            std::abort();
    }
    if (manifest.porucha.druh == VadaManifestu::zadna &&
        zakoduj(manifest) != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    return 0;
}
