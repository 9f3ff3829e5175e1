// tstcheck [DIR]: checks the distribution in DIR, by default the current
// directory, against its manifest TESTDRM.TST.

#include "tool_run.h"

namespace {

// The final 1 is nejvic_souboru. tstcheck takes at most one directory, and precti_volby refuses a
// second before any directory is entered.
const PopisNastroje popis{
    "tstcheck",
    "Pouziti: tstcheck [ADRESAR]\n"
    "Zkontroluje distribuci v ADRESARI (bez nej v aktualnim adresari) podle jejiho\n"
    "manifestu TESTDRM.TST. Pro kazdy z 19 souboru seznamu vypise jeho jmeno a OK,\n"
    "nebo cim se lisi od manifestu, a nakonec souhrnny radek.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0, kdyz vsechny soubory souhlasi; 1, kdyz se nektery lisi\n"
    "nebo nejde precist; 2, kdyz manifest chybi, nejde precist nebo je poskozen,\n"
    "kdyz standardni vystup nejde zapsat (nebo je to nektery z techto souboru),\n"
    "nebo kdyz je chybny prikazovy radek.\n",
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    // The description, a false pomlcka and the two hooks declared in tool_run.h go to
    // spust_nastroj. The hooks name the inputs and run the check.
    const Nastroj tstcheck{
        .popis = popis, .pomlcka = false, .urci_vstupy = vstupy_tstchecku, .spust = spust_tstcheck};
    // The value spust_nastroj returns becomes the process's exit status.
    return spust_nastroj(tstcheck, argc, argv);
}
