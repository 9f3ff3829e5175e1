#include "gramlint.h"

#include "compile_limits.h"
#include "compile_messages.h"
#include "compile_state.h"
#include "compiler.h"
#include "fatal_error.h"
#include "file_checks.h"
#include "file_handle.h"
#include "files.h"
#include "line_compiler.h"
#include "line_reader.h"

#include <memory>
#include <utility>

namespace {

// Where the findings go: printed to `vystup` as they are found, or kept
// in `nalezy` when there is no stream.
struct Kontrola {
    std::FILE* vystup;
    const std::string& jmeno;
    VysledekKontroly vysledek;
    std::vector<Nalez> nalezy;
};

[[noreturn]] void ohlas_chybu_cteni(const Kontrola& k)
{
    throw Chyba{"soubor " + k.jmeno + " nelze precist", status_potiz};
}

void zapis_nalez(Kontrola& k, uint64_t radek, uint64_t sloupec, std::string_view zprava)
{
    if (k.vystup == nullptr) {
        k.nalezy.push_back({radek, sloupec, std::string(zprava)});
        return;
    }
    std::string text = k.jmeno;
    text += ':';
    text += std::to_string(radek);
    text += ':';
    text += std::to_string(sloupec);
    text += ": ";
    text += zprava;
    text = zobraz_ridici_znaky(text);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), k.vystup);
}

void ohlas_chybu_radku(Kontrola& k, uint64_t radek, uint64_t sloupec, const Chyba& chyba)
{
    zapis_nalez(k, radek, sloupec, chyba.zprava);
    ++k.vysledek.chyb_radku;
}

// Every "%s" of `vzor` replaced by the file's name as a word of the shell.
std::string dosad_jmeno(std::string_view vzor, const std::string& jmeno)
{
    const std::string slovo = jako_slovo_shellu(jmeno);
    std::string text;
    for (size_t i = 0; i < vzor.size(); ++i) {
        if (vzor.substr(i, 2) == "%s") {
            text += slovo;
            ++i;
        } else {
            text += vzor[i];
        }
    }
    return text;
}

// The findings about the whole file. Returns false when the lines are not
// worth checking: with LF line ends the compiler sees a single line, and
// every error it found there would be noise.
bool zkontroluj_soubor(Kontrola& k, std::FILE* vstup)
{
    const auto vlastnosti = prozkoumej_soubor(vstup);
    if (!vlastnosti)
        ohlas_chybu_cteni(k);
    const auto ohlas = [&](uint64_t pozice, bool podle_lf, const char* vzor) {
        const auto radek = cislo_radku_na_pozici(vstup, pozice, podle_lf);
        if (!radek)
            ohlas_chybu_cteni(k);
        zapis_nalez(k, *radek, 1, dosad_jmeno(vzor, k.jmeno));
        ++k.vysledek.nalezu_souboru;
    };
    if (vlastnosti->jen_lf())
        ohlas(*vlastnosti->holy_lf, false, zprava_konce_lf);
    else if (vlastnosti->smisene_konce())
        ohlas(*vlastnosti->holy_lf, false, zprava_smisene_konce);
    // In a file of LF line ends the lines are counted as its author's
    // editor counts them.
    if (vlastnosti->bom)
        ohlas(0, false, zprava_utf8_bom);
    else if (vlastnosti->prvni_utf8)
        ohlas(*vlastnosti->prvni_utf8, vlastnosti->jen_lf(), zprava_utf8);
    if (std::fseek(vstup, 0, SEEK_SET) != 0)
        ohlas_chybu_cteni(k);
    return !vlastnosti->jen_lf();
}

enum class Cteni { radek, konec, dlouhy };

// The next line, as nacti_radek reads it. A line too long is reported at
// its first character past the limit and passed over.
Cteni precti_radek(Kontrola& k, Zdroj& zdroj, StavPrekladu& stav)
{
    try {
        try {
            return nacti_radek(zdroj, stav.radek) == VysledekCteni::radek ? Cteni::radek
                                                                          : Cteni::konec;
        } catch (const Chyba& chyba) {
            if (chyba.zprava != zprava_dlouhy_radek)
                throw;
            ohlas_chybu_radku(k, stav.cislo_radku, max_delka_radku + 1, chyba);
        }
        preskoc_radek(zdroj);
        return Cteni::dlouhy;
    } catch (const Chyba&) {
        // The reader's only other message: reading the file failed.
        ohlas_chybu_cteni(k);
    }
}

// A line compiled as gramconv compiles it; an error is reported where the
// line compiler stopped reading. False after an error.
bool preved(Kontrola& k, StavPrekladu& stav, DruhRadku druh)
{
    try {
        preved_radek(stav, druh);
        return true;
    } catch (const Chyba& chyba) {
        ohlas_chybu_radku(k, stav.cislo_radku, stav.pozice_chyby + 1, chyba);
        return false;
    }
}

// A check of a whole line (a separator or a mood line); an error is
// reported at the line's first column.
template <typename Krok>
void zkontroluj_radek(Kontrola& k, const StavPrekladu& stav, Krok krok)
{
    try {
        krok();
    } catch (const Chyba& chyba) {
        ohlas_chybu_radku(k, stav.cislo_radku, 1, chyba);
    }
}

// The condition line (unless it was too long to read) and the mood line
// after it. False when the check ends here: at the block limit, or when
// the mood line's place holds the end of the grammar.
bool zkontroluj_podminku(Kontrola& k, Zdroj& zdroj, StavPrekladu& stav, bool precten)
{
    try {
        zacni_blok(stav);
    } catch (const Chyba& chyba) {
        ohlas_chybu_radku(k, stav.cislo_radku, 1, chyba);
        return false;
    }
    // The word IDs of a condition with an error are not known, so the
    // answers of its block are checked without that rule.
    if (!precten || !preved(k, stav, DruhRadku::podminka))
        stav.pouzita_id.fill(true);

    ++stav.cislo_radku;
    const Cteni nalada = precti_radek(k, zdroj, stav);
    if (nalada != Cteni::dlouhy)
        zkontroluj_radek(k, stav, [&] { preved_naladu(stav); });
    return nalada != Cteni::konec;
}

// The lines, block by block, as gramconv's main loop walks them, going on
// after an error at the next line.
void zkontroluj_radky(Kontrola& k, std::FILE* vstup)
{
    // About 200 KiB of fixed buffers, once per run.
    auto stav = std::make_unique<StavPrekladu>();
    auto zdroj = std::make_unique<Zdroj>();
    zdroj->vstup = vstup;
    stav->pocet_bloku = 0;
    for (stav->cislo_radku = 1;; ++stav->cislo_radku) {
        const Cteni cteni = precti_radek(k, *zdroj, *stav);
        if (cteni == Cteni::konec)
            return;
        vyprazdni_zaznam(*stav);
        switch (role_radku(stav->cislo_radku)) {
        case RoleRadku::oddelovac:
            if (cteni == Cteni::radek)
                zkontroluj_radek(k, *stav, [&] { zkontroluj_oddelovac(*stav); });
            break;
        case RoleRadku::volny:
            break;
        case RoleRadku::podminka:
            if (!zkontroluj_podminku(k, *zdroj, *stav, cteni == Cteni::radek))
                return;
            break;
        case RoleRadku::nalada:  // read with its condition line
        case RoleRadku::odpoved:
            if (cteni == Cteni::radek)
                preved(k, *stav, DruhRadku::odpoved);
            break;
        }
    }
}

}  // namespace

VysledekKontroly zkontroluj_gramatiku(std::FILE* vstup, const std::string& jmeno, std::FILE* vystup)
{
    Kontrola k{vystup, jmeno, {}, {}};
    if (zkontroluj_soubor(k, vstup))
        zkontroluj_radky(k, vstup);
    return k.vysledek;
}

std::vector<Nalez> zkontroluj_text(std::string_view text, const std::string& jmeno)
{
    // glibc's fmemopen refuses an empty buffer, and an empty source has
    // nothing to report.
    if (text.empty())
        return {};
    Soubor vstup(fmemopen(const_cast<char*>(text.data()), text.size(), "rb"));
    if (!vstup)
        throw Chyba{"soubor " + jmeno + " nelze precist", status_potiz};
    Kontrola k{nullptr, jmeno, {}, {}};
    if (zkontroluj_soubor(k, vstup.get()))
        zkontroluj_radky(k, vstup.get());
    return std::move(k.nalezy);
}

std::string zobraz_ridici_znaky(std::string_view text)
{
    static constexpr char cislice[] = "0123456789ABCDEF";
    std::string vysledek;
    vysledek.reserve(text.size());
    for (const char znak : text) {
        const auto bajt = static_cast<unsigned char>(znak);
        if (bajt < 32 || bajt == 127) {
            vysledek += "\\x";
            vysledek += cislice[bajt >> 4];
            vysledek += cislice[bajt & 15];
        } else {
            vysledek += znak;
        }
    }
    return vysledek;
}

std::string jako_slovo_shellu(const std::string& jmeno)
{
    // A name that begins with "-" would pass for an option.
    if (!jmeno.empty() && jmeno[0] == '-')
        return jako_slovo_shellu("./" + jmeno);
    bool obycejne = !jmeno.empty();
    for (const char znak : jmeno) {
        const bool pismeno = (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z') ||
                             (znak >= '0' && znak <= '9');
        if (!pismeno && std::string_view("._/+-,:@%").find(znak) == std::string_view::npos)
            obycejne = false;
    }
    if (obycejne)
        return jmeno;
    std::string slovo = "'";
    for (const char znak : jmeno) {
        if (znak == '\'')
            slovo += "'\\''";
        else
            slovo += znak;
    }
    return slovo + "'";
}

std::string vychozi_jmeno()
{
    const auto nalezeny = najdi_soubor(jmeno_zdroje, true);
    if (!nalezeny)
        return jmeno_zdroje;
    // The path found in the current directory is "./name".
    const size_t lomitko = nalezeny->rfind('/');
    return lomitko == std::string::npos ? *nalezeny : nalezeny->substr(lomitko + 1);
}
