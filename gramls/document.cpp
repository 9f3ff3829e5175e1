#include "document.h"

#include <algorithm>

namespace {

// The starts of the lines that follow the line ends in `text`, each moved
// by `posun`.
void pridej_zacatky(std::string_view text, size_t posun, std::vector<size_t>& zacatky)
{
    for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1))
        zacatky.push_back(posun + lf + 1);
}

}  // namespace

void nastav_text(Dokument& dokument, std::string_view utf8)
{
    // Room for the text is reserved once, as much as it can take: code
    // page 1250 needs at most as many bytes as UTF-8, plus a CR for each
    // LF alone. What it does not take is never touched, so it costs no
    // memory; shrinking would copy the text.
    dokument.text = std::string();
    dokument.cizi.clear();
    dokument.text.reserve(utf8.size() +
                          static_cast<size_t>(std::count(utf8.begin(), utf8.end(), '\n')));
    preved_do_1250(utf8, dokument.text, dokument.cizi);
    std::vector<size_t> zacatky;
    zacatky.reserve(
        1 + static_cast<size_t>(std::count(dokument.text.begin(), dokument.text.end(), '\n')));
    zacatky.push_back(0);
    pridej_zacatky(dokument.text, 0, zacatky);
    dokument.zacatky = std::move(zacatky);
}

size_t pocet_radku(const Dokument& dokument)
{
    return dokument.zacatky.size();
}

std::string_view radek_dokumentu(const Dokument& dokument, size_t cislo)
{
    const size_t zacatek = dokument.zacatky[cislo];
    const size_t konec = cislo + 1 < dokument.zacatky.size() ? dokument.zacatky[cislo + 1] - 2
                                                             : dokument.text.size();
    return std::string_view(dokument.text).substr(zacatek, konec - zacatek);
}

size_t bajt_na_pozici(const Dokument& dokument, Pozice pozice)
{
    if (pozice.radek >= dokument.zacatky.size())
        return dokument.text.size();
    const std::string_view radek = radek_dokumentu(dokument, pozice.radek);
    return dokument.zacatky[pozice.radek] + std::min<uint64_t>(pozice.znak, radek.size());
}

Pozice pozice_bajtu(const Dokument& dokument, size_t bajt)
{
    const auto za = std::upper_bound(dokument.zacatky.begin(), dokument.zacatky.end(), bajt);
    const auto radek = static_cast<size_t>(za - dokument.zacatky.begin()) - 1;
    return {radek, bajt - dokument.zacatky[radek]};
}

void zmen_text(Dokument& dokument, Pozice od, Pozice po, std::string_view utf8)
{
    size_t zacatek = bajt_na_pozici(dokument, od);
    size_t konec = bajt_na_pozici(dokument, po);
    if (konec < zacatek)
        std::swap(zacatek, konec);

    std::string nove;
    std::vector<CiziZnak> nove_cizi;
    preved_do_1250(utf8, nove, nove_cizi);
    const size_t stara_delka = konec - zacatek;
    dokument.text.replace(zacatek, stara_delka, nove);

    // The line starts: those after a line end in the replaced range go,
    // those of the new text come, the later ones move.
    auto& zacatky = dokument.zacatky;
    const auto prvni = std::upper_bound(zacatky.begin(), zacatky.end(), zacatek);
    const auto za = std::upper_bound(prvni, zacatky.end(), konec);
    std::vector<size_t> vlozene;
    pridej_zacatky(nove, zacatek, vlozene);
    const auto dalsi = zacatky.erase(prvni, za);
    const auto po_vlozenych = zacatky.insert(dalsi, vlozene.begin(), vlozene.end()) +
                              static_cast<std::ptrdiff_t>(vlozene.size());
    for (auto i = po_vlozenych; i != zacatky.end(); ++i)
        *i = *i - stara_delka + nove.size();

    // The characters outside the code page, likewise. One only partly in
    // the range is dropped: its other placeholder stays as a plain "?".
    auto& cizi = dokument.cizi;
    const auto prvni_cizi =
        std::lower_bound(cizi.begin(), cizi.end(), zacatek, [](const CiziZnak& znak, size_t bajt) {
            return znak.pozice + znak.delka <= bajt;
        });
    auto za_cizimi = prvni_cizi;
    while (za_cizimi != cizi.end() && za_cizimi->pozice < konec)
        ++za_cizimi;
    for (auto& znak : nove_cizi)
        znak.pozice += zacatek;
    const auto dalsi_cizi = cizi.erase(prvni_cizi, za_cizimi);
    const auto po_novych = cizi.insert(dalsi_cizi, nove_cizi.begin(), nove_cizi.end()) +
                           static_cast<std::ptrdiff_t>(nove_cizi.size());
    for (auto i = po_novych; i != cizi.end(); ++i)
        i->pozice = i->pozice - stara_delka + nove.size();
}
