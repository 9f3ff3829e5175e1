#pragma once
// Reads the grammar source line by line. A line ends at CR or at the end
// of the file, and the one byte after it is dropped (the LF of CR LF); an
// LF alone is an ordinary character.

#include "compile_limits.h"
#include "word_scan.h"

#include <array>
#include <cstddef>
#include <cstdio>

inline constexpr size_t velikost_bloku_cteni = 1 << 16;

// The grammar source and the block of it read ahead. The source is the
// stream `vstup`, or when there is none the `zbyva_textu` bytes at `text`. Lines are handed out
// where they stand in the block, their CR overwritten by a NUL. A line
// that runs past the block's end is moved to the front of the buffer and
// the next block read behind it, so the buffer holds a whole line with its
// NUL, a whole block and the NUL after them.
struct Zdroj {
    std::FILE* vstup = nullptr;
    const char* text = nullptr;
    size_t zbyva_textu = 0;
    // A word read from any byte up to the end of the bytes read ends
    // inside the buffer.
    std::array<char, max_delka_radku + 1 + velikost_bloku_cteni + 1 + delka_slova_hledani> pamet =
        {};
    size_t pozice = 0;  // the first byte not yet handed out
    size_t konec = 0;   // the end of the bytes read
    bool konec_souboru = false;
    // A line opened where it lies: the CR placed at `mez`, over the byte
    // kept in `pod_mezi`.
    size_t mez = 0;
    char pod_mezi = 0;
};

enum class VysledekCteni {
    radek,   // a line, in `radek`
    konec,   // the end of the grammar
    dlouhy,  // a line of more than max_delka_radku characters, not read
    znovu,   // a line opened where it lies ran past the block: read it again
};

// Reads the next line and points `radek` at it, NUL-terminated; it stays
// valid until the next call. The result is `konec` when the line is empty
// and the file ended, or when the line begins with "~", and `dlouhy` for a
// line too long ("Prilis dlouhy radek, zvetsi buffer."), which leaves
// `radek` as it was. Throws "\rNemuzu cist soubor \"gramatik.dgz\"!" when
// reading fails.
VysledekCteni nacti_radek(Zdroj& zdroj, const char*& radek);

// After nacti_radek found a line too long: passes over the rest of that
// line, its CR and the byte after it, so that reading can go on with the
// next line.
void preskoc_radek(Zdroj& zdroj);

// Reading a line where it lies, in one pass: otevri_radek gives its first
// byte and places a CR at most max_delka_radku + 1 bytes after it, or at
// the end of the bytes read, so a reader that stops at CR stops inside the
// block whatever the bytes. Once it has stopped, at or before the line's
// first CR, uzavri_radek finds that CR from there and puts the byte under
// the placed CR back. Both run for every line, so the common case is here
// to be inlined and the rest is not.
void dopln_pred_radkem(Zdroj& zdroj);
VysledekCteni uzavri_radek_na_mezi(Zdroj& zdroj);
// An empty line (or one that begins with NUL) whose CR is the last byte
// read: the end of the grammar if the file ends there, as nacti_radek has it.
VysledekCteni uzavri_prazdny_na_konci(Zdroj& zdroj);

inline const char* otevri_radek(Zdroj& zdroj)
{
    if (zdroj.pozice >= zdroj.konec)
        dopln_pred_radkem(zdroj);
    const size_t mez = zdroj.pozice + max_delka_radku + 1;
    zdroj.mez = mez < zdroj.konec ? mez : zdroj.konec;
    zdroj.pod_mezi = zdroj.pamet[zdroj.mez];
    zdroj.pamet[zdroj.mez] = '\r';
    return zdroj.pamet.data() + zdroj.pozice;
}

// The line opened last, read up to `kam`. `radek` when its CR was found
// (or the file ended), and the next line is then the one to open; `konec`
// as nacti_radek gives it; `dlouhy` for a line too long, which
// preskoc_radek passes over. `znovu` when the line ran past the end of the
// bytes read: it has been moved to the front of the buffer with the next
// block behind it, and must be opened and read again from its start.
inline VysledekCteni uzavri_radek(Zdroj& zdroj, const char* kam)
{
    // A word at a time up to the CR: it stands at zdroj.mez at the latest.
    for (;;) {
        const uint64_t znacky = shody(nacti_osm(kam), '\r');
        if (znacky != 0) {
            kam += prvni_znacka(znacky);
            break;
        }
        kam += delka_slova_hledani;
    }
    const char* pamet = zdroj.pamet.data();
    const auto konec_radku = static_cast<size_t>(kam - pamet);
    zdroj.pamet[zdroj.mez] = zdroj.pod_mezi;
    if (konec_radku >= zdroj.mez)
        return uzavri_radek_na_mezi(zdroj);
    const char prvni = pamet[zdroj.pozice];
    const bool prazdny = konec_radku == zdroj.pozice || prvni == '\0';
    if (prazdny && konec_radku + 1 == zdroj.konec)
        return uzavri_prazdny_na_konci(zdroj);
    // The byte after the CR is dropped: it may be the first of the next
    // block, which otevri_radek then passes over.
    zdroj.pozice = konec_radku + 2;
    return prvni == '~' ? VysledekCteni::konec : VysledekCteni::radek;
}
