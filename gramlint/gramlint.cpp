#include "gramlint.h"

#include "fatal_error.h"
#include "file_checks.h"
#include "files.h"
#include "grammar_source_format.h"
#include "source_check.h"

#include <utility>

namespace {

// The grammar source: a stream read from its start (it is read twice, so
// it must be seekable), or a text in memory when there is no stream.
struct Vstup {
    std::FILE* soubor = nullptr;
    std::string_view text;
};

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

std::optional<VlastnostiSouboru> prozkoumej(const Vstup& vstup)
{
    if (vstup.soubor == nullptr)
        return prozkoumej_text(vstup.text);
    return prozkoumej_soubor(vstup.soubor);
}

std::optional<uint64_t> cislo_radku(const Vstup& vstup, uint64_t pozice, bool podle_lf)
{
    if (vstup.soubor == nullptr)
        return cislo_radku_v_textu(vstup.text, pozice, podle_lf);
    return cislo_radku_na_pozici(vstup.soubor, pozice, podle_lf);
}

// The findings about the whole file. Returns false when the lines are not
// worth checking: with LF line ends the compiler sees a single line, and
// every error it found there would be noise.
bool zkontroluj_soubor(Kontrola& k, const Vstup& vstup)
{
    const auto vlastnosti = prozkoumej(vstup);
    if (!vlastnosti)
        ohlas_chybu_cteni(k);
    const auto ohlas = [&](uint64_t pozice, bool podle_lf, const char* vzor) {
        const auto radek = cislo_radku(vstup, pozice, podle_lf);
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
    if (vstup.soubor != nullptr && std::fseek(vstup.soubor, 0, SEEK_SET) != 0)
        ohlas_chybu_cteni(k);
    return !vlastnosti->jen_lf();
}

// The lines, by the walk gramconv compiles by, reporting every error and
// going on after it.
void zkontroluj_radky(Kontrola& k, const Vstup& vstup)
{
    const VlastnyPruchod pruchod =
        vstup.soubor == nullptr ? zacni_pruchod_textem(vstup.text) : zacni_pruchod(vstup.soubor);
    for (Krok krok; (krok = dalsi_krok(*pruchod)) != Krok::konec;) {
        if (krok != Krok::chyba)
            continue;
        const ChybaZdroje& chyba = posledni_chyba(*pruchod);
        if (chyba.druh == DruhChyby::nelze_cist)
            ohlas_chybu_cteni(k);
        zapis_nalez(k, chyba.radek, chyba.sloupec, chyba.zprava);
        ++k.vysledek.chyb_radku;
    }
}

void zkontroluj(Kontrola& k, const Vstup& vstup)
{
    if (zkontroluj_soubor(k, vstup))
        zkontroluj_radky(k, vstup);
}

}  // namespace

VysledekKontroly zkontroluj_gramatiku(std::FILE* vstup, const std::string& jmeno, std::FILE* vystup)
{
    Kontrola k{vystup, jmeno, {}, {}};
    zkontroluj(k, {vstup, {}});
    return k.vysledek;
}

std::vector<Nalez> zkontroluj_text(std::string_view text, const std::string& jmeno)
{
    Kontrola k{nullptr, jmeno, {}, {}};
    zkontroluj(k, {nullptr, text});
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
