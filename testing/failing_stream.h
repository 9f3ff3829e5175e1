#pragma once
// A read stream that says it holds 1000 bytes and fails after the first 100,
// as a disk does that breaks while a file is read.

#include "file_handle.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

struct VadnyDisk {
    off64_t pozice = 0;
};

inline ssize_t cti_vadny(void* cookie, char* cil, size_t pocet)
{
    auto* disk = static_cast<VadnyDisk*>(cookie);
    if (disk->pozice >= 100)
        return -1;
    const size_t kolik = std::min<size_t>(pocet, static_cast<size_t>(100 - disk->pozice));
    std::memset(cil, 'd', kolik);
    disk->pozice += static_cast<off64_t>(kolik);
    return static_cast<ssize_t>(kolik);
}

inline int posun_vadny(void* cookie, off64_t* posun, int odkud)
{
    auto* disk = static_cast<VadnyDisk*>(cookie);
    const off64_t zaklad = odkud == SEEK_END ? 1000 : odkud == SEEK_CUR ? disk->pozice : 0;
    disk->pozice = zaklad + *posun;
    *posun = disk->pozice;
    return 0;
}

// The stream over `disk`, which must outlive it.
inline Soubor otevri_vadny_soubor(VadnyDisk& disk)
{
    cookie_io_functions_t funkce{};
    funkce.read = cti_vadny;
    funkce.seek = posun_vadny;
    return Soubor(fopencookie(&disk, "rb", funkce));
}
