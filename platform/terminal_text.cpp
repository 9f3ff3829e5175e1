#include "terminal_text.h"

#include "text_output.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>

namespace {

const iconv_t zadny_prevod = reinterpret_cast<iconv_t>(-1);
const size_t chyba_prevodu = static_cast<size_t>(-1);

const char* jmeno_sady(Puvod puvod, const char* sada)
{
    switch (puvod) {
    case Puvod::kodova_stranka_1250:
        return "CP1250";
    case Puvod::utf8:
        return "UTF-8";
    case Puvod::mistni_sada:
        break;
    }
    return sada;
}

// A control byte a terminal would act on; tab and LF it only lays out.
// A CR is judged with the byte after it.
bool ridici(uint8_t bajt)
{
    return (bajt < 0x20 && bajt != '\t' && bajt != '\n') || bajt == 0x7F;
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

bool je_utf8(const char* sada)
{
    return strcasecmp(sada, "UTF-8") == 0 || strcasecmp(sada, "UTF8") == 0;
}

// The length of the UTF-8 sequence that starts with `bajt`; 0 for a byte
// that cannot start one.
size_t delka_utf8(uint8_t bajt)
{
    if (bajt >= 0xC2 && bajt <= 0xDF)
        return 2;
    if (bajt >= 0xE0 && bajt <= 0xEF)
        return 3;
    if (bajt >= 0xF0 && bajt <= 0xF4)
        return 4;
    return 0;
}

// Converts the one character `znak` with `prevod` (or checks it in `sada`
// when there is nothing to convert); false when it has no character on the
// other side.
bool pridej_prevedeny(std::string& cil, iconv_t prevod, std::string_view znak, bool do_utf8)
{
    char vstup[4];
    std::memcpy(vstup, znak.data(), znak.size());
    char vystup[16];
    char* odkud = vstup;
    char* kam = vystup;
    size_t zbyva_vstupu = znak.size();
    size_t zbyva_vystupu = sizeof vystup;
    iconv(prevod, nullptr, nullptr, nullptr, nullptr);
    if (iconv(prevod, &odkud, &zbyva_vstupu, &kam, &zbyva_vystupu) == chyba_prevodu ||
        zbyva_vstupu != 0 || iconv(prevod, nullptr, nullptr, &kam, &zbyva_vystupu) == chyba_prevodu)
        return false;
    const auto prvni = static_cast<uint8_t>(vystup[0]);
    // U+0080 to U+009F, the C1 controls.
    if (do_utf8 && kam - vystup == 2 && prvni == 0xC2 && static_cast<uint8_t>(vystup[1]) < 0xA0)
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

std::string zobraz_na_terminalu(std::string_view text, const char* sada, Puvod puvod)
{
    // Printable ASCII is itself in every terminal's character set; without
    // a conversion to `sada`, it is all that shows as itself.
    const char* zdroj = jmeno_sady(puvod, sada);
    const bool vicebajtovy = je_utf8(zdroj);
    iconv_t prevod = iconv_open(sada, zdroj);
    const bool do_utf8 = je_utf8(sada);
    std::string zobrazeny;
    zobrazeny.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto bajt = static_cast<uint8_t>(text[i]);
        if (bajt == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                zobrazeny += '\r';
            else
                pridej_ridici(zobrazeny, bajt);
            continue;
        }
        if (ridici(bajt)) {
            pridej_ridici(zobrazeny, bajt);
            continue;
        }
        if (bajt < 0x80) {
            zobrazeny += static_cast<char>(bajt);
            continue;
        }
        // One character of the source set: a byte, or a UTF-8 sequence.
        size_t delka = vicebajtovy ? delka_utf8(bajt) : 1;
        if (delka == 0 || delka > text.size() - i)
            delka = 1;
        if (prevod == zadny_prevod ||
            !pridej_prevedeny(zobrazeny, prevod, text.substr(i, delka), do_utf8)) {
            pridej_hexadecimalne(zobrazeny, bajt);
            continue;
        }
        i += delka - 1;
    }
    if (prevod != zadny_prevod)
        iconv_close(prevod);
    return zobrazeny;
}

bool pis_z_dat(std::FILE* proud, std::string_view text, Puvod puvod)
{
    return pis_z_dat(proud, text, puvod, znakova_sada_terminalu(proud));
}

bool pis_z_dat(std::FILE* proud, std::string_view text, Puvod puvod, const char* sada)
{
    if (sada != nullptr) {
        const std::string zobrazeny = zobraz_na_terminalu(text, sada, puvod);
        return std::fwrite(zobrazeny.data(), 1, zobrazeny.size(), proud) == zobrazeny.size();
    }
    return std::fwrite(text.data(), 1, text.size(), proud) == text.size();
}

bool pis_zpravu(std::FILE* konzole, std::string_view zprava)
{
    const size_t vlastni = std::min(zprava.find_first_not_of('\r'), zprava.size());
    bool v_poradku = pis_text(konzole, zprava.substr(0, vlastni));
    zprava.remove_prefix(vlastni);
    if (const char* sada = znakova_sada_terminalu(konzole))
        return pis_text(konzole, zobraz_na_terminalu(zprava, sada)) && v_poradku;
    return pis_text(konzole, zprava) && v_poradku;
}
