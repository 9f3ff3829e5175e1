// Any bytes as what an editor sends to gramls: first to the message reader
// alone, then to the whole server. The reader hands out bodies no longer
// than the input and says why it stopped; the server ends with status 0 or
// 1, with a message on standard error exactly when it is 1, and everything
// it writes is messages, each a header and a body of valid JSON.

#include "memory_output.h"
#include "memory_stream.h"
#include "message_reader.h"
#include "server.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace {

void over(bool podminka)
{
    if (!podminka)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        Soubor vstup = otevri_v_pameti(data, size);
        std::string telo;
        std::string popis;
        size_t precteno = 0;
        VysledekZpravy vysledek;
        while ((vysledek = precti_zpravu(vstup.get(), telo, popis)) == VysledekZpravy::zprava) {
            precteno += telo.size();
            over(precteno <= size && popis.empty());
        }
        over((vysledek == VysledekZpravy::chyba) == !popis.empty());
    }

    Soubor vstup = otevri_v_pameti(data, size);
    PametovyVystup vystup;
    PametovyVystup chyby;
    const int status = obsluz(vstup.get(), vystup.stream, chyby.stream);
    over(status == status_konec || status == status_chyba);
    const std::string hlaseni = chyby.text();
    over((status == status_chyba) == !hlaseni.empty());
    over(hlaseni.empty() || (hlaseni.rfind("gramls: ", 0) == 0 && hlaseni.back() == '\n'));

    std::string text = vystup.text();
    while (!text.empty()) {
        over(text.rfind("Content-Length: ", 0) == 0);
        const size_t konec = text.find("\r\n\r\n");
        over(konec != std::string::npos);
        const size_t delka = std::stoul(text.substr(16, konec - 16));
        over(konec + 4 + delka <= text.size());
        const auto zprava = nlohmann::json::parse(text.substr(konec + 4, delka), nullptr, false);
        over(!zprava.is_discarded() && zprava.is_object() && zprava.at("jsonrpc") == "2.0");
        text.erase(0, konec + 4 + delka);
    }
    return 0;
}
