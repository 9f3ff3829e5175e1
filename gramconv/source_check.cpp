#include "source_check.h"

#include "compile_error.h"
#include "compile_messages.h"
#include "grammar_source_format.h"
#include "line_compiler.h"
#include "source_walk.h"
#include "text_output.h"

#include <array>
#include <optional>
#include <utility>

namespace {

// The role of each line by its line number modulo radku_v_bloku.
constexpr auto role_v_bloku = [] {
    std::array<RoleRadku, radku_v_bloku> role{};
    for (uint32_t i = 0; i < radku_v_bloku; ++i)
        role[i] = role_radku(i);
    return role;
}();

Krok ohlas(Pruchod& p, DruhChyby druh, uint64_t sloupec, std::string zprava)
{
    p.chyba = {druh, p.stav.cislo_radku, sloupec, std::move(zprava)};
    return Krok::chyba;
}

unsigned long cislo_radku(const Pruchod& p)
{
    return p.stav.cislo_radku;
}

// A line too long was found and is passed over; it is reported at its
// first character past the limit.
Krok ohlas_dlouhy(Pruchod& p)
{
    preskoc_radek(p.zdroj);
    return ohlas(p, DruhChyby::dlouhy_radek, max_delka_radku + 1, zprava_dlouhy_radek);
}

Krok ohlas_chybu_radku(Pruchod& p, const ChybaPrekladu& chyba)
{
    return ohlas(p, chyba.druh, p.stav.pozice_chyby + 1, chyba.zprava);
}

// The line compiler may copy a word past a record's end.
static_assert(std::tuple_size_v<decltype(StavPrekladu::zaznam)> >=
              max_delka_zaznamu + delka_slova_hledani);
static_assert(mista_v_bufferu - velikost_bufferu_zapisu >= max_delka_zaznamu + delka_slova_hledani);

// Where the record of the next line is compiled.
char* cil_zaznamu(Pruchod& p)
{
    return p.do_souboru ? misto_zaznamu(p.stav.zapis) : p.stav.zaznam.data();
}

// The record compiled at cil_zaznamu, whole.
void uzavri_zaznam(Pruchod& p, size_t delka)
{
    if (p.do_souboru) {
        pridej_zaznam(p.stav.zapis, delka);
        return;
    }
    p.stav.zaznam[delka] = '\0';
    p.stav.delka_zaznamu = delka;
}

// Reads the next line where it lies: `cti` is given its first byte and
// returns the index where it stopped, at or before the line's first CR.
// A line that ran past the block is read again from the buffer's front.
template <class Cteni>
VysledekCteni precti_radek(Pruchod& p, Cteni&& cti)
{
    for (;;) {
        const char* radek = otevri_radek(p.zdroj);
        const size_t kam = cti(radek);
        const VysledekCteni cteni = uzavri_radek(p.zdroj, radek + kam);
        if (cteni != VysledekCteni::znovu)
            return cteni;
    }
}

// Compiles a condition or answer line as it is read into its record of
// `delka` bytes. False when the compiler found an error, which is left in
// p.chyba_radku; it counts only once the line is known to be whole.
VysledekCteni precti_a_preved(Pruchod& p, DruhRadku druh, size_t& delka, bool& bez_chyby)
{
    StavPrekladu& stav = p.stav;
    return precti_radek(p, [&](const char* radek) -> size_t {
        bez_chyby = true;
        if (radek[0] == '~')
            return 0;
        if (druh == DruhRadku::podminka) {
            stav.hloubka = 0;
            stav.pouzita_id = {};
        }
        char* cil = cil_zaznamu(p);
        // An empty answer, as many are, needs no compiler.
        if (druh == DruhRadku::odpoved && radek[0] == '\r') {
            delka = 0;
            return 0;
        }
        try {
            size_t kam;
            delka = preved_radek_na_miste(stav, druh, radek, cil, kam);
            return kam;
        } catch (ChybaPrekladu& chyba) {
            p.chyba_radku = std::move(chyba);
            bez_chyby = false;
            return stav.pozice_chyby;
        }
    });
}

std::optional<Krok> projdi_odpoved(Pruchod& p)
{
    size_t delka = 0;
    bool bez_chyby = true;
    const VysledekCteni cteni = precti_a_preved(p, DruhRadku::odpoved, delka, bez_chyby);
    if (cteni == VysledekCteni::konec) {
        p.faze = FazePruchodu::konec;
        return Krok::konec;
    }
    if (cteni == VysledekCteni::dlouhy)
        return ohlas_dlouhy(p);
    if (!bez_chyby)
        return ohlas_chybu_radku(p, p.chyba_radku);
    uzavri_zaznam(p, delka);
    return Krok::zaznam;
}

// The condition line is compiled as it is read, unless the block limit
// is reached; its block opens at the next step.
std::optional<Krok> projdi_podminku(Pruchod& p)
{
    StavPrekladu& stav = p.stav;
    VysledekCteni cteni;
    size_t delka = 0;
    p.podminka_bez_chyby = true;
    if (stav.pocet_bloku == max_pocet_bloku)
        cteni = precti_radek(p, [](const char*) -> size_t { return 0; });
    else
        cteni = precti_a_preved(p, DruhRadku::podminka, delka, p.podminka_bez_chyby);
    if (cteni == VysledekCteni::konec) {
        p.faze = FazePruchodu::konec;
        return Krok::konec;
    }
    stav.delka_zaznamu = delka;
    p.faze = FazePruchodu::blok;
    p.podminka_prectena = cteni == VysledekCteni::radek;
    if (cteni == VysledekCteni::dlouhy)
        return ohlas_dlouhy(p);
    return std::nullopt;
}

// A line that gives no record: an empty separator, or a free line.
std::optional<Krok> projdi_prazdny(Pruchod& p, RoleRadku role)
{
    bool prazdny = true;
    const VysledekCteni cteni = precti_radek(p, [&](const char* radek) -> size_t {
        prazdny = radek[0] == '\r' || radek[0] == '\0';
        return 0;
    });
    if (cteni == VysledekCteni::konec) {
        p.faze = FazePruchodu::konec;
        return Krok::konec;
    }
    if (cteni == VysledekCteni::dlouhy)
        return ohlas_dlouhy(p);
    if (role == RoleRadku::oddelovac && !prazdny)
        return ohlas(p, DruhChyby::neprazdny_radek, 1,
                     naformatuj(zprava_neprazdny_radek, cislo_radku(p)));
    return std::nullopt;
}

// The next line, by its role. Nothing when the walk goes on without a
// record or an error.
std::optional<Krok> projdi_radek(Pruchod& p)
{
    ++p.stav.cislo_radku;
    // The line's place in its block, counted alongside rather than divided
    // out of the line number for every line.
    p.misto_v_bloku = p.misto_v_bloku + 1 == radku_v_bloku ? 0 : p.misto_v_bloku + 1;
    const RoleRadku role = role_v_bloku[p.misto_v_bloku];
    switch (role) {
    case RoleRadku::podminka:
        return projdi_podminku(p);
    case RoleRadku::oddelovac:
    case RoleRadku::volny:
        return projdi_prazdny(p, role);
    case RoleRadku::nalada:  // read with its condition line
    case RoleRadku::odpoved:
        return projdi_odpoved(p);
    }
    return std::nullopt;
}

// Opens the block of the condition line just read, with the outcome of
// its compilation. The word IDs of a condition that was not compiled are
// not known, so the answers of its block may name any.
std::optional<Krok> zacni_blok(Pruchod& p)
{
    StavPrekladu& stav = p.stav;
    p.faze = FazePruchodu::nalada;
    p.podminka_prevedena = false;
    // A 16-bit block count would wrap and the header would lie.
    if (stav.pocet_bloku == max_pocet_bloku) {
        p.faze = FazePruchodu::konec;
        return ohlas(p, DruhChyby::mnoho_bloku, 1, naformatuj(zprava_mnoho_bloku, cislo_radku(p)));
    }
    ++stav.pocet_bloku;
    if (p.podminka_prectena && p.podminka_bez_chyby) {
        p.podminka_prevedena = true;
        return std::nullopt;
    }
    stav.hloubka = 0;
    stav.pouzita_id.fill(true);
    if (p.podminka_prectena)
        return ohlas_chybu_radku(p, p.chyba_radku);
    return std::nullopt;
}

// The mood line after a condition, whatever the reader says it is; with
// the mood byte the condition's record is whole. The end of the grammar
// in its place is no mood, and ends the walk.
std::optional<Krok> projdi_naladu(Pruchod& p)
{
    StavPrekladu& stav = p.stav;
    ++stav.cislo_radku;
    ++p.misto_v_bloku;
    p.faze = FazePruchodu::radek;
    // Read while the placed CR stands: it ends a line at the end of the
    // file as the NUL of nacti_radek did.
    int bajt = -1;
    const VysledekCteni cteni = precti_radek(p, [&](const char* radek) -> size_t {
        bajt = bajt_nalady(radek);
        return 0;
    });
    if (cteni == VysledekCteni::dlouhy)
        return ohlas_dlouhy(p);
    if (cteni == VysledekCteni::konec)
        p.faze = FazePruchodu::konec;
    if (bajt < 0)
        return ohlas(p, DruhChyby::neplatna_nalada, 1,
                     naformatuj(zprava_neplatna_nalada, cislo_radku(p)));
    if (!p.podminka_prevedena)
        return std::nullopt;
    // The condition's record waits where it was compiled, unwritten.
    char* zaznam = p.do_souboru ? rozpracovany_zaznam(stav.zapis) : stav.zaznam.data();
    if (stav.delka_zaznamu >= max_delka_zaznamu)
        ohlas_plny_zaznam();
    zaznam[stav.delka_zaznamu] = static_cast<char>(bajt);
    uzavri_zaznam(p, stav.delka_zaznamu + 1);
    return Krok::zaznam;
}

}  // namespace

void ZruseniPruchodu::operator()(Pruchod* pruchod) const
{
    delete pruchod;
}

VlastnyPruchod zacni_pruchod(std::FILE* vstup)
{
    VlastnyPruchod pruchod(new Pruchod());
    pruchod->zdroj.vstup = vstup;
    return pruchod;
}

VlastnyPruchod zacni_pruchod_textem(std::string_view text)
{
    VlastnyPruchod pruchod(new Pruchod());
    pruchod->zdroj.text = text.data();
    pruchod->zdroj.zbyva_textu = text.size();
    return pruchod;
}

Krok dalsi_krok(Pruchod& pruchod)
{
    try {
        for (;;) {
            std::optional<Krok> krok;
            switch (pruchod.faze) {
            case FazePruchodu::radek:
                krok = projdi_radek(pruchod);
                break;
            case FazePruchodu::blok:
                krok = zacni_blok(pruchod);
                break;
            case FazePruchodu::nalada:
                krok = projdi_naladu(pruchod);
                break;
            case FazePruchodu::konec:
                return Krok::konec;
            }
            // A walk that writes its records goes on past each.
            if (krok && !(*krok == Krok::zaznam && pruchod.do_souboru))
                return *krok;
        }
    } catch (const ChybaPrekladu& chyba) {
        // Reading failed (or a record outgrew its buffer): nothing after
        // it can be trusted.
        pruchod.faze = FazePruchodu::konec;
        return ohlas(pruchod, chyba.druh, 1, chyba.zprava);
    }
}

const ChybaZdroje& posledni_chyba(const Pruchod& pruchod)
{
    return pruchod.chyba;
}

ZaznamZdroje posledni_zaznam(const Pruchod& pruchod)
{
    const StavPrekladu& stav = pruchod.stav;
    return {std::string_view(stav.zaznam.data(), stav.delka_zaznamu), stav.cislo_radku};
}
