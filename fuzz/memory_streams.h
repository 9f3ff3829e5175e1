#pragma once
// Real FILE* streams over memory for the fuzz targets: an input that reads
// exactly the given bytes, and an output that collects what is written.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A read-only stream over `size` bytes. glibc refuses a zero-size buffer,
// so an empty input is a stream over an empty temporary file.
inline std::FILE* otevri_vstup(const uint8_t* data, size_t size)
{
    if (size == 0)
        return std::tmpfile();
    return fmemopen(const_cast<uint8_t*>(data), size, "rb");
}

// A stream that collects its output in memory; read it with precti_vystup.
struct PametovyVystup {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);

    PametovyVystup() = default;
    PametovyVystup(const PametovyVystup&) = delete;
    PametovyVystup& operator=(const PametovyVystup&) = delete;
    ~PametovyVystup()
    {
        if (stream != nullptr)
            std::fclose(stream);
        std::free(buffer);
    }

    std::string text()
    {
        std::fflush(stream);
        return std::string(buffer, size);
    }
};
