#include "line_reader.h"

#include "compile_error.h"
#include "compile_messages.h"

#include <algorithm>
#include <cstring>

namespace {

// The first CR in [od, konec), or nullptr.
const char* najdi_cr(const char* od, const char* konec)
{
    return static_cast<const char*>(std::memchr(od, '\r', static_cast<size_t>(konec - od)));
}

// Moves the `delka` bytes from `pozice` on to the front of the buffer and
// reads the next block behind them; false at the end of the file. A
// failed read must not pass for the end of the grammar, and a read that
// failed part-way is reported before anything after it is read.
bool dopln_blok(Zdroj& zdroj, size_t delka)
{
    std::memmove(zdroj.pamet.data(), zdroj.pamet.data() + zdroj.pozice, delka);
    zdroj.pozice = 0;
    zdroj.konec = delka;
    if (zdroj.konec_souboru)
        return false;
    if (zdroj.vstup == nullptr) {
        const size_t pocet = std::min(zdroj.zbyva_textu, velikost_bloku_cteni);
        if (pocet > 0)
            std::memcpy(zdroj.pamet.data() + delka, zdroj.text, pocet);
        zdroj.text += pocet;
        zdroj.zbyva_textu -= pocet;
        zdroj.konec += pocet;
        zdroj.konec_souboru = pocet == 0;
        return pocet > 0;
    }
    if (!std::ferror(zdroj.vstup)) {
        const size_t precteno =
            std::fread(zdroj.pamet.data() + delka, 1, velikost_bloku_cteni, zdroj.vstup);
        zdroj.konec += precteno;
        if (precteno > 0)
            return true;
    }
    if (std::ferror(zdroj.vstup))
        ohlas_chybu(DruhChyby::nelze_cist, zprava_nelze_cist);
    zdroj.konec_souboru = true;
    return false;
}

}  // namespace

VysledekCteni nacti_radek(Zdroj& zdroj, const char*& radek)
{
    // Most lines lie whole in the block, with the byte after their CR.
    char* zacatek = zdroj.pamet.data() + zdroj.pozice;
    auto* konec_radku = static_cast<char*>(std::memchr(zacatek, '\r', zdroj.konec - zdroj.pozice));
    if (konec_radku != nullptr && konec_radku + 1 < zdroj.pamet.data() + zdroj.konec) {
        if (static_cast<size_t>(konec_radku - zacatek) > max_delka_radku)
            return VysledekCteni::dlouhy;
        *konec_radku = '\0';
        radek = zacatek;
        zdroj.pozice = static_cast<size_t>(konec_radku - zdroj.pamet.data()) + 2;
        return zacatek[0] == '~' ? VysledekCteni::konec : VysledekCteni::radek;
    }

    // Up to the CR, or to the end of the file; a line not yet whole is
    // moved to the front and searched on in the next block.
    size_t prohledano = 0;
    const char* cr;
    for (;;) {
        const size_t zacatek = zdroj.pozice + prohledano;
        cr = najdi_cr(zdroj.pamet.data() + zacatek, zdroj.pamet.data() + zdroj.konec);
        prohledano = zdroj.konec - zdroj.pozice;
        if (cr != nullptr)
            prohledano = static_cast<size_t>(cr - zdroj.pamet.data()) - zdroj.pozice;
        if (prohledano > max_delka_radku)
            return VysledekCteni::dlouhy;
        if (cr != nullptr || !dopln_blok(zdroj, prohledano))
            break;
    }
    const size_t delka = prohledano;
    zdroj.pamet[zdroj.pozice + delka] = '\0';

    // The byte after the line's end is dropped, whatever it is. When the
    // CR is the last byte read, the line goes to the front with its NUL
    // and the byte is the first of the next block.
    bool konec_souboru = cr == nullptr;
    size_t dalsi = zdroj.pozice + delka + 1;
    if (!konec_souboru) {
        if (dalsi == zdroj.konec) {
            konec_souboru = !dopln_blok(zdroj, delka + 1);
            dalsi = delka + 1;
        }
        if (!konec_souboru)
            ++dalsi;
    }
    radek = zdroj.pamet.data() + zdroj.pozice;
    zdroj.pozice = std::min(dalsi, zdroj.konec);

    if ((radek[0] == '\0' && konec_souboru) || radek[0] == '~')
        return VysledekCteni::konec;
    return VysledekCteni::radek;
}

void preskoc_radek(Zdroj& zdroj)
{
    for (;;) {
        const char* cr =
            najdi_cr(zdroj.pamet.data() + zdroj.pozice, zdroj.pamet.data() + zdroj.konec);
        if (cr != nullptr) {
            zdroj.pozice = static_cast<size_t>(cr - zdroj.pamet.data()) + 1;
            break;
        }
        zdroj.pozice = zdroj.konec;
        if (!dopln_blok(zdroj, 0))
            return;
    }
    // The byte after the CR goes with it.
    if (zdroj.pozice == zdroj.konec && !dopln_blok(zdroj, 0))
        return;
    ++zdroj.pozice;
}

void dopln_pred_radkem(Zdroj& zdroj)
{
    // The byte after a CR that ended the block is the first of the next.
    while (zdroj.pozice >= zdroj.konec && !zdroj.konec_souboru) {
        const size_t preskocit = zdroj.pozice - zdroj.konec;
        if (dopln_blok(zdroj, 0))
            zdroj.pozice = preskocit;
    }
    zdroj.pozice = std::min(zdroj.pozice, zdroj.konec);
}

VysledekCteni uzavri_radek_na_mezi(Zdroj& zdroj)
{
    const size_t zacatek = zdroj.pozice;
    if (zdroj.mez - zacatek > max_delka_radku)
        return VysledekCteni::dlouhy;
    if (!zdroj.konec_souboru) {
        dopln_blok(zdroj, zdroj.konec - zacatek);
        return VysledekCteni::znovu;
    }
    // The last line, without a CR.
    const char* pamet = zdroj.pamet.data();
    zdroj.pozice = zdroj.konec;
    const bool prazdny = zacatek == zdroj.konec || pamet[zacatek] == '\0';
    return prazdny || pamet[zacatek] == '~' ? VysledekCteni::konec : VysledekCteni::radek;
}

VysledekCteni uzavri_prazdny_na_konci(Zdroj& zdroj)
{
    if (!zdroj.konec_souboru) {
        dopln_blok(zdroj, zdroj.konec - zdroj.pozice);
        return VysledekCteni::znovu;
    }
    zdroj.pozice = zdroj.konec;
    return VysledekCteni::konec;
}
