#include "cheatgen.h"

#include "fatal_error.h"
#include "file_handle.h"
#include "scramble_constant_c.h"
#include "text_output.h"

#include <array>
#include <cstdint>

namespace {

const std::string jmeno_zdroje = "zdroj.ch";
const std::string jmeno_funkce = "cheat.fu";

constexpr std::string_view hlava = "char *VRAT_TEXT_CHEATU_TROK(void) {\n  return(\"";
constexpr std::string_view zlom = "\"\n  \"";
constexpr std::string_view konec = "\");\n }\n";

Chyba nelze_zapsat()
{
    return {"Nelze zapsat soubor CHEAT.FU!", status_chyba};
}

// "\xHH" with two upper-case digits, so every byte is exactly one escape.
void pridej_escape(std::string& cil, uint8_t znak)
{
    static constexpr char cislice[] = "0123456789ABCDEF";
    cil += "\\x";
    cil += cislice[znak >> 4];
    cil += cislice[znak & 0x0F];
}

// Appends the escapes of `text`, which stands at `pozice` in the whole
// text, and moves `pozice` on. The count is 32 bits wide and wraps, and the
// break follows every byte whose count modulo 20 is 19, the last included.
void pridej_escapy(std::string& cil, std::string_view text, uint32_t& pozice)
{
    for (char znak : text) {
        pridej_escape(cil, static_cast<uint8_t>(static_cast<uint8_t>(znak) ^ C));
        if (pozice % escapu_na_radek == escapu_na_radek - 1)
            cil += zlom;
        ++pozice;
    }
}

}  // namespace

std::string sestav_funkci(std::string_view text)
{
    std::string funkce(hlava);
    uint32_t pozice = 0;
    pridej_escapy(funkce, text, pozice);
    funkce += konec;
    return funkce;
}

void zapis_funkci(std::FILE* vstup, std::FILE* vystup)
{
    std::array<char, velikost_bloku> blok;
    std::string kus(hlava);
    uint32_t pozice = 0;
    for (;;) {
        const size_t precteno = std::fread(blok.data(), 1, blok.size(), vstup);
        pridej_escapy(kus, std::string_view(blok.data(), precteno), pozice);
        if (precteno < blok.size())
            break;
        if (!pis_text(vystup, kus))
            throw nelze_zapsat();
        kus.clear();
    }
    // A read that failed part way would silently cut the text short.
    if (std::ferror(vstup))
        throw nelze_otevrit(jmeno_zdroje, status_chyba);
    kus += konec;
    if (!pis_text(vystup, kus))
        throw nelze_zapsat();
}

namespace {

// Reads the text to its end, a block at a time, and puts it back to its
// start.
void precti_text(std::FILE* vstup)
{
    std::array<char, velikost_bloku> blok;
    while (std::fread(blok.data(), 1, blok.size(), vstup) == blok.size()) {
    }
    if (std::ferror(vstup) || std::fseek(vstup, 0, SEEK_SET) != 0)
        throw nelze_otevrit(jmeno_zdroje, status_chyba);
}

}  // namespace

void vytvor_cheat()
{
    // A first pass reads the text through, so that a text that cannot be
    // read leaves the old function whole; the second writes it.
    Soubor vstup = otevri_nebo_skonci(jmeno_zdroje, "rb", status_chyba);
    precti_text(vstup.get());
    Soubor vystup = otevri_vystup_nebo_skonci(jmeno_funkce, "wb", status_chyba, {vstup.get()});
    zapis_funkci(vstup.get(), vystup.get());
    if (!zavri_soubor(vystup))
        throw nelze_zapsat();
}
