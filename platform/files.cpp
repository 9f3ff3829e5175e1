#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

enum class Druh { zadny, adresar, soubor, jiny };

// What `cesta` is. When it cannot be told for another reason than that
// there is nothing of that name (no permission, a loop of links), the
// reason goes into `chyba`, so that a search can say it could not look
// rather than that nothing is there.
Druh druh_cesty(const std::string& cesta, int& chyba)
{
    struct stat info;
    if (stat(cesta.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            chyba = errno;
        return Druh::zadny;
    }
    if (S_ISDIR(info.st_mode))
        return Druh::adresar;
    if (S_ISREG(info.st_mode))
        return Druh::soubor;
    return Druh::jiny;
}

bool stejne_bez_velikosti(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

std::string spoj(const std::string& adresar, const std::string& nazev)
{
    std::string cesta = adresar;
    if (cesta != "/")
        cesta += '/';
    cesta += nazev;
    return cesta;
}

// Nothing found: errno is ENOENT when nothing of that name is there, or
// the reason why the search could not look.
std::nullopt_t nenalezeno(int chyba)
{
    errno = chyba != 0 ? chyba : ENOENT;
    return std::nullopt;
}

// Finds `nazev` in `adresar` among the entries that `vyhovuje` accepts:
// the exact name first, then the first match without regard to case in
// name order (so the choice does not depend on the directory's order).
template <typename Podminka>
std::optional<std::string> najdi_v_adresari(const std::string& adresar, const std::string& nazev,
                                            Podminka vyhovuje)
{
    int chyba = 0;
    if (nazev == "." || nazev == "..") {
        if (vyhovuje(druh_cesty(spoj(adresar, nazev), chyba)))
            return spoj(adresar, nazev);
        return nenalezeno(chyba);
    }
    if (vyhovuje(druh_cesty(spoj(adresar, nazev), chyba)))
        return spoj(adresar, nazev);

    DIR* d = opendir(adresar.c_str());
    if (d == nullptr)
        return nenalezeno(errno == ENOENT ? chyba : errno);
    std::optional<std::string> nejlepsi;
    for (;;) {
        errno = 0;
        const dirent* polozka = readdir(d);
        if (polozka == nullptr) {
            if (errno != 0)
                chyba = errno;
            break;
        }
        if (!stejne_bez_velikosti(nazev, polozka->d_name))
            continue;
        std::string kandidat = polozka->d_name;
        if (nejlepsi && kandidat >= *nejlepsi)
            continue;
        if (vyhovuje(druh_cesty(spoj(adresar, kandidat), chyba)))
            nejlepsi = kandidat;
    }
    closedir(d);
    if (!nejlepsi)
        return nenalezeno(chyba);
    return spoj(adresar, *nejlepsi);
}

struct RozdelenaCesta {
    std::string zacatek;             // "/" or "."
    std::vector<std::string> casti;  // components, the file name last
};

RozdelenaCesta rozdel(const std::string& jmeno)
{
    RozdelenaCesta cesta;
    const bool absolutni = !jmeno.empty() && (jmeno[0] == '/' || jmeno[0] == '\\');
    cesta.zacatek.assign(1, absolutni ? '/' : '.');
    std::string cast;
    for (char znak : jmeno) {
        if (znak == '/' || znak == '\\') {
            if (!cast.empty())
                cesta.casti.push_back(cast);
            cast.clear();
        } else {
            cast += znak;
        }
    }
    if (!cast.empty())
        cesta.casti.push_back(cast);
    return cesta;
}

// Resolves every component but the last to an existing directory.
std::optional<std::string> najdi_adresar(const RozdelenaCesta& cesta)
{
    std::string adresar = cesta.zacatek;
    for (size_t i = 0; i + 1 < cesta.casti.size(); ++i) {
        auto dalsi = najdi_v_adresari(adresar, cesta.casti[i],
                                      [](Druh druh) { return druh == Druh::adresar; });
        if (!dalsi)
            return std::nullopt;
        adresar = *dalsi;
    }
    return adresar;
}

bool jen_cteni(const char* rezim)
{
    return std::strcmp(rezim, "rb") == 0 || std::strcmp(rezim, "r") == 0;
}

bool zapis_od_zacatku(const char* rezim)
{
    return rezim[0] == 'w';
}

}  // namespace

std::optional<std::string> najdi_soubor(const std::string& jmeno, bool jen_soubory)
{
    RozdelenaCesta cesta = rozdel(jmeno);
    if (cesta.casti.empty())
        return nenalezeno(0);
    auto adresar = najdi_adresar(cesta);
    if (!adresar)
        return std::nullopt;
    return najdi_v_adresari(*adresar, cesta.casti.back(), [jen_soubory](Druh druh) {
        return jen_soubory ? druh == Druh::soubor : druh != Druh::zadny;
    });
}

namespace {

// The path that opening `jmeno` in mode `rezim` opens: the existing entry
// of that name in any case, or, for a mode that creates, the name as given
// in its directory. Nothing when a search could not look: creating the
// file then might put it beside one that differs only in case.
std::optional<std::string> cesta_k_otevreni(const std::string& jmeno, const char* rezim)
{
    auto nalezeny = najdi_soubor(jmeno, jen_cteni(rezim));
    if (nalezeny || errno != ENOENT || !zapis_od_zacatku(rezim))
        return nalezeny;
    RozdelenaCesta cesta = rozdel(jmeno);
    if (cesta.casti.empty())
        return std::nullopt;
    auto adresar = najdi_adresar(cesta);
    if (!adresar)
        return std::nullopt;
    return spoj(*adresar, cesta.casti.back());
}

bool stejne_soubory(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens a file without waiting: a FIFO that nobody writes or reads would
// block the open for ever; an output's is refused (ENXIO) instead. Reads
// and writes then wait as they always do.
int otevri_bez_cekani(const std::string& cesta, int priznaky)
{
    const int popisovac = open(cesta.c_str(), priznaky | O_NONBLOCK, 0666);
    if (popisovac < 0)
        return -1;
    const int stav = fcntl(popisovac, F_GETFL);
    if (stav == -1 || fcntl(popisovac, F_SETFL, stav & ~O_NONBLOCK) == -1) {
        close(popisovac);
        return -1;
    }
    return popisovac;
}

// The open(2) flags of the fopen mode `rezim`, other than "r" and "rb".
int priznaky_zapisu(const char* rezim)
{
    const int pristup = std::strchr(rezim, '+') != nullptr ? O_RDWR : O_WRONLY;
    if (rezim[0] == 'w')
        return pristup | O_CREAT | O_TRUNC;
    if (rezim[0] == 'a')
        return pristup | O_CREAT | O_APPEND;
    return pristup;
}

}  // namespace

std::FILE* otevri_soubor(const std::string& jmeno, const char* rezim)
{
    auto cesta = cesta_k_otevreni(jmeno, rezim);
    if (!cesta)
        return nullptr;
    const int popisovac =
        otevri_bez_cekani(*cesta, jen_cteni(rezim) ? O_RDONLY : priznaky_zapisu(rezim));
    if (popisovac < 0)
        return nullptr;
    // A name found as a regular file may have become a FIFO or a device
    // since: what is read must still be a regular file.
    struct stat udaje = {};
    if (jen_cteni(rezim) && (fstat(popisovac, &udaje) != 0 || !S_ISREG(udaje.st_mode))) {
        close(popisovac);
        errno = ENOENT;
        return nullptr;
    }
    std::FILE* soubor = fdopen(popisovac, rezim);
    if (soubor == nullptr)
        close(popisovac);
    return soubor;
}

std::FILE* priprav_vystup(const std::string& jmeno, const char* rezim,
                          std::initializer_list<std::FILE*> vstupy)
{
    auto cesta = cesta_k_otevreni(jmeno, rezim);
    if (!cesta)
        return nullptr;
    const int pristup = std::strchr(rezim, '+') != nullptr ? O_RDWR : O_WRONLY;
    const int popisovac = otevri_bez_cekani(*cesta, pristup | O_CREAT);
    if (popisovac < 0)
        return nullptr;

    struct stat vystup = {};
    bool v_poradku = fstat(popisovac, &vystup) == 0;
    for (std::FILE* vstup : vstupy) {
        struct stat udaje = {};
        const int popisovac_vstupu = fileno(vstup);  // -1 for a stream in memory
        if (v_poradku && popisovac_vstupu >= 0 &&
            (fstat(popisovac_vstupu, &udaje) != 0 || stejne_soubory(udaje, vystup)))
            v_poradku = false;
    }
    // Another run writing the same file is let finish first.
    while (v_poradku && flock(popisovac, LOCK_EX) != 0)
        v_poradku = errno == EINTR;

    std::FILE* soubor = v_poradku ? fdopen(popisovac, rezim) : nullptr;
    if (soubor == nullptr)
        close(popisovac);
    return soubor;
}

bool vyprazdni_vystup(std::FILE* soubor)
{
    const int popisovac = fileno(soubor);
    struct stat udaje = {};
    if (std::fflush(soubor) != 0 || fstat(popisovac, &udaje) != 0)
        return false;
    // A device or a pipe has nothing to cut, as opening it to write empties nothing.
    return !S_ISREG(udaje.st_mode) || ftruncate(popisovac, 0) == 0;
}

std::FILE* otevri_vystup(const std::string& jmeno, const char* rezim,
                         std::initializer_list<std::FILE*> vstupy)
{
    std::FILE* soubor = priprav_vystup(jmeno, rezim, vstupy);
    if (soubor != nullptr && !vyprazdni_vystup(soubor)) {
        std::fclose(soubor);
        return nullptr;
    }
    return soubor;
}

bool jsou_tentyz_soubor(std::FILE* a, std::FILE* b)
{
    const int popisovac_a = fileno(a);  // -1 for a stream in memory
    const int popisovac_b = fileno(b);
    struct stat udaje_a = {};
    struct stat udaje_b = {};
    return popisovac_a >= 0 && popisovac_b >= 0 && fstat(popisovac_a, &udaje_a) == 0 &&
           fstat(popisovac_b, &udaje_b) == 0 && stejne_soubory(udaje_a, udaje_b);
}

std::optional<bool> stejny_soubor(std::FILE* soubor, const std::string& jmeno)
{
    struct stat otevreny = {};
    if (fstat(fileno(soubor), &otevreny) != 0)
        return std::nullopt;
    auto cesta = najdi_soubor(jmeno, true);
    if (!cesta)
        return errno == ENOENT ? std::optional(false) : std::nullopt;
    struct stat nalezeny = {};
    if (stat(cesta->c_str(), &nalezeny) != 0)
        return std::nullopt;
    return stejne_soubory(otevreny, nalezeny);
}

std::optional<uint64_t> zjisti_delku(std::FILE* soubor)
{
    if (fseeko(soubor, 0, SEEK_END) != 0)
        return std::nullopt;
    const off_t delka = ftello(soubor);
    if (delka < 0 || fseeko(soubor, 0, SEEK_SET) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(delka);
}
