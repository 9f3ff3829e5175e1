#pragma once
// An open file that is closed when it goes out of scope (a fatal error
// leaves it on disk as far as it was written), the kit's way to open one
// or stop with the usual message, and the one way to close it on purpose
// and learn whether everything written reached the file.

#include "fatal_error.h"
#include "files.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

struct ZavreniSouboru {
    void operator()(std::FILE* soubor) const { std::fclose(soubor); }
};

using Soubor = std::unique_ptr<std::FILE, ZavreniSouboru>;

// "Nelze otevrit soubor JMENO!" with the name in upper case, as the
// programs report a file they cannot open or create.
inline Chyba nelze_otevrit(const std::string& jmeno, int status)
{
    std::string zprava = "Nelze otevrit soubor ";
    for (char znak : jmeno)
        zprava += (znak >= 'a' && znak <= 'z') ? static_cast<char>(znak - 'a' + 'A') : znak;
    zprava += '!';
    return Chyba{zprava, status};
}

// Opens `jmeno` like otevri_soubor; throws nelze_otevrit(jmeno, status)
// when that fails.
inline Soubor otevri_nebo_skonci(const std::string& jmeno, const char* rezim, int status)
{
    Soubor soubor(otevri_soubor(jmeno, rezim));
    if (!soubor)
        throw nelze_otevrit(jmeno, status);
    return soubor;
}

// Opens the output `jmeno` like otevri_vystup: never one of the open
// `vstupy`, locked, then emptied. Throws nelze_otevrit(jmeno, status) when
// that fails.
inline Soubor otevri_vystup_nebo_skonci(const std::string& jmeno, const char* rezim, int status,
                                        std::initializer_list<std::FILE*> vstupy)
{
    Soubor soubor(otevri_vystup(jmeno, rezim, vstupy));
    if (!soubor)
        throw nelze_otevrit(jmeno, status);
    return soubor;
}

// Closes `soubor`. Returns false when an earlier write failed or when the
// close could not write the last buffered bytes.
inline bool zavri_soubor(Soubor& soubor)
{
    if (!soubor)
        return false;
    const bool bez_chyby = std::ferror(soubor.get()) == 0;
    return std::fclose(soubor.release()) == 0 && bez_chyby;
}
