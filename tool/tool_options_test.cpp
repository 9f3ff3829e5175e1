/*
 * Unit tests of precti_volby, run in-process with googletest's internal capture of standard output
 * and error. The helper precti prepends the program name, so each case lists only the arguments it
 * tries. The cases cover file order, "--" and "-", help and version with status 0, and the usage
 * errors with status 2.
 */
#include "tool_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// nejvic_souboru is left at its default 0, so these cases accept any number of files.
const PopisNastroje popis{"nastroj", "Pouziti: nastroj [SOUBOR]\n"};

Volby precti(std::vector<const char*> argumenty)
{
    // precti_volby starts at argv[1], so a program name must fill argv[0].
    argumenty.insert(argumenty.begin(), "nastroj");
    // precti_volby only reads the strings, so the const is cast away solely to fit its char**
    // parameter.
    return precti_volby(popis, static_cast<int>(argumenty.size()),
                        const_cast<char**>(argumenty.data()));
}

TEST(ToolOptions, FilesKeepTheirOrderAndDashesAfterDoubleDashAreFiles)
{
    // "-" before "--" is already a file. After "--", "--help" and "-x" are kept verbatim and in
    // order, and "--" itself is dropped.
    const Volby volby = precti({"a.dgz", "-", "--", "--help", "-x"});
    EXPECT_FALSE(volby.skoncit);
    EXPECT_EQ(volby.soubory, (std::vector<std::string>{"a.dgz", "-", "--help", "-x"}));
}

TEST(ToolOptions, HelpAndVersionEndTheRunWithStatusZero)
{
    testing::internal::CaptureStdout();
    // A file argument in front of --help does not stop the help from being printed in full.
    const Volby napoveda = precti({"soubor", "--help"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pouziti: nastroj [SOUBOR]\n");
    EXPECT_TRUE(napoveda.skoncit);
    EXPECT_EQ(napoveda.status, 0);

    testing::internal::CaptureStdout();
    const Volby verze = precti({"--version"});
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("nastroj (drmolkit) ", 0), 0u);
    EXPECT_TRUE(verze.skoncit);
    EXPECT_EQ(verze.status, 0);
}

TEST(ToolOptions, AFileBeyondThoseTakenIsAUsageError)
{
    const PopisNastroje jeden{"nastroj", "Pouziti: nastroj [SOUBOR]\n", 1};
    const char* argumenty[] = {"nastroj", "a", "b"};
    testing::internal::CaptureStderr();
    // With a limit of 1, "a b" fails on the second file, and the message quotes "b".
    Volby volby = precti_volby(jeden, 3, const_cast<char**>(argumenty));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "nastroj: prebytecny argument 'b'\nZkuste 'nastroj --help'.\n");
    EXPECT_TRUE(volby.skoncit);
    // 2 is status_potiz, the status for a wrong command line.
    EXPECT_EQ(volby.status, 2);

    // The same array with argc 2 passes only "a", which is exactly at the limit and is accepted.
    volby = precti_volby(jeden, 2, const_cast<char**>(argumenty));
    EXPECT_FALSE(volby.skoncit);
    EXPECT_EQ(volby.soubory, std::vector<std::string>{"a"});
}

TEST(ToolOptions, UnknownOptionIsAUsageError)
{
    testing::internal::CaptureStderr();
    const Volby volby = precti({"-q"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "nastroj: neznama volba '-q'\nZkuste 'nastroj --help'.\n");
    EXPECT_TRUE(volby.skoncit);
    EXPECT_EQ(volby.status, 2);
}

}  // namespace
