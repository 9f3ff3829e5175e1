#pragma once
// A read stream over bytes held in memory, for feeding the compiler's
// pieces in tests.

#include <cstdio>
#include <memory>
#include <string>

struct ZavreniProudu {
    void operator()(std::FILE* proud) const { std::fclose(proud); }
};
using Proud = std::unique_ptr<std::FILE, ZavreniProudu>;

// `obsah` must outlive the stream. An empty text gets a stream at its end.
inline Proud otevri_v_pameti(const std::string& obsah)
{
    if (obsah.empty())
        return Proud(std::fopen("/dev/null", "rb"));
    return Proud(fmemopen(const_cast<char*>(obsah.data()), obsah.size(), "rb"));
}
