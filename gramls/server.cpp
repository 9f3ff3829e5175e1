/*
 * Serves the Language Server Protocol over a pair of streams. obsluz reads each message's header
 * and body and parses the body as JSON. vyrid_zpravu then sorts the message into a request, which
 * has an id and always gets an answer or an error, or a notification, which gets none.
 * Notifications open, change or close the documents kept by URI in Server, and each such change
 * publishes that document's diagnostics again. Server also holds the lifecycle flags that decide
 * which messages are served, and a failed write that ends the loop.
 */
#include "server.h"

#include "diagnostics.h"
#include "document.h"
#include "message_reader.h"
#include "outline.h"
#include "read_json.h"
#include "terminal_text.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

using json = nlohmann::json;

namespace {

// State shared by every handler for one run of obsluz.
struct Server {
    std::FILE* vystup = nullptr;
    bool inicializovan = false;
    bool ukoncen = false;  // "shutdown" was answered
    // Set by posli; obsluz checks it after each message and stops, since no further answer could
    // reach the client.
    bool vystup_selhal = false;
    std::map<std::string, Dokument> dokumenty;  // by URI
};

// A request's parameters that are not as the protocol has them.
struct NeplatneParametry {};

// An indent of -1 gives the compact one-line form, and ensure_ascii false keeps non-ASCII text as
// UTF-8 bytes instead of escapes.
void posli(Server& server, const json& zprava)
{
    // Every text is UTF-8 already; a stray byte would be replaced rather
    // than stop the server.
    const std::string telo = zprava.dump(-1, ' ', false, json::error_handler_t::replace);
    // The failure is only recorded here; obsluz reports it once the message has been handled.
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

// A missing member or a non-object throws rather than returns. vyrid_pozadavek turns that into an
// invalid-params error, and vyrid_oznameni drops the notification.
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
    // The reference points into the parsed message and stays valid only while that message lives.
    return hodnota.get_ref<const std::string&>();
}

// A line or character number: an integer that is not negative (a float
// or a negative number is refused, never cast).
uint64_t cislo(const json& hodnota)
{
    // The parser stores a non-negative integer from the text as unsigned, so that case comes
    // first. A negative one is signed: -1 is refused. A float such as 3.0 is neither, so it is
    // refused too.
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

// With no document the list of diagnostics is empty and carries no version, which clears what the
// client showed for a closed URI.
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
    // A change kind of 2 asks for incremental changes, so didChange may carry ranges that
    // zmen_text applies.
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync",
               {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
              {"hoverProvider", true},
              {"documentSymbolProvider", true},
              {"foldingRangeProvider", true}}},
            {"serverInfo", {{"name", "gramls"}, {"version", DRMOLKIT_VERZE}}}};
}

// A missing or non-integer version reads as 0 rather than failing the notification.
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
    // operator[] inserts an empty document for a new URI; opening a URI that is already open
    // replaces its text and version.
    Dokument& novy = server.dokumenty[uri];
    nastav_text(novy, retezec(clen(dokument, "text")));
    novy.verze = verze(dokument);
    zverejni_diagnostiky(server, uri, &novy);
}

void zmen(Server& server, const json& parametry)
{
    const json& dokument = clen(parametry, "textDocument");
    const std::string& uri = retezec(clen(dokument, "uri"));
    // A change to a URI that was never opened is ignored.
    const auto otevreny = server.dokumenty.find(uri);
    if (otevreny == server.dokumenty.end())
        return;
    const json& zmeny = clen(parametry, "contentChanges");
    if (!zmeny.is_array())
        throw NeplatneParametry{};
    // Changes are applied in order, each to the text the one before left. A change with a range
    // edits in place; one without replaces the whole text.
    for (const json& zmena : zmeny) {
        const std::string& text = retezec(clen(zmena, "text"));
        if (zmena.contains("range")) {
            const json& r = clen(zmena, "range");
            zmen_text(otevreny->second, pozice(clen(r, "start")), pozice(clen(r, "end")), text);
        } else {
            nastav_text(otevreny->second, text);
        }
    }
    // The version is taken once, after every change has been applied.
    otevreny->second.verze = verze(dokument);
    zverejni_diagnostiky(server, uri, &otevreny->second);
}

void zavri(Server& server, const json& parametry)
{
    const std::string& uri = retezec(clen(clen(parametry, "textDocument"), "uri"));
    // Diagnostics are cleared only when the URI was open.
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
    // A line past the end of the document, or an unknown URI, gives a null result, meaning no
    // hover.
    if (!dokument || kde.radek >= pocet_radku(*dokument))
        return nullptr;
    const size_t radek = kde.radek;
    const std::string popis = popis_radku(*dokument, radek);
    // popis_radku writes code page 1250, and the protocol carries UTF-8, hence the conversion.
    return {{"contents", {{"kind", "plaintext"}, {"value", preved_do_utf8(popis)}}},
            {"range", rozsah({radek, 0}, {radek, radek_dokumentu(*dokument, radek).size()})}};
}

// One symbol for each block, numbered from 1 in the order found and named by its condition line.
// The range covers the whole block, and the selection covers the condition line.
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
        // Kind 2 is Module among the protocol's symbol kinds.
        constexpr int druh_modul = 2;
        vysledek.push_back(
            {{"name", "blok " + std::to_string(++cislo) + " " + preved_do_utf8(podminka)},
             {"kind", druh_modul},
             {"range", rozsah({blok.prvni, 0}, {blok.posledni, konec})},
             {"selectionRange", rozsah({blok.prvni, 0}, {blok.prvni, podminka.size()})}});
    }
    return vysledek;
}

// One folding region for each block, from its first line to its last, both 0-based.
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

// The order of the checks matters. A second "initialize" is refused, any other request before
// initialize is refused, and after "shutdown" every request is refused. Bad parameters become an
// error answer that names the method.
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

// "exit" ends the loop whatever the state: cleanly only after "shutdown", otherwise with an error
// status.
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

// An object with no method but with a valid id and a result or error is an answer and is dropped.
// Anything else must have a string method, and an id, when present, must be a string or an
// integer. For example {"id":1.5,"method":"x"} has an id that is not valid, so the error goes out
// with a null id.
Pokracovani vyrid_zpravu(Server& server, const json& zprava)
{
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
    // With params absent, the handlers still get an object, so it is a missing member that decides
    // the error.
    static const json zadne = json::object();
    const auto parametry = zprava.find("params");
    const json& p = parametry == zprava.end() ? zadne : *parametry;
    // No id means a notification, which never gets an answer.
    if (!ma_id)
        return vyrid_oznameni(server, nazev, p);
    vyrid_pozadavek(server, nazev, *id, p);
    return Pokracovani::dal;
}

// A message on standard error, through the kit's writer of text for a
// terminal like every program's.
void ohlas(std::FILE* chyby, const std::string& zprava)
{
    pis_z_dat(chyby, "gramls: " + zprava + "\n", Puvod::mistni_sada);
}

}  // namespace

// Runs until the input ends, an "exit" arrives, or something fails. The end of input between
// messages is clean only after "shutdown".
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
            ohlas(chyby, "vstup skoncil bez zpravy exit");
            return status_chyba;
        }
        if (vysledek == VysledekZpravy::chyba) {
            ohlas(chyby, popis);
            return status_chyba;
        }
        TeloZpravy telo{vstup, delka};
        // TeloZpravy must take its first byte before the parser reads from it.
        telo.dalsi();
        json zprava;
        size_t bajt_chyby = 0;
        const bool platny = precti_json(telo, zprava, bajt_chyby);
        // dokonci_telo runs even when the JSON failed, so the stream always stands at the next
        // header; input that ends inside the body stops the server.
        if (!dokonci_telo(telo, popis)) {
            ohlas(chyby, popis);
            return status_chyba;
        }
        Pokracovani dal = Pokracovani::dal;
        if (platny)
            dal = vyrid_zpravu(server, zprava);
        else
            odpovez_chybou(server, nullptr, kod_neplatny_json,
                           "zprava neni platny JSON (chyba u bajtu " + std::to_string(bajt_chyby) +
                               ")");
        // Checked before the exit decision, so a lost answer to the last messages still ends with
        // an error status.
        if (server.vystup_selhal) {
            ohlas(chyby, "standardni vystup nelze zapsat");
            return status_chyba;
        }
        if (dal == Pokracovani::konec)
            return status_konec;
        if (dal == Pokracovani::konec_chybou) {
            ohlas(chyby, "exit prisel bez predchoziho shutdown");
            return status_chyba;
        }
    }
}
