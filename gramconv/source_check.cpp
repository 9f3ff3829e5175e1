#include "source_check.h"

#include "compile_error.h"
#include "compile_messages.h"
#include "grammar_source_format.h"
#include "line_compiler.h"
#include "source_walk.h"
#include "text_output.h"

#include <optional>
#include <utility>

namespace {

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

// The line compiled into its record; an error where reading stopped.
// Inlined into the walk's loop, where gramconv spends its time.
[[gnu::always_inline]] inline Krok preved(Pruchod& p, DruhRadku druh)
{
    try {
        preved_radek(p.stav, druh);
        return Krok::zaznam;
    } catch (const ChybaPrekladu& chyba) {
        return ohlas(p, chyba.druh, p.stav.pozice_chyby + 1, chyba.zprava);
    }
}

// The next line, by its role. Nothing when the walk goes on without a
// record or an error.
std::optional<Krok> projdi_radek(Pruchod& p)
{
    StavPrekladu& stav = p.stav;
    ++stav.cislo_radku;
    const VysledekCteni cteni = nacti_radek(p.zdroj, stav.radek);
    if (cteni == VysledekCteni::konec) {
        p.faze = FazePruchodu::konec;
        return Krok::konec;
    }
    vyprazdni_zaznam(stav);
    const RoleRadku role = role_radku(stav.cislo_radku);
    if (cteni == VysledekCteni::dlouhy) {
        // A condition too long still opens its block.
        if (role == RoleRadku::podminka) {
            p.faze = FazePruchodu::blok;
            p.podminka_prectena = false;
        }
        return ohlas_dlouhy(p);
    }
    switch (role) {
    case RoleRadku::nalada:  // read with its condition line
    case RoleRadku::odpoved:
        return preved(p, DruhRadku::odpoved);
    case RoleRadku::podminka:
        p.faze = FazePruchodu::blok;
        p.podminka_prectena = true;
        return std::nullopt;
    case RoleRadku::oddelovac:
        if (stav.radek[0] != '\0')
            return ohlas(p, DruhChyby::neprazdny_radek, 1,
                         naformatuj(zprava_neprazdny_radek, cislo_radku(p)));
        return std::nullopt;
    case RoleRadku::volny:
        return std::nullopt;
    }
    return std::nullopt;
}

// Opens the block of the condition line just read, and compiles it. The
// word IDs of a condition that was not compiled are not known, so the
// answers of its block may name any.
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
    stav.hloubka = 0;
    stav.pouzita_id = {};
    if (p.podminka_prectena) {
        const Krok krok = preved(p, DruhRadku::podminka);
        p.podminka_prevedena = krok == Krok::zaznam;
        if (!p.podminka_prevedena) {
            stav.pouzita_id.fill(true);
            return krok;
        }
        return std::nullopt;
    }
    stav.pouzita_id.fill(true);
    return std::nullopt;
}

// The mood line after a condition, whatever the reader says it is; with
// the mood byte the condition's record is whole. The end of the grammar
// in its place is no mood, and ends the walk.
std::optional<Krok> projdi_naladu(Pruchod& p)
{
    StavPrekladu& stav = p.stav;
    ++stav.cislo_radku;
    p.faze = FazePruchodu::radek;
    const VysledekCteni cteni = nacti_radek(p.zdroj, stav.radek);
    if (cteni == VysledekCteni::dlouhy)
        return ohlas_dlouhy(p);
    if (cteni == VysledekCteni::konec)
        p.faze = FazePruchodu::konec;
    const int bajt = bajt_nalady(stav.radek);
    if (bajt < 0)
        return ohlas(p, DruhChyby::neplatna_nalada, 1,
                     naformatuj(zprava_neplatna_nalada, cislo_radku(p)));
    if (!p.podminka_prevedena)
        return std::nullopt;
    pridej_znak(stav, static_cast<char>(bajt));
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
            // Most steps are a line by its role: they are tested for first.
            std::optional<Krok> krok;
            if (pruchod.faze == FazePruchodu::radek)
                krok = projdi_radek(pruchod);
            else if (pruchod.faze == FazePruchodu::blok)
                krok = zacni_blok(pruchod);
            else if (pruchod.faze == FazePruchodu::nalada)
                krok = projdi_naladu(pruchod);
            else
                return Krok::konec;
            if (krok)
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
