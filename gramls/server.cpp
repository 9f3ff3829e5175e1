#include "server.h"

#include "document.h"
#include "gramlint.h"
#include "message_reader.h"
#include "outline.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

using json = nlohmann::json;

namespace {

struct Server {
    std::FILE* vystup = nullptr;
    bool inicializovan = false;
    bool ukoncen = false;  // "shutdown" was answered
    bool vystup_selhal = false;
    std::map<std::string, Dokument> dokumenty;  // by URI
};

// A request's parameters that are not as the protocol has them.
struct NeplatneParametry {};

void posli(Server& server, const json& zprava)
{
    // Every text is UTF-8 already; a stray byte would be replaced rather
    // than stop the server.
    const std::string telo = zprava.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!zapis_zpravu(server.vystup, telo))
        server.vystup_selhal = true;
}

void odpovez(Server& server, const json& id, json vysledek)
{
    posli(server, {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(vysledek)}});
}

void odpovez_chybou(Server& server, const json& id, int kod, const std::string& zprava)
{
    posli(server,
          {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", kod}, {"message", zprava}}}});
}

const json& clen(const json& objekt, const char* jmeno)
{
    if (!objekt.is_object())
        throw NeplatneParametry{};
    const auto nalezeny = objekt.find(jmeno);
    if (nalezeny == objekt.end())
        throw NeplatneParametry{};
    return *nalezeny;
}

const std::string& retezec(const json& hodnota)
{
    if (!hodnota.is_string())
        throw NeplatneParametry{};
    return hodnota.get_ref<const std::string&>();
}

// A line or character number: an integer that is not negative (a float
// or a negative number is refused, never cast).
uint64_t cislo(const json& hodnota)
{
    if (hodnota.is_number_unsigned())
        return hodnota.get<uint64_t>();
    if (hodnota.is_number_integer() && hodnota.get<int64_t>() >= 0)
        return static_cast<uint64_t>(hodnota.get<int64_t>());
    throw NeplatneParametry{};
}

Pozice pozice(const json& hodnota)
{
    return {cislo(clen(hodnota, "line")), cislo(clen(hodnota, "character"))};
}

json jako_json(Pozice p)
{
    return {{"line", p.radek}, {"character", p.znak}};
}

json rozsah(Pozice od, Pozice po)
{
    return {{"start", jako_json(od)}, {"end", jako_json(po)}};
}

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
    return {{"range", rozsah(od, po)}, {"severity", 1}, {"source", "gramls"}, {"message", zprava}};
}

// gramlint's findings on the text as it would be saved, in its order,
// then every character that code page 1250 cannot hold.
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
        const size_t znak = std::min<uint64_t>(nalez.sloupec == 0 ? 0 : nalez.sloupec - 1, delka);
        diagnostiky.push_back(diagnostika({radek, znak}, {radek, std::min(znak + 1, delka)},
                                          preved_do_utf8(nalez.zprava)));
    }
    for (const CiziZnak& znak : dokument.cizi) {
        const Pozice od = pozice_bajtu(dokument, znak.pozice);
        diagnostiky.push_back(
            diagnostika(od, {od.radek, od.znak + znak.delka},
                        "znak " + znak.utf8 + " nelze zapsat v kodove strance 1250"));
    }
    return diagnostiky;
}

void zverejni_diagnostiky(Server& server, const std::string& uri, const Dokument* dokument)
{
    json parametry = {
        {"uri", uri},
        {"diagnostics", dokument ? najdi_diagnostiky(*dokument, uri) : json::array()}};
    if (dokument)
        parametry["version"] = dokument->verze;
    posli(server, {{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", std::move(parametry)}});
}

json schopnosti()
{
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync",
               {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
              {"hoverProvider", true},
              {"documentSymbolProvider", true},
              {"foldingRangeProvider", true}}},
            {"serverInfo", {{"name", "gramls"}, {"version", DRMOLKIT_VERZE}}}};
}

int64_t verze(const json& dokument)
{
    const auto nalezena = dokument.find("version");
    if (nalezena == dokument.end() || !nalezena->is_number_integer())
        return 0;
    return nalezena->get<int64_t>();
}

void otevri(Server& server, const json& parametry)
{
    const json& dokument = clen(parametry, "textDocument");
    const std::string& uri = retezec(clen(dokument, "uri"));
    Dokument& novy = server.dokumenty[uri];
    nastav_text(novy, retezec(clen(dokument, "text")));
    novy.verze = verze(dokument);
    zverejni_diagnostiky(server, uri, &novy);
}

void zmen(Server& server, const json& parametry)
{
    const json& dokument = clen(parametry, "textDocument");
    const std::string& uri = retezec(clen(dokument, "uri"));
    const auto otevreny = server.dokumenty.find(uri);
    if (otevreny == server.dokumenty.end())
        return;
    const json& zmeny = clen(parametry, "contentChanges");
    if (!zmeny.is_array())
        throw NeplatneParametry{};
    for (const json& zmena : zmeny) {
        const std::string& text = retezec(clen(zmena, "text"));
        if (zmena.contains("range")) {
            const json& r = clen(zmena, "range");
            zmen_text(otevreny->second, pozice(clen(r, "start")), pozice(clen(r, "end")), text);
        } else {
            nastav_text(otevreny->second, text);
        }
    }
    otevreny->second.verze = verze(dokument);
    zverejni_diagnostiky(server, uri, &otevreny->second);
}

void zavri(Server& server, const json& parametry)
{
    const std::string& uri = retezec(clen(clen(parametry, "textDocument"), "uri"));
    if (server.dokumenty.erase(uri) > 0)
        zverejni_diagnostiky(server, uri, nullptr);
}

// The open document that the request's parameters name, or nothing.
const Dokument* najdi_dokument(const Server& server, const json& parametry)
{
    const std::string& uri = retezec(clen(clen(parametry, "textDocument"), "uri"));
    const auto otevreny = server.dokumenty.find(uri);
    return otevreny == server.dokumenty.end() ? nullptr : &otevreny->second;
}

json najeti(Server& server, const json& parametry)
{
    const Dokument* dokument = najdi_dokument(server, parametry);
    const Pozice kde = pozice(clen(parametry, "position"));
    if (!dokument || kde.radek >= pocet_radku(*dokument))
        return nullptr;
    const size_t radek = kde.radek;
    const std::string popis = popis_radku(*dokument, radek);
    return {{"contents", {{"kind", "plaintext"}, {"value", preved_do_utf8(popis)}}},
            {"range", rozsah({radek, 0}, {radek, radek_dokumentu(*dokument, radek).size()})}};
}

json symboly(const Server& server, const json& parametry)
{
    const Dokument* dokument = najdi_dokument(server, parametry);
    json vysledek = json::array();
    if (!dokument)
        return vysledek;
    size_t cislo = 0;
    for (const RozsahBloku& blok : najdi_bloky(*dokument)) {
        const std::string_view podminka = radek_dokumentu(*dokument, blok.prvni);
        const size_t konec = radek_dokumentu(*dokument, blok.posledni).size();
        constexpr int druh_modul = 2;
        vysledek.push_back(
            {{"name", "blok " + std::to_string(++cislo) + " " + preved_do_utf8(podminka)},
             {"kind", druh_modul},
             {"range", rozsah({blok.prvni, 0}, {blok.posledni, konec})},
             {"selectionRange", rozsah({blok.prvni, 0}, {blok.prvni, podminka.size()})}});
    }
    return vysledek;
}

json oblasti(const Server& server, const json& parametry)
{
    const Dokument* dokument = najdi_dokument(server, parametry);
    json vysledek = json::array();
    if (!dokument)
        return vysledek;
    for (const RozsahBloku& blok : najdi_bloky(*dokument))
        vysledek.push_back(
            {{"startLine", blok.prvni}, {"endLine", blok.posledni}, {"kind", "region"}});
    return vysledek;
}

enum class Pokracovani { dal, konec, konec_chybou };

void vyrid_pozadavek(Server& server, const std::string& metoda, const json& id,
                     const json& parametry)
{
    if (metoda == "initialize") {
        if (server.inicializovan) {
            odpovez_chybou(server, id, kod_neplatny_pozadavek, "server uz je inicializovan");
            return;
        }
        server.inicializovan = true;
        odpovez(server, id, schopnosti());
        return;
    }
    if (!server.inicializovan) {
        odpovez_chybou(server, id, kod_neinicializovan, "server jeste neni inicializovan");
        return;
    }
    if (server.ukoncen) {
        odpovez_chybou(server, id, kod_neplatny_pozadavek,
                       "server uz dostal shutdown, ceka jen na exit");
        return;
    }
    try {
        if (metoda == "shutdown") {
            server.ukoncen = true;
            odpovez(server, id, nullptr);
        } else if (metoda == "textDocument/hover") {
            odpovez(server, id, najeti(server, parametry));
        } else if (metoda == "textDocument/documentSymbol") {
            odpovez(server, id, symboly(server, parametry));
        } else if (metoda == "textDocument/foldingRange") {
            odpovez(server, id, oblasti(server, parametry));
        } else {
            odpovez_chybou(server, id, kod_nezname_metody, "neznama metoda '" + metoda + "'");
        }
    } catch (const NeplatneParametry&) {
        odpovez_chybou(server, id, kod_neplatne_parametry,
                       "neplatne parametry metody '" + metoda + "'");
    }
}

Pokracovani vyrid_oznameni(Server& server, const std::string& metoda, const json& parametry)
{
    if (metoda == "exit")
        return server.ukoncen ? Pokracovani::konec : Pokracovani::konec_chybou;
    // Before "initialize" every notification but "exit" is dropped, and
    // after "shutdown" nothing changes any more.
    if (!server.inicializovan || server.ukoncen)
        return Pokracovani::dal;
    try {
        if (metoda == "textDocument/didOpen")
            otevri(server, parametry);
        else if (metoda == "textDocument/didChange")
            zmen(server, parametry);
        else if (metoda == "textDocument/didClose")
            zavri(server, parametry);
        // didSave changes nothing the server keeps; "initialized" and the
        // rest need no answer.
    } catch (const NeplatneParametry&) {
        // A notification has no answer to carry the error.
    }
    return Pokracovani::dal;
}

// Builds the message's JSON from the parser's events, taking each string
// from the parser's buffer instead of copying it: a document's whole text
// is held once, not twice, while the message is read.
struct StavbaJson {
    json koren;
    std::vector<json*> otevrene;  // the objects and arrays not yet closed
    std::string klic;             // the key of the next member of an object
    size_t bajt_chyby = 0;

    json* vloz(json hodnota)
    {
        if (otevrene.empty()) {
            koren = std::move(hodnota);
            return &koren;
        }
        json& rodic = *otevrene.back();
        if (rodic.is_array()) {
            rodic.push_back(std::move(hodnota));
            return &rodic.back();
        }
        json& clen = rodic[klic];
        clen = std::move(hodnota);
        return &clen;
    }
    bool null()
    {
        vloz(nullptr);
        return true;
    }
    bool boolean(bool hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_integer(json::number_integer_t hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_unsigned(json::number_unsigned_t hodnota)
    {
        vloz(hodnota);
        return true;
    }
    bool number_float(json::number_float_t hodnota, const std::string&)
    {
        vloz(hodnota);
        return true;
    }
    bool string(std::string& hodnota)
    {
        vloz(std::move(hodnota));
        return true;
    }
    bool binary(json::binary_t& hodnota)
    {
        vloz(json::binary(std::move(hodnota)));
        return true;
    }
    bool start_object(size_t)
    {
        otevrene.push_back(vloz(json::object()));
        return true;
    }
    bool key(std::string& hodnota)
    {
        klic = std::move(hodnota);
        return true;
    }
    bool end_object()
    {
        otevrene.pop_back();
        return true;
    }
    bool start_array(size_t)
    {
        otevrene.push_back(vloz(json::array()));
        return true;
    }
    bool end_array()
    {
        otevrene.pop_back();
        return true;
    }
    bool parse_error(size_t bajt, const std::string&, const nlohmann::detail::exception&)
    {
        bajt_chyby = bajt;
        return false;
    }
};

Pokracovani vyrid_zpravu(Server& server, bool platny, StavbaJson& stavba)
{
    if (!platny) {
        odpovez_chybou(server, nullptr, kod_neplatny_json,
                       "zprava neni platny JSON (chyba u bajtu " +
                           std::to_string(stavba.bajt_chyby) + ")");
        return Pokracovani::dal;
    }
    json zprava = std::move(stavba.koren);
    const bool objekt = zprava.is_object();
    const auto id = objekt ? zprava.find("id") : zprava.end();
    const bool ma_id = objekt && id != zprava.end();
    const bool platne_id = ma_id && (id->is_string() || id->is_number_integer());
    const auto metoda = objekt ? zprava.find("method") : zprava.end();
    if (objekt && metoda == zprava.end() && platne_id &&
        (zprava.contains("result") || zprava.contains("error")))
        return Pokracovani::dal;  // an answer to a request of ours; none is sent
    if (!objekt || metoda == zprava.end() || !metoda->is_string() || (ma_id && !platne_id)) {
        odpovez_chybou(server, platne_id ? *id : json(nullptr), kod_neplatny_pozadavek,
                       "zprava neni pozadavek ani oznameni JSON-RPC");
        return Pokracovani::dal;
    }
    const std::string& nazev = metoda->get_ref<const std::string&>();
    static const json zadne = json::object();
    const auto parametry = zprava.find("params");
    const json& p = parametry == zprava.end() ? zadne : *parametry;
    if (!ma_id)
        return vyrid_oznameni(server, nazev, p);
    vyrid_pozadavek(server, nazev, *id, p);
    return Pokracovani::dal;
}

}  // namespace

int obsluz(std::FILE* vstup, std::FILE* vystup, std::FILE* chyby)
{
    Server server;
    server.vystup = vystup;
    std::string popis;
    for (;;) {
        size_t delka = 0;
        const VysledekZpravy vysledek = precti_hlavicku(vstup, delka, popis);
        if (vysledek == VysledekZpravy::konec) {
            if (server.ukoncen)
                return status_konec;
            std::fputs("gramls: vstup skoncil bez zpravy exit\n", chyby);
            return status_chyba;
        }
        if (vysledek == VysledekZpravy::chyba) {
            std::fprintf(chyby, "gramls: %s\n", popis.c_str());
            return status_chyba;
        }
        // The parser reads the body from the stream, and each string of it
        // is kept where the parser made it.
        TeloZpravy telo{vstup, delka};
        telo.dalsi();
        StavbaJson stavba;
        const bool platny = json::sax_parse(ZnakTela(telo), ZnakTela(), &stavba);
        if (!dokonci_telo(telo, popis)) {
            std::fprintf(chyby, "gramls: %s\n", popis.c_str());
            return status_chyba;
        }
        const Pokracovani dal = vyrid_zpravu(server, platny, stavba);
        if (server.vystup_selhal) {
            std::fputs("gramls: standardni vystup nelze zapsat\n", chyby);
            return status_chyba;
        }
        if (dal == Pokracovani::konec)
            return status_konec;
        if (dal == Pokracovani::konec_chybou) {
            std::fputs("gramls: exit prisel bez predchoziho shutdown\n", chyby);
            return status_chyba;
        }
    }
}
