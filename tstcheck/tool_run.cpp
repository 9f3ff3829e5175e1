/*
 * Fits the distribution check into the tools' frame. vystup names the inputs after moving into the
 * distribution's directory, and spust_tstcheck then checks relative to that directory.
 */
#include "tool_run.h"

#include "fatal_error.h"
#include "file_list.h"
#include "manifest_format.h"
#include "tstcheck.h"

#include <unistd.h>

std::vector<std::string> vstupy_tstchecku(const std::vector<std::string>& soubory)
{
    // chdir changes the whole process's working directory. It happens before the check, so the
    // manifest and every listed name resolve from the given directory.
    if (!soubory.empty() && chdir(soubory[0].c_str()) != 0)
        throw Chyba{"adresar " + soubory[0] + " nelze otevrit", status_potiz};
    std::vector<std::string> vstupy{jmeno_manifestu};
    vstupy.insert(vstupy.end(), seznam_souboru.begin(), seznam_souboru.end());
    return vstupy;
}

int spust_tstcheck(const Vstupy&)
{
    return zkontroluj_distribuci(stdout);
}
