// The yardstick for the benchmarks: reads the given files in 64 KiB blocks
// and computes the checksum pair over every byte, one byte after another
// as the pair is defined: the tight serial loop the programs are timed by.
//
//   baseline FILE...

#include "checksum.h"

#include <cstdio>

int main(int argc, char** argv)
{
    static unsigned char blok[1 << 16];
    KontrolniSoucet soucty;
    for (int i = 1; i < argc; ++i) {
        std::FILE* vstup = std::fopen(argv[i], "rb");
        if (vstup == nullptr) {
            std::perror(argv[i]);
            return 1;
        }
        size_t precteno;
        while ((precteno = std::fread(blok, 1, sizeof blok, vstup)) > 0)
            pridej_bajty_postupne(soucty, blok, precteno);
        std::fclose(vstup);
    }
    std::printf("%d %d\n", soucty.soucet, soucty.xor_);
    return 0;
}
