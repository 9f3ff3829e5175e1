#include "descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

void zajisti_standardni_deskriptory()
{
    for (int popisovac = 0; popisovac <= 2; ++popisovac) {
        if (fcntl(popisovac, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is this one: those below are open.
        const int nic = open("/dev/null", O_RDWR);
        if (nic != popisovac)
            std::abort();
    }
}
