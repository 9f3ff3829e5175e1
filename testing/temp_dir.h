#pragma once
// A fresh temporary directory for one test, removed with everything in it
// when the test ends, and helpers to write and read its files.

#include <string>

class DocasnyAdresar {
public:
    DocasnyAdresar();
    ~DocasnyAdresar();
    DocasnyAdresar(const DocasnyAdresar&) = delete;
    DocasnyAdresar& operator=(const DocasnyAdresar&) = delete;

    const std::string& cesta() const { return cesta_; }
    // The path of `nazev` inside the directory ("/"-separated).
    std::string soubor(const std::string& nazev) const { return cesta_ + "/" + nazev; }

private:
    std::string cesta_;
};

// Writes `obsah` to `cesta` byte for byte, creating or emptying the file.
void zapis_soubor(const std::string& cesta, const std::string& obsah);
// The whole content of `cesta`; fails the test when it cannot be read.
std::string precti_soubor(const std::string& cesta);
bool existuje(const std::string& cesta);
// Creates `cesta` as a symbolic link to `cil` (for example /dev/full).
void vytvor_odkaz(const std::string& cil, const std::string& cesta);
void vytvor_adresar(const std::string& cesta);
