#include "tool_frame.h"

#include "descriptors.h"
#include "fatal_error.h"
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

bool stejne(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Standard output when it is a regular file, the only kind an input can
// be written over through it.
std::optional<struct stat> obycejny_vystup()
{
    struct stat udaje = {};
    if (fstat(STDOUT_FILENO, &udaje) != 0 || !S_ISREG(udaje.st_mode))
        return std::nullopt;
    return udaje;
}

// Whether the shell's ">" emptied standard output before the run: opened
// to write only, not to append, and now empty.
bool vyprazdnen_shellem(const struct stat& vystup)
{
    const int priznaky = fcntl(STDOUT_FILENO, F_GETFL);
    return priznaky != -1 && (priznaky & O_APPEND) == 0 && (priznaky & O_ACCMODE) == O_WRONLY &&
           vystup.st_size == 0;
}

// Whether the input `jmeno` is standard output: the name as it stands and
// as the case-insensitive search finds it, whatever link leads there.
bool je_vystupem(const struct stat& vystup, const std::string& jmeno)
{
    struct stat udaje = {};
    if (jmeno == "-")
        return fstat(STDIN_FILENO, &udaje) == 0 && stejne(udaje, vystup);
    // An exact match is what the search would prefer as well.
    if (stat(jmeno.c_str(), &udaje) == 0)
        return stejne(udaje, vystup);
    const auto nalezeny = najdi_soubor(jmeno, true);
    return nalezeny && stat(nalezeny->c_str(), &udaje) == 0 && stejne(udaje, vystup);
}

// Every input before the first byte is written: none may be standard
// output, or the run would write over what it reads.
void odmitni_vystup_do_vstupu(const std::vector<std::string>& jmena)
{
    const auto vystup = obycejny_vystup();
    if (!vystup)
        return;
    for (const std::string& jmeno : jmena)
        if (je_vystupem(*vystup, jmeno))
            throw Chyba{zprava_vystup_je_vstupem(jmeno, vyprazdnen_shellem(*vystup)), status_potiz};
}

// Standard input read once, to its end, into an unnamed temporary file, so
// that a tool reads it as it reads a file (from its start, more than once).
Soubor precti_standardni_vstup()
{
    Soubor kopie(std::tmpfile());
    if (!kopie)
        throw Chyba{"standardni vstup nelze docasne ulozit", status_potiz};
    char blok[1 << 16];
    for (;;) {
        const ssize_t precteno = read(STDIN_FILENO, blok, sizeof blok);
        if (precteno == 0)
            break;
        if (precteno < 0) {
            if (errno == EINTR)
                continue;
            throw Chyba{"standardni vstup nelze precist", status_potiz};
        }
        if (std::fwrite(blok, 1, static_cast<size_t>(precteno), kopie.get()) !=
            static_cast<size_t>(precteno))
            throw Chyba{"standardni vstup nelze docasne ulozit", status_potiz};
    }
    if (std::fflush(kopie.get()) != 0)
        throw Chyba{"standardni vstup nelze docasne ulozit", status_potiz};
    return kopie;
}

}  // namespace

std::string zprava_vystup_je_vstupem(const std::string& jmeno, bool vyprazdneny)
{
    std::string zprava = "nelze zapsat na standardni vystup: je to vstup " + jmeno;
    if (vyprazdneny)
        zprava += ", ktery shell pri presmerovani '>' vyprazdnil uz pred spustenim";
    return zprava + "; nic nezapsano";
}

Soubor otevri_vstup(const Vstupy& vstupy, const std::string& jmeno)
{
    Soubor soubor;
    if (jmeno == "-" && vstupy.standardni_vstup != nullptr) {
        // A descriptor of its own, at the copy's start.
        const int popisovac = dup(fileno(vstupy.standardni_vstup));
        if (popisovac < 0)
            return soubor;
        soubor.reset(fdopen(popisovac, "rb"));
        if (!soubor || std::fseek(soubor.get(), 0, SEEK_SET) != 0) {
            if (!soubor)
                close(popisovac);
            return Soubor();
        }
        return soubor;
    }
    soubor.reset(otevri_soubor(jmeno, "rb"));
    // The name may lead elsewhere than when it was checked.
    if (soubor && jsou_tentyz_soubor(soubor.get(), stdout)) {
        const auto vystup = obycejny_vystup();
        throw Chyba{zprava_vystup_je_vstupem(jmeno, vystup && vyprazdnen_shellem(*vystup)),
                    status_potiz};
    }
    return soubor;
}

int spust_nastroj(const Nastroj& nastroj, int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const Volby volby = precti_volby(nastroj.popis, argc, argv);
    if (volby.skoncit)
        return volby.status;

    int status = status_v_poradku;
    try {
        Vstupy vstupy;
        vstupy.jmena =
            nastroj.urci_vstupy != nullptr ? nastroj.urci_vstupy(volby.soubory) : volby.soubory;
        odmitni_vystup_do_vstupu(vstupy.jmena);
        Soubor kopie;
        if (nastroj.pomlcka &&
            std::find(vstupy.jmena.begin(), vstupy.jmena.end(), "-") != vstupy.jmena.end()) {
            kopie = precti_standardni_vstup();
            vstupy.standardni_vstup = kopie.get();
        }
        status = nastroj.spust(vstupy);
    } catch (const Chyba& chyba) {
        ohlas_na_chybovy_vystup(nastroj.popis, chyba.zprava);
        status = chyba.status;
    }
    if (!dokonci_standardni_vystup(nastroj.popis))
        status = status_potiz;
    return status;
}
