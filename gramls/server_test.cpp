// The server in process, over streams in memory: the protocol's answers
// and errors, the diagnostics beside gramlint's findings on the same file,
// hover, document symbols and folding ranges.

#include "server.h"

#include "code_page.h"
#include "memory_stream.h"
#include "program_run.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

using json = nlohmann::json;

namespace {

// Frames one message the way the server reads it. The body is the compact dump of `zprava`, and
// Content-Length counts its bytes, not its characters. For an empty object the result is
// "Content-Length: 2\r\n\r\n{}".
std::string ramec(const json& zprava)
{
    const std::string telo = zprava.dump();
    return "Content-Length: " + std::to_string(telo.size()) + "\r\n\r\n" + telo;
}

// A JSON-RPC request carries an id, so the server owes it exactly one answer with that id. The
// params default to an empty object, which a method that needs a document or a position has to
// refuse.
json pozadavek(int id, const std::string& metoda, json parametry = json::object())
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", metoda}, {"params", parametry}};
}

// A notification has no id; the tests count messages on the premise that the server does not
// answer one.
json oznameni(const std::string& metoda, json parametry = json::object())
{
    return {{"jsonrpc", "2.0"}, {"method", metoda}, {"params", parametry}};
}

// The handshake each session starts with. The answer to initialize is message 0 of the session's
// output.
const std::string zacatek = ramec(pozadavek(1, "initialize", {{"capabilities", json::object()}})) +
                            ramec(oznameni("initialized"));
// Ends a session properly: one answer to shutdown (id 99), then exit with status_konec. So
// zacatek, one didOpen and konec yield three messages: the initialize answer, the diagnostics and
// the shutdown answer.
const std::string konec = ramec(pozadavek(99, "shutdown")) + ramec(oznameni("exit"));

struct Sezeni {
    // Stays -1 only when obsluz gave no status.
    int status = -1;
    std::vector<json> zpravy;  // everything the server sent, in order
    std::string chyby;
};

// Runs the whole input through obsluz in this process, then splits what it wrote back into
// messages. obsluz must return on its own, as nothing here stops it.
Sezeni spust(const std::string& vstup)
{
    // Soubor closes the input stream when the function returns.
    Soubor in = otevri_v_pameti(vstup);
    char* vystup = nullptr;
    size_t delka_vystupu = 0;
    char* chyby = nullptr;
    size_t delka_chyb = 0;
    // open_memstream sets vystup and delka_vystupu only at fflush or fclose. That is why both
    // streams are closed before their buffers are read, and why the buffers are released with free
    // afterwards.
    std::FILE* out = open_memstream(&vystup, &delka_vystupu);
    std::FILE* err = open_memstream(&chyby, &delka_chyb);
    Sezeni sezeni;
    sezeni.status = obsluz(in.get(), out, err);
    std::fclose(out);
    std::fclose(err);
    std::string text(vystup, delka_vystupu);
    sezeni.chyby.assign(chyby, delka_chyb);
    std::free(vystup);
    std::free(chyby);
    // Each message exactly as framed: a header of one Content-Length, the
    // body of that length.
    while (!text.empty()) {
        const size_t konec_hlavicky = text.find("\r\n\r\n");
        // Output that does not start with the header is reported together with all that remains of
        // it.
        EXPECT_EQ(text.rfind("Content-Length: ", 0), 0u) << text;
        // Without this break, stoul and substr would work on a header that is not there.
        if (konec_hlavicky == std::string::npos || text.rfind("Content-Length: ", 0) != 0)
            break;
        // 16 is the length of "Content-Length: ", so the number lies between it and the blank
        // line. In "Content-Length: 2\r\n\r\n{}" the blank line starts at 17, and substr(16, 1)
        // gives "2".
        const size_t delka = std::stoul(text.substr(16, konec_hlavicky - 16));
        // json::parse throws on a body that is not JSON, which fails the test rather than skipping
        // the message.
        sezeni.zpravy.push_back(json::parse(text.substr(konec_hlavicky + 4, delka)));
        // Drops the header, the 4 bytes of the blank line and the body, leaving the next message
        // at the front.
        text.erase(0, konec_hlavicky + 4 + delka);
    }
    return sezeni;
}

// The text goes in UTF-8, as the protocol sends it, so the server converts it to code page 1250
// itself. The version comes back in publishDiagnostics.
json otevreni(const std::string& uri, const std::string& utf8, int verze = 1)
{
    return oznameni("textDocument/didOpen",
                    {{"textDocument",
                      {{"uri", uri}, {"languageId", "dgz"}, {"version", verze}, {"text", utf8}}}});
}

// One incremental change inside a single line: characters od to po of line radek become `text`.
// With od equal to po it inserts; with an empty text it deletes.
json zmena(const std::string& uri, int verze, int radek, int od, int po, const std::string& text)
{
    return oznameni("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", verze}}},
                                               {"contentChanges",
                                                {{{"range",
                                                   {{"start", {{"line", radek}, {"character", od}}},
                                                    {"end", {{"line", radek}, {"character", po}}}}},
                                                  {"text", text}}}}});
}

// A change without a range replaces the whole document.
json cela_zmena(const std::string& uri, int verze, const std::string& text)
{
    return oznameni("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", verze}}},
                                               {"contentChanges", {{{"text", text}}}}});
}

json dokument(const std::string& uri)
{
    return {{"textDocument", {{"uri", uri}}}};
}

json na_pozici(const std::string& uri, int radek, int znak)
{
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", radek}, {"character", znak}}}};
}

// The expected side of kod_chyby. `id` is null for messages whose id the server could not read.
json chyba(const json& id, int kod)
{
    return {{"id", id}, {"code", kod}};
}

// The id and the error code of an error answer, for comparing.
json kod_chyby(const json& odpoved)
{
    // at throws when the answer holds a result instead of an error, so an unexpected success stops
    // the test with an exception.
    return {{"id", odpoved.at("id")}, {"code", odpoved.at("error").at("code")}};
}

TEST(Server, AnswersTheProtocolsErrorCases)
{
    const std::string uri = "file:///g.dgz";
    // Sixteen messages bring twelve answers, and the count checks this. The didOpen before
    // initialize, the $/cancelRequest, the client's own response with id 6 and the exit get none.
    // No initialized notification is sent, yet requests after the initialize answer are served.
    const Sezeni sezeni =
        spust(ramec(pozadavek(1, "textDocument/hover", na_pozici(uri, 0, 0))) +
              ramec(otevreni(uri, "S\"pes\"\n+1\n")) +  // dropped before initialize
              ramec(pozadavek(2, "initialize")) + ramec(pozadavek(3, "initialize")) +
              ramec(pozadavek(4, "workspace/symbol")) +
              ramec(oznameni("$/cancelRequest", {{"id", 4}})) + "Content-Length: 1\r\n\r\n{" +
              ramec(json::array()) + ramec({{"jsonrpc", "2.0"}, {"id", 5}}) +
              ramec({{"jsonrpc", "2.0"}, {"id", 6}, {"result", nullptr}}) +
              ramec(pozadavek(7, "textDocument/hover", dokument(uri))) +
              ramec(pozadavek(8, "textDocument/hover",
                              {{"textDocument", {{"uri", uri}}},
                               {"position", {{"line", -1}, {"character", 0}}}})) +
              ramec(pozadavek(9, "textDocument/hover", na_pozici(uri, 0, 0))) +
              ramec(pozadavek(10, "shutdown")) + ramec(pozadavek(11, "shutdown")) +
              ramec(oznameni("exit")));
    // The exit counts as coming after shutdown even though the second shutdown was refused.
    EXPECT_EQ(sezeni.status, status_konec);
    EXPECT_EQ(sezeni.chyby, "");
    ASSERT_EQ(sezeni.zpravy.size(), 12u);
    // A request before initialize is refused with -32002 rather than dropped.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[0]), chyba(1, kod_neinicializovan));
    EXPECT_EQ(sezeni.zpravy[1].at("id"), 2);
    // Change kind 2 is the protocol's incremental sync, which the ranged changes built by zmena
    // depend on.
    EXPECT_EQ(sezeni.zpravy[1].at("result").at("capabilities").at("textDocumentSync").at("change"),
              2);
    // A second initialize is an invalid request and does not start the session again.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[2]), chyba(3, kod_neplatny_pozadavek));
    EXPECT_EQ(kod_chyby(sezeni.zpravy[3]), chyba(4, kod_nezname_metody));
    EXPECT_EQ(sezeni.zpravy[3].at("error").at("message"), "neznama metoda 'workspace/symbol'");
    // The body cut off after "{" still had a correct Content-Length, so only its JSON is broken.
    // The answer has a null id, and serving goes on with the next message.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[4]), chyba(nullptr, kod_neplatny_json));
    // A JSON array is refused as a whole, with a null id.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[5]), chyba(nullptr, kod_neplatny_pozadavek));
    // A message with an id but no method keeps its id in the error.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[6]), chyba(5, kod_neplatny_pozadavek));
    // Both a hover without a position and one with a negative line are invalid params.
    EXPECT_EQ(kod_chyby(sezeni.zpravy[7]), chyba(7, kod_neplatne_parametry));
    EXPECT_EQ(kod_chyby(sezeni.zpravy[8]), chyba(8, kod_neplatne_parametry));
    // The document opened before initialize was never taken.
    EXPECT_EQ(sezeni.zpravy[9], json({{"jsonrpc", "2.0"}, {"id", 9}, {"result", nullptr}}));
    EXPECT_EQ(sezeni.zpravy[10], json({{"jsonrpc", "2.0"}, {"id", 10}, {"result", nullptr}}));
    EXPECT_EQ(kod_chyby(sezeni.zpravy[11]), chyba(11, kod_neplatny_pozadavek));
}

TEST(Server, EndsWithStatusZeroOnlyForExitAfterShutdown)
{
    struct Pripad {
        std::string vstup;
        int status;
        std::string chyby;
    };
    // Each case pairs a whole input with its exit status and the exact text on the error stream.
    // In the fifth case, input that ends after shutdown counts as a proper end even without exit.
    // In the last, 2 body bytes arrive under a header of 100, and the message gives both counts.
    const Pripad pripady[] = {
        {zacatek + konec, status_konec, ""},
        {zacatek + ramec(oznameni("exit")), status_chyba,
         "gramls: exit prisel bez predchoziho shutdown\n"},
        {ramec(oznameni("exit")), status_chyba, "gramls: exit prisel bez predchoziho shutdown\n"},
        {zacatek, status_chyba, "gramls: vstup skoncil bez zpravy exit\n"},
        {zacatek + ramec(pozadavek(2, "shutdown")), status_konec, ""},
        {zacatek + "Content-Type: x\r\n\r\n{}", status_chyba,
         "gramls: hlavicka zpravy nema Content-Length\n"},
        {zacatek + "Content-Length: 100\r\n\r\n{}", status_chyba,
         "gramls: vstup skoncil po 2 z 100 bajtu zpravy\n"},
    };
    for (const Pripad& pripad : pripady) {
        const Sezeni sezeni = spust(pripad.vstup);
        EXPECT_EQ(sezeni.status, pripad.status) << pripad.vstup;
        EXPECT_EQ(sezeni.chyby, pripad.chyby) << pripad.vstup;
    }
}

// gramlint's findings on `cp1250`, saved in a file of its own, as
// (line, column, message) with the message in UTF-8: what the diagnostics
// must be.
json nalezy_gramlintu(const std::string& cp1250, const std::string& cesta)
{
    zapis_soubor(cesta, cp1250);
    // gramlint runs with "/" as its working directory on the absolute path, so its findings name
    // the file as `cesta`.
    const Beh beh = spust_program(GRAMLINT_PROGRAM, "/", {cesta});
    EXPECT_EQ(beh.chyby, "");
    json nalezy = json::array();
    // gramlint writes in code page 1250; after conversion its messages compare directly with the
    // server's UTF-8 diagnostics.
    const std::string vystup = preved_do_utf8(beh.vystup);
    for (size_t i = 0; i < vystup.size();) {
        // Each finding is one line that ends in '\n'.
        const size_t konec_radku = vystup.find('\n', i);
        const std::string radek = vystup.substr(i, konec_radku - i);
        i = konec_radku + 1;
        const size_t a = radek.find(':', cesta.size());
        const size_t b = radek.find(':', a + 1);
        const size_t c = radek.find(": ", b + 1);
        nalezy.push_back({std::stoul(radek.substr(a + 1, b - a - 1)),
                          std::stoul(radek.substr(b + 1, c - b - 1)), radek.substr(c + 2)});
    }
    return nalezy;
}

// The diagnostics of a publishDiagnostics message in the same form.
json jako_nalezy(const json& zverejneni)
{
    json nalezy = json::array();
    for (const json& d : zverejneni.at("params").at("diagnostics")) {
        // Every diagnostic must be an error (severity 1) from the source gramls.
        EXPECT_EQ(d.at("severity"), 1);
        EXPECT_EQ(d.at("source"), "gramls");
        const json& start = d.at("range").at("start");
        nalezy.push_back({start.at("line").get<int>() + 1, start.at("character").get<int>() + 1,
                          d.at("message")});
    }
    return nalezy;
}

// Replaces each CR LF pair with `konec_radku` and keeps a lone CR or LF as it is. For example,
// "a\r\nb" with "\n" becomes "a\nb".
std::string nahrad_konce(std::string text, const std::string& konec_radku)
{
    std::string vysledek;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            vysledek += konec_radku;
            // Skips the LF of the pair just replaced.
            ++i;
        } else {
            vysledek += text[i];
        }
    }
    return vysledek;
}

// The example grammar with three errors, each after Czech letters on its
// line: a stray character in a condition, a mood without its sign, and an
// unclosed parenthesis.
std::string priklad_se_tremi_chybami()
{
    // The example is read as it lies on disk, in code page 1250 with CR LF. That is why the
    // patterns below are written in those bytes, and why one of them spans "\r\n".
    std::string text = precti_soubor(EXAMPLE_GRAMMAR);
    // Replaces only the first occurrence, and reports a pattern that is not found together with
    // the pattern.
    const auto nahrad = [&](const std::string& co, const std::string& cim) {
        const size_t kde = text.find(co);
        EXPECT_NE(kde, std::string::npos) << co;
        text.replace(kde, co.size(), cim);
    };
    // A stray "q" takes the place of the "||" operator.
    nahrad("S\"\xE8\x61u\" || ", "S\"\xE8\x61u\" q ");
    // The "+" of the mood line after that condition is dropped.
    nahrad("S\"m\xE1\x9A\"\r\n+3", "S\"m\xE1\x9A\"\r\n3");
    // The closing parenthesis after the last quoted word is removed.
    nahrad("S\"\xF8\xEDkaj\xED\")", "S\"\xF8\xEDkaj\xED\"");
    return text;
}

TEST(Server, ReportsExactlyGramlintsFindingsForTheFileAsSaved)
{
    DocasnyAdresar adresar;
    // The name holds a space. gramlint's finding about the whole file names it, and the server's
    // diagnostic must equal that finding, so the server has to turn "%20" in the URI back into the
    // space.
    const std::string cesta = adresar.soubor("moje gramatika.dgz");
    const std::string uri = "file://" + adresar.cesta() + "/moje%20gramatika.dgz";

    std::vector<std::string> gramatiky = {priklad_se_tremi_chybami()};
    // Code page 1250 bytes that happen to be UTF-8: gramlint's finding
    // about the whole file, naming the file, comes first.
    gramatiky.push_back("S\"\xC5\xBD"
                        "aba\" q\r\n+1\r\n");
    for (const std::string& gramatika : gramatiky) {
        const json ocekavane = nalezy_gramlintu(gramatika, cesta);
        // At least two findings, so two empty lists cannot make the comparison pass.
        ASSERT_GE(ocekavane.size(), 2u);
        // Whatever line ends the editor sends, the file is saved with CR LF.
        for (const std::string konec_radku : {"\r\n", "\n"}) {
            // Line ends are chosen before the conversion to UTF-8, as an editor would send the
            // text.
            const std::string utf8 = preved_do_utf8(nahrad_konce(gramatika, konec_radku));
            // Version 7 must come back in the diagnostics checked below.
            const Sezeni sezeni = spust(zacatek + ramec(otevreni(uri, utf8, 7)) + konec);
            ASSERT_EQ(sezeni.zpravy.size(), 3u);
            const json& zverejneni = sezeni.zpravy[1];
            EXPECT_EQ(zverejneni.at("method"), "textDocument/publishDiagnostics");
            EXPECT_EQ(zverejneni.at("params").at("uri"), uri);
            EXPECT_EQ(zverejneni.at("params").at("version"), 7);
            EXPECT_EQ(jako_nalezy(zverejneni), ocekavane);
        }
    }
}

TEST(Server, AgreesWithGramlintOnTheBenchmarksGrammarsWithErrorsMadeInThem)
{
    DocasnyAdresar adresar;
    const std::string cesta = adresar.soubor("gramatik.dgz");
    // Each shape makes the generator write a different grammar into gramatik.dgz in the temporary
    // directory.
    for (const char* tvar : {"long", "short", "refs"}) {
        const Beh gen =
            spust_program(GEN_GRAMMAR_PROGRAM, adresar.cesta(), {"gramatik.dgz", "60", tvar});
        ASSERT_EQ(gen.status, 0) << gen.chyby;
        std::string text = precti_soubor(cesta);
        // Errors of every kind in many places: a stray character or an
        // unclosed quote or brace in some lines, a separator that is not
        // empty, a mood line cut short.
        size_t radek = 0;
        std::string zmeneny;
        // The split relies on the generated file ending each line in CR LF.
        for (size_t i = 0; i < text.size();) {
            const size_t lf = text.find("\r\n", i);
            std::string obsah = text.substr(i, lf - i);
            switch (radek % 23) {
            case 0:
                obsah.insert(std::min<size_t>(obsah.size(), 7), "q");
                break;
            case 5:
                obsah.insert(std::min<size_t>(obsah.size(), 3), "\"");
                break;
            case 9:
                obsah += "x";
                break;
            case 15:
                obsah.insert(0, "{");
                break;
            case 16:
                obsah = obsah.substr(0, 1);
                break;
            }
            // Each line, changed or not, is written back with CR LF, so the file stays in its
            // saved form.
            zmeneny += obsah + "\r\n";
            i = lf + 2;
            ++radek;
        }
        const json ocekavane = nalezy_gramlintu(zmeneny, cesta);
        // More than 20 findings, so the comparison covers many kinds of error and many places.
        EXPECT_GT(ocekavane.size(), 20u) << tvar;
        const Sezeni sezeni =
            spust(zacatek + ramec(otevreni("file://" + cesta, preved_do_utf8(zmeneny))) + konec);
        ASSERT_EQ(sezeni.zpravy.size(), 3u);
        EXPECT_EQ(jako_nalezy(sezeni.zpravy[1]), ocekavane) << tvar;
    }
}

TEST(Server, ReportsEveryCharacterOutsideTheCodePageAfterGramlintsFindings)
{
    // Greek alpha in an answer, a smiley in a condition (whose placeholders
    // the compiler refuses, as gramlint would refuse what stands there).
    const std::string text = "S\"p\xC5\x99\xC3\xAD\" \xF0\x9F\x98\x80\n+1\nA \xCE\xB1!\n";
    const Sezeni sezeni = spust(zacatek + ramec(otevreni("file:///g.dgz", text)) + konec);
    ASSERT_EQ(sezeni.zpravy.size(), 3u);
    const json& diagnostiky = sezeni.zpravy[1].at("params").at("diagnostics");
    ASSERT_EQ(diagnostiky.size(), 3u) << diagnostiky;
    // gramlint's finding comes first. In the text as saved, the character outside the code page
    // stands as '?', which gramlint reports at column 8, the 1-based form of start character 7.
    EXPECT_EQ(diagnostiky[0].at("message"), "Neznamy znak '?' na radku 1, pozice 8!");
    // The first range spans two position units and the second spans one, since positions count
    // UTF-16 code units, the protocol's default.
    const json rozsahy[] = {
        {{"start", {{"line", 0}, {"character", 7}}}, {"end", {{"line", 0}, {"character", 9}}}},
        {{"start", {{"line", 2}, {"character", 2}}}, {"end", {{"line", 2}, {"character", 3}}}},
    };
    // Each character outside code page 1250 gets a diagnostic of its own, quoted in UTF-8, in text
    // order after gramlint's findings.
    EXPECT_EQ(diagnostiky[1].at("message"),
              "znak \xF0\x9F\x98\x80 nelze zapsat v kodove strance 1250");
    EXPECT_EQ(diagnostiky[1].at("range"), rozsahy[0]);
    EXPECT_EQ(diagnostiky[2].at("message"), "znak \xCE\xB1 nelze zapsat v kodove strance 1250");
    EXPECT_EQ(diagnostiky[2].at("range"), rozsahy[1]);
}

TEST(Server, FollowsEveryChangeAndClearsTheDiagnosticsOnClose)
{
    const std::string uri = "file:///g.dgz";
    // The example in UTF-8, with its CR LF line ends kept.
    const std::string priklad = preved_do_utf8(precti_soubor(EXAMPLE_GRAMMAR));
    // Line 29 is block 3's condition: S"jmenuješ" || (S"jak" && S"říkají").
    const Sezeni sezeni = spust(zacatek + ramec(otevreni(uri, priklad)) +
                                ramec(zmena(uri, 2, 28, 35, 36, "")) +   // its ")" removed
                                ramec(zmena(uri, 3, 28, 35, 35, ")")) +  // and put back
                                ramec(zmena(uri, 4, 28, 11, 11, "\xC5\xA1q")) +
                                ramec(cela_zmena(uri, 5, "S\"x\"\n5\n")) +
                                ramec(oznameni("textDocument/didClose", dokument(uri))) + konec);
    // Six publications sit between the initialize and shutdown answers: one for the open, one for
    // each of the four changes and one for the close.
    ASSERT_EQ(sezeni.zpravy.size(), 8u);
    const auto diagnostiky = [&](size_t i) {
        return sezeni.zpravy[i].at("params").at("diagnostics");
    };
    // The unchanged example has no findings.
    EXPECT_EQ(diagnostiky(1), json::array());
    ASSERT_EQ(diagnostiky(2).size(), 1u);
    EXPECT_EQ(diagnostiky(2)[0].at("message"), "Neuzavrene zavorky '()' na radku 29!");
    // Each publication carries the version of the change it follows.
    EXPECT_EQ(sezeni.zpravy[2].at("params").at("version"), 2);
    EXPECT_EQ(diagnostiky(3), json::array());
    ASSERT_EQ(diagnostiky(4).size(), 1u);
    // The message quotes the character in UTF-8.
    EXPECT_EQ(diagnostiky(4)[0].at("message"), "Neznamy znak '\xC5\xA1' na radku 29, pozice 12!");
    EXPECT_EQ(diagnostiky(4)[0].at("range").at("start"), json({{"line", 28}, {"character", 11}}));
    // A change without a range replaces the whole text.
    ASSERT_EQ(diagnostiky(5).size(), 1u);
    // The new one-block text has "5" with no sign as its mood, so its second line is refused.
    EXPECT_EQ(diagnostiky(5)[0].at("message"), "Neplatna hodnota nalady na radku 2!");
    // Closing publishes an empty list without a version.
    EXPECT_EQ(sezeni.zpravy[6].at("params"), json({{"uri", uri}, {"diagnostics", json::array()}}));
}

TEST(Server, ShowsTheBlockTheRoleAndTheCompiledRecordOfEachLine)
{
    const std::string uri = "file:///g.dgz";
    const std::string priklad = preved_do_utf8(precti_soubor(EXAMPLE_GRAMMAR));
    struct Pripad {
        int radek;
        std::string popis;
    };
    // The header that stands between a line's description and its record in a hover.
    const std::string zaznam = "\nzaznam, jak jej vypise gramdump:\n";
    const Pripad pripady[] = {
        {0, "blok 1, radek 1: podminka" + zaznam +
                "S\"ahoj\" || S\"\xC4\x8D\x61u\" || S\"dobr\xC3\xBD den\"\n+5"},
        {1, "blok 1, radek 2: nalada"},
        {2, "blok 1, radek 3: odpoved 1" + zaznam + "Ahoj, r\xC3\xA1\x64 t\xC4\x9B vid\xC3\xADm!"},
        {8, "blok 1, radek 9: odpoved 7" + zaznam},
        {9, "blok 1, radek 10: oddelovac"},
        {10, "blok 1, radek 11: volny radek"},
        {13, "blok 1, radek 14: oddelovac"},
        // A reference in an answer is printed with the block's condition.
        {44, "blok 4, radek 3: odpoved 1" + zaznam +
                 "Chleba? {1@>1p-jc} m\xC3\xA1m r\xC3\xA1\x64 taky."},
        {195, "blok 14, radek 14: oddelovac"},
    };
    std::string vstup = zacatek + ramec(otevreni(uri, priklad));
    // Each id is the line plus 100, which keeps it clear of 1 (initialize) and 99 (shutdown).
    for (const Pripad& pripad : pripady)
        vstup += ramec(
            pozadavek(pripad.radek + 100, "textDocument/hover", na_pozici(uri, pripad.radek, 3)));
    const Sezeni sezeni = spust(vstup + konec);
    // Three more messages: the initialize answer, the diagnostics of the open and the shutdown
    // answer. The hovers start at index 2.
    ASSERT_EQ(sezeni.zpravy.size(), std::size(pripady) + 3);
    for (size_t i = 0; i < std::size(pripady); ++i) {
        const json& vysledek = sezeni.zpravy[i + 2].at("result");
        EXPECT_EQ(vysledek.at("contents").at("kind"), "plaintext");
        EXPECT_EQ(vysledek.at("contents").at("value"), pripady[i].popis) << pripady[i].radek;
        // The hover's range begins at column 0 of the hovered line.
        EXPECT_EQ(vysledek.at("range").at("start"),
                  json({{"line", pripady[i].radek}, {"character", 0}}));
    }
}

TEST(Server, ShowsNoRecordForALineThatDoesNotCompile)
{
    const std::string uri = "file:///g.dgz";
    // A condition with an unclosed parenthesis; an answer naming a word ID
    // its condition does not; a condition whose mood line is wrong.
    const std::string text = "(S\"pes\"\n+1\n{1@>mc}\n\n\n\n\n\n\n\n\n\n\n\n"
                             "S\"kocka\"\n5\nMnau {2@>mc}\n";
    const Sezeni sezeni =
        spust(zacatek + ramec(otevreni(uri, text)) +
              ramec(pozadavek(2, "textDocument/hover", na_pozici(uri, 0, 0))) +
              ramec(pozadavek(3, "textDocument/hover", na_pozici(uri, 2, 0))) +
              ramec(pozadavek(4, "textDocument/hover", na_pozici(uri, 14, 0))) +
              ramec(pozadavek(5, "textDocument/hover", na_pozici(uri, 16, 0))) +
              ramec(pozadavek(6, "textDocument/hover", na_pozici(uri, 17, 0))) +
              ramec(pozadavek(7, "textDocument/hover", na_pozici(uri, 18, 0))) + konec);
    // Nine messages: the initialize answer, the diagnostics, six hovers and the shutdown answer.
    ASSERT_EQ(sezeni.zpravy.size(), 9u);
    const auto popis = [&](size_t i) { return sezeni.zpravy[i].at("result"); };
    EXPECT_EQ(popis(2).at("contents").at("value"), "blok 1, radek 1: podminka");
    // The condition did not compile, so every word ID counts, as gramlint
    // takes it.
    EXPECT_EQ(popis(3).at("contents").at("value"),
              "blok 1, radek 3: odpoved 1\nzaznam, jak jej vypise gramdump:\n{1@>mc}");
    // Without a valid mood line the condition's record is not whole.
    EXPECT_EQ(popis(4).at("contents").at("value"), "blok 2, radek 1: podminka");
    // The answer in that block therefore shows no record either.
    EXPECT_EQ(popis(5).at("contents").at("value"), "blok 2, radek 3: odpoved 1");
    // An empty answer compiles into an empty record.
    EXPECT_EQ(popis(6).at("contents").at("value"),
              "blok 2, radek 4: odpoved 2\nzaznam, jak jej vypise gramdump:\n");
    // A hover past the last line is answered with null, not with an error.
    EXPECT_EQ(popis(7), nullptr);  // past the last line
}

TEST(Server, GivesOneSymbolAndOneFoldingRangePerBlock)
{
    const std::string uri = "file:///g.dgz";
    const std::string priklad = preved_do_utf8(precti_soubor(EXAMPLE_GRAMMAR));
    // The example, then the same with a "~" line that ends the grammar in
    // its third block.
    std::string zkraceny = priklad;
    // The "~" line goes in just before that answer, inside the third block.
    zkraceny.insert(zkraceny.find("Jmenuji se Drmol."), "~\r\n");
    for (const bool cely : {true, false}) {
        const std::string& text = cely ? priklad : zkraceny;
        const Sezeni sezeni =
            spust(zacatek + ramec(otevreni(uri, text)) +
                  ramec(pozadavek(2, "textDocument/documentSymbol", dokument(uri))) +
                  ramec(pozadavek(3, "textDocument/foldingRange", dokument(uri))) + konec);
        ASSERT_EQ(sezeni.zpravy.size(), 5u);
        const json& symboly = sezeni.zpravy[2].at("result");
        const json& oblasti = sezeni.zpravy[3].at("result");
        // Once "~" ends the grammar in block 3, the blocks after it are neither symbols nor
        // folding ranges.
        const size_t bloku = cely ? 14 : 3;
        ASSERT_EQ(symboly.size(), bloku);
        ASSERT_EQ(oblasti.size(), bloku);
        for (size_t i = 0; i < bloku; ++i) {
            const int prvni = static_cast<int>(i) * 14;
            EXPECT_EQ(oblasti[i],
                      json({{"startLine", prvni}, {"endLine", prvni + 13}, {"kind", "region"}}));
            EXPECT_EQ(symboly[i].at("range").at("start"),
                      json({{"line", prvni}, {"character", 0}}));
            EXPECT_EQ(symboly[i].at("range").at("end").at("line"), prvni + 13);
            // The selection range is the block's first line only.
            EXPECT_EQ(symboly[i].at("selectionRange").at("start").at("line"), prvni);
            EXPECT_EQ(symboly[i].at("selectionRange").at("end").at("line"), prvni);
        }
        EXPECT_EQ(symboly[0].at("name"),
                  "blok 1 S\"ahoj\" || S\"\xC4\x8D\x61u\" || S\"dobr\xC3\xBD den\"  # pozdrav");
        EXPECT_EQ(symboly[0].at("selectionRange").at("end").at("character"), 44);
        EXPECT_EQ(symboly[2].at("name"),
                  "blok 3 S\"jmenuje\xC5\xA1\" || (S\"jak\" && S\"\xC5\x99\xC3\xADkaj\xC3\xAD\")");
    }

    // A last block cut short ends with the document.
    const Sezeni kratky =
        spust(zacatek + ramec(otevreni(uri, "S\"a\"\n+1\nA\n")) +
              ramec(pozadavek(2, "textDocument/foldingRange", dokument(uri))) + konec);
    // Four messages: the initialize answer, the diagnostics, the folding ranges and the shutdown
    // answer.
    ASSERT_EQ(kratky.zpravy.size(), 4u);
    EXPECT_EQ(kratky.zpravy[2].at("result"),
              json::array({{{"startLine", 0}, {"endLine", 3}, {"kind", "region"}}}));
}

}  // namespace
