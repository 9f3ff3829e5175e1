// Report values made from the input are written by the report writer and
// read back by the reader: the checksum always matches, and the values,
// the last sentence and the settings text come back as they went in.

#include "memory_output.h"
#include "memory_stream.h"
#include "report_reader.h"
#include "report_writer.h"

#include <cstdlib>
#include <string>

namespace {

// Takes input bytes in order; past the end it gives zeros.
struct Cteni {
    const uint8_t* data;
    size_t size;
    size_t pozice = 0;

    uint8_t bajt() { return pozice < size ? data[pozice++] : 0; }
    std::string zbytek(size_t nejvic)
    {
        std::string text;
        while (pozice < size && text.size() < nejvic)
            text += static_cast<char>(data[pozice++]);
        return text;
    }
};

// What pis_text makes of a text on the console.
std::string s_crlf(const std::string& text)
{
    std::string vysledek;
    for (char znak : text) {
        if (znak == '\n')
            vysledek += '\r';
        vysledek += znak;
    }
    return vysledek;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Cteni cteni{data, size};
    Zprava zprava;
    zprava.rezerva = cteni.bajt();
    zprava.klic = cteni.bajt();
    InfoBlok blok;
    for (auto& bajt : blok)
        bajt = cteni.bajt();
    zprava.info = rozloz_info(blok);
    if (sestav_info(zprava.info) != blok)
        std::abort();
    // The sentence: bytes up to the first zero, at most 79 of them.
    std::string veta = cteni.zbytek(nejdelsi_veta);
    veta.resize(veta.find('\0') == std::string::npos ? veta.size() : veta.find('\0'));
    zprava.posledni_veta = veta;
    zprava.nastaveni = cteni.zbytek(nejdelsi_nastaveni);

    const auto soubor = sestav_zpravu(zprava);
    if (!soubor)
        std::abort();
    Soubor vstup = otevri_v_pameti(*soubor);
    PametovyVystup konzole;
    precti_zpravu(vstup.get(), konzole.stream);

    const std::string vystup = konzole.text();
    const std::string nastaveni = zprava.nastaveni.substr(0, zprava.nastaveni.find('\0'));
    const std::string konec =
        "Posledni veta: " + s_crlf(veta) + "\r\n\r\n" +
        (nastaveni.empty() ? std::string("Soubor s nastavenim nebyl zapsan.\r\n")
                           : "Soubor s nastavenim:\r\n" + s_crlf(nastaveni));
    const std::string zacatek = "Identifikator OK\r\nKontrolni soucet OK\r\n";
    if (vystup.compare(0, zacatek.size(), zacatek) != 0 || vystup.size() < konec.size() ||
        vystup.compare(vystup.size() - konec.size(), konec.size(), konec) != 0)
        std::abort();
    return 0;
}
