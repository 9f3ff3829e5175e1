#include "attribute_table.h"

#include <cstring>

namespace {

struct Atribut {
    const char* jmeno;
    char kod;
};

constexpr Atribut atributy[] = {
    {"1p", '1'}, {"2p", '2'}, {"3p", '3'}, {"4p", '4'}, {"5p", '5'}, {"6p", '6'}, {"7p", '7'},
    {"0o", 'n'}, {"1o", 'o'}, {"2o", 'p'}, {"3o", 'q'},
    {"jc", 'y'}, {"mc", 'Y'},
    {"c1", 'i'}, {"c2", 'j'}, {"c3", 'k'}, {"c4", 'l'}, {"c5", 'm'},
    {"r1", 'r'}, {"r2", 's'}, {"r3", 't'},
    {"zA", 'Z'}, {"zN", 'z'},
    {"jC", 'x'}, {"mC", 'X'},
    {"R1", 'a'}, {"R2", 'b'}, {"R3", 'c'},
    {"vN", 'd'}, {"vD", 'e'},
    {"T0", 'A'}, {"T1", 'B'}, {"T2", 'C'}, {"T3", 'D'}, {"T4", 'E'},
    {"T5", 'F'}, {"T6", 'G'}, {"T7", 'H'}, {"T8", 'I'}, {"T9", 'J'},
    {"P0", 'M'}, {"P1", 'N'}, {"P2", 'O'}, {"P3", 'P'}, {"P4", 'Q'},
    {"P5", 'R'}, {"P6", 'S'}, {"P7", 'T'}, {"P8", 'U'}, {"P9", 'V'},
    {"nA", 'W'}, {"nN", 'w'},
};
static_assert(sizeof atributy / sizeof atributy[0] == 52);

}  // namespace

char kod_atributu(const char* jmeno)
{
    for (const Atribut& atribut : atributy)
        if (std::strcmp(jmeno, atribut.jmeno) == 0)
            return atribut.kod;
    return '\0';
}
