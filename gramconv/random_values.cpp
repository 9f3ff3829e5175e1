/*
 * Draws one file's random values from a Mersenne Twister seeded with the system clock's tick
 * count.
 */
#include "random_values.h"

#include <chrono>
#include <random>

NahodneHodnoty losuj_hodnoty()
{
    auto cas = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(cas));
    NahodneHodnoty hodnoty;
    // The modulo keeps n at most max_pocet_vyplne, so the loop below never writes past vypln.
    hodnoty.pocet_vyplne = static_cast<uint8_t>(generator() % (max_pocet_vyplne + 1));
    for (unsigned i = 0; i < hodnoty.pocet_vyplne; ++i)
        hodnoty.vypln[i] = static_cast<uint8_t>(generator());
    hodnoty.klic = static_cast<uint8_t>(generator());
    return hodnoty;
}
