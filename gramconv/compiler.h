#pragma once
// The whole compilation over open streams: header, the 14-line blocks of
// the grammar source, the records, the trailer and the patched header,
// then the success message. Opening "gramatik.dgz" and "DRMOLEK.DGB" is
// left to the caller, so tests and fuzzers can run it over memory.

#include "compile_state.h"
#include "random_values.h"

#include <cstdint>
#include <cstdio>

inline constexpr char jmeno_zdroje[] = "gramatik.dgz";
inline constexpr char jmeno_gramatiky[] = "DRMOLEK.DGB";

inline constexpr uint32_t radku_v_bloku = 14;

// What a line of the grammar source is, by its number in the 14-line block.
enum class RoleRadku { podminka, nalada, odpoved, oddelovac, volny };
RoleRadku role_radku(uint32_t cislo_radku);

// The steps of the main loop, for a checker that walks the same blocks.
// Each throws the compiler's message for a faulty line.
// Opens a block at its condition line: the block is counted (at most
// max_pocet_bloku) and the parenthesis depth and the used word IDs are
// emptied.
void zacni_blok(StavPrekladu& stav);
// The mood byte of the mood line stav.radek: 100 plus or minus its digit.
char preved_naladu(const StavPrekladu& stav);
// Checks that the separator line stav.radek is empty.
void zkontroluj_oddelovac(const StavPrekladu& stav);

// Prints the banner that opens every run.
void vypis_uvod(std::FILE* konzole);

// Compiles `vstup` into `vystup` and prints "Soubor uspesne preveden.".
// The finished file's header is patched through `vystup` (which must be
// seekable), and `vystup` is closed and set to nullptr. Throws Chyba on
// every error, leaving `vystup` open and as far as it was written.
void preloz_gramatiku(std::FILE* vstup, std::FILE*& vystup, std::FILE* konzole,
                      const NahodneHodnoty& hodnoty);
