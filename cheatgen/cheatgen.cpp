#include "cheatgen.h"

#include "fatal_error.h"
#include "file_handle.h"
#include "scramble_constant_c.h"
#include "text_output.h"

#include <cstdint>
#include <cstdio>

namespace {

const std::string jmeno_zdroje = "zdroj.ch";
const std::string jmeno_funkce = "cheat.fu";

std::string nacti_vse(std::FILE* vstup)
{
    std::string obsah;
    char blok[4096];
    size_t precteno;
    while ((precteno = std::fread(blok, 1, sizeof blok, vstup)) > 0)
        obsah.append(blok, precteno);
    // A read that failed part way would silently cut the text short.
    if (std::ferror(vstup))
        throw nelze_otevrit(jmeno_zdroje, status_chyba);
    return obsah;
}

// "\xHH" with two upper-case digits, so every byte is exactly one escape.
void pridej_escape(std::string& cil, uint8_t znak)
{
    static constexpr char cislice[] = "0123456789ABCDEF";
    cil += "\\x";
    cil += cislice[znak >> 4];
    cil += cislice[znak & 0x0F];
}

}  // namespace

std::string sestav_funkci(std::string_view text)
{
    std::string funkce = "char *VRAT_TEXT_CHEATU_TROK(void) {\n  return(\"";
    for (size_t pozice = 0; pozice < text.size(); ++pozice) {
        pridej_escape(funkce, static_cast<uint8_t>(static_cast<uint8_t>(text[pozice]) ^ C));
        // The break follows every twentieth byte, the last one included.
        if (pozice % escapu_na_radek == escapu_na_radek - 1)
            funkce += "\"\n  \"";
    }
    funkce += "\");\n }\n";
    return funkce;
}

void vytvor_cheat()
{
    Soubor vstup = otevri_nebo_skonci(jmeno_zdroje, "rb", status_chyba);
    Soubor vystup = otevri_nebo_skonci(jmeno_funkce, "wb", status_chyba);

    const bool zapsano = pis_text(vystup.get(), sestav_funkci(nacti_vse(vstup.get())));
    if (!zavri_soubor(vystup) || !zapsano)
        throw Chyba{"Nelze zapsat soubor CHEAT.FU!", status_chyba};
}
