/*
 * Creates a unique directory under the system temporary directory and deletes it with all its
 * contents on destruction, plus small file helpers for tests. The helpers report failures through
 * GoogleTest assertions and do not throw.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

DocasnyAdresar::DocasnyAdresar()
{
    std::string vzor = (std::filesystem::temp_directory_path() / "drmolkit-XXXXXX").string();
    // mkdtemp rewrites the trailing X characters in place in vzor's buffer.
    if (mkdtemp(vzor.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    cesta_ = vzor;
}

DocasnyAdresar::~DocasnyAdresar()
{
    std::error_code chyba;
    std::filesystem::remove_all(cesta_, chyba);
}

void zapis_soubor(const std::string& cesta, const std::string& obsah)
{
    std::ofstream soubor(cesta, std::ios::binary | std::ios::trunc);
    // An ASSERT in a void helper returns only from the helper, not from the calling test.
    ASSERT_TRUE(soubor) << cesta;
    soubor.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    ASSERT_TRUE(soubor) << cesta;
}

std::string precti_soubor(const std::string& cesta)
{
    std::ifstream soubor(cesta, std::ios::binary);
    EXPECT_TRUE(soubor) << "cannot read " << cesta;
    return std::string(std::istreambuf_iterator<char>(soubor), std::istreambuf_iterator<char>());
}

bool existuje(const std::string& cesta)
{
    struct stat info;
    // lstat examines a link itself, so a dangling symbolic link still counts as existing.
    return lstat(cesta.c_str(), &info) == 0;
}

void vytvor_odkaz(const std::string& cil, const std::string& cesta)
{
    ASSERT_EQ(symlink(cil.c_str(), cesta.c_str()), 0) << cesta;
}

void vytvor_adresar(const std::string& cesta)
{
    ASSERT_EQ(mkdir(cesta.c_str(), 0755), 0) << cesta;
}
