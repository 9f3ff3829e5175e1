/*
 * Computes the checksum pair over a text's raw bytes and prints it with pis_format, each line
 * ending in CR LF.
 */
#include "strsum.h"

#include "text_output.h"

KontrolniSoucet spocti_soucet(std::string_view text)
{
    KontrolniSoucet soucty;
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return soucty;
}

bool vypis_soucet(std::FILE* konzole, const KontrolniSoucet& soucty)
{
    return pis_format(konzole, "Soucet: %d\nXor: %d\n", soucty.soucet, soucty.xor_);
}
