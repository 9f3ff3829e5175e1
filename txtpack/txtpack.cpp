#include "txtpack.h"

#include "fatal_error.h"
#include "file_handle.h"
#include "files.h"
#include "scramble_mask.h"
#include "text_output.h"

namespace {

const std::string jmeno_textu = "drmolx.txt";
const std::string jmeno_dat = "drmolx.drm";
const std::string jmeno_fragmentu = "drmolx.h";

// Both outputs are opened and locked before either is emptied: when one
// cannot be created, both old files stay. Neither may be the text, nor the
// block the data (whose lock it would wait for).
void otevri_vystupy(std::FILE* vstup, Soubor& data, Soubor& fragment)
{
    data.reset(priprav_vystup(jmeno_dat, "wb", {vstup}));
    if (!data)
        throw nelze_otevrit(jmeno_dat, status_chyba);
    fragment.reset(priprav_vystup(jmeno_fragmentu, "wb", {vstup, data.get()}));
    if (!fragment)
        throw nelze_otevrit(jmeno_fragmentu, status_chyba);
    if (!vyprazdni_vystup(data.get()))
        throw nelze_otevrit(jmeno_dat, status_chyba);
    if (!vyprazdni_vystup(fragment.get()))
        throw nelze_otevrit(jmeno_fragmentu, status_chyba);
}

}  // namespace

std::string nacti_text(std::FILE* vstup)
{
    // The size is checked before anything is read, so a text too long for
    // Drmol's buffer is refused whole rather than cut short.
    const auto velikost = zjisti_delku(vstup);
    if (!velikost)
        throw nelze_otevrit(jmeno_textu, status_chyba);
    if (*velikost > max_delka_textu)
        throw Chyba{"Soubor DRMOLX.TXT je delsi nez 1000 bajtu!", status_chyba};

    // The size is not trusted: the text is read to its end (one byte more
    // than the size is asked for), and a file that gives fewer bytes or
    // more, or whose read fails, is a failed read.
    std::string text(static_cast<size_t>(*velikost) + 1, '\0');
    const size_t precteno = std::fread(text.data(), 1, text.size(), vstup);
    if (std::ferror(vstup) || precteno != *velikost)
        throw nelze_otevrit(jmeno_textu, status_chyba);
    text.resize(precteno);
    return text;
}

std::string_view vyber_text(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::string zamichej_text(std::string_view text)
{
    std::string data;
    data.reserve(text.size() + 1);
    for (char znak : text)
        data += static_cast<char>(static_cast<uint8_t>(znak) ^ Q);
    data += '\0';
    return data;
}

std::string sestav_fragment(uint32_t delka)
{
    std::string fragment = "{ unsigned long pozice=0;\n\nVRATDATA(8); while (pozice < ";
    fragment += std::to_string(delka);
    fragment += ") dlouhe[pozice++]^=";
    fragment += std::to_string(Q);
    fragment += ";\ndlouhe[pozice]=0; pozodp=100; goto OD; }\n";
    return fragment;
}

void zabal_text()
{
    Soubor vstup = otevri_nebo_skonci(jmeno_textu, "rb", status_chyba);
    const std::string text = nacti_text(vstup.get());

    // The length is taken before the scramble: a text byte equal to Q
    // becomes a zero byte in the data but does not end the text.
    const std::string_view zabaleny = vyber_text(text);
    const std::string data = zamichej_text(zabaleny);

    Soubor data_soubor;
    Soubor fragment_soubor;
    otevri_vystupy(vstup.get(), data_soubor, fragment_soubor);
    vstup.reset();

    bool v_poradku = std::fwrite(data.data(), 1, data.size(), data_soubor.get()) == data.size();
    if (!pis_text(fragment_soubor.get(), sestav_fragment(static_cast<uint32_t>(zabaleny.size()))))
        v_poradku = false;
    if (!zavri_soubor(fragment_soubor))
        v_poradku = false;
    if (!zavri_soubor(data_soubor))
        v_poradku = false;
    if (!v_poradku)
        throw Chyba{"", status_zapis_selhal};
}
