// Writes the 19 files of a distribution, named as tstmake lists them, its
// DOPLNKY subdirectory included, with pseudo-random content totalling
// about the given number of bytes. The same arguments always give the same
// bytes. With --list it writes nothing and prints the path of each listed
// file under DIRECTORY, one a line, in list order.
//
//   gen_distribution DIRECTORY TOTAL_BYTES
//   gen_distribution --list DIRECTORY

#include "file_list.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each listed file's share of the total, in 1/1000, in list order: the
// executables carry most of the weight, as in a real distribution.
constexpr std::array<unsigned, seznam_souboru.size()> podily = {
    40, 2, 200, 300, 1, 5, 2, 90, 40, 40, 40, 40, 40, 10, 40, 40, 40, 30, 10,
};

// The listed name as a path under `adresar`, "\" made "/".
std::string cesta_souboru(const std::string& adresar, std::string_view jmeno)
{
    std::string cesta = adresar + "/";
    for (const char znak : jmeno)
        cesta += znak == '\\' ? '/' : znak;
    return cesta;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--list") {
        for (const std::string_view jmeno : seznam_souboru)
            std::printf("%s\n", cesta_souboru(argv[2], jmeno).c_str());
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_distribution DIRECTORY TOTAL_BYTES\n"
                             "       gen_distribution --list DIRECTORY\n");
        return 2;
    }
    const std::string adresar = argv[1];
    const unsigned long long celkem = std::strtoull(argv[2], nullptr, 10);
    mkdir(adresar.c_str(), 0755);

    std::vector<unsigned char> blok(1 << 16);
    unsigned long long stav = 88172645463325252ULL;
    for (size_t i = 0; i < seznam_souboru.size(); ++i) {
        const std::string cesta = cesta_souboru(adresar, seznam_souboru[i]);
        // The subdirectory of a name such as DOPLNKY\KUS.EXE.
        const size_t lomitko = cesta.rfind('/');
        if (lomitko > adresar.size())
            mkdir(cesta.substr(0, lomitko).c_str(), 0755);
        std::FILE* vystup = std::fopen(cesta.c_str(), "wb");
        if (vystup == nullptr) {
            std::perror(cesta.c_str());
            return 1;
        }
        const unsigned podil = podily[i];
        unsigned long long zbyva = celkem / 1000 * podil + podil;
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
