// Writes the 19 files of a distribution, DOPLNKY subdirectory included,
// with pseudo-random content totalling about the given number of bytes.
// The same arguments always give the same bytes.
//
//   gen_distribution DIRECTORY TOTAL_BYTES

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Soubor {
    const char* cesta;
    unsigned podil;  // share of the total, in 1/1000
};

// The executables carry most of the weight, as in a real distribution.
const Soubor soubory[] = {
    {"TESTDRM.EXE", 40},
    {"TESTDRM.TXT", 2},
    {"LEXIKON.DAT", 200},
    {"DRMOL.EXE", 300},
    {"DRMOL.ICO", 1},
    {"DRMOL.TXT", 5},
    {"ZMENY.TXT", 2},
    {"DOPLNKY/EDITORKA.EXE", 90},
    {"DOPLNKY/KUS.EXE", 40},
    {"DOPLNKY/ZOB.EXE", 40},
    {"DOPLNKY/BLUDIST.EXE", 40},
    {"DOPLNKY/POCTAR.EXE", 40},
    {"DOPLNKY/SCHOVKA.EXE", 40},
    {"DOPLNKY/SCHOVKA.TAB", 10},
    {"DOPLNKY/ZABICKA.EXE", 40},
    {"DOPLNKY/KANON.EXE", 40},
    {"DOPLNKY/SLABIKY.EXE", 40},
    {"DOPLNKY/AUTICKA.EXE", 30},
    {"DOPLNKY/DOPLNKY.TXT", 10},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_distribution DIRECTORY TOTAL_BYTES\n");
        return 2;
    }
    const std::string adresar = argv[1];
    const unsigned long long celkem = std::strtoull(argv[2], nullptr, 10);
    mkdir(adresar.c_str(), 0755);
    mkdir((adresar + "/DOPLNKY").c_str(), 0755);

    std::vector<unsigned char> blok(1 << 16);
    unsigned long long stav = 88172645463325252ULL;
    for (const Soubor& soubor : soubory) {
        const std::string cesta = adresar + "/" + soubor.cesta;
        std::FILE* vystup = std::fopen(cesta.c_str(), "wb");
        if (vystup == nullptr) {
            std::perror(cesta.c_str());
            return 1;
        }
        unsigned long long zbyva = celkem / 1000 * soubor.podil + soubor.podil;
        while (zbyva > 0) {
            for (auto& bajt : blok) {
                stav ^= stav << 13;
                stav ^= stav >> 7;
                stav ^= stav << 17;
                bajt = static_cast<unsigned char>(stav >> 24);
            }
            const size_t kus = zbyva < blok.size() ? static_cast<size_t>(zbyva) : blok.size();
            std::fwrite(blok.data(), 1, kus, vystup);
            zbyva -= kus;
        }
        if (std::fclose(vystup) != 0) {
            std::perror(cesta.c_str());
            return 1;
        }
    }
    return 0;
}
