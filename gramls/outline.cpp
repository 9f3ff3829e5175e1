#include "outline.h"

#include "grammar_source_format.h"
#include "source_check.h"
#include "source_line.h"

#include <array>

namespace {

// The records of one block, as the walk over the block's own lines gives
// them: the condition's (with its mood byte) and each answer's, when they
// compile.
struct ZaznamyBloku {
    std::string podminka;  // empty when the walk gave none
    std::array<std::string, zaznamu_v_bloku - 1> odpovedi;
    std::array<bool, zaznamu_v_bloku - 1> ma_odpoved = {};
};

ZaznamyBloku preloz_blok(const Dokument& dokument, size_t prvni)
{
    // The condition, the mood and the seven answers, as a source of their
    // own: the walk starts a block at its first line.
    constexpr size_t radku_zaznamu = 2 + zaznamu_v_bloku - 1;
    std::string text;
    const size_t za = std::min(prvni + radku_zaznamu, pocet_radku(dokument));
    for (size_t radek = prvni; radek < za; ++radek) {
        text += radek_dokumentu(dokument, radek);
        text += "\r\n";
    }
    ZaznamyBloku zaznamy;
    VlastnyPruchod pruchod = zacni_pruchod_textem(text);
    for (Krok krok; (krok = dalsi_krok(*pruchod)) != Krok::konec;) {
        if (krok != Krok::zaznam)
            continue;
        const ZaznamZdroje zaznam = posledni_zaznam(*pruchod);
        // The condition's record is whole at its mood line.
        if (role_radku(static_cast<uint32_t>(zaznam.radek)) == RoleRadku::nalada) {
            zaznamy.podminka = zaznam.bajty;
        } else if (zaznam.radek >= 3 && zaznam.radek < 3 + zaznamy.odpovedi.size()) {
            zaznamy.odpovedi[zaznam.radek - 3] = zaznam.bajty;
            zaznamy.ma_odpoved[zaznam.radek - 3] = true;
        }
    }
    return zaznamy;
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

std::string popis_radku(const Dokument& dokument, size_t radek)
{
    const size_t v_bloku = radek % radku_v_bloku;
    const RoleRadku role = role_radku(v_bloku + 1);
    std::string popis = "blok " + std::to_string(radek / radku_v_bloku + 1) + ", radek " +
                        std::to_string(v_bloku + 1) + ": " + jmeno_role(role);
    if (role == RoleRadku::odpoved)
        popis += " " + std::to_string(v_bloku - 1);
    if (role != RoleRadku::podminka && role != RoleRadku::odpoved)
        return popis;

    const ZaznamyBloku zaznamy = preloz_blok(dokument, radek - v_bloku);
    std::array<char, max_delka_radku> obnoveny;
    ObnovenyRadek obnova;
    obnova.text = obnoveny.data();
    Nezapsatelny chyba;
    // An answer is printed with the word IDs of its condition; without a
    // condition's record it may name any, as the walk took it.
    PouzitaId pouzita_id = static_cast<PouzitaId>((1u << pocet_slotu_id) - 1);
    const bool podminka =
        !zaznamy.podminka.empty() &&
        obnov_podminku(zaznamy.podminka.data(), zaznamy.podminka.size(), pouzita_id, obnova, chyba);
    bool vypsat = role == RoleRadku::podminka && podminka;
    if (role == RoleRadku::odpoved) {
        const size_t cislo = v_bloku - 2;
        vypsat = zaznamy.ma_odpoved[cislo] &&
                 obnov_odpoved(zaznamy.odpovedi[cislo].data(), zaznamy.odpovedi[cislo].size(),
                               pouzita_id, obnova, chyba);
    }
    if (!vypsat)
        return popis;
    popis += "\nzaznam, jak jej vypise gramdump:\n";
    popis.append(obnova.text, obnova.delka);
    if (role == RoleRadku::podminka)
        popis.append("\n").append(obnova.nalada, sizeof obnova.nalada);
    return popis;
}
