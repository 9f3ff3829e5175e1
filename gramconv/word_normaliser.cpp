#include "word_normaliser.h"

#include "compile_error.h"
#include "compile_messages.h"

#include <cstring>

namespace {

struct Pravidlo {
    unsigned char vzor[2];
    unsigned char zapis[2];
    size_t delka_zapisu;
    size_t spotrebuje;
};

// The second byte of every pattern (h, i, í, ě) begins no pattern, so no
// two matches overlap and the write position never passes the read one.
constexpr Pravidlo pravidla[] = {
    {{'c', 'h'}, {'*'}, 1, 2},        {{'d', 'i'}, {0xEF}, 1, 1},
    {{'t', 'i'}, {0x9D}, 1, 1},       {{'n', 'i'}, {0xF2}, 1, 1},
    {{'d', 0xED}, {0xEF}, 1, 1},      {{'t', 0xED}, {0x9D}, 1, 1},
    {{'n', 0xED}, {0xF2}, 1, 1},      {{'d', 0xEC}, {0xEF, 'e'}, 2, 2},
    {{'t', 0xEC}, {0x9D, 'e'}, 2, 2}, {{'n', 0xEC}, {0xF2, 'e'}, 2, 2},
    {{'b', 0xEC}, {'B', 'e'}, 2, 2},  {{'f', 0xEC}, {'F', 'e'}, 2, 2},
    {{'m', 0xEC}, {'M', 'e'}, 2, 2},  {{'p', 0xEC}, {'P', 'e'}, 2, 2},
    {{'q', 0xEC}, {'Q', 'e'}, 2, 2},  {{'v', 0xEC}, {'V', 'e'}, 2, 2},
    {{'w', 0xEC}, {'W', 'e'}, 2, 2},
};
static_assert(sizeof pravidla / sizeof pravidla[0] == 17);

// Whether a byte is the first or the second byte of some pattern: most
// bytes of a word are neither, and are copied without a look at the rules.
struct CastiVzoru {
    bool prvni[256];
    bool druhy[256];
};
constexpr CastiVzoru sestav_casti()
{
    CastiVzoru casti = {};
    for (const Pravidlo& pravidlo : pravidla) {
        casti.prvni[pravidlo.vzor[0]] = true;
        casti.druhy[pravidlo.vzor[1]] = true;
    }
    return casti;
}
constexpr CastiVzoru casti_vzoru = sestav_casti();

const Pravidlo* najdi_pravidlo(const unsigned char* dvojice)
{
    if (!casti_vzoru.prvni[dvojice[0]] || !casti_vzoru.druhy[dvojice[1]])
        return nullptr;
    for (const Pravidlo& pravidlo : pravidla)
        if (dvojice[0] == pravidlo.vzor[0] && dvojice[1] == pravidlo.vzor[1])
            return &pravidlo;
    return nullptr;
}

}  // namespace

void uprav_slovo(char* slovo)
{
    uprav_slovo(slovo, std::strlen(slovo));
}

size_t uprav_slovo(char* slovo, size_t delka)
{
    if (delka >= delka_slova_bez_normalizace)
        ohlas_chybu(DruhChyby::interni_chyba, zprava_interni_chyba);

    auto* bajty = reinterpret_cast<unsigned char*>(slovo);
    size_t cteni = 0;
    size_t zapis = 0;
    while (cteni < delka) {
        // The NUL after the last byte matches no pattern.
        const Pravidlo* pravidlo = najdi_pravidlo(bajty + cteni);
        if (pravidlo == nullptr) {
            bajty[zapis++] = bajty[cteni++];
            continue;
        }
        for (size_t i = 0; i < pravidlo->delka_zapisu; ++i)
            bajty[zapis++] = pravidlo->zapis[i];
        cteni += pravidlo->spotrebuje;
    }
    bajty[zapis] = '\0';
    return zapis;
}
