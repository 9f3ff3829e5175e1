#include "file_checks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr size_t velikost_bloku = 1 << 16;
using Blok = std::array<unsigned char, velikost_bloku>;

// A UTF-8 sequence being read: the continuation bytes still expected and
// the range the next one must lie in (narrower after E0, ED, F0 and F4,
// which refuses overlong forms, surrogates and values past U+10FFFF).
struct SekvenceUtf8 {
    int zbyva = 0;
    unsigned char dolni = 0x80;
    unsigned char horni = 0xBF;
};

// Starts a sequence at the lead byte `znak`; false when no valid sequence
// begins with it.
bool zacni_sekvenci(SekvenceUtf8& sekvence, unsigned char znak)
{
    if (znak >= 0xC2 && znak <= 0xDF) {
        sekvence.zbyva = 1;
    } else if (znak >= 0xE0 && znak <= 0xEF) {
        sekvence.zbyva = 2;
        if (znak == 0xE0)
            sekvence.dolni = 0xA0;
        if (znak == 0xED)
            sekvence.horni = 0x9F;
    } else if (znak >= 0xF0 && znak <= 0xF4) {
        sekvence.zbyva = 3;
        if (znak == 0xF0)
            sekvence.dolni = 0x90;
        if (znak == 0xF4)
            sekvence.horni = 0x8F;
    } else {
        return false;
    }
    return true;
}

struct Pruzkum {
    VlastnostiSouboru vlastnosti;
    uint64_t zacatek_bloku = 0;   // the offset of the block's first byte
    unsigned char predchozi = 0;  // the last byte of the block before
    SekvenceUtf8 sekvence;
    std::optional<uint64_t> prvni_vysoky;  // the first byte of 128 or more
    bool neni_utf8 = false;                // such a byte lies outside a valid sequence

    // Nothing more to learn: both kinds of line end seen, and the encoding
    // settled. A code page 1250 grammar settles it at its first letter
    // with a diacritic.
    bool rozhodnuto() const
    {
        return vlastnosti.ma_cr_lf && vlastnosti.holy_lf && (vlastnosti.bom || neni_utf8);
    }
};

// Follows the UTF-8 sequences through the block until a byte breaks one.
void over_utf8(Pruzkum& p, const unsigned char* blok, size_t pocet)
{
    SekvenceUtf8& sekvence = p.sekvence;
    for (size_t i = 0; i < pocet; ++i) {
        const unsigned char znak = blok[i];
        if (sekvence.zbyva > 0) {
            if (znak < sekvence.dolni || znak > sekvence.horni) {
                p.neni_utf8 = true;
                return;
            }
            --sekvence.zbyva;
            sekvence.dolni = 0x80;
            sekvence.horni = 0xBF;
        } else if (znak >= 0x80) {
            if (!p.prvni_vysoky)
                p.prvni_vysoky = p.zacatek_bloku + i;
            if (!zacni_sekvenci(sekvence, znak)) {
                p.neni_utf8 = true;
                return;
            }
        }
    }
}

void projdi_blok(Pruzkum& p, const unsigned char* blok, size_t pocet)
{
    // Whether the block holds an LF alone, a CR LF pair and a byte of 128
    // or more: one loop without branches, which the compiler vectorises.
    unsigned char holy = 0;
    unsigned char par = 0;
    unsigned char vysoke = blok[0];
    const bool prvni_lf = blok[0] == '\n';
    holy = static_cast<unsigned char>(prvni_lf && p.predchozi != '\r');
    par = static_cast<unsigned char>(prvni_lf && p.predchozi == '\r');
    for (size_t i = 1; i < pocet; ++i) {
        const unsigned char lf = blok[i] == '\n';
        const unsigned char cr = blok[i - 1] == '\r';
        holy |= static_cast<unsigned char>(lf & (cr ^ 1));
        par |= static_cast<unsigned char>(lf & cr);
        vysoke |= blok[i];
    }

    VlastnostiSouboru& v = p.vlastnosti;
    if (holy && !v.holy_lf) {
        for (size_t i = 0; i < pocet; ++i) {
            const unsigned char pred = i == 0 ? p.predchozi : blok[i - 1];
            if (blok[i] == '\n' && pred != '\r') {
                v.holy_lf = p.zacatek_bloku + i;
                break;
            }
        }
    }
    if (par)
        v.ma_cr_lf = true;
    if (!v.bom && !p.neni_utf8 && ((vysoke & 0x80) || p.sekvence.zbyva > 0))
        over_utf8(p, blok, pocet);
    p.predchozi = blok[pocet - 1];
}

// The next `pocet` bytes of the file, at least one.
void prozkoumej_blok(Pruzkum& p, const unsigned char* blok, size_t pocet)
{
    if (p.zacatek_bloku == 0 && pocet >= 3 && std::memcmp(blok, "\xEF\xBB\xBF", 3) == 0)
        p.vlastnosti.bom = true;
    projdi_blok(p, blok, pocet);
    p.zacatek_bloku += pocet;
}

VlastnostiSouboru dokonci_pruzkum(Pruzkum& p)
{
    // A sequence cut off by the end of the file is not valid either.
    if (!p.neni_utf8 && p.sekvence.zbyva == 0)
        p.vlastnosti.prvni_utf8 = p.prvni_vysoky;
    return p.vlastnosti;
}

// Counting the lines up to a byte, block by block.
struct Pocitani {
    uint64_t pozice;  // the byte whose line is sought
    bool podle_lf;    // as in cislo_radku_na_pozici
    uint64_t radek = 1;
    uint64_t zacatek = 0;  // the offset of the block's first byte
    uint64_t dalsi = 0;    // where the search for the next line end goes on
    bool hotovo = false;   // the line of the byte is known
};

void pocitej_blok(Pocitani& c, const unsigned char* blok, size_t pocet)
{
    const uint64_t konec = std::min(c.zacatek + pocet, c.pozice);
    if (c.podle_lf) {
        c.radek += static_cast<uint64_t>(
            std::count(blok, blok + static_cast<std::ptrdiff_t>(konec - c.zacatek), '\n'));
        c.dalsi = konec;
    } else {
        // A CR ends a line and takes the byte after it along, so the next
        // line begins two bytes after the CR; a byte dropped after its CR
        // belongs to the line that the CR ended.
        while (c.dalsi < konec) {
            const unsigned char* od = blok + (c.dalsi - c.zacatek);
            const auto* cr = static_cast<const unsigned char*>(
                std::memchr(od, '\r', static_cast<size_t>(konec - c.dalsi)));
            if (cr == nullptr) {
                c.dalsi = konec;
                break;
            }
            const uint64_t pozice_cr = c.zacatek + static_cast<uint64_t>(cr - blok);
            if (pozice_cr + 2 > c.pozice) {
                c.hotovo = true;
                return;
            }
            ++c.radek;
            c.dalsi = pozice_cr + 2;
        }
    }
    c.zacatek += pocet;
    c.hotovo = c.dalsi >= c.pozice;
}

const unsigned char* bajty(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::optional<VlastnostiSouboru> prozkoumej_soubor(std::FILE* vstup)
{
    auto blok = std::make_unique<Blok>();
    Pruzkum p;
    for (;;) {
        const size_t pocet = std::fread(blok->data(), 1, blok->size(), vstup);
        if (pocet == 0)
            break;
        prozkoumej_blok(p, blok->data(), pocet);
        if (p.rozhodnuto())
            break;
    }
    if (std::ferror(vstup))
        return std::nullopt;
    return dokonci_pruzkum(p);
}

VlastnostiSouboru prozkoumej_text(std::string_view text)
{
    Pruzkum p;
    if (!text.empty())
        prozkoumej_blok(p, bajty(text), text.size());
    return dokonci_pruzkum(p);
}

std::optional<uint64_t> cislo_radku_na_pozici(std::FILE* vstup, uint64_t pozice, bool podle_lf)
{
    if (std::fseek(vstup, 0, SEEK_SET) != 0)
        return std::nullopt;
    auto blok = std::make_unique<Blok>();
    Pocitani c{pozice, podle_lf};
    c.hotovo = pozice == 0;
    while (!c.hotovo) {
        const size_t pocet = std::fread(blok->data(), 1, blok->size(), vstup);
        if (pocet == 0)
            break;
        pocitej_blok(c, blok->data(), pocet);
    }
    if (std::ferror(vstup))
        return std::nullopt;
    return c.radek;
}

uint64_t cislo_radku_v_textu(std::string_view text, uint64_t pozice, bool podle_lf)
{
    Pocitani c{pozice, podle_lf};
    if (pozice > 0 && !text.empty())
        pocitej_blok(c, bajty(text), text.size());
    return c.radek;
}
