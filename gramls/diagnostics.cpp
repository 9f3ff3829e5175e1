/*
 * Builds the protocol's diagnostics for an open grammar. It runs gramlint's check on the stored
 * code page 1250 text and maps each finding's 1-based line and column to a 0-based protocol
 * position clamped into the document. It converts each message back to UTF-8. It then adds one
 * error for each character the code page cannot hold. Findings about the whole file name it by the
 * path decoded from the URI, converted to code page 1250 like the rest of the message.
 */
#include "diagnostics.h"

#include "gramlint.h"

#include <algorithm>
#include <string_view>
#include <vector>

using json = nlohmann::json;

json jako_json(Pozice p)
{
    return {{"line", p.radek}, {"character", p.znak}};
}

json rozsah(Pozice od, Pozice po)
{
    return {{"start", jako_json(od)}, {"end", jako_json(po)}};
}

namespace {

// The file's path that a "file:" URI names, its %XX escapes decoded;
// another URI as it stands.
std::string cesta_z_uri(const std::string& uri)
{
    constexpr std::string_view predpona = "file://";
    if (uri.compare(0, predpona.size(), predpona) != 0)
        return uri;
    std::string cesta;
    const auto hodnota = [](char znak) {
        if (znak >= '0' && znak <= '9')
            return znak - '0';
        if (znak >= 'a' && znak <= 'f')
            return znak - 'a' + 10;
        if (znak >= 'A' && znak <= 'F')
            return znak - 'A' + 10;
        return -1;
    };
    for (size_t i = predpona.size(); i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && hodnota(uri[i + 1]) >= 0 &&
            hodnota(uri[i + 2]) >= 0) {
            cesta += static_cast<char>(hodnota(uri[i + 1]) * 16 + hodnota(uri[i + 2]));
            i += 2;
        } else {
            cesta += uri[i];
        }
    }
    return cesta;
}

json diagnostika(Pozice od, Pozice po, const std::string& zprava)
{
    // Severity 1 is the protocol's error level, so every diagnostic here shows as an error.
    return {{"range", rozsah(od, po)}, {"severity", 1}, {"source", "gramls"}, {"message", zprava}};
}

}  // namespace

json najdi_diagnostiky(const Dokument& dokument, const std::string& uri)
{
    // The file's name as it appears in the findings about the whole file,
    // in code page 1250 like the rest of the message.
    std::string jmeno;
    std::vector<CiziZnak> cizi_v_nazvu;
    preved_do_1250(cesta_z_uri(uri), jmeno, cizi_v_nazvu);

    json diagnostiky = json::array();
    const size_t radku = pocet_radku(dokument);
    for (const Nalez& nalez : zkontroluj_text(dokument.text, jmeno)) {
        const size_t radek = std::min<uint64_t>(nalez.radek == 0 ? 0 : nalez.radek - 1, radku - 1);
        const size_t delka = radek_dokumentu(dokument, radek).size();
        // The column is clamped to the line's length, and the range then covers one byte, or none
        // when the column stands at the line's end.
        const size_t znak = std::min<uint64_t>(nalez.sloupec == 0 ? 0 : nalez.sloupec - 1, delka);
        diagnostiky.push_back(diagnostika({radek, znak}, {radek, std::min(znak + 1, delka)},
                                          preved_do_utf8(nalez.zprava)));
    }
    for (const CiziZnak& znak : dokument.cizi) {
        // The placeholder's byte offset becomes its line and position, and the range spans its one
        // or two placeholders.
        const Pozice od = pozice_bajtu(dokument, znak.pozice);
        diagnostiky.push_back(
            diagnostika(od, {od.radek, od.znak + znak.delka},
                        "znak " + znak.utf8 + " nelze zapsat v kodove strance 1250"));
    }
    return diagnostiky;
}
