#include "outline.h"

#include "compile_state.h"
#include "compiler.h"
#include "fatal_error.h"
#include "line_compiler.h"
#include "source_line.h"

#include <array>
#include <cstring>

namespace {

// Line `cislo` of the document NUL-terminated in `misto`, as the line
// reader hands lines to the compiler; false for a line too long to read.
bool priprav_radek(const Dokument& dokument, size_t cislo,
                   std::array<char, max_delka_radku + 1>& misto)
{
    if (cislo >= pocet_radku(dokument))
        return false;
    const std::string_view radek = radek_dokumentu(dokument, cislo);
    if (radek.size() > max_delka_radku)
        return false;
    std::memcpy(misto.data(), radek.data(), radek.size());
    misto[radek.size()] = '\0';
    return true;
}

// Compiles the line in `misto` as `druh`; false when the compiler refuses it.
bool preloz(StavPrekladu& stav, const std::array<char, max_delka_radku + 1>& misto, DruhRadku druh)
{
    stav.radek = misto.data();
    vyprazdni_zaznam(stav);
    try {
        preved_radek(stav, druh);
        return true;
    } catch (const Chyba&) {
        return false;
    }
}

// The mood byte of line `cislo`, when it is a valid mood line.
bool preloz_naladu(const Dokument& dokument, size_t cislo, StavPrekladu& stav, char& nalada)
{
    std::array<char, max_delka_radku + 1> misto;
    if (!priprav_radek(dokument, cislo, misto))
        return false;
    stav.radek = misto.data();
    try {
        nalada = preved_naladu(stav);
        return true;
    } catch (const Chyba&) {
        return false;
    }
}

// The condition of the block that starts at line `prvni`, compiled into
// stav.zaznam with its mood byte (neutral when the mood line is not
// valid). False when it does not compile; stav.pouzita_id then holds every
// word ID, as the checker takes it.
bool preloz_podminku(const Dokument& dokument, size_t prvni, StavPrekladu& stav, bool& ma_naladu)
{
    std::array<char, max_delka_radku + 1> misto;
    stav.pocet_bloku = 0;
    stav.cislo_radku = static_cast<uint32_t>(prvni + 1);
    zacni_blok(stav);
    if (!priprav_radek(dokument, prvni, misto) || !preloz(stav, misto, DruhRadku::podminka)) {
        stav.pouzita_id.fill(true);
        return false;
    }
    char nalada = 100;
    ma_naladu = preloz_naladu(dokument, prvni + 1, stav, nalada);
    pridej_znak(stav, nalada);
    return true;
}

PouzitaId jako_bity(const StavPrekladu& stav)
{
    PouzitaId bity = 0;
    for (size_t slot = 0; slot < pocet_slotu_id; ++slot)
        if (stav.pouzita_id[slot])
            bity = static_cast<PouzitaId>(bity | (1u << slot));
    return bity;
}

const char* jmeno_role(RoleRadku role)
{
    switch (role) {
    case RoleRadku::podminka:
        return "podminka";
    case RoleRadku::nalada:
        return "nalada";
    case RoleRadku::odpoved:
        return "odpoved";
    case RoleRadku::oddelovac:
        return "oddelovac";
    case RoleRadku::volny:
        break;
    }
    return "volny radek";
}

}  // namespace

std::vector<RozsahBloku> najdi_bloky(const Dokument& dokument)
{
    std::vector<RozsahBloku> bloky;
    const size_t radku = pocet_radku(dokument);
    for (size_t radek = 0; radek < radku; ++radek) {
        const std::string_view text = radek_dokumentu(dokument, radek);
        if (!text.empty() && text[0] == '~')
            break;
        if (radek % radku_v_bloku != 0 || (radek + 1 == radku && text.empty()))
            continue;
        bloky.push_back({radek, std::min(radek + radku_v_bloku, radku) - 1});
    }
    return bloky;
}

std::string popis_radku(const Dokument& dokument, size_t radek, StavPrekladu& stav)
{
    const size_t v_bloku = radek % radku_v_bloku;
    const RoleRadku role = role_radku(static_cast<uint32_t>(v_bloku + 1));
    std::string popis = "blok " + std::to_string(radek / radku_v_bloku + 1) + ", radek " +
                        std::to_string(v_bloku + 1) + ": " + jmeno_role(role);
    if (role == RoleRadku::odpoved)
        popis += " " + std::to_string(v_bloku - 1);
    if (role != RoleRadku::podminka && role != RoleRadku::odpoved)
        return popis;

    // The block's condition first: an answer's word IDs are checked
    // against it, and gramdump needs them to print the answer.
    const size_t prvni = radek - v_bloku;
    bool ma_naladu = false;
    const bool podminka = preloz_podminku(dokument, prvni, stav, ma_naladu);
    PouzitaId pouzita_id = static_cast<PouzitaId>((1u << pocet_slotu_id) - 1);
    std::array<char, max_delka_radku> obnoveny;
    ObnovenyRadek obnova;
    obnova.text = obnoveny.data();
    Nezapsatelny chyba;
    const bool obnovena = podminka && obnov_podminku(stav.zaznam.data(), stav.delka_zaznamu,
                                                     pouzita_id, obnova, chyba);
    if (podminka && !obnovena)
        pouzita_id = jako_bity(stav);

    bool vypsat = obnovena;
    if (role == RoleRadku::odpoved) {
        std::array<char, max_delka_radku + 1> misto;
        stav.cislo_radku = static_cast<uint32_t>(radek + 1);
        vypsat = priprav_radek(dokument, radek, misto) && preloz(stav, misto, DruhRadku::odpoved) &&
                 obnov_odpoved(stav.zaznam.data(), stav.delka_zaznamu, pouzita_id, obnova, chyba);
    }
    if (!vypsat)
        return popis;
    popis += "\nzaznam, jak jej vypise gramdump:\n";
    popis.append(obnova.text, obnova.delka);
    if (role == RoleRadku::podminka && ma_naladu)
        popis.append("\n").append(obnova.nalada, sizeof obnova.nalada);
    return popis;
}
