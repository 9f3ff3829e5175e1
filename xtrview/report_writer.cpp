/*
 * Turns the values of a report into its file bytes. The identifier, spare byte and key are written
 * plain. The info block, the sentence with its terminator and the settings text follow, each
 * scrambled with the key, and the checksum byte comes last. The checksum is folded over the plain
 * bytes in that same order.
 */
#include "report_writer.h"

#include "checksum.h"

namespace {

bool vejde_se(const Zprava& zprava)
{
    // A zero byte inside the sentence would be read back as its terminator, so it is refused.
    return zprava.posledni_veta.size() <= nejdelsi_veta &&
           zprava.posledni_veta.find('\0') == std::string::npos &&
           zprava.nastaveni.size() <= nejdelsi_nastaveni;
}

// Appends `text` in the text scramble, positions counted from 0, and folds
// each plain byte into the checksum.
void pridej_text(std::string& soubor, std::string_view text, uint8_t klic, KontrolniSoucet& soucty)
{
    // The checksum sees the plain bytes, not the scrambled ones.
    pridej_bajty(soucty, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (uint32_t pozice = 0; pozice < text.size(); ++pozice)
        soubor +=
            static_cast<char>(zamichej_text(static_cast<uint8_t>(text[pozice]), pozice, klic));
}

}  // namespace

std::optional<std::string> sestav_zpravu(const Zprava& zprava)
{
    if (!vejde_se(zprava))
        return std::nullopt;

    std::string soubor(identifikator, sizeof identifikator);
    soubor += static_cast<char>(zprava.rezerva);
    soubor += static_cast<char>(zprava.klic);

    KontrolniSoucet soucty;
    InfoBlok info = sestav_info(zprava.info);
    pridej_bajty(soucty, info.data(), info.size());
    for (uint8_t index = 0; index < delka_info; ++index)
        soubor += static_cast<char>(zamichej_info(info[index], index, zprava.klic));

    // The terminator is scrambled like every other byte of the sentence.
    pridej_text(soubor,
                std::string_view(zprava.posledni_veta.c_str(), zprava.posledni_veta.size() + 1),
                zprava.klic, soucty);
    pridej_text(soubor, zprava.nastaveni, zprava.klic, soucty);
    soubor += static_cast<char>(soucty.xor_);
    return soubor;
}

bool zapis_zpravu(std::FILE* vystup, const Zprava& zprava)
{
    const auto soubor = sestav_zpravu(zprava);
    if (!soubor)
        return false;
    const std::string& bajty = *soubor;
    // fflush makes a write error still held in the buffer show in the result.
    return std::fwrite(bajty.data(), 1, bajty.size(), vystup) == bajty.size() &&
           std::fflush(vystup) == 0;
}
