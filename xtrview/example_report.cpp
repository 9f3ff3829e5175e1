// Writes the example report file "DRMOL.XTR" into the current directory
// with the report writer, from the same realistic values the tests use:
// the file shipped in examples/ and the seed of the reader's fuzzing
// corpus are made by this program.

#include "files.h"
#include "report_test_data.h"
#include "report_writer.h"

#include <cstdio>

int main()
{
    std::FILE* vystup = otevri_soubor("DRMOL.XTR", "wb");
    if (vystup == nullptr || !zapis_zpravu(vystup, priklad_zpravy()) || std::fclose(vystup) != 0) {
        std::fputs("Nelze zapsat soubor DRMOL.XTR!", stdout);
        return 1;
    }
    return 0;
}
