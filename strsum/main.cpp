// strsum TEXT: prints the checksum pair of its first argument. Further
// arguments are ignored, and a first argument beginning with "-" is text.

#include "descriptors.h"
#include "strsum.h"

#include <cstdio>

int main(int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const char* text = argc > 1 ? argv[1] : "";
    bool v_poradku = vypis_soucet(stdout, spocti_soucet(text));
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        v_poradku = false;
    return v_poradku ? status_ok : status_konzole_selhala;
}
