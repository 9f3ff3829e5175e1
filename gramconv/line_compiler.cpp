#include "line_compiler.h"

#include "attribute_table.h"
#include "compile_error.h"
#include "compile_messages.h"
#include "word_normaliser.h"
#include "word_scan.h"

#include <array>
#include <cstring>

namespace {

// What a character of a line is to the compiler: one look in a table of
// 256 instead of a chain of comparisons for every character.
enum Trida : uint8_t {
    neznamy,   // no condition holds it; an answer copies it
    konec,     // the line's end: NUL, and CR for a line where it lies
    odkaz,     // "{", a word reference
    komentar,  // "#", a condition's comment
    mezera,    // a blank, dropped from conditions
    slovo,     // S, Z or V before a quoted word
    leva,      // "("
    prava,     // ")"
    kopie,     // copied into a condition as it stands
};
using Tridy = std::array<Trida, 256>;

constexpr Tridy sestav_tridy(bool cr_konci)
{
    Tridy tridy = {};
    for (const unsigned char znak : "cehopuvxyjn=!><&|0123456789")
        tridy[znak] = kopie;
    tridy[' '] = mezera;
    tridy['S'] = tridy['Z'] = tridy['V'] = slovo;
    tridy['('] = leva;
    tridy[')'] = prava;
    tridy['#'] = komentar;
    tridy['{'] = odkaz;
    tridy['\0'] = konec;
    if (cr_konci)
        tridy['\r'] = konec;
    return tridy;
}
// A NUL-terminated line, and a line where it lies in the source, ended by
// its CR (or an earlier NUL).
constexpr Tridy tridy_retezce = sestav_tridy(false);
constexpr Tridy tridy_na_miste = sestav_tridy(true);

// The line being compiled. The positions in the line and in the record
// are kept here rather than in the compile state, where every byte stored
// into the record would make the compiler load them again.
struct Preklad {
    StavPrekladu& stav;
    DruhRadku druh;
    const char* radek;
    char* zaznam;
    const Tridy& tridy;
    // A line where it lies may be read a word at a time: the buffer holds
    // a word's bytes after its end, and the record's buffer room for them.
    bool po_slovech;
    size_t pozice = 0;    // index of the next character of the line
    size_t otevrena = 0;  // index of the outermost "(" still open
    size_t delka = 0;     // of the record

    // Look-ahead never passes the line's end: it is taken only from a
    // character that is not the end itself.
    unsigned char znak(size_t dal = 0) const
    {
        return static_cast<unsigned char>(radek[pozice + dal]);
    }
    Trida trida() const { return tridy[znak()]; }
    bool je_konec(unsigned char c) const { return tridy[c] == konec; }
    // The 1-based position printed in messages.
    unsigned cislo_pozice() const { return static_cast<uint16_t>(pozice + 1); }
    unsigned long cislo_radku() const { return stav.cislo_radku; }
    bool v_podmince() const { return druh == DruhRadku::podminka; }

    void pridej_kus(const char* kus, size_t pocet)
    {
        // No rule writes more than it reads, so this holds for every input;
        // the check keeps the buffer safe should that ever change.
        if (pocet >= max_delka_zaznamu + 1 - delka)
            ohlas_plny_zaznam();
        std::memcpy(zaznam + delka, kus, pocet);
        delka += pocet;
    }
    void pridej(char znak)
    {
        if (delka >= max_delka_zaznamu)
            ohlas_plny_zaznam();
        zaznam[delka++] = znak;
    }
    void kopiruj()
    {
        pridej(static_cast<char>(znak()));
        ++pozice;
    }
};

[[noreturn]] void ohlas_plny_vyznam(const Preklad& p)
{
    ohlas_chybu(DruhChyby::plny_vyznam, zprava_plny_vyznam, p.cislo_radku());
}

// Collects a quoted word into the word buffer after its first `delka`
// characters, up to its closing quote (which is left to read), and returns
// the new length, the word NUL-terminated. With `prvni_libovolny` the first character is taken even
// if it is a quote. Nothing past the line's end is read.
size_t sesbirej_slovo(Preklad& p, size_t delka, bool prvni_libovolny)
{
    const size_t zacatek = delka;
    for (;;) {
        const unsigned char znak = p.znak();
        if (p.je_konec(znak))
            ohlas_chybu(DruhChyby::neuzavrene_uvozovky, zprava_neuzavrene_uvozovky,
                        p.cislo_radku());
        if (znak == '"' && !(prvni_libovolny && delka == zacatek)) {
            p.stav.slovo[delka] = '\0';
            return delka;
        }
        if (delka == max_delka_slova)
            ohlas_chybu(DruhChyby::dlouhe_slovo, zprava_dlouhe_slovo, p.cislo_radku());
        p.stav.slovo[delka++] = static_cast<char>(znak);
        ++p.pozice;
    }
}

// S"word", Z"word" or V"word" in a condition: the letter, the normalised
// word and its closing quote. The word's first character is taken even if
// it is a quote; after that a quote ends it.
void preved_slovo(Preklad& p)
{
    p.kopiruj();
    if (p.znak() != '"')
        ohlas_chybu(DruhChyby::chybi_uvozovka, zprava_chybi_uvozovka, p.cislo_radku(),
                    p.cislo_pozice());
    ++p.pozice;

    char* slovo = p.stav.slovo.data();
    const size_t delka = uprav_slovo(slovo, sesbirej_slovo(p, 0, true));
    ++p.pozice;
    slovo[delka] = '"';
    p.pridej_kus(slovo, delka + 1);
}

void pridej_do_vnoreni(const Preklad& p, size_t& delka, char znak)
{
    if (delka >= max_delka_vnoreni)
        ohlas_chybu(DruhChyby::dlouhe_vnoreni, zprava_dlouhe_vnoreni, p.cislo_radku());
    p.stav.slovo[delka++] = znak;
}

// A quoted word inside a nesting text, from its opening quote on. The word
// counts towards the nesting text's length as normalised.
void preved_slovo_vnoreni(Preklad& p, size_t& delka)
{
    char* slovo = p.stav.slovo.data();
    slovo[delka++] = '"';
    ++p.pozice;
    const size_t zacatek = delka;
    delka = sesbirej_slovo(p, delka, false);
    delka = zacatek + uprav_slovo(slovo + zacatek, delka - zacatek);
    pridej_do_vnoreni(p, delka, '"');
    ++p.pozice;
}

// The nesting text between "@" and ">", and the ">".
void preved_vnoreni(Preklad& p)
{
    size_t delka = 0;
    for (;;) {
        const unsigned char znak = p.znak();
        if (znak == '>')
            break;
        if (znak == '"') {
            preved_slovo_vnoreni(p, delka);
            continue;
        }
        const bool platny = (znak >= '1' && znak <= '9') || znak == 'C' || znak == 'E' ||
                            (znak == '?' && p.znak(1) == '>' && (p.v_podmince() || delka == 0));
        if (!platny)
            ohlas_chybu(DruhChyby::neplatne_vnoreni, zprava_neplatne_vnoreni, p.cislo_radku(),
                        p.cislo_pozice());
        pridej_do_vnoreni(p, delka, static_cast<char>(znak));
        ++p.pozice;
    }
    p.pridej_kus(p.stav.slovo.data(), delka);
    p.kopiruj();
}

// Attribute names separated by "-" and ended by "}", each replaced by its
// code; the "}" is read but not written.
void preved_atributy(Preklad& p)
{
    char* jmeno = p.stav.slovo.data();
    for (;;) {
        size_t delka = 0;
        unsigned char znak;
        while ((znak = p.znak()) != '-' && znak != '}') {
            if (p.je_konec(znak))
                ohlas_chybu(DruhChyby::neplatne_ukonceni, zprava_neplatne_ukonceni,
                            p.cislo_radku());
            if (delka == max_delka_atributu)
                ohlas_chybu(DruhChyby::dlouhy_atribut, zprava_dlouhy_atribut, p.cislo_radku());
            jmeno[delka++] = static_cast<char>(znak);
            ++p.pozice;
        }
        jmeno[delka] = '\0';
        const char kod = kod_atributu(jmeno);
        if (kod == '\0')
            ohlas_chybu(DruhChyby::neplatny_atribut, zprava_neplatny_atribut, jmeno,
                        p.cislo_radku());
        p.pridej(kod);
        ++p.pozice;
        if (znak == '}')
            return;
    }
}

// A word reference from its "{": {ID[p|c]@nesting>attributes}, or the
// 100% meaning form with doubled braces (conditions only).
void preved_odkaz(Preklad& p)
{
    ++p.pozice;
    if (p.znak() == '{') {
        if (!p.v_podmince())
            ohlas_plny_vyznam(p);
        p.pridej('{');
        ++p.pozice;
    }

    const unsigned char id = p.znak();
    const int slot = slot_id(id);
    if (slot < 0)
        ohlas_chybu(DruhChyby::chybi_id, zprava_chybi_id, p.cislo_radku());
    p.pridej('{');
    if (id != '0') {
        if (p.v_podmince())
            p.stav.pouzita_id[static_cast<size_t>(slot)] = true;
        else if (!p.stav.pouzita_id[static_cast<size_t>(slot)])
            ohlas_chybu(DruhChyby::nepouzite_id, zprava_nepouzite_id, p.cislo_radku());
    }
    p.kopiruj();
    if (p.znak() == 'p' || p.znak() == 'c')
        p.kopiruj();
    if (p.znak() != '@')
        ohlas_chybu(DruhChyby::chybi_zavinac, zprava_chybi_zavinac, p.cislo_radku());
    p.kopiruj();

    preved_vnoreni(p);
    // "{1@>}" ends at the ">": the brace is read as an ordinary character.
    if (p.znak() == '}')
        return;
    preved_atributy(p);
    if (p.znak() == '}') {
        if (!p.v_podmince())
            ohlas_plny_vyznam(p);
        p.pridej('}');
        ++p.pozice;
    }
    p.pridej('}');
}

// Everything up to the next "{" is copied as it stands.
void preved_odpoved(Preklad& p)
{
    for (;;) {
        const char* zdroj = p.radek + p.pozice;
        char* cil = p.zaznam + p.delka;
        const size_t misto = max_delka_zaznamu - p.delka;
        size_t pocet = 0;
        if (p.po_slovech) {
            // Eight bytes at a time: the word that holds the end or the
            // brace is copied whole, the bytes after them overwritten or
            // left behind the record.
            for (;;) {
                const uint64_t slovo = nacti_osm(zdroj + pocet);
                const uint64_t znacky = shody(slovo, '\r') | shody(slovo, '\0') | shody(slovo, '{');
                if (pocet > misto)
                    ohlas_plny_zaznam();
                std::memcpy(cil + pocet, &zdroj[pocet], delka_slova_hledani);
                if (znacky != 0) {
                    pocet += prvni_znacka(znacky);
                    break;
                }
                pocet += delka_slova_hledani;
            }
        } else {
            unsigned char znak;
            while (p.tridy[znak = static_cast<unsigned char>(zdroj[pocet])] != konec &&
                   p.tridy[znak] != odkaz) {
                if (pocet == misto)
                    ohlas_plny_zaznam();
                cil[pocet++] = static_cast<char>(znak);
            }
        }
        if (pocet > misto)
            ohlas_plny_zaznam();
        p.delka += pocet;
        p.pozice += pocet;
        if (p.trida() == konec)
            return;
        preved_odkaz(p);
    }
}

void preved_podminku(Preklad& p)
{
    for (;;) {
        const unsigned char znak = p.znak();
        const Trida trida = p.tridy[znak];
        // "&&" and "||" give one operator; the second of the pair is copied
        // as an ordinary character, so "&&&" gives "&&".
        if ((znak == '&' || znak == '|') && p.znak(1) == znak) {
            ++p.pozice;
            p.kopiruj();
            continue;
        }
        switch (trida) {
        case konec:
        case komentar:
            break;
        case mezera:
            ++p.pozice;
            continue;
        case slovo:
            preved_slovo(p);
            continue;
        case odkaz:
            preved_odkaz(p);
            continue;
        case leva:
            if (p.stav.hloubka == 0)
                p.otevrena = p.pozice;
            p.kopiruj();
            ++p.stav.hloubka;
            continue;
        case prava:
            if (p.stav.hloubka == 0)
                ohlas_chybu(DruhChyby::prave_zavorky, zprava_prave_zavorky, p.cislo_radku(),
                            p.cislo_pozice());
            p.kopiruj();
            --p.stav.hloubka;
            continue;
        case kopie:
            p.kopiruj();
            continue;
        case neznamy:
            ohlas_chybu(DruhChyby::neznamy_znak, zprava_neznamy_znak, znak, p.cislo_radku(),
                        p.cislo_pozice());
        }
        break;
    }
    // The error stands at the bracket left open, where an editor should
    // jump; the message does not say where.
    if (p.stav.hloubka != 0) {
        p.pozice = p.otevrena;
        ohlas_chybu(DruhChyby::neuzavrene_zavorky, zprava_neuzavrene_zavorky, p.cislo_radku());
    }
    p.pridej(')');
}

// The record of the line, and where reading stopped.
size_t preved(StavPrekladu& stav, DruhRadku druh, const char* radek, char* zaznam,
              const Tridy& tridy, size_t& konec_cteni)
{
    Preklad preklad{stav, druh, radek, zaznam, tridy, &tridy == &tridy_na_miste};
    try {
        if (druh == DruhRadku::podminka)
            preved_podminku(preklad);
        else
            preved_odpoved(preklad);
    } catch (...) {
        stav.pozice_chyby = preklad.pozice;
        throw;
    }
    konec_cteni = preklad.pozice;
    return preklad.delka;
}

}  // namespace

void preved_radek(StavPrekladu& stav, DruhRadku druh)
{
    size_t konec_cteni;
    const size_t delka =
        preved(stav, druh, stav.radek, stav.zaznam.data(), tridy_retezce, konec_cteni);
    stav.zaznam[delka] = '\0';
    stav.delka_zaznamu = delka;
}

size_t preved_radek_na_miste(StavPrekladu& stav, DruhRadku druh, const char* radek, char* zaznam,
                             size_t& konec_cteni)
{
    return preved(stav, druh, radek, zaznam, tridy_na_miste, konec_cteni);
}
