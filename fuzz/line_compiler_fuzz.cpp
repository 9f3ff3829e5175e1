// Any line of either kind: the line compiler either ends with one of the
// compiler's messages or gives a record that holds what every accepted
// line gives: a condition's record ends with ")" and is at most one byte
// longer than its line; an answer's record is never longer than its line.
//
// Input: byte 0 picks the kind (its low bit) and bytes 1 and 2 mark which
// word IDs the block's condition used; the rest is the line.

#include "compile_state.h"
#include "fatal_error.h"
#include "gramconv_messages.h"
#include "line_compiler.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    static auto stav = std::make_unique<StavPrekladu>();
    const DruhRadku druh = (data[0] & 1) ? DruhRadku::odpoved : DruhRadku::podminka;
    const unsigned id = data[1] | (data[2] << 8);
    for (size_t slot = 0; slot < pocet_slotu_id; ++slot)
        stav->pouzita_id[slot] = (id >> slot) & 1;

    // The line as the line reader delivers it: at most 10001 bytes, ending
    // at its first zero byte, in storage of exactly its size so that a read
    // past its NUL is caught.
    const size_t zbytek = size - 3 < max_delka_radku ? size - 3 : max_delka_radku;
    const std::string obsah(reinterpret_cast<const char*>(data + 3), zbytek);
    const size_t delka = std::strlen(obsah.c_str());
    std::unique_ptr<char[]> radek(new char[delka + 1]);
    std::memcpy(radek.get(), obsah.c_str(), delka + 1);
    stav->radek = radek.get();

    stav->cislo_radku = 17;
    stav->hloubka = 0;
    vyprazdni_zaznam(*stav);
    try {
        preved_radek(*stav, druh);
    } catch (const Chyba& chyba) {
        if (!je_zprava_prekladace(chyba.zprava))
            std::abort();
        return 0;
    }

    const size_t zaznam = stav->delka_zaznamu;
    if (std::strlen(stav->zaznam.data()) != zaznam)
        std::abort();
    if (druh == DruhRadku::podminka) {
        if (zaznam == 0 || stav->zaznam[zaznam - 1] != ')' || zaznam > delka + 1 ||
            stav->hloubka != 0)
            std::abort();
    } else if (zaznam > delka) {
        std::abort();
    }
    return 0;
}
