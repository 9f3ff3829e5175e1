// Any bytes as a grammar source, checked by gramlint and compiled by
// gramconv, both in memory. Every finding is one line "g.dgz:LINE:COLUMN:
// MESSAGE" without a control byte; the findings about the whole file come
// first, each one of gramlint's own. With LF line ends only, no line error
// follows. Otherwise the first line error is exactly the message gramconv
// stops with, at the line and the position that message names, and there
// is no line error exactly when gramconv succeeds. The findings over the
// text in memory are the printed ones.

#include "compile_in_memory.h"
#include "compiler.h"
#include "fatal_error.h"
#include "gramconv_messages.h"
#include "gramlint.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void over(bool podminka)
{
    if (!podminka)
        std::abort();
}

unsigned long long precti_cislo(std::string_view& text)
{
    size_t cislic = 0;
    unsigned long long cislo = 0;
    while (cislic < text.size() && text[cislic] >= '0' && text[cislic] <= '9' && cislic < 19)
        cislo = cislo * 10 + static_cast<unsigned>(text[cislic++] - '0');
    over(cislic > 0);
    text.remove_prefix(cislic);
    return cislo;
}

std::vector<Nalez> rozdel_nalezy(const std::string& vystup)
{
    std::vector<Nalez> nalezy;
    std::string_view zbytek = vystup;
    while (!zbytek.empty()) {
        const size_t konec = zbytek.find('\n');
        over(konec != std::string_view::npos);
        std::string_view radek = zbytek.substr(0, konec);
        zbytek.remove_prefix(konec + 1);
        for (const char znak : radek)
            over(static_cast<unsigned char>(znak) >= 32 && znak != 127);
        over(radek.substr(0, 6) == "g.dgz:");
        radek.remove_prefix(6);
        Nalez n{};
        n.radek = precti_cislo(radek);
        over(radek.substr(0, 1) == ":");
        radek.remove_prefix(1);
        n.sloupec = precti_cislo(radek);
        over(radek.substr(0, 2) == ": ");
        n.zprava = radek.substr(2);
        nalezy.push_back(n);
    }
    return nalezy;
}

// The text of `vzor` before its first "%s": how each whole-file finding
// begins.
bool zacina_vzorem(const std::string& zprava, std::string_view vzor)
{
    const std::string_view zacatek = vzor.substr(0, vzor.find("%s"));
    return zprava.compare(0, zacatek.size(), zacatek) == 0;
}

// The line and the position that a message of gramconv names: the last
// numbers in it, since whatever the message quotes comes before them.
void over_cisla(const std::string& zprava, const Nalez& nalez)
{
    const char* format = nullptr;
    for (const char* f : zpravy_prekladace)
        if (odpovida_formatu(f, zprava))
            format = f;
    over(format != nullptr);
    if (std::strcmp(format, zprava_dlouhy_radek) == 0)
        over(nalez.sloupec == 10002);
    std::vector<unsigned long long> cisla;
    for (size_t i = 0; i < zprava.size();) {
        if (zprava[i] < '0' || zprava[i] > '9') {
            ++i;
            continue;
        }
        std::string_view cislo = std::string_view(zprava).substr(i);
        const size_t pred = cislo.size();
        cisla.push_back(precti_cislo(cislo));
        i += pred - cislo.size();
    }
    const bool radek = std::strstr(format, "%lu") != nullptr;
    const bool pozice = std::strstr(format, "%u") != nullptr;
    if (pozice) {
        over(cisla.size() >= 2);
        over(nalez.radek == cisla[cisla.size() - 2]);
        over(nalez.sloupec == cisla.back());
    } else if (radek) {
        over(!cisla.empty() && nalez.radek == cisla.back());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Preklad preklad = preloz_v_pameti(data, size, NahodneHodnoty{});
    std::optional<std::string> chyba;
    if (!preklad.preveden)
        chyba = preklad.chyba;

    Soubor vstup = otevri_v_pameti(data, size);
    PametovyVystup vystup;
    VysledekKontroly vysledek;
    try {
        vysledek = zkontroluj_gramatiku(vstup.get(), "g.dgz", vystup.stream);
    } catch (...) {
        std::abort();
    }
    const std::vector<Nalez> nalezy = rozdel_nalezy(vystup.text());
    over(nalezy.size() == vysledek.nalezu_souboru + vysledek.chyb_radku);
    std::vector<Nalez> v_pameti =
        zkontroluj_text(std::string_view(reinterpret_cast<const char*>(data), size), "g.dgz");
    for (Nalez& n : v_pameti)
        n.zprava = zobraz_ridici_znaky(n.zprava);
    over(v_pameti == nalezy);

    // The whole file: a finding about its line ends before one about its
    // encoding, at most one of each.
    bool jen_lf = false;
    int poradi = 0;
    for (size_t i = 0; i < vysledek.nalezu_souboru; ++i) {
        const Nalez& n = nalezy[i];
        over(n.sloupec == 1 && n.radek >= 1);
        if (zacina_vzorem(n.zprava, zprava_konce_lf) ||
            zacina_vzorem(n.zprava, zprava_smisene_konce)) {
            over(poradi == 0);
            poradi = 1;
            jen_lf = zacina_vzorem(n.zprava, zprava_konce_lf);
        } else {
            over(zacina_vzorem(n.zprava, zprava_utf8) || zacina_vzorem(n.zprava, zprava_utf8_bom));
            over(poradi < 2);
            poradi = 2;
        }
    }

    if (jen_lf) {
        over(vysledek.chyb_radku == 0);
        return 0;
    }
    over(chyba.has_value() == (vysledek.chyb_radku > 0));
    unsigned long long predchozi = 0;
    for (size_t i = vysledek.nalezu_souboru; i < nalezy.size(); ++i) {
        over(nalezy[i].radek >= predchozi && nalezy[i].sloupec >= 1 && nalezy[i].sloupec <= 10002);
        predchozi = nalezy[i].radek;
    }
    if (chyba) {
        const Nalez& prvni = nalezy[vysledek.nalezu_souboru];
        over(prvni.zprava == zobraz_ridici_znaky(*chyba));
        over_cisla(*chyba, prvni);
    }
    return 0;
}
