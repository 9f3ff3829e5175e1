#pragma once
// Reads the messages of the Language Server Protocol from a stream: a
// header of "Name: value" lines, each ended by CR LF, an empty line, then
// exactly Content-Length bytes of JSON. The header is read byte by byte up
// to a fixed size; the body grows only as its bytes arrive, so a length
// that promises more than the input holds costs no more memory than the
// input.

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

enum class VysledekZpravy {
    zprava,  // a body was read
    konec,   // the input ended before a new message
    chyba,   // a damaged header or a body cut short; the reading cannot go on
};

// The longest header line, and the most header lines, that are read.
inline constexpr size_t max_delka_hlavicky = 1024;
inline constexpr size_t max_radku_hlavicky = 32;
// The longest body accepted (a grammar of the largest size is about a
// tenth of it).
inline constexpr size_t max_delka_zpravy = size_t{1} << 30;

// Reads the header of the next message from `vstup` and sets `delka` to
// its body's length. On `chyba`, `popis` says what was wrong, in the kit's
// words.
VysledekZpravy precti_hlavicku(std::FILE* vstup, size_t& delka, std::string& popis);

// A body being read byte by byte, so that the JSON parser takes it straight
// from the stream and the body is never held whole beside what is made of
// it. `znak` is the byte at hand, EOF past the body's end or the input's.
struct TeloZpravy {
    std::FILE* vstup = nullptr;
    size_t delka = 0;
    size_t precteno = 0;
    int znak = EOF;

    // Takes the next byte of the body (call once to take the first).
    void dalsi();
};

// The bytes of a body as an input iterator (the end is a default one).
class ZnakTela {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    ZnakTela() = default;
    explicit ZnakTela(TeloZpravy& telo) : telo_(&telo) {}
    char operator*() const { return static_cast<char>(telo_->znak); }
    ZnakTela& operator++()
    {
        telo_->dalsi();
        return *this;
    }
    ZnakTela operator++(int)
    {
        ZnakTela pred = *this;
        telo_->dalsi();
        return pred;
    }
    bool operator==(const ZnakTela& jiny) const { return na_konci() == jiny.na_konci(); }

private:
    bool na_konci() const { return telo_ == nullptr || telo_->znak == EOF; }
    TeloZpravy* telo_ = nullptr;
};

// Passes over what the parser left of the body. False, with `popis`, when
// the input ended before the body did.
bool dokonci_telo(TeloZpravy& telo, std::string& popis);

// The header and the whole body, into `telo`.
VysledekZpravy precti_zpravu(std::FILE* vstup, std::string& telo, std::string& popis);

// Writes `telo` as a message with its header and flushes it. False when
// the stream failed.
bool zapis_zpravu(std::FILE* vystup, const std::string& telo);
