/*
 * Writes the manifest's bytes and folds each one into a running checksum, then appends that
 * checksum as the two-byte trailer.
 */
#include "trailer.h"

#include "errors.h"
#include "manifest_format.h"

void zapis_do_manifestu(ZapisManifestu& zapis, std::string_view bajty)
{
    // The checksum is updated only after a complete write.
    if (std::fwrite(bajty.data(), 1, bajty.size(), zapis.manifest) != bajty.size())
        throw nelze_zapsat();
    for (char bajt : bajty)
        pridej_bajt_zaveru(zapis.zaver, static_cast<uint8_t>(bajt));
}

void zapis_zaver(ZapisManifestu& zapis)
{
    // The xor byte comes first, then the sum.
    const char bajty[bajtu_zaveru] = {static_cast<char>(zapis.zaver.xor_),
                                      static_cast<char>(zapis.zaver.soucet)};
    zapis_do_manifestu(zapis, std::string_view(bajty, sizeof bajty));
}
