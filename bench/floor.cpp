// The floor for the benchmarks: reads the given files in 64 KiB blocks and,
// with --write, writes as many bytes as a program's output has to a file,
// in 64 KiB blocks, and does nothing else. No program that reads its input
// and writes its output through the C library can be faster.
//
//   floor [--write OUTPUT BYTES] FILE...

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    static unsigned char blok[1 << 16];
    int prvni = 1;
    const char* vystup = nullptr;
    unsigned long long bajtu = 0;
    if (argc >= 4 && std::strcmp(argv[1], "--write") == 0) {
        vystup = argv[2];
        bajtu = std::strtoull(argv[3], nullptr, 10);
        prvni = 4;
    }

    // The last byte read goes into the result, so that nothing is skipped.
    unsigned posledni = 0;
    for (int i = prvni; i < argc; ++i) {
        std::FILE* vstup = std::fopen(argv[i], "rb");
        if (vstup == nullptr) {
            std::perror(argv[i]);
            return 1;
        }
        size_t precteno;
        while ((precteno = std::fread(blok, 1, sizeof blok, vstup)) > 0)
            posledni = blok[precteno - 1];
        std::fclose(vstup);
    }

    if (vystup != nullptr) {
        std::FILE* soubor = std::fopen(vystup, "wb");
        if (soubor == nullptr) {
            std::perror(vystup);
            return 1;
        }
        for (unsigned long long zbyva = bajtu; zbyva > 0;) {
            const size_t kus = zbyva < sizeof blok ? static_cast<size_t>(zbyva) : sizeof blok;
            if (std::fwrite(blok, 1, kus, soubor) != kus) {
                std::perror(vystup);
                return 1;
            }
            zbyva -= kus;
        }
        if (std::fclose(soubor) != 0) {
            std::perror(vystup);
            return 1;
        }
    }
    std::printf("%u\n", posledni);
    return 0;
}
