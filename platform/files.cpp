#include "files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

enum class Druh { zadny, adresar, soubor, jiny };

Druh druh_cesty(const std::string& cesta)
{
    struct stat info;
    if (stat(cesta.c_str(), &info) != 0)
        return Druh::zadny;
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

// Finds `nazev` in `adresar` among the entries that `vyhovuje` accepts:
// the exact name first, then the first match without regard to case in
// name order (so the choice does not depend on the directory's order).
template <typename Podminka>
std::optional<std::string> najdi_v_adresari(const std::string& adresar, const std::string& nazev,
                                            Podminka vyhovuje)
{
    if (nazev == "." || nazev == "..")
        return vyhovuje(druh_cesty(spoj(adresar, nazev))) ? std::optional(spoj(adresar, nazev))
                                                          : std::nullopt;
    if (vyhovuje(druh_cesty(spoj(adresar, nazev))))
        return spoj(adresar, nazev);

    DIR* d = opendir(adresar.c_str());
    if (d == nullptr)
        return std::nullopt;
    std::optional<std::string> nejlepsi;
    while (const dirent* polozka = readdir(d)) {
        if (!stejne_bez_velikosti(nazev, polozka->d_name))
            continue;
        std::string kandidat = polozka->d_name;
        if (nejlepsi && kandidat >= *nejlepsi)
            continue;
        if (vyhovuje(druh_cesty(spoj(adresar, kandidat))))
            nejlepsi = kandidat;
    }
    closedir(d);
    if (!nejlepsi)
        return std::nullopt;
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
        return std::nullopt;
    auto adresar = najdi_adresar(cesta);
    if (!adresar)
        return std::nullopt;
    return najdi_v_adresari(*adresar, cesta.casti.back(), [jen_soubory](Druh druh) {
        return jen_soubory ? druh == Druh::soubor : druh != Druh::zadny;
    });
}

std::FILE* otevri_soubor(const std::string& jmeno, const char* rezim)
{
    auto nalezeny = najdi_soubor(jmeno, jen_cteni(rezim));
    if (nalezeny)
        return std::fopen(nalezeny->c_str(), rezim);
    if (!zapis_od_zacatku(rezim))
        return nullptr;

    RozdelenaCesta cesta = rozdel(jmeno);
    if (cesta.casti.empty())
        return nullptr;
    auto adresar = najdi_adresar(cesta);
    if (!adresar)
        return nullptr;
    return std::fopen(spoj(*adresar, cesta.casti.back()).c_str(), rezim);
}
