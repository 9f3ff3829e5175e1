#include "manifest_reader.h"

#include "big_endian.h"

#include <string>
#include <string_view>

namespace {

struct Bajty {
    const uint8_t* data;
    size_t delka;
};

// Where a reading stops: the fault to report and its offset.
struct Konec {
    VadaManifestu vada;
    size_t pozice;
};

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
        return {VadaManifestu::zkraceny, bajty.delka};
    return {VadaManifestu::cizi_jmeno, pozice};
}

// How the masked name `index` and its terminator compare with the bytes
// from `pozice` on, byte for byte as far as the bytes go: one damaged byte
// does not hide which reading the name follows, nor does the end of the
// bytes.
struct Podobnost {
    size_t neshod = 0;
    size_t shod = 0;
};

Podobnost podobnost_jmena(const Bajty& bajty, size_t pozice, size_t index)
{
    const std::string_view jmeno = seznam_souboru[index];
    Podobnost podobnost;
    for (size_t i = 0; i <= jmeno.size() && pozice + i < bajty.delka; ++i) {
        const uint8_t znak = i < jmeno.size() ? static_cast<uint8_t>(jmeno[i]) : 0;
        if (bajty.data[pozice + i] == zamaskuj(znak))
            ++podobnost.shod;
        else
            ++podobnost.neshod;
    }
    return podobnost;
}

// Fewer bytes that differ, then more that agree.
bool je_horsi(const Podobnost& a, const Podobnost& b)
{
    return a.neshod != b.neshod ? a.neshod > b.neshod : a.shod < b.shod;
}

// The trailer at `pozice`: the checksum of everything before it, and then
// the end of the bytes.
struct Zaver {
    Konec konec;
    size_t spravnych;  // trailer bytes that are right
};

Zaver posud_zaver(const Bajty& bajty, size_t pozice)
{
    KontrolniSoucet soucty;
    for (size_t i = 0; i < pozice; ++i)
        pridej_bajt_zaveru(soucty, bajty.data[i]);
    const uint8_t zaver[bajtu_zaveru] = {soucty.xor_, soucty.soucet};
    for (size_t i = 0; i < bajtu_zaveru; ++i) {
        if (pozice + i >= bajty.delka)
            return {{VadaManifestu::zkraceny, bajty.delka}, i};
        if (bajty.data[pozice + i] != zaver[i])
            return {{VadaManifestu::spatny_zaver, pozice}, i};
    }
    if (bajty.delka > pozice + bajtu_zaveru)
        return {{VadaManifestu::bajty_navic, pozice + bajtu_zaveru}, bajtu_zaveru};
    return {{VadaManifestu::zadna, 0}, bajtu_zaveru};
}

// How well a trailer at `pozice` fits, to compare two readings of the last
// entry: a whole manifest first, then more right trailer bytes, then bytes
// that end before a wrong one, then the exact length for the trailer.
unsigned shoda_zaveru(const Bajty& bajty, size_t pozice)
{
    const Zaver zaver = posud_zaver(bajty, pozice);
    if (zaver.konec.vada == VadaManifestu::zadna)
        return 100;
    return static_cast<unsigned>(zaver.spravnych) * 4 +
           (zaver.konec.vada == VadaManifestu::zkraceny ? 2 : 0) +
           (bajty.delka - pozice == bajtu_zaveru ? 1 : 0);
}

bool je_znacka_chybejiciho(const uint8_t* data)
{
    for (size_t i = 0; i < udaju_chybejiciho; ++i)
        if (data[i] != static_cast<uint8_t>(znacka_chybejiciho[i]))
            return false;
    return true;
}

// Whether the data of entry `index` at `pozice` are a found file's. Only a
// marker can make an entry a missing one; when the size of a found file
// begins the same way, the reading that fits better on is taken: the one
// that goes on with the next listed name (both cannot do so whole), or with
// the trailer. On a tie the marker is taken.
bool je_nalezeny(const Bajty& bajty, size_t pozice, size_t index)
{
    if (!je_znacka_chybejiciho(bajty.data + pozice))
        return true;
    const size_t po_znacce = pozice + udaju_chybejiciho;
    const size_t po_udajich = pozice + udaju_nalezeneho;
    if (index + 1 < seznam_souboru.size())
        return je_horsi(podobnost_jmena(bajty, po_znacce, index + 1),
                        podobnost_jmena(bajty, po_udajich, index + 1));
    return shoda_zaveru(bajty, po_znacce) < shoda_zaveru(bajty, po_udajich);
}

// The fault in words, with its offset.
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

}  // namespace

PrectenyManifest precti_manifest(const uint8_t* data, size_t delka)
{
    const Bajty bajty{data, delka};
    PrectenyManifest manifest;
    auto skonci = [&manifest](const Konec& konec) {
        manifest.porucha = {konec.vada, konec.pozice, popis_vady(konec.vada, konec.pozice)};
        return manifest;
    };

    for (size_t i = 0; i < uvod_manifestu.size(); ++i) {
        if (i >= delka)
            return skonci({VadaManifestu::zkraceny, delka});
        if (data[i] != static_cast<uint8_t>(uvod_manifestu[i]))
            return skonci({VadaManifestu::spatny_uvod, i});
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
            return skonci({VadaManifestu::zkraceny, delka});

        ZaznamManifestu& zaznam = manifest.zaznamy[index];
        zaznam.nalezen = je_nalezeny(bajty, pozice, index);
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

    const Konec konec = posud_zaver(bajty, pozice).konec;
    if (konec.vada != VadaManifestu::zadna)
        return skonci(konec);
    return manifest;
}
