// Replays a fuzz target's saved inputs in an ordinary build, so the corpus
// runs as a test everywhere, under the sanitizers too. Each argument is a
// file or a directory of files; every file is one input.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void prehraj(const std::filesystem::path& soubor)
{
    std::ifstream vstup(soubor, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(vstup)),
                              std::istreambuf_iterator<char>());
    // An exact-size copy, so a read one past the end is caught.
    std::vector<uint8_t> presne(data.begin(), data.end());
    LLVMFuzzerTestOneInput(presne.empty() ? nullptr : presne.data(), presne.size());
}

}  // namespace

int main(int argc, char** argv)
{
    size_t pocet = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path cesta = argv[i];
        if (std::filesystem::is_directory(cesta)) {
            for (const auto& polozka : std::filesystem::directory_iterator(cesta)) {
                if (polozka.is_regular_file()) {
                    prehraj(polozka.path());
                    ++pocet;
                }
            }
        } else {
            prehraj(cesta);
            ++pocet;
        }
    }
    std::printf("replayed %zu inputs\n", pocet);
    return pocet > 0 ? 0 : 1;
}
