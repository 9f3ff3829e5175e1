#include "strsum.h"

#include "text_output.h"

KontrolniSoucet spocti_soucet(std::string_view text)
{
    KontrolniSoucet soucty;
    for (char znak : text)
        pridej_bajt(soucty, static_cast<uint8_t>(znak));
    return soucty;
}

bool vypis_soucet(std::FILE* konzole, const KontrolniSoucet& soucty)
{
    return pis_format(konzole, "Soucet: %d\nXor: %d\n", soucty.soucet, soucty.xor_);
}
