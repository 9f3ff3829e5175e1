#pragma once
// The grammar source "gramatik.dgz": every fact of its layout that the
// compiler, the checker and the dump share. The source is text in code
// page 1250; a line ends at CR, and the byte after the CR (the LF of CR LF)
// is dropped. It is read up to a line that begins with "~" or to the end
// of the file, in blocks of 14 lines:
//
//   line   role       record
//   1      podminka   the condition: its record, with the mood byte last
//   2      nalada     "+" or "-" and a digit: the mood byte, 100 plus or
//                     minus the digit; anything after the digit is ignored
//   3..9   odpoved    seven answers, one record each
//   10     oddelovac  empty
//   11..13 volny      free lines for the author, never compiled
//   14     oddelovac  empty
//
// A block gives zaznamu_v_bloku records of the grammar file: the
// condition's and the seven answers'.

#include "grammar_file_format.h"

#include <cstdint>

inline constexpr char jmeno_zdroje[] = "gramatik.dgz";

inline constexpr uint32_t radku_v_bloku = 14;

// What a line of the grammar source is, by its place in the block.
enum class RoleRadku { podminka, nalada, odpoved, oddelovac, volny };

// The role of the line numbered `cislo_radku` (from 1) in the source.
constexpr RoleRadku role_radku(uint32_t cislo_radku)
{
    switch (cislo_radku % radku_v_bloku) {
    case 1:
        return RoleRadku::podminka;
    case 2:
        return RoleRadku::nalada;
    case 0:
    case 10:
        return RoleRadku::oddelovac;
    case 11:
    case 12:
    case 13:
        return RoleRadku::volny;
    default:
        return RoleRadku::odpoved;
    }
}

// The mood byte is 100 plus or minus the digit of the mood line.
inline constexpr unsigned neutralni_nalada = 100;
inline constexpr unsigned rozsah_nalady = 9;

// The mood byte of the NUL-terminated mood line `radek`, or -1 when the
// line does not begin with a sign and a digit.
constexpr int bajt_nalady(const char* radek)
{
    const char znamenko = radek[0];
    if (znamenko != '+' && znamenko != '-')
        return -1;
    const char cislice = radek[1];
    if (cislice < '0' || cislice > '9')
        return -1;
    const int hodnota = cislice - '0';
    return znamenko == '+' ? static_cast<int>(neutralni_nalada) + hodnota
                           : static_cast<int>(neutralni_nalada) - hodnota;
}

// Whether `bajt` is a mood byte that some mood line gives.
constexpr bool je_bajt_nalady(unsigned bajt)
{
    return bajt + rozsah_nalady >= neutralni_nalada && bajt <= neutralni_nalada + rozsah_nalady;
}

// The two characters of the mood line that gives the mood byte `bajt`
// (which je_bajt_nalady accepts): "-9" to "+9", with "+0" for 100.
constexpr void radek_nalady(unsigned bajt, char (&radek)[2])
{
    radek[0] = bajt < neutralni_nalada ? '-' : '+';
    radek[1] = static_cast<char>(
        '0' + (bajt < neutralni_nalada ? neutralni_nalada - bajt : bajt - neutralni_nalada));
}

// Where a record of the grammar file was compiled from.
struct MistoZaznamu {
    uint64_t blok;     // from 1
    uint32_t v_bloku;  // 0 for the condition, 1 to 7 for the answers
    uint64_t radek;    // the line of the source, from 1
};

// The place of record number `cislo` (from 1) of the grammar file.
constexpr MistoZaznamu misto_zaznamu(uint64_t cislo)
{
    MistoZaznamu m{};
    m.v_bloku = static_cast<uint32_t>((cislo - 1) % zaznamu_v_bloku);
    m.blok = (cislo - 1) / zaznamu_v_bloku + 1;
    m.radek = (m.blok - 1) * radku_v_bloku + (m.v_bloku == 0 ? 1 : 2 + m.v_bloku);
    return m;
}

static_assert(role_radku(misto_zaznamu(1).radek) == RoleRadku::podminka);
static_assert(role_radku(misto_zaznamu(2).radek) == RoleRadku::odpoved);
static_assert(role_radku(misto_zaznamu(zaznamu_v_bloku).radek) == RoleRadku::odpoved);
static_assert(misto_zaznamu(zaznamu_v_bloku + 1).radek == radku_v_bloku + 1);
static_assert(bajt_nalady("+9") == 109 && bajt_nalady("-0x") == 100 && bajt_nalady("+") == -1);
