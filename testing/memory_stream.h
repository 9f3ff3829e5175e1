#pragma once
// A read stream over bytes held in memory, for feeding the kit's code in
// tests and fuzz targets. The bytes must outlive the stream.

#include "file_handle.h"

#include <cstdio>
#include <string>

inline Soubor otevri_v_pameti(const void* bajty, size_t pocet)
{
    // glibc's fmemopen refuses an empty buffer; an empty input reads as
    // /dev/null does, at its end at once.
    if (pocet == 0)
        return Soubor(std::fopen("/dev/null", "rb"));
    return Soubor(fmemopen(const_cast<void*>(bajty), pocet, "rb"));
}

inline Soubor otevri_v_pameti(const std::string& obsah)
{
    return otevri_v_pameti(obsah.data(), obsah.size());
}
