// Measures gramls as an editor uses it: opens a grammar source (code page
// 1250, sent as UTF-8), then changes one character in the middle of it, a
// number of times, each time timing the change until the diagnostics that
// follow it arrive. The change alternately puts a stray "q" at the start of
// a condition line (one error) and takes it away (none), and the count of
// diagnostics is checked each time. Prints the median seconds of a change,
// the seconds of the open, and the server's peak resident memory in KiB.
//
//   lsp_change GRAMLS FILE RUNS

#include <iconv.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using json = nlohmann::json;
using hodiny = std::chrono::steady_clock;

namespace {

[[noreturn]] void selhani(const std::string& zprava)
{
    std::fprintf(stderr, "lsp_change: %s\n", zprava.c_str());
    std::exit(1);
}

std::string do_utf8(const std::string& cp1250)
{
    iconv_t prevod = iconv_open("UTF-8", "CP1250");
    std::string vystup(cp1250.size() * 3, '\0');
    char* zdroj = const_cast<char*>(cp1250.data());
    size_t zbyva = cp1250.size();
    char* cil = vystup.data();
    size_t volno = vystup.size();
    if (iconv(prevod, &zdroj, &zbyva, &cil, &volno) == static_cast<size_t>(-1))
        selhani("the grammar is not code page 1250");
    iconv_close(prevod);
    vystup.resize(vystup.size() - volno);
    return vystup;
}

struct Server {
    pid_t pid = -1;
    std::FILE* vstup = nullptr;   // what the server reads
    std::FILE* vystup = nullptr;  // what it writes
};

Server spust(const char* program)
{
    int do_serveru[2];
    int ze_serveru[2];
    if (pipe(do_serveru) != 0 || pipe(ze_serveru) != 0)
        selhani("pipe");
    Server server;
    server.pid = fork();
    if (server.pid == 0) {
        dup2(do_serveru[0], STDIN_FILENO);
        dup2(ze_serveru[1], STDOUT_FILENO);
        close(do_serveru[1]);
        close(ze_serveru[0]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(do_serveru[0]);
    close(ze_serveru[1]);
    server.vstup = fdopen(do_serveru[1], "wb");
    server.vystup = fdopen(ze_serveru[0], "rb");
    return server;
}

void posli(Server& server, const json& zprava)
{
    const std::string telo = zprava.dump();
    std::fprintf(server.vstup, "Content-Length: %zu\r\n\r\n", telo.size());
    std::fwrite(telo.data(), 1, telo.size(), server.vstup);
    if (std::fflush(server.vstup) != 0)
        selhani("the server does not read");
}

json precti(Server& server)
{
    size_t delka = 0;
    char radek[256];
    while (std::fgets(radek, sizeof radek, server.vystup)) {
        if (std::sscanf(radek, "Content-Length: %zu", &delka) == 1)
            continue;
        if (std::string(radek) == "\r\n") {
            std::string telo(delka, '\0');
            if (std::fread(telo.data(), 1, delka, server.vystup) != delka)
                break;
            return json::parse(telo);
        }
    }
    selhani("the server ended early");
}

// Waits for the diagnostics of `verze` and returns how many there are.
size_t pockej_na_diagnostiky(Server& server, int verze)
{
    for (;;) {
        const json zprava = precti(server);
        if (zprava.value("method", "") == "textDocument/publishDiagnostics" &&
            zprava["params"].value("version", -1) == verze)
            return zprava["params"]["diagnostics"].size();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        selhani("usage: lsp_change GRAMLS FILE RUNS");
    std::ifstream soubor(argv[2], std::ios::binary);
    const std::string cp1250((std::istreambuf_iterator<char>(soubor)),
                             std::istreambuf_iterator<char>());
    const int behu = std::atoi(argv[3]);
    const std::string uri = "file://" + std::string(argv[2]);
    const size_t radku = static_cast<size_t>(std::count(cp1250.begin(), cp1250.end(), '\n'));
    // A condition line in the middle of the grammar.
    const int radek = static_cast<int>(radku / 2 / 14 * 14);

    Server server = spust(argv[1]);
    posli(server,
          {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
    precti(server);
    posli(server, {{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}});

    json otevreni = {
        {"jsonrpc", "2.0"},
        {"method", "textDocument/didOpen"},
        {"params",
         {{"textDocument",
           {{"uri", uri}, {"languageId", "dgz"}, {"version", 0}, {"text", do_utf8(cp1250)}}}}}};
    const auto pred_otevrenim = hodiny::now();
    posli(server, otevreni);
    otevreni = nullptr;
    const size_t na_zacatku = pockej_na_diagnostiky(server, 0);
    const double otevreno = std::chrono::duration<double>(hodiny::now() - pred_otevrenim).count();

    std::vector<double> casy;
    for (int verze = 1; verze <= behu; ++verze) {
        const bool pridat = verze % 2 == 1;
        const json zmena = {{"jsonrpc", "2.0"},
                            {"method", "textDocument/didChange"},
                            {"params",
                             {{"textDocument", {{"uri", uri}, {"version", verze}}},
                              {"contentChanges",
                               {{{"range",
                                  {{"start", {{"line", radek}, {"character", 0}}},
                                   {"end", {{"line", radek}, {"character", pridat ? 0 : 1}}}}},
                                 {"text", pridat ? "q" : ""}}}}}}};
        const auto pred = hodiny::now();
        posli(server, zmena);
        const size_t pocet = pockej_na_diagnostiky(server, verze);
        casy.push_back(std::chrono::duration<double>(hodiny::now() - pred).count());
        if (pocet != na_zacatku + (pridat ? 1 : 0))
            selhani("change " + std::to_string(verze) + " gave " + std::to_string(pocet) +
                    " diagnostics");
    }

    posli(server, {{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});
    precti(server);
    posli(server, {{"jsonrpc", "2.0"}, {"method", "exit"}});
    int stav = 0;
    struct rusage vyuziti {};
    if (wait4(server.pid, &stav, 0, &vyuziti) < 0 || !WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
        selhani("the server did not end with status 0");
    std::sort(casy.begin(), casy.end());
    std::printf("%.4f %.4f %ld\n", casy.empty() ? 0.0 : casy[casy.size() / 2], otevreno,
                vyuziti.ru_maxrss);
    return 0;
}
