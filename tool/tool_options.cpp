/*
 * Parses the command line shared by the kit's tools, and supplies the two helpers that every
 * message and every end of output go through. precti_volby walks argv once from left to right. It
 * collects file arguments in a Volby and stops at the first of --help, --version or an unknown
 * option, and only after a full walk does it apply the file limit. Help and version finish through
 * dokonci_standardni_vystup, so a lost write still turns into status_potiz; every refusal goes
 * through ohlas_na_chybovy_vystup.
 */
#include "tool_options.h"

#include "terminal_text.h"
#include "tool_status.h"

#include <cstdio>
#include <cstring>

#ifndef DRMOLKIT_VERZE
#error "DRMOLKIT_VERZE is set by the build"
#endif

// The scan goes in order and returns at the first option it answers, so "soubor --help" prints the
// help and no file is checked.
Volby precti_volby(const PopisNastroje& popis, int argc, char** argv)
{
    Volby volby;
    bool jen_soubory = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // An empty argument counts as a file too, since its first character is '\0'. A lone "-"
        // stays a file. After "--", even "--help" or "-x" is taken as a file name.
        if (jen_soubory || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            volby.soubory.emplace_back(argument);
        } else if (std::strcmp(argument, "--") == 0) {
            jen_soubory = true;
        } else if (std::strcmp(argument, "--help") == 0) {
            std::fputs(popis.napoveda, stdout);
            volby.skoncit = true;
            // skoncit stays set even when the flush fails, as with stdout on /dev/full. Only the
            // status changes, to status_potiz.
            volby.status = dokonci_standardni_vystup(popis) ? 0 : status_potiz;
            return volby;
        } else if (std::strcmp(argument, "--version") == 0) {
            std::printf("%s (drmolkit) %s\n"
                        "Licence MIT: muzete jej volne menit a sirit.\n"
                        "Program je bez jakekoli zaruky.\n",
                        popis.jmeno, DRMOLKIT_VERZE);
            volby.skoncit = true;
            volby.status = dokonci_standardni_vystup(popis) ? 0 : status_potiz;
            return volby;
        } else {
            // The message is passed without a final newline, because ohlas_na_chybovy_vystup adds
            // it.
            ohlas_na_chybovy_vystup(popis, std::string("neznama volba '") + argument +
                                               "'\nZkuste '" + popis.jmeno + " --help'.");
            volby.skoncit = true;
            volby.status = status_potiz;
            return volby;
        }
    }
    // The count is checked after the scan, so the message names the first argument past the limit.
    // With nejvic_souboru 1 and files "a b", soubory[1] is "b". A limit of 0 disables the check.
    if (popis.nejvic_souboru > 0 && volby.soubory.size() > popis.nejvic_souboru) {
        ohlas_na_chybovy_vystup(popis, "prebytecny argument '" +
                                           volby.soubory[popis.nejvic_souboru] + "'\nZkuste '" +
                                           popis.jmeno + " --help'.");
        volby.skoncit = true;
        volby.status = status_potiz;
    }
    return volby;
}

void ohlas_na_chybovy_vystup(const PopisNastroje& popis, const std::string& zprava)
{
    // The trailing newline is added here for every caller, giving the one-line form "NAME:
    // MESSAGE".
    pis_z_dat(stderr, std::string(popis.jmeno) + ": " + zprava + "\n", Puvod::mistni_sada);
}

bool dokonci_standardni_vystup(const PopisNastroje& popis)
{
    // ferror also catches an error flag left set by an earlier failed write. A write lost at any
    // point before this call therefore counts, not only one lost in this flush.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return true;
    ohlas_na_chybovy_vystup(popis, "chyba pri zapisu na standardni vystup");
    return false;
}
