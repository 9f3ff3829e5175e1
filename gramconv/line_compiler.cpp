#include "line_compiler.h"

#include "attribute_table.h"
#include "compile_error.h"
#include "compile_messages.h"
#include "word_normaliser.h"

#include <cstring>

namespace {

// The line being compiled. The positions in the line and in the record
// are kept here rather than in the compile state, where every byte stored
// into the record would make the compiler load them again.
struct Preklad {
    StavPrekladu& stav;
    DruhRadku druh;
    const char* radek = stav.radek;
    size_t pozice = 0;    // index of the next character of the line
    size_t otevrena = 0;  // index of the outermost "(" still open
    char* zaznam = stav.zaznam.data();
    size_t delka = stav.delka_zaznamu;

    // Look-ahead never passes the NUL: it is taken only from a character
    // that is not the NUL itself.
    unsigned char znak(size_t dal = 0) const
    {
        return static_cast<unsigned char>(radek[pozice + dal]);
    }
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
    void pridej(char znak) { pridej_kus(&znak, 1); }
    void kopiruj()
    {
        pridej(static_cast<char>(znak()));
        ++pozice;
    }
    // Hands the record back to the compile state, NUL-terminated.
    void uzavri()
    {
        zaznam[delka] = '\0';
        stav.delka_zaznamu = delka;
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
        if (znak == '\0')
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
            if (znak == '\0')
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
        const char* zacatek = p.radek + p.pozice;
        const char* zavorka = strchrnul(zacatek, '{');
        const auto pocet = static_cast<size_t>(zavorka - zacatek);
        p.pridej_kus(zacatek, pocet);
        p.pozice += pocet;
        if (*zavorka == '\0')
            return;
        preved_odkaz(p);
    }
}

void preved_podminku(Preklad& p)
{
    for (;;) {
        const unsigned char znak = p.znak();
        if (znak == '\0' || znak == '#')
            break;
        // "&&" and "||" give one operator; the second of the pair is copied
        // as an ordinary character, so "&&&" gives "&&".
        if ((znak == '&' || znak == '|') && p.znak(1) == znak) {
            ++p.pozice;
            p.kopiruj();
            continue;
        }
        switch (znak) {
        case ' ':
            ++p.pozice;
            break;
        case 'S':
        case 'Z':
        case 'V':
            preved_slovo(p);
            break;
        case '{':
            preved_odkaz(p);
            break;
        case '(':
            if (p.stav.hloubka == 0)
                p.otevrena = p.pozice;
            p.kopiruj();
            ++p.stav.hloubka;
            break;
        case ')':
            if (p.stav.hloubka == 0)
                ohlas_chybu(DruhChyby::prave_zavorky, zprava_prave_zavorky, p.cislo_radku(),
                            p.cislo_pozice());
            p.kopiruj();
            --p.stav.hloubka;
            break;
        case 'c':
        case 'e':
        case 'h':
        case 'o':
        case 'p':
        case 'u':
        case 'v':
        case 'x':
        case 'y':
        case 'j':
        case 'n':
        case '=':
        case '!':
        case '>':
        case '<':
        case '&':
        case '|':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            p.kopiruj();
            break;
        default:
            ohlas_chybu(DruhChyby::neznamy_znak, zprava_neznamy_znak, znak, p.cislo_radku(),
                        p.cislo_pozice());
        }
    }
    // The error stands at the bracket left open, where an editor should
    // jump; the message does not say where.
    if (p.stav.hloubka != 0) {
        p.pozice = p.otevrena;
        ohlas_chybu(DruhChyby::neuzavrene_zavorky, zprava_neuzavrene_zavorky, p.cislo_radku());
    }
    p.pridej(')');
}

}  // namespace

void preved_radek(StavPrekladu& stav, DruhRadku druh)
{
    Preklad preklad{stav, druh};
    try {
        if (druh == DruhRadku::podminka)
            preved_podminku(preklad);
        else
            preved_odpoved(preklad);
    } catch (...) {
        stav.pozice_chyby = preklad.pozice;
        throw;
    }
    preklad.uzavri();
}
