// Any bytes as a grammar source, compiled in memory. A run that succeeds
// leaves a file that the grammar-file reader accepts, holding exactly the
// records that the line compiler makes of the source; a run that fails
// ends with one of the compiler's messages and leaves the records of the
// lines before the faulty one behind an unfinished header.

#include "compile_in_memory.h"
#include "compile_state.h"
#include "compiler.h"
#include "fatal_error.h"
#include "gramconv_messages.h"
#include "grammar_file_reader.h"
#include "line_compiler.h"
#include "line_reader.h"
#include "memory_output.h"
#include "memory_stream.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The records the source should give, found by walking its blocks with
// the line reader and the line compiler alone, up to the first fault.
std::vector<std::string> ocekavane_zaznamy(const uint8_t* data, size_t size)
{
    std::vector<std::string> zaznamy;
    auto zdroj = std::make_unique<Zdroj>();
    Soubor vstup = otevri_v_pameti(data, size);
    zdroj->vstup = vstup.get();
    auto stav = std::make_unique<StavPrekladu>();
    stav->cislo_radku = 1;
    unsigned long bloku = 0;
    try {
        while (nacti_radek(*zdroj, stav->radek) == VysledekCteni::radek) {
            const uint32_t role = stav->cislo_radku % 14;
            vyprazdni_zaznam(*stav);
            if ((role == 0 || role == 10) && stav->radek[0] != '\0')
                break;
            if (role == 1) {
                if (++bloku > 65535)
                    break;
                stav->hloubka = 0;
                stav->pouzita_id = {};
                preved_radek(*stav, DruhRadku::podminka);
                ++stav->cislo_radku;
                if (nacti_radek(*zdroj, stav->radek) == VysledekCteni::dlouhy)
                    break;
                const char znamenko = stav->radek[0];
                const char cislice = stav->radek[1];
                if ((znamenko != '+' && znamenko != '-') || cislice < '0' || cislice > '9')
                    break;
                const int nalada = znamenko == '+' ? 100 + (cislice - '0') : 100 - (cislice - '0');
                zaznamy.emplace_back(stav->zaznam.data(), stav->delka_zaznamu);
                zaznamy.back() += static_cast<char>(nalada);
            } else if (role >= 3 && role <= 9) {
                preved_radek(*stav, DruhRadku::odpoved);
                zaznamy.emplace_back(stav->zaznam.data(), stav->delka_zaznamu);
            }
            ++stav->cislo_radku;
        }
    } catch (const Chyba&) {
    }
    return zaznamy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const NahodneHodnoty hodnoty = hodnoty_ze_vstupu(data, size);
    const Preklad preklad = preloz_v_pameti(data, size, hodnoty);
    if (!preklad.preveden &&
        (!je_zprava_prekladace(preklad.chyba) || preklad.chyba.rfind("\rNemuzu", 0) == 0))
        std::abort();
    const std::string& soubor = preklad.soubor;

    PrectenaGramatika gramatika;
    std::string chyba;
    if (preklad.preveden) {
        if (preklad.konzole != "Soubor uspesne preveden.\r\n" ||
            !precti_gramatiku(soubor, gramatika, chyba) || gramatika.klic != hodnoty.klic ||
            gramatika.pocet_vyplne != hodnoty.pocet_vyplne)
            std::abort();
    } else if (!preklad.konzole.empty() ||
               !precti_nedokoncenou_gramatiku(soubor, gramatika, chyba)) {
        std::abort();
    }
    if (gramatika.zaznamy != ocekavane_zaznamy(data, size))
        std::abort();
    return 0;
}
