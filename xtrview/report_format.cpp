/*
 * Converts between the Info record and the 21 plain bytes of the info block. Single-byte fields
 * are copied directly, and the year, serial number and both sentence counts are stored and read
 * most significant byte first through the big-endian helpers. The index table below fixes where
 * each field sits. Scrambling happens elsewhere: these functions handle only unscrambled bytes.
 */
#include "report_format.h"

#include "big_endian.h"

namespace {
// Index of each field within the info block.
constexpr size_t index_verze_hlavni = 0;
// Each index is the previous one plus that field's width. The year takes bytes 5 and 6, so the
// hour is at 7.
constexpr size_t index_verze_vedlejsi = 1;
constexpr size_t index_cheatu = 2;
constexpr size_t index_dne = 3;
constexpr size_t index_mesice = 4;
constexpr size_t index_roku = 5;  // 2 bytes
constexpr size_t index_hodiny = 7;
constexpr size_t index_minuty = 8;
constexpr size_t index_nahodnych_cisel = 9;     // 4 bytes
constexpr size_t index_serioveho_cisla = 13;    // 4 bytes
constexpr size_t index_poctu_vet = 17;          // 2 bytes
constexpr size_t index_poctu_vet_cloveka = 19;  // 2 bytes
// Fails to compile unless the last field ends exactly at byte 21, so adding a field without moving
// the others cannot go unnoticed.
static_assert(index_poctu_vet_cloveka + 2 == delka_info);
}  // namespace

InfoBlok sestav_info(const Info& info)
{
    // Starts zeroed, although every one of the 21 bytes is assigned below.
    InfoBlok blok{};
    blok[index_verze_hlavni] = info.verze_hlavni;
    blok[index_verze_vedlejsi] = info.verze_vedlejsi;
    blok[index_cheatu] = info.cheat;
    blok[index_dne] = info.den;
    blok[index_mesice] = info.mesic;
    // Year 1999 is stored as 0x07 at index 5 and 0xCF at index 6.
    uloz_cislo(&blok[index_roku], info.rok, 2);
    blok[index_hodiny] = info.hodina;
    blok[index_minuty] = info.minuta;
    // The loop bound comes from the array size, so the 4 random numbers fill indices 9 to 12.
    for (size_t i = 0; i < info.nahodna_cisla.size(); ++i)
        blok[index_nahodnych_cisel + i] = info.nahodna_cisla[i];
    uloz_cislo(&blok[index_serioveho_cisla], info.seriove_cislo, 4);
    uloz_cislo(&blok[index_poctu_vet], info.pocet_vet, 2);
    uloz_cislo(&blok[index_poctu_vet_cloveka], info.pocet_vet_cloveka, 2);
    return blok;
}

Info rozloz_info(const InfoBlok& blok)
{
    Info info;
    info.verze_hlavni = blok[index_verze_hlavni];
    info.verze_vedlejsi = blok[index_verze_vedlejsi];
    info.cheat = blok[index_cheatu];
    info.den = blok[index_dne];
    info.mesic = blok[index_mesice];
    // nacti_cislo returns a wider type. Two bytes always fit in uint16_t, so the cast loses
    // nothing.
    info.rok = static_cast<uint16_t>(nacti_cislo(&blok[index_roku], 2));
    info.hodina = blok[index_hodiny];
    info.minuta = blok[index_minuty];
    for (size_t i = 0; i < info.nahodna_cisla.size(); ++i)
        info.nahodna_cisla[i] = blok[index_nahodnych_cisel + i];
    info.seriove_cislo = nacti_cislo(&blok[index_serioveho_cisla], 4);
    info.pocet_vet = static_cast<uint16_t>(nacti_cislo(&blok[index_poctu_vet], 2));
    info.pocet_vet_cloveka = static_cast<uint16_t>(nacti_cislo(&blok[index_poctu_vet_cloveka], 2));
    return info;
}
