// Any word: the normal form is never longer, is its own normal form, and
// is shorter by exactly the number of "ch" in the word. A word of 60 bytes
// or more ends with "Interni chyba!".

#include "fatal_error.h"
#include "word_normaliser.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The word is a NUL-terminated string: it ends at the first zero byte.
    std::string slovo(reinterpret_cast<const char*>(data), size);
    slovo.resize(std::strlen(slovo.c_str()));

    // An exact-size copy, so any write past the word's NUL is caught.
    std::string upravene = slovo;
    try {
        uprav_slovo(upravene.data());
    } catch (const Chyba& chyba) {
        if (slovo.size() < delka_slova_bez_normalizace || chyba.zprava != "Interni chyba!")
            std::abort();
        return 0;
    }
    if (slovo.size() >= delka_slova_bez_normalizace)
        std::abort();
    upravene.resize(std::strlen(upravene.c_str()));

    size_t ch = 0;
    for (size_t i = 0; i + 1 < slovo.size(); ++i)
        if (slovo[i] == 'c' && slovo[i + 1] == 'h')
            ++ch, ++i;
    if (upravene.size() != slovo.size() - ch)
        std::abort();

    std::string znovu = upravene;
    uprav_slovo(znovu.data());
    if (std::strcmp(znovu.c_str(), upravene.c_str()) != 0)
        std::abort();
    return 0;
}
