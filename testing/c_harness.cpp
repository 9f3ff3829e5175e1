/*
 * Writes C source into a directory, compiles it as C99 with warnings as errors, and runs the
 * result there. A failed compile fails the test and returns that run.
 */
#include "c_harness.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

Beh preloz_a_spust(const std::string& adresar, const std::string& zdrojak)
{
    zapis_soubor(adresar + "/harness.c", zdrojak);
    Beh preklad = spust_program(C_COMPILER, adresar,
                                {"-std=c99", "-Wall", "-Werror", "-o", "harness", "harness.c"});
    EXPECT_EQ(preklad.status, 0) << "the harness did not compile";
    if (preklad.status != 0)
        return preklad;
    return spust_program(adresar + "/harness", adresar);
}
