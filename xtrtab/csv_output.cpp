#include "csv_output.h"

#include "fatal_error.h"
#include "terminal_text.h"
#include "text_output.h"
#include "xtrtab.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

const iconv_t zadny_prevod = reinterpret_cast<iconv_t>(-1);
const size_t chyba_prevodu = static_cast<size_t>(-1);
constexpr std::string_view nahradni_znak = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Appends converted bytes, each quote doubled when the field is quoted.
void pridej_prevedene(std::string& pole, std::string_view bajty, bool v_uvozovkach)
{
    if (v_uvozovkach) {
        for (size_t uvozovka; (uvozovka = bajty.find('"')) != std::string_view::npos;) {
            pole.append(bajty.substr(0, uvozovka + 1));
            pole += '"';
            bajty.remove_prefix(uvozovka + 1);
        }
    }
    pole.append(bajty);
}

}  // namespace

Prevod::Prevod(const char* kodovani) : popisovac_(iconv_open("UTF-8", kodovani))
{
    if (popisovac_ == zadny_prevod)
        throw Chyba{std::string("prevod z ") + kodovani + " do UTF-8 neni k dispozici",
                    status_potiz};
}

Prevod::~Prevod()
{
    iconv_close(popisovac_);
}

void pis_pole(std::FILE* vystup, const char* sada_terminalu, const Prevod& prevod,
              std::string_view text)
{
    const bool v_uvozovkach = text.find_first_of(",\"\r\n") != std::string_view::npos;
    std::string pole;
    if (v_uvozovkach)
        pole += '"';

    iconv(prevod.popisovac(), nullptr, nullptr, nullptr, nullptr);
    char* zdroj = const_cast<char*>(text.data());  // iconv only reads it
    size_t zbyva = text.size();
    char kus[1024];
    while (zbyva > 0) {
        char* cil = kus;
        size_t volno = sizeof kus;
        const size_t vysledek = iconv(prevod.popisovac(), &zdroj, &zbyva, &cil, &volno);
        const int duvod = errno;
        pridej_prevedene(pole, std::string_view(kus, static_cast<size_t>(cil - kus)), v_uvozovkach);
        // A full buffer is taken and the conversion goes on; any other
        // stop is a byte the source encoding does not have (or a sequence
        // cut short at the end), which is replaced and stepped over.
        if (vysledek == chyba_prevodu && duvod != E2BIG && zbyva > 0) {
            pole += nahradni_znak;
            ++zdroj;
            --zbyva;
        }
    }

    if (v_uvozovkach)
        pole += '"';
    // The field, now UTF-8, reaches a terminal without steering it.
    pis_z_dat(vystup, pole, Puvod::utf8, sada_terminalu);
}

void ukonci_radek(std::FILE* vystup)
{
    pis_text(vystup, "\n");
}
