// strsum TEXT: prints the checksum pair of its first argument. Further
// arguments are ignored, and a first argument beginning with "-" is text.

#include "strsum.h"

#include <cstdio>

namespace {
constexpr int status_ok = 0;
constexpr int status_konzole_selhala = 1;  // standard output could not be written
}  // namespace

int main(int argc, char** argv)
{
    const char* text = argc > 1 ? argv[1] : "";
    bool v_poradku = vypis_soucet(stdout, spocti_soucet(text));
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        v_poradku = false;
    return v_poradku ? status_ok : status_konzole_selhala;
}
