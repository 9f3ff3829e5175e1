#include "manifest_reader.h"

#include "big_endian.h"

#include <limits>
#include <string_view>

namespace {

struct Bajty {
    const uint8_t* data;
    size_t delka;
};

// Where a reading stops: the fault to report, its offset, and how far the
// bytes fitted a manifest (to choose between two readings).
struct Konec {
    VadaManifestu vada;
    size_t pozice;
    size_t dosah;
};

constexpr size_t az_do_konce = std::numeric_limits<size_t>::max();

// How many bytes of the masked name and its terminator stand at `pozice`.
size_t shoda_jmena(const Bajty& bajty, size_t pozice, std::string_view jmeno)
{
    size_t shoda = 0;
    while (shoda <= jmeno.size() && pozice + shoda < bajty.delka) {
        const uint8_t znak = shoda < jmeno.size() ? static_cast<uint8_t>(jmeno[shoda]) : 0;
        if (bajty.data[pozice + shoda] != zamaskuj(znak))
            break;
        ++shoda;
    }
    return shoda;
}

Konec konec_jmena(const Bajty& bajty, size_t pozice)
{
    if (pozice >= bajty.delka)
        return {VadaManifestu::zkraceny, bajty.delka, bajty.delka};
    return {VadaManifestu::cizi_jmeno, pozice, pozice};
}

// The trailer at `pozice`: the checksum of everything before it, and then
// the end of the bytes.
Konec posud_zaver(const Bajty& bajty, size_t pozice)
{
    KontrolniSoucet soucty;
    for (size_t i = 0; i < pozice; ++i)
        pridej_bajt_zaveru(soucty, bajty.data[i]);
    const uint8_t zaver[bajtu_zaveru] = {soucty.xor_, soucty.soucet};
    for (size_t i = 0; i < bajtu_zaveru; ++i) {
        if (pozice + i >= bajty.delka)
            return {VadaManifestu::zkraceny, bajty.delka, bajty.delka};
        if (bajty.data[pozice + i] != zaver[i])
            return {VadaManifestu::spatny_zaver, pozice, pozice + i};
    }
    if (bajty.delka > pozice + bajtu_zaveru)
        return {VadaManifestu::bajty_navic, pozice + bajtu_zaveru, pozice + bajtu_zaveru};
    return {VadaManifestu::zadna, 0, az_do_konce};
}

// How far the bytes fit when the data of entry `index` end at `pozice`:
// the next listed name with its terminator, or after the last entry the
// trailer.
size_t dosah_za_polozkou(const Bajty& bajty, size_t pozice, size_t index)
{
    if (index + 1 == seznam_souboru.size())
        return posud_zaver(bajty, pozice).dosah;
    const std::string_view dalsi = seznam_souboru[index + 1];
    const size_t shoda = shoda_jmena(bajty, pozice, dalsi);
    return shoda > dalsi.size() ? az_do_konce : pozice + shoda;
}

bool je_znacka_chybejiciho(const uint8_t* data)
{
    for (size_t i = 0; i < udaju_chybejiciho; ++i)
        if (data[i] != static_cast<uint8_t>(znacka_chybejiciho[i]))
            return false;
    return true;
}

}  // namespace

PrectenyManifest precti_manifest(const uint8_t* data, size_t delka)
{
    const Bajty bajty{data, delka};
    PrectenyManifest manifest;
    auto skonci = [&manifest](const Konec& konec) {
        manifest.vada = konec.vada;
        manifest.pozice = konec.pozice;
        return manifest;
    };

    for (size_t i = 0; i < uvod_manifestu.size(); ++i) {
        if (i >= delka)
            return skonci({VadaManifestu::zkraceny, delka, delka});
        if (data[i] != static_cast<uint8_t>(uvod_manifestu[i]))
            return skonci({VadaManifestu::spatny_uvod, i, i});
    }

    size_t pozice = uvod_manifestu.size();
    for (size_t index = 0; index < seznam_souboru.size(); ++index) {
        const std::string_view jmeno = seznam_souboru[index];
        const size_t shoda = shoda_jmena(bajty, pozice, jmeno);
        if (shoda <= jmeno.size())
            return skonci(konec_jmena(bajty, pozice + shoda));
        pozice += jmeno.size() + 1;
        // Any bytes up to the length of a found entry's data could still
        // begin one.
        if (delka - pozice < udaju_nalezeneho)
            return skonci({VadaManifestu::zkraceny, delka, delka});

        // Only a marker can make an entry a missing one; when the size of
        // a found file begins the same way, the reading that fits on
        // further is taken (both cannot fit, and on a tie the marker is).
        ZaznamManifestu& zaznam = manifest.zaznamy[index];
        zaznam.nalezen =
            !je_znacka_chybejiciho(data + pozice) ||
            dosah_za_polozkou(bajty, pozice + udaju_chybejiciho, index) <
                dosah_za_polozkou(bajty, pozice + udaju_nalezeneho, index);
        if (!zaznam.nalezen) {
            pozice += udaju_chybejiciho;
            continue;
        }
        uint8_t velikost[bajtu_velikosti];
        for (size_t i = 0; i < bajtu_velikosti; ++i)
            velikost[i] = zamaskuj(data[pozice + i]);
        zaznam.velikost = nacti_cislo(velikost, bajtu_velikosti);
        zaznam.soucty.xor_ = data[pozice + bajtu_velikosti];
        zaznam.soucty.soucet = data[pozice + bajtu_velikosti + 1];
        pozice += udaju_nalezeneho;
    }

    const Konec konec = posud_zaver(bajty, pozice);
    if (konec.vada != VadaManifestu::zadna)
        return skonci(konec);
    return manifest;
}

std::string popis_vady(VadaManifestu vada, size_t pozice)
{
    const char* text = "bez vady";
    switch (vada) {
    case VadaManifestu::zadna:
        return text;
    case VadaManifestu::spatny_uvod:
        text = "spatny uvod na pozici ";
        break;
    case VadaManifestu::cizi_jmeno:
        text = "jmeno souboru mimo seznam na pozici ";
        break;
    case VadaManifestu::zkraceny:
        text = "soubor je zkraceny, konci na pozici ";
        break;
    case VadaManifestu::bajty_navic:
        text = "za kontrolnim souctem jsou dalsi bajty od pozice ";
        break;
    case VadaManifestu::spatny_zaver:
        text = "spatny kontrolni soucet na pozici ";
        break;
    }
    return text + std::to_string(pozice);
}
