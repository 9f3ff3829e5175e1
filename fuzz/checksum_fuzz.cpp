// Any input: the checksum pair over a buffer, 64 bytes at a time, equals
// the pair folded in byte by byte, from any starting pair and in pieces of
// any length. The first two bytes are the starting pair, the third sets
// where the rest is split, the rest is the buffer.

#include "checksum.h"

#include <cstdlib>

namespace {

void porovnej(const KontrolniSoucet& a, const KontrolniSoucet& b)
{
    if (a.soucet != b.soucet || a.xor_ != b.xor_)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const KontrolniSoucet start = {data[0], data[1]};
    const size_t krok = static_cast<size_t>(data[2]) + 1;
    const uint8_t* bajty = data + 3;
    const size_t pocet = size - 3;

    KontrolniSoucet definice = start;
    pridej_bajty_postupne(definice, bajty, pocet);

    KontrolniSoucet najednou = start;
    pridej_bajty(najednou, bajty, pocet);
    porovnej(najednou, definice);

    // Pieces of krok, 2 krok, 3 krok ... bytes: each a different offset
    // against the 64-byte pieces inside.
    KontrolniSoucet po_castech = start;
    size_t delka = krok;
    for (size_t pozice = 0; pozice < pocet; pozice += delka, delka += krok) {
        const size_t cast = delka < pocet - pozice ? delka : pocet - pozice;
        pridej_bajty(po_castech, bajty + pozice, cast);
    }
    porovnej(po_castech, definice);
    return 0;
}
