/*
 * Maps two-character attribute names to one-character codes and back through two lookup arrays,
 * both built at compile time from the single list atributy. Because both directions read the same
 * pairs, a code returned by kod_atributu always gives its name back through jmeno_atributu. The
 * static_asserts run at build time. They check that every name is two ASCII characters, that no
 * two entries share a code, and that every code is printable ASCII above the space.
 */
#include "attribute_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace {

struct Atribut {
    const char* jmeno;
    char kod;
};

constexpr Atribut atributy[] = {
    {"1p", '1'}, {"2p", '2'}, {"3p", '3'}, {"4p", '4'}, {"5p", '5'}, {"6p", '6'}, {"7p", '7'},
    {"0o", 'n'}, {"1o", 'o'}, {"2o", 'p'}, {"3o", 'q'}, {"jc", 'y'}, {"mc", 'Y'}, {"c1", 'i'},
    {"c2", 'j'}, {"c3", 'k'}, {"c4", 'l'}, {"c5", 'm'}, {"r1", 'r'}, {"r2", 's'}, {"r3", 't'},
    {"zA", 'Z'}, {"zN", 'z'}, {"jC", 'x'}, {"mC", 'X'}, {"R1", 'a'}, {"R2", 'b'}, {"R3", 'c'},
    {"vN", 'd'}, {"vD", 'e'}, {"T0", 'A'}, {"T1", 'B'}, {"T2", 'C'}, {"T3", 'D'}, {"T4", 'E'},
    {"T5", 'F'}, {"T6", 'G'}, {"T7", 'H'}, {"T8", 'I'}, {"T9", 'J'}, {"P0", 'M'}, {"P1", 'N'},
    {"P2", 'O'}, {"P3", 'P'}, {"P4", 'Q'}, {"P5", 'R'}, {"P6", 'S'}, {"P7", 'T'}, {"P8", 'U'},
    {"P9", 'V'}, {"nA", 'W'}, {"nN", 'w'},
};
// The entry count is fixed at 52, the same count the tests expect.
static_assert(sizeof atributy / sizeof atributy[0] == 52);

constexpr bool ma_dva_znaky_ascii(const char* jmeno)
{
    // The check below assumes names of exactly delka_jmena_atributu characters, so changing that
    // constant fails the build here first.
    static_assert(delka_jmena_atributu == 2);
    // Where char is signed, a positive char rules out both NUL and bytes above 127, so each
    // character indexes within znaku.
    return jmeno[0] > 0 && jmeno[1] > 0 && jmeno[2] == '\0';
}
static_assert(std::all_of(std::begin(atributy), std::end(atributy),
                          [](const Atribut& a) { return ma_dva_znaky_ascii(a.jmeno); }));

// Every name is two characters long, so a table indexed by the two
// characters finds a code at once.
constexpr size_t znaku = 128;
using TabulkaKodu = std::array<char, znaku * znaku>;

constexpr TabulkaKodu sestav_tabulku()
{
    // The array starts zeroed, so any pair missing from atributy looks up '\0', which is the
    // not-found result.
    TabulkaKodu tabulka = {};
    for (const Atribut& atribut : atributy) {
        const auto prvni = static_cast<unsigned char>(atribut.jmeno[0]);
        const auto druhy = static_cast<unsigned char>(atribut.jmeno[1]);
        // Example: "mc" is 'm' (109) and 'c' (99), so its code 'Y' goes to index 109 * 128 + 99 =
        // 14051.
        tabulka[prvni * znaku + druhy] = atribut.kod;
    }
    return tabulka;
}
constexpr TabulkaKodu tabulka_kodu = sestav_tabulku();

// Every code is a printable ASCII character, so a table indexed by the code
// finds its name at once.
using TabulkaJmen = std::array<const char*, znaku>;

constexpr TabulkaJmen sestav_tabulku_jmen()
{
    // Every code no entry uses stays null, and jmeno_atributu returns that null as not found.
    TabulkaJmen tabulka = {};
    for (const Atribut& atribut : atributy)
        tabulka[static_cast<unsigned char>(atribut.kod)] = atribut.jmeno;
    return tabulka;
}
constexpr TabulkaJmen tabulka_jmen = sestav_tabulku_jmen();
static_assert(std::all_of(std::begin(atributy), std::end(atributy), [](const Atribut& a) {
    // If two entries shared a code, the later one would overwrite the earlier slot and this
    // comparison would fail for the earlier one.
    return a.kod > ' ' && a.kod < 127 && tabulka_jmen[static_cast<unsigned char>(a.kod)] == a.jmeno;
}));

}  // namespace

char kod_atributu(const char* jmeno)
{
    const auto prvni = static_cast<unsigned char>(jmeno[0]);
    // The first byte is checked before the second is read, so an empty string is read only up to
    // its terminator.
    if (prvni == '\0' || prvni >= znaku)
        return '\0';
    const auto druhy = static_cast<unsigned char>(jmeno[1]);
    // jmeno[2] is read only after two non-NUL bytes, so it is within the string; a third
    // character, as in "1pp", is refused.
    if (druhy == '\0' || druhy >= znaku || jmeno[2] != '\0')
        return '\0';
    return tabulka_kodu[prvni * znaku + druhy];
}

const char* jmeno_atributu(char kod)
{
    const auto index = static_cast<unsigned char>(kod);
    // With a signed char, negative codes become 128 to 255, and they are refused here instead of
    // being read past the table.
    return index < znaku ? tabulka_jmen[index] : nullptr;
}
