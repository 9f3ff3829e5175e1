#include "source_line.h"

#include "attribute_table.h"
#include "grammar_source_format.h"
#include "text_output.h"
#include "word_normaliser.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// A quoted word after S, Z or V longer than this cannot be normalised, and
// the compiler refuses it.
constexpr size_t max_delka_slova_podminky = max_delka_slova - 1;

struct Obnova {
    const unsigned char* zaznam;
    size_t delka;  // the bytes to read: a condition's without its ")" and mood
    size_t pozice = 0;
    bool podminka;
    bool citelne = true;  // blanks around operators, "&&" for "&"
    PouzitaId pouzita_id = 0;
    ObnovenyRadek& radek;
    Nezapsatelny& chyba;
    bool preteceni = false;
    char posledni = '\0';  // the last character written

    bool konec() const { return pozice >= delka; }
    unsigned char znak() const { return zaznam[pozice]; }
    bool je_dalsi(unsigned char hledany) const
    {
        return pozice + 1 < delka && zaznam[pozice + 1] == hledany;
    }

    void pis(char znak)
    {
        if (radek.delka == max_delka_radku) {
            preteceni = true;
            return;
        }
        radek.text[radek.delka++] = znak;
        posledni = znak;
    }
    void pis(const char* kus, size_t pocet)
    {
        if (pocet > max_delka_radku - radek.delka) {
            preteceni = true;
            return;
        }
        std::memcpy(radek.text + radek.delka, kus, pocet);
        radek.delka += pocet;
        if (pocet != 0)
            posledni = kus[pocet - 1];
    }
    void kopiruj()
    {
        pis(static_cast<char>(znak()));
        ++pozice;
    }

    bool odmitni(size_t kde, const char* format, ...) __attribute__((format(printf, 3, 4)))
    {
        std::va_list argumenty;
        va_start(argumenty, format);
        formatuj(chyba.duvod, format, argumenty);
        va_end(argumenty);
        chyba.pozice = kde + 1;
        return false;
    }
};

// A quoted word as it stands in the record, from `zacatek` up to `konec`:
// the compiler stores words normalised, so the word must come out of the
// normaliser unchanged, and a line cannot hold a CR.
bool over_slovo(Obnova& o, size_t zacatek, size_t konec)
{
    const size_t delka = konec - zacatek;
    char slovo[max_delka_slova + 1];
    if (delka > max_delka_slova_podminky)
        return o.odmitni(zacatek, "slovo v uvozovkach ma %zu znaku, nejvic muze mit %zu", delka,
                         max_delka_slova_podminky);
    std::memcpy(slovo, o.zaznam + zacatek, delka);
    slovo[delka] = '\0';
    if (std::memchr(slovo, '\r', delka) != nullptr)
        return o.odmitni(zacatek, "slovo v uvozovkach obsahuje znak CR");
    if (uprav_slovo(slovo, delka) != delka || std::memcmp(slovo, o.zaznam + zacatek, delka) != 0)
        return o.odmitni(zacatek, "slovo v uvozovkach neni v normalnim tvaru");
    return true;
}

// S"word", Z"word" or V"word": the record holds the letter, the word and
// the closing quote. The word's first character may itself be a quote.
bool obnov_slovo(Obnova& o)
{
    const size_t pismeno = o.pozice;
    o.kopiruj();
    if (o.konec())
        return o.odmitni(pismeno, "za '%c' chybi slovo v uvozovkach", o.zaznam[pismeno]);
    const size_t zacatek = o.pozice;
    const void* uvozovka = std::memchr(o.zaznam + zacatek + 1, '"', o.delka - zacatek - 1);
    if (uvozovka == nullptr)
        return o.odmitni(zacatek, "slovo v uvozovkach nekonci uvozovkou");
    const auto konec = static_cast<size_t>(static_cast<const unsigned char*>(uvozovka) - o.zaznam);
    if (!over_slovo(o, zacatek, konec))
        return false;
    o.pis('"');
    o.pis(reinterpret_cast<const char*>(o.zaznam + zacatek), konec - zacatek + 1);
    o.pozice = konec + 1;
    return true;
}

// The nesting text between "@" and ">", copied as it stands.
bool obnov_vnoreni(Obnova& o)
{
    size_t delka = 0;
    for (;;) {
        if (o.konec())
            return o.odmitni(o.pozice, "odkaz na slovo nema '>' za vnorenim");
        const unsigned char znak = o.znak();
        if (znak == '>')
            break;
        const size_t zacatek = o.pozice;
        if (znak == '"') {
            const void* uvozovka = std::memchr(o.zaznam + zacatek + 1, '"', o.delka - zacatek - 1);
            if (uvozovka == nullptr)
                return o.odmitni(zacatek, "slovo ve vnoreni nekonci uvozovkou");
            const auto konec =
                static_cast<size_t>(static_cast<const unsigned char*>(uvozovka) - o.zaznam);
            if (!over_slovo(o, zacatek + 1, konec))
                return false;
            o.pis(reinterpret_cast<const char*>(o.zaznam + zacatek), konec - zacatek + 1);
            delka += konec - zacatek + 1;
            o.pozice = konec + 1;
        } else {
            const bool platny = (znak >= '1' && znak <= '9') || znak == 'C' || znak == 'E' ||
                                (znak == '?' && o.je_dalsi('>') && (o.podminka || delka == 0));
            if (!platny)
                return o.odmitni(zacatek, "znak %u nemuze byt ve vnoreni", znak);
            o.kopiruj();
            ++delka;
        }
        if (delka > max_delka_vnoreni)
            return o.odmitni(zacatek, "vnoreni je delsi nez %zu znaku", max_delka_vnoreni);
    }
    o.kopiruj();
    return true;
}

// A word reference from its "{": {ID[p|c]@nesting>codes} with doubled
// braces for a 100% meaning reference in a condition. The codes go back to
// attribute names joined by "-".
bool obnov_odkaz(Obnova& o)
{
    const size_t zacatek = o.pozice;
    o.kopiruj();
    if (o.podminka && !o.konec() && o.znak() == '{')
        o.kopiruj();
    if (o.konec() || slot_id(o.znak()) < 0)
        return o.odmitni(o.pozice, "za '{' neni ID slova");
    const unsigned char id = o.znak();
    const auto bit = static_cast<PouzitaId>(1u << slot_id(id));
    if (id != '0') {
        if (o.podminka)
            o.pouzita_id |= bit;
        else if ((o.pouzita_id & bit) == 0)
            return o.odmitni(o.pozice, "ID slova '%c' v odpovedi neni pouzito v podmince", id);
    }
    o.kopiruj();
    if (!o.konec() && (o.znak() == 'p' || o.znak() == 'c'))
        o.kopiruj();
    if (o.konec() || o.znak() != '@')
        return o.odmitni(o.pozice, "za ID slova chybi '@'");
    o.kopiruj();
    if (!obnov_vnoreni(o))
        return false;

    // "{1@>}" in an answer ends at the ">", and its brace is an ordinary
    // character; a condition needs at least one attribute.
    if (!o.konec() && o.znak() == '}') {
        if (o.podminka)
            return o.odmitni(zacatek, "odkaz na slovo v podmince nema zadny atribut");
        return true;
    }
    for (bool prvni = true;; prvni = false) {
        if (o.konec())
            return o.odmitni(zacatek, "odkaz na slovo nekonci znakem '}'");
        const unsigned char kod = o.znak();
        if (kod == '}')
            break;
        const char* jmeno = jmeno_atributu(static_cast<char>(kod));
        if (jmeno == nullptr)
            return o.odmitni(o.pozice, "znak %u neni kod zadneho atributu", kod);
        if (!prvni)
            o.pis('-');
        o.pis(jmeno, delka_jmena_atributu);
        ++o.pozice;
    }
    o.kopiruj();
    if (!o.konec() && o.znak() == '}') {
        if (!o.podminka)
            return o.odmitni(o.pozice, "odpoved nemuze mit '}}'");
        o.kopiruj();
    }
    return true;
}

// The characters a condition copies as they stand.
struct KopirovaneZnaky {
    bool znaky[256];
};
constexpr KopirovaneZnaky sestav_kopirovane()
{
    KopirovaneZnaky k = {};
    for (const char* z = "0123456789cehopuvxyjn=!><"; *z != '\0'; ++z)
        k.znaky[static_cast<unsigned char>(*z)] = true;
    return k;
}
constexpr KopirovaneZnaky kopirovane = sestav_kopirovane();

bool je_kopirovany_znak_podminky(unsigned char znak)
{
    return kopirovane.znaky[znak];
}

// A run of "&" or "|": the compiler folds each pair into one character, so
// a run of k in the record comes from 2k - 1 in a line, or readably from k
// doubled operators between blanks.
void obnov_operator(Obnova& o)
{
    const unsigned char znak = o.znak();
    size_t pocet = 0;
    while (!o.konec() && o.znak() == znak) {
        ++pocet;
        ++o.pozice;
    }
    const size_t v_radku = o.citelne ? 2 * pocet : 2 * pocet - 1;
    if (o.citelne && o.radek.delka > 0 && o.posledni != '(' && o.posledni != ' ')
        o.pis(' ');
    for (size_t i = 0; i < v_radku; ++i)
        o.pis(static_cast<char>(znak));
    if (o.citelne && !o.konec() && o.znak() != ')')
        o.pis(' ');
}

bool obnov_telo_podminky(Obnova& o)
{
    unsigned hloubka = 0;
    while (!o.konec()) {
        const unsigned char znak = o.znak();
        if (znak == '&' || znak == '|') {
            obnov_operator(o);
        } else if (znak == 'S' || znak == 'Z' || znak == 'V') {
            if (!obnov_slovo(o))
                return false;
        } else if (znak == '{') {
            if (!obnov_odkaz(o))
                return false;
        } else if (znak == '(') {
            ++hloubka;
            o.kopiruj();
        } else if (znak == ')') {
            if (hloubka == 0)
                return o.odmitni(o.pozice, "')' nezavira zadnou '('");
            --hloubka;
            o.kopiruj();
        } else if (je_kopirovany_znak_podminky(znak)) {
            o.kopiruj();
        } else {
            return o.odmitni(o.pozice, "znak %u nemuze byt v podmince", znak);
        }
    }
    if (hloubka != 0)
        return o.odmitni(o.delka, "'(' zustava neuzavrena");
    return true;
}

bool odmitni_dlouhy(Obnova& o)
{
    return o.odmitni(o.delka, "radek zdroje by byl delsi nez %zu znaku", max_delka_radku);
}

}  // namespace

bool obnov_podminku(const char* zaznam, size_t delka, PouzitaId& pouzita_id, ObnovenyRadek& radek,
                    Nezapsatelny& chyba)
{
    const auto* bajty = reinterpret_cast<const unsigned char*>(zaznam);
    radek.delka = 0;
    Obnova o{bajty, delka, 0, true, true, 0, radek, chyba};
    if (delka < 2 || bajty[delka - 2] != ')')
        return o.odmitni(delka < 2 ? 0 : delka - 2, "podminka nekonci znakem ')' a naladou");
    const unsigned nalada = bajty[delka - 1];
    if (!je_bajt_nalady(nalada))
        return o.odmitni(delka - 1, "nalada %u neni mezi %u a %u", nalada,
                         neutralni_nalada - rozsah_nalady, neutralni_nalada + rozsah_nalady);
    radek_nalady(nalada, radek.nalada);

    o.delka = delka - 2;
    if (!obnov_telo_podminky(o))
        return false;
    if (o.preteceni) {
        // The readable form does not fit a line; the shortest one may.
        radek.delka = 0;
        Obnova kratce{bajty, delka - 2, 0, true, false, 0, radek, chyba};
        if (!obnov_telo_podminky(kratce))
            return false;
        if (kratce.preteceni)
            return odmitni_dlouhy(kratce);
    }
    pouzita_id = o.pouzita_id;
    return true;
}

bool obnov_odpoved(const char* zaznam, size_t delka, PouzitaId pouzita_id, ObnovenyRadek& radek,
                   Nezapsatelny& chyba)
{
    const auto* bajty = reinterpret_cast<const unsigned char*>(zaznam);
    radek.delka = 0;
    Obnova o{bajty, delka, 0, false, false, pouzita_id, radek, chyba};
    if (delka > 0 && bajty[0] == '~')
        return o.odmitni(0, "odpoved zacina znakem '~', ktery by ukoncil zdroj");
    if (const void* cr = std::memchr(bajty, '\r', delka))
        return o.odmitni(static_cast<size_t>(static_cast<const unsigned char*>(cr) - bajty),
                         "odpoved obsahuje znak CR");
    while (!o.konec()) {
        // Everything up to the next "{" stands in the line as it is.
        const void* zavorka = std::memchr(bajty + o.pozice, '{', delka - o.pozice);
        const size_t konec =
            zavorka == nullptr
                ? delka
                : static_cast<size_t>(static_cast<const unsigned char*>(zavorka) - bajty);
        o.pis(zaznam + o.pozice, konec - o.pozice);
        o.pozice = konec;
        if (!o.konec() && !obnov_odkaz(o))
            return false;
    }
    if (o.preteceni)
        return odmitni_dlouhy(o);
    return true;
}
