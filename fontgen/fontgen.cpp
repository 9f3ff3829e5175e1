#include "fontgen.h"

#include "fatal_error.h"
#include "file_handle.h"
#include "text_output.h"

namespace {

const std::string jmeno_tabulky = "TISK.DAT";
const std::string jmeno_pole = "AUTICKA.FN";

// A byte past the end of a short table reads as the end-of-file value,
// whose low byte is 255, so the array always gets all its values.
constexpr uint8_t chybejici_bajt = 255;

}  // namespace

Tabulka nacti_tabulku(std::FILE* vstup)
{
    Tabulka tabulka;
    tabulka.fill(chybejici_bajt);
    std::fread(tabulka.data(), 1, tabulka.size(), vstup);
    if (std::ferror(vstup))
        throw nelze_otevrit(jmeno_tabulky, status_chyba);
    return tabulka;
}

std::string sestav_pole(const Tabulka& tabulka)
{
    std::string pole = "unsigned char font[";
    pole += std::to_string(velikost_tabulky);
    pole += "]={";
    for (size_t i = 0; i < tabulka.size(); ++i) {
        if (i > 0)
            pole += ',';
        pole += std::to_string(tabulka[i]);
    }
    pole += "};";
    return pole;
}

void vytvor_font()
{
    // The table is read before the output is opened: a table that cannot
    // be read leaves the old array whole.
    Soubor vstup = otevri_nebo_skonci(jmeno_tabulky, "rb", status_chyba);
    const std::string pole = sestav_pole(nacti_tabulku(vstup.get()));
    Soubor vystup = otevri_vystup_nebo_skonci(jmeno_pole, "wb", status_chyba, {vstup.get()});

    const bool zapsano = pis_text(vystup.get(), pole);
    if (!zavri_soubor(vystup) || !zapsano)
        throw Chyba{"", status_zapis_selhal};
}
