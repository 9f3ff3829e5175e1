#include "terminal_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>

namespace {

constexpr std::string_view zdrojova_sada = "CP1250";

bool ridici(uint8_t bajt)
{
    return (bajt < 0x20 && bajt != '\t' && bajt != '\r' && bajt != '\n') || bajt == 0x7F;
}

// "^@" to "^_" for the bytes below a blank, "^?" for DEL.
void pridej_ridici(std::string& cil, uint8_t bajt)
{
    cil += '^';
    cil += static_cast<char>(bajt ^ 0x40);
}

void pridej_hexadecimalne(std::string& cil, uint8_t bajt)
{
    static constexpr char cislice[] = "0123456789ABCDEF";
    cil += '<';
    cil += cislice[bajt >> 4];
    cil += cislice[bajt & 0x0F];
    cil += '>';
}

// Converts the one byte `bajt` with `prevod`; false when it has no
// character on the other side.
bool pridej_prevedeny(std::string& cil, iconv_t prevod, uint8_t bajt)
{
    char vstup[1] = {static_cast<char>(bajt)};
    char vystup[16];
    char* odkud = vstup;
    char* kam = vystup;
    size_t zbyva_vstupu = sizeof vstup;
    size_t zbyva_vystupu = sizeof vystup;
    iconv(prevod, nullptr, nullptr, nullptr, nullptr);
    if (iconv(prevod, &odkud, &zbyva_vstupu, &kam, &zbyva_vystupu) == static_cast<size_t>(-1) ||
        iconv(prevod, nullptr, nullptr, &kam, &zbyva_vystupu) == static_cast<size_t>(-1))
        return false;
    cil.append(vystup, static_cast<size_t>(kam - vystup));
    return true;
}

}  // namespace

const char* znakova_sada_terminalu(std::FILE* konzole)
{
    if (isatty(fileno(konzole)) == 0)
        return nullptr;
    std::setlocale(LC_CTYPE, "");
    return nl_langinfo(CODESET);
}

std::string zobraz_na_terminalu(std::string_view text, const char* sada)
{
    // Printable ASCII is itself in every terminal's character set; without
    // a conversion to `sada`, it is all that shows as itself.
    iconv_t prevod = iconv_open(sada, std::string(zdrojova_sada).c_str());
    std::string zobrazeny;
    for (char znak : text) {
        const auto bajt = static_cast<uint8_t>(znak);
        if (ridici(bajt))
            pridej_ridici(zobrazeny, bajt);
        else if (bajt < 0x80)
            zobrazeny += znak;
        else if (prevod == reinterpret_cast<iconv_t>(-1) ||
                 !pridej_prevedeny(zobrazeny, prevod, bajt))
            pridej_hexadecimalne(zobrazeny, bajt);
    }
    if (prevod != reinterpret_cast<iconv_t>(-1))
        iconv_close(prevod);
    return zobrazeny;
}
