#pragma once
// CSV in UTF-8: a field in double quotes where it needs them, a quote inside
// doubled, rows ended by CR LF. Text fields arrive in code page 1250 (what
// Drmol writes) or as file names, and iconv turns them into UTF-8.

#include <iconv.h>

#include <cstdio>
#include <string_view>

// One conversion into UTF-8, open while it is in scope.
class Prevod {
public:
    // Throws Chyba when the C library cannot convert from `kodovani`.
    explicit Prevod(const char* kodovani);
    ~Prevod();
    Prevod(const Prevod&) = delete;
    Prevod& operator=(const Prevod&) = delete;

    iconv_t popisovac() const { return popisovac_; }

private:
    iconv_t popisovac_;
};

// Writes `text` as one field: converted by `prevod`, every byte that is not
// valid in the source encoding written as U+FFFD, and the whole in double
// quotes when it holds a comma, a quote, CR or LF (these bytes mean the same
// in code page 1250 and in UTF-8, so the source decides). Any length goes
// through one fixed buffer; a terminal gets it as pis_z_dat shows it.
// Write errors stay in the stream's error flag.
// `sada_terminalu` is znakova_sada_terminalu(vystup), asked once per run.
void pis_pole(std::FILE* vystup, const char* sada_terminalu, const Prevod& prevod,
              std::string_view text);

// Ends a row with CR LF.
void ukonci_radek(std::FILE* vystup);
