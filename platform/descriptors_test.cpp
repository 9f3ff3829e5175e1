#include "descriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

bool je_null(int popisovac)
{
    struct stat otevreny = {};
    struct stat null = {};
    return fstat(popisovac, &otevreny) == 0 && stat("/dev/null", &null) == 0 &&
           otevreny.st_rdev == null.st_rdev && S_ISCHR(otevreny.st_mode);
}

// Runs `zavrene` closed, then zajisti_standardni_deskriptory, in a child;
// returns the child's answer: 0 when every closed descriptor is now
// /dev/null, every open one is what it was, and the next file opened gets a
// descriptor above 2.
int over_v_potomkovi(const std::vector<int>& zavrene)
{
    pid_t potomek = fork();
    if (potomek == 0) {
        // Whatever the test was given, the child starts with all three open,
        // descriptor 1 into a pipe.
        const int nic = open("/dev/null", O_RDWR);
        if (nic < 0 || dup2(nic, 0) < 0 || dup2(nic, 1) < 0 || dup2(nic, 2) < 0)
            _exit(10);
        int roura[2];
        if (pipe(roura) != 0 || dup2(roura[1], 1) < 0)
            _exit(11);
        for (int popisovac : zavrene)
            close(popisovac);
        zajisti_standardni_deskriptory();
        for (int popisovac = 0; popisovac <= 2; ++popisovac) {
            bool zavreny = false;
            for (int z : zavrene)
                zavreny = zavreny || z == popisovac;
            if (zavreny && !je_null(popisovac))
                _exit(20 + popisovac);
            if (!zavreny && fcntl(popisovac, F_GETFD) == -1)
                _exit(30 + popisovac);
        }
        // Descriptor 1 that was open still leads into the pipe.
        bool jedna_zavrena = false;
        for (int z : zavrene)
            jedna_zavrena = jedna_zavrena || z == 1;
        char bajt = 'x';
        if (!jedna_zavrena && (write(1, &bajt, 1) != 1 || read(roura[0], &bajt, 1) != 1))
            _exit(40);
        const int soubor = open("/dev/zero", O_RDONLY);
        _exit(soubor > 2 ? 0 : 50);
    }
    int stav = 0;
    if (potomek < 0 || waitpid(potomek, &stav, 0) != potomek || !WIFEXITED(stav))
        return -1;
    return WEXITSTATUS(stav);
}

TEST(StandardniDeskriptory, ClosedOnesLeadToDevNullOpenOnesStay)
{
    const std::vector<std::vector<int>> pripady = {
        {}, {0}, {1}, {2}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2},
    };
    for (const auto& zavrene : pripady) {
        std::string popis;
        for (int z : zavrene)
            popis += std::to_string(z) + " ";
        EXPECT_EQ(over_v_potomkovi(zavrene), 0) << "closed: " << popis;
    }
}

}  // namespace
