/*
 * Runs the built strsum program in a temporary directory with various argument lists and compares
 * its standard output and exit status. A run with /dev/full as its output checks the failure
 * status.
 */
#include "program_run.h"
#include "strsum.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bytes 1 to 255 four times, then "Drmol": 1025 bytes in all. Zero is left out because a NUL would
// end a command-line argument.
std::string dlouhy_text()
{
    std::string text;
    for (int opakovani = 0; opakovani < 4; ++opakovani)
        for (int bajt = 1; bajt < 256; ++bajt)
            text += static_cast<char>(bajt);
    return text + "Drmol";
}

TEST(Strsum, PrintsThePairOfItsFirstArgumentWithCrLf)
{
    struct Pripad {
        std::vector<std::string> argumenty;
        std::string vystup;
    };
    const Pripad pripady[] = {
        {{"abc"}, "Soucet: 38\r\nXor: 196\r\n"},
        {{}, "Soucet: 0\r\nXor: 0\r\n"},
        {{""}, "Soucet: 0\r\nXor: 0\r\n"},
        // Raw bytes of 128 and above add 128 to 255, never a negative amount.
        {{"\xE1"}, "Soucet: 225\r\nXor: 194\r\n"},
        {{"\x80\xFF"}, "Soucet: 127\r\nXor: 254\r\n"},
        // There are no options: a leading "-" is text.
        {{"-abc"}, "Soucet: 83\r\nXor: 102\r\n"},
        {{"--help"}, "Soucet: 3\r\nXor: 166\r\n"},
        {{"abc", "def"}, "Soucet: 38\r\nXor: 196\r\n"},
        {{"a b"}, "Soucet: 227\r\nXor: 194\r\n"},
        // 1025 bytes: both values wrap many times.
        {{dlouhy_text()}, "Soucet: 254\r\nXor: 136\r\n"},
    };
    for (const auto& p : pripady) {
        DocasnyAdresar adresar;
        Beh beh = spust_program(STRSUM_PROGRAM, adresar.cesta(), p.argumenty);
        // The first argument, or "(none)", tells which case failed.
        EXPECT_EQ(beh.vystup, p.vystup) << (p.argumenty.empty() ? "(none)" : p.argumenty[0]);
        EXPECT_EQ(beh.status, status_ok);
    }
}

TEST(Strsum, FailsWhenTheConsoleCannotBeWritten)
{
    DocasnyAdresar adresar;
    // With standard output on /dev/full every write fails, and the run must end with
    // status_konzole_selhala, not 0.
    Beh beh = spust_program(STRSUM_PROGRAM, adresar.cesta(), {"abc"}, "/dev/full");
    EXPECT_EQ(beh.status, status_konzole_selhala);
}

}  // namespace
