#pragma once
// A real FILE* stream that collects in memory what is written to it, so
// the tests and fuzz targets can check the console output of the code they
// call.

#include <cstdio>
#include <cstdlib>
#include <string>

// A stream that collects its output in memory; text() gives what it holds.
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
