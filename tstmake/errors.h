#pragma once
// Exit statuses and fatal errors of tstmake.

#include "fatal_error.h"

#include <string>
#include <string_view>

inline constexpr int status_ok = 0;
inline constexpr int status_chyba = 1;            // the manifest or a listed file failed
inline constexpr int status_konzole_selhala = 2;  // the dots could not be written

inline Chyba nelze_zapsat()
{
    return {"Nelze zapsat soubor TESTDRM.TST!", status_chyba};
}

inline Chyba chyba_cteni(std::string_view jmeno)
{
    std::string zprava("Chyba pri cteni souboru ");
    zprava += jmeno;
    zprava += '!';
    return {zprava, status_chyba};
}
