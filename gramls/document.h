#pragma once
// An open grammar as the server keeps it: the bytes it would be saved as,
// code page 1250 with CR LF line ends, where the line compiler reads it in
// place, and where each line starts. Since one byte is one UTF-16 code unit
// (see code_page.h), a position of the protocol is a line and a byte.

#include "code_page.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Dokument {
    std::string text;                // code page 1250, every line end CR LF
    std::vector<size_t> zacatky{0};  // where each line starts; the first is 0
    std::vector<CiziZnak> cizi;      // characters outside the code page, in order
    int64_t verze = 0;
};

// A position of the protocol: a line and a UTF-16 code unit in it.
struct Pozice {
    uint64_t radek = 0;
    uint64_t znak = 0;
};

// Replaces the whole text by `utf8`.
void nastav_text(Dokument& dokument, std::string_view utf8);

// Replaces the text from `od` to `po` by `utf8`, converting only `utf8`.
// Positions past a line's end mean its end, past the last line the end of
// the text, and a range that ends before it starts is taken the other way
// round.
void zmen_text(Dokument& dokument, Pozice od, Pozice po, std::string_view utf8);

size_t pocet_radku(const Dokument& dokument);
// Line `cislo` (0-based) without its line end.
std::string_view radek_dokumentu(const Dokument& dokument, size_t cislo);
// The byte where position `pozice` stands.
size_t bajt_na_pozici(const Dokument& dokument, Pozice pozice);
// The position of byte `bajt`.
Pozice pozice_bajtu(const Dokument& dokument, size_t bajt);
