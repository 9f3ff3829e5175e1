// The checker over grammars in memory: the agreement with gramconv's own
// compilation over every error case gramconv's tests have, going on after
// errors without cascades, and the findings about the whole file.

#include "gramlint.h"

#include "compiler.h"
#include "fatal_error.h"
#include "memory_stream.h"
#include "refused_lines.h"
#include "repeat_text.h"
#include "temp_dir.h"
#include "test_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

// gtest prints the findings it compares.
std::ostream& operator<<(std::ostream& os, const Nalez& n)
{
    return os << n.radek << ":" << n.sloupec << ": " << n.zprava;
}

namespace {

struct Kontrolovano {
    VysledekKontroly vysledek;
    std::string vystup;
    std::vector<Nalez> nalezy;  // whole-file findings first, then line errors

    std::vector<Nalez> chyby_radku() const
    {
        return {nalezy.begin() + static_cast<std::ptrdiff_t>(vysledek.nalezu_souboru),
                nalezy.end()};
    }
};

// gramlint's check of `zdroj` as the file "g.dgz", its output split into
// findings; the findings over the text in memory are the same.
Kontrolovano zkontroluj(const std::string& zdroj)
{
    Kontrolovano k;
    Soubor vstup = otevri_v_pameti(zdroj);
    char* buffer = nullptr;
    size_t delka = 0;
    std::FILE* vystup = open_memstream(&buffer, &delka);
    k.vysledek = zkontroluj_gramatiku(vstup.get(), "g.dgz", vystup);
    std::fclose(vystup);
    k.vystup.assign(buffer, delka);
    std::free(buffer);

    size_t zacatek = 0;
    while (zacatek < k.vystup.size()) {
        const size_t konec = k.vystup.find('\n', zacatek);
        EXPECT_NE(konec, std::string::npos) << "the last finding has no line end";
        const std::string radek = k.vystup.substr(zacatek, konec - zacatek);
        zacatek = konec == std::string::npos ? k.vystup.size() : konec + 1;
        EXPECT_EQ(radek.rfind("g.dgz:", 0), 0u) << radek;
        char* dal = nullptr;
        Nalez n{};
        n.radek = std::strtoull(radek.c_str() + 6, &dal, 10);
        EXPECT_EQ(*dal, ':') << radek;
        n.sloupec = std::strtoull(dal + 1, &dal, 10);
        EXPECT_EQ(std::string_view(dal).substr(0, 2), ": ") << radek;
        n.zprava = dal + 2;
        k.nalezy.push_back(n);
    }
    EXPECT_EQ(k.nalezy.size(), k.vysledek.nalezu_souboru + k.vysledek.chyb_radku);

    std::vector<Nalez> v_pameti = zkontroluj_text(zdroj, "g.dgz");
    for (Nalez& n : v_pameti)
        n.zprava = zobraz_ridici_znaky(n.zprava);
    EXPECT_EQ(v_pameti, k.nalezy) << zdroj.substr(0, 80);
    return k;
}

// The message gramconv's compilation in memory stops with, or nothing
// when it succeeds.
std::optional<std::string> chyba_gramconv(const std::string& zdroj)
{
    Soubor vstup = otevri_v_pameti(zdroj);
    Soubor vystup(std::tmpfile());
    Soubor konzole(std::fopen("/dev/null", "wb"));
    std::FILE* gramatika = vystup.get();
    try {
        preloz_gramatiku(vstup.get(), gramatika, konzole.get(), NahodneHodnoty{}, nullptr);
    } catch (const Chyba& chyba) {
        return chyba.zprava;
    }
    return std::nullopt;
}

// The first line error gramlint reports is gramconv's, at `radek`; a
// position that the message names is its column.
void over_shodu(const std::string& zdroj, uint64_t radek)
{
    const auto zprava = chyba_gramconv(zdroj);
    ASSERT_TRUE(zprava.has_value()) << "gramconv accepts " << zdroj.substr(0, 80);
    const Kontrolovano k = zkontroluj(zdroj);
    const auto chyby = k.chyby_radku();
    ASSERT_FALSE(chyby.empty()) << zdroj.substr(0, 80);
    EXPECT_EQ(chyby[0].zprava, zobraz_ridici_znaky(*zprava)) << zdroj.substr(0, 80);
    EXPECT_EQ(chyby[0].radek, radek) << *zprava;
    const size_t pozice = zprava->rfind(", pozice ");
    if (pozice != std::string::npos) {
        EXPECT_EQ(chyby[0].sloupec, std::stoull(zprava->substr(pozice + 9))) << *zprava;
    }
}

void over_bez_chyby(const std::string& zdroj)
{
    EXPECT_EQ(chyba_gramconv(zdroj), std::nullopt) << zdroj.substr(0, 80);
    EXPECT_EQ(zkontroluj(zdroj).vystup, "") << zdroj.substr(0, 80);
}

const std::string dobry_blok = sestav_blok({"{1@>mc}", "+1", {"a"}});

TEST(Gramlint, AgreesWithGramconvOnEveryBlockAndReaderError)
{
    struct Pripad {
        std::string zdroj;
        uint64_t radek;
    };
    std::string mnoho_bloku;
    for (int i = 0; i < 5000; ++i)
        mnoho_bloku += sestav_blok({"{1@>mc}", "+1", {std::string(30, 'a')}});
    std::string prilis_bloku;
    for (int i = 0; i < 65536; ++i)
        prilis_bloku += sestav_blok({""});
    const std::string nejdelsi(10001, 'y');
    const Pripad pripady[] = {
        {dobry_blok + "x\r\n5\r\n", 16},
        {"x\r\n+x", 2},
        {"x\r\n++5", 2},
        {"x\r\n", 2},
        {"x\r\n\r\n", 2},
        {"x\r\n~+5\r\n", 2},
        {"x", 2},
        {dobry_blok.substr(0, dobry_blok.size() - 10) + " \r\n", 10},
        {dobry_blok.substr(0, dobry_blok.size() - 2) + "x\r\n", 14},
        {dobry_blok + "x\r\n+1\r\n{2@>}\r\n", 17},
        {dobry_blok + "  a\r\n", 15},
        {"x\r\n+1\r\n{0@", 3},
        {"x\r\n+1\r\n{1@>mc}", 3},
        {"S\"neuzavrene\r\n+1\r\n", 1},
        {mnoho_bloku + "x\r\n+1\r\nb\r\n{", 70004},
        {nejdelsi + "y\r\n+2\r\n", 1},
        {"y\r\n+2\r\n" + nejdelsi + "y", 3},
        {"y\r\n+" + nejdelsi + "\r\n", 2},
        {prilis_bloku + "((\r\n", 65535 * 14 + 1},
    };
    for (const auto& p : pripady)
        over_shodu(p.zdroj, p.radek);
}

TEST(Gramlint, AgreesWithGramconvOnEveryLineError)
{
    // The line compiler's refused lines: conditions as the second block's
    // condition (line 15), answers on line 3 of a block after their
    // condition. Each is reported with its message at its column.
    for (const OdmitnutyRadek& r : odmitnute_radky()) {
        const std::string zdroj = r.podminka ? dobry_blok + r.radek + "\r\n+1\r\n"
                                             : r.podminka_bloku + "\r\n+1\r\n" + r.radek + "\r\n";
        const uint64_t radek = r.podminka ? 15 : 3;
        over_shodu(zdroj, radek);
        const auto chyby = zkontroluj(zdroj).chyby_radku();
        ASSERT_FALSE(chyby.empty()) << r.radek;
        EXPECT_EQ(chyby[0],
                  (Nalez{radek, r.sloupec, zobraz_ridici_znaky(zprava_na_radku(r, radek))}))
            << r.radek;
    }
}

TEST(Gramlint, ReportsNothingWhereGramconvSucceeds)
{
    const std::string blok = sestav_blok({"{1@>mc}"});
    const std::string nejdelsi(10001, 'y');
    std::string nejvic_bloku;
    for (int i = 0; i < 65535; ++i)
        nejvic_bloku += sestav_blok({""});
    const std::string zdroje[] = {
        "",
        "~",
        "~\r\n" + blok + "((",
        blok,
        blok.substr(0, blok.size() - 6),
        "x\r\n+1\r\na\r\nb\r\n~\r\nc\r\n",
        blok + "x\r\n+1\r\n~",
        blok.substr(0, blok.size() - 2) + "~\r\nx",
        "x\r\n+1\r\n\r",
        sestav_gramatiku({{"S\"chata\" && (V\"pes\" || {1@>mc})",
                           "+5",
                           {"Ahoj {1@>mc}!", "", "{0@>1p-mc}"},
                           "volny radek # cokoli ~ \t"},
                          {"# prazdna podminka", "-9 a dal", {"(( neni } odkaz", "", "sedma"}}}),
        nejdelsi + "\r\n+2\r\n" + nejdelsi + "\r\n",
        nejvic_bloku,
        precti_soubor(EXAMPLE_GRAMMAR),
    };
    for (const auto& zdroj : zdroje)
        over_bez_chyby(zdroj);
}

TEST(Gramlint, ReportsEveryErrorOnceAtItsLineAndColumn)
{
    // Five blocks: a good one, a condition with an error whose answers
    // name IDs it never got to, a bad mood, answer and separator, a
    // condition left open with a 100% meaning in an answer, and a tab in
    // a condition. After "~" nothing is checked.
    const std::string zdroj =
        sestav_blok({"S\"pes\" & {1@>mc}", "+5", {"Haf {1@>mc}!"}}) +
        sestav_blok({"S\"pes\" & q", "+1", {"{2@>mc} {1@>mc}", "{S@>}"}}) +
        "{2@>mc}\r\n5\r\n{2@>1p-mc\r\n\r\n\r\n\r\n\r\n\r\n\r\n \r\ncokoli ~\r\n\r\n\r\n\r\n" +
        sestav_blok({"((", "+2", {"", "{{1@>mc}}", "Ahoj {1@>mc}"}}) +
        sestav_blok({"x\ty", "+0", {"a\tb"}}) + "~ konec\r\n((\r\n";
    const Kontrolovano k = zkontroluj(zdroj);
    EXPECT_EQ(k.vysledek.nalezu_souboru, 0u);
    EXPECT_EQ(k.vystup, "g.dgz:15:10: Neznamy znak 'q' na radku 15, pozice 10!\n"
                        "g.dgz:30:1: Neplatna hodnota nalady na radku 30!\n"
                        "g.dgz:31:10: Neplatne ukonceni '{' na radku 31!\n"
                        "g.dgz:38:1: Neprazdny radek 38!\n"
                        "g.dgz:43:1: Neuzavrene zavorky '()' na radku 43!\n"
                        "g.dgz:46:2: 100% vyznam (tvar {{vyznam}}) muze byt pouze v podmince "
                        "(radek 46)!\n"
                        "g.dgz:57:2: Neznamy znak '\\x09' na radku 57, pozice 2!\n");
    over_shodu(zdroj, 15);
}

TEST(Gramlint, GoesOnPastLinesTooLongAndEndsAtTheEndOfTheGrammar)
{
    const std::string dlouhy(10002, 'a');
    struct Pripad {
        std::string zdroj;
        std::vector<Nalez> nalezy;
    };
    const std::string dlouhy_radek = "Prilis dlouhy radek, zvetsi buffer.";
    const Pripad pripady[] = {
        // An answer too long; the line numbers after it stay right.
        {"{1@>mc}\r\n+1\r\n" + dlouhy + "\r\n{2@>}\r\n",
         {{3, 10002, dlouhy_radek},
          {4, 2, "ID slova v odpovedi neni pouzito v podmince! Radek: 4"}}},
        // A condition too long: its block counts, its answers name any ID.
        {dlouhy + "\r\n+1\r\n{1@>}\r\n" + dlouhy + "x",
         {{1, 10002, dlouhy_radek}, {4, 10002, dlouhy_radek}}},
        // A mood line too long is not checked as a mood as well.
        {"x\r\n+" + dlouhy + "\r\n{1@>}\r\n",
         {{2, 10002, dlouhy_radek},
          {3, 2, "ID slova v odpovedi neni pouzito v podmince! Radek: 3"}}},
        // "~" or the end of the file where the mood line belongs ends the
        // check as it ends the compilation.
        {"x\r\n~\r\n{2@>}\r\n", {{2, 1, "Neplatna hodnota nalady na radku 2!"}}},
        {"((",
         {{1, 1, "Neuzavrene zavorky '()' na radku 1!"},
          {2, 1, "Neplatna hodnota nalady na radku 2!"}}},
        {"((\r\n+1\r\n~((\r\n))", {{1, 1, "Neuzavrene zavorky '()' na radku 1!"}}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(zkontroluj(p.zdroj).nalezy, p.nalezy) << p.zdroj.substr(0, 40);
}

TEST(Gramlint, StopsAtTheBlockLimit)
{
    std::string zdroj;
    for (int i = 0; i < 65536; ++i)
        zdroj += sestav_blok({""});
    zdroj += "((\r\n5\r\n";
    EXPECT_EQ(zkontroluj(zdroj).nalezy,
              (std::vector<Nalez>{{65535 * 14 + 1, 1, "Prilis mnoho bloku! Radek: 917491"}}));
}

TEST(Gramlint, ReportsLfLineEndsOnceAndNoLineErrors)
{
    const std::string lf = "Radky konci jen LF, gramatika musi mit konce radku CR LF (jinak je "
                           "cela jedinym radkem); preved ji: sed -i 's/$/\\r/' g.dgz";
    for (const std::string& zdroj : {"S\"x\"\n+1\n"s, "\n"s, opakuj("{1@>mc}\n+1\n((\n\n", 5000)}) {
        const Kontrolovano k = zkontroluj(zdroj);
        EXPECT_EQ(k.nalezy, (std::vector<Nalez>{{1, 1, lf}})) << zdroj.substr(0, 40);
        EXPECT_EQ(k.vysledek.chyb_radku, 0u);
    }

    // UTF-8 in such a file: its line counted as the author's editor counts.
    const Kontrolovano k = zkontroluj("{1@>mc}\n+1\nAhoj d\xC3\xADt\xC4\x9B\n");
    ASSERT_EQ(k.nalezy.size(), 2u);
    EXPECT_EQ(k.nalezy[0], (Nalez{1, 1, lf}));
    EXPECT_EQ(k.nalezy[1].radek, 3u);
    EXPECT_EQ(k.vysledek.nalezu_souboru, 2u);
}

TEST(Gramlint, ReportsTheFirstLoneLfAndChecksTheLinesStill)
{
    const std::string zdroj = dobry_blok + "x\r\n+1\nb\r\n{2@>}\r\nc\nd\r\n";
    const Kontrolovano k = zkontroluj(zdroj);
    EXPECT_EQ(k.vystup, "g.dgz:16:1: Tento radek obsahuje LF bez CR pred nim, jine radky konci "
                        "CR LF; gramatika musi mit vsude CR LF, preved ji: "
                        "sed -i 's/\\r*$/\\r/' g.dgz\n"
                        "g.dgz:17:2: ID slova v odpovedi neni pouzito v podmince! Radek: 17\n");
    EXPECT_EQ(k.vysledek.nalezu_souboru, 1u);
    over_shodu(zdroj, 17);
}

TEST(Gramlint, ReportsUtf8WithAndWithoutAByteOrderMark)
{
    const std::string utf8 = "Soubor je zrejme v kodovani UTF-8 (na tomto radku je jeho prvni "
                             "vicebajtovy znak), gramatika musi byt v kodove strance 1250; "
                             "preved ji: iconv -f UTF-8 -t CP1250 g.dgz > g.dgz.1250 && "
                             "mv g.dgz.1250 g.dgz";
    const std::string bom = "Soubor zacina znackou poradi bajtu UTF-8, gramatika musi byt v "
                            "kodove strance 1250; preved ji: tail -c +4 g.dgz | iconv -f UTF-8 "
                            "-t CP1250 > g.dgz.1250 && mv g.dgz.1250 g.dgz";

    // dítě in UTF-8 compiles without a word, but Drmol never matches it.
    const std::string zdroj = dobry_blok + sestav_blok({"S\"d\xC3\xADt\xC4\x9B\""});
    EXPECT_EQ(chyba_gramconv(zdroj), std::nullopt);
    EXPECT_EQ(zkontroluj(zdroj).nalezy, (std::vector<Nalez>{{15, 1, utf8}}));

    // The mark itself stops gramconv at line 1; the line checks still run.
    const Kontrolovano k = zkontroluj("\xEF\xBB\xBF" + dobry_blok + "x\r\n5\r\n");
    EXPECT_EQ(k.nalezy, (std::vector<Nalez>{{1, 1, bom},
                                            {1, 1, "Neznamy znak '\xEF' na radku 1, pozice 1!"},
                                            {16, 1, "Neplatna hodnota nalady na radku 16!"}}));
    EXPECT_EQ(k.vysledek.nalezu_souboru, 1u);
}

TEST(Gramlint, TakesCodePage1250ForWhatItIs)
{
    // The example has Czech letters in code page 1250; the second grammar
    // begins with a pair of them that is also valid UTF-8 (š).
    over_bez_chyby(precti_soubor(EXAMPLE_GRAMMAR));
    over_bez_chyby(sestav_gramatiku(
        {{"S\"\xC5\xA1\"", "+1", {"\xC5\xA1"}}, {"S\"ko\xE8ka\"", "+1", {"m\xF2\xE1u"}}}));
}

TEST(Gramlint, ShowsControlBytesAndQuotesNamesForTheShell)
{
    EXPECT_EQ(zobraz_ridici_znaky("a\tb\n\x7F\x1F \xE9"s + '\0'),
              "a\\x09b\\x0A\\x7F\\x1F \xE9\\x00");
    EXPECT_EQ(zobraz_ridici_znaky("\\x09"), "\\x09");

    EXPECT_EQ(jako_slovo_shellu("gramatik.dgz"), "gramatik.dgz");
    EXPECT_EQ(jako_slovo_shellu("../data/G_1+2,x:y@z%.dgz"), "../data/G_1+2,x:y@z%.dgz");
    EXPECT_EQ(jako_slovo_shellu("moje gramatika.dgz"), "'moje gramatika.dgz'");
    EXPECT_EQ(jako_slovo_shellu("it's$x"), "'it'\\''s$x'");
    EXPECT_EQ(jako_slovo_shellu("-g.dgz"), "./-g.dgz");
    EXPECT_EQ(jako_slovo_shellu(""), "''");
}

// A stream over `obsah` that is read whole the first time, and fails at
// the byte `selhava_od` when it is read again from its start: the first
// pass over the file goes well, the walk over the lines does not.
struct DruhyPruchod {
    std::string obsah;
    size_t selhava_od;
    size_t pozice = 0;
    int pruchodu = 0;
};

ssize_t cti_pruchod(void* cookie, char* cil, size_t pocet)
{
    auto* p = static_cast<DruhyPruchod*>(cookie);
    if (p->pozice == 0)
        ++p->pruchodu;
    size_t konec = p->obsah.size();
    if (p->pruchodu >= 2)
        konec = std::min(konec, p->selhava_od);
    if (p->pozice >= konec)
        return p->pozice == p->obsah.size() ? 0 : -1;
    const size_t kolik = std::min(pocet, konec - p->pozice);
    std::memcpy(cil, p->obsah.data() + p->pozice, kolik);
    p->pozice += kolik;
    return static_cast<ssize_t>(kolik);
}

int posun_pruchod(void* cookie, off64_t* posun, int odkud)
{
    auto* p = static_cast<DruhyPruchod*>(cookie);
    if (odkud != SEEK_SET)
        return -1;
    p->pozice = static_cast<size_t>(*posun);
    return 0;
}

TEST(Gramlint, ReportsAFileThatCannotBeRead)
{
    const auto over_chybu = [](std::FILE* vstup, std::FILE* vystup) {
        try {
            zkontroluj_gramatiku(vstup, "g.dgz", vystup);
            ADD_FAILURE() << "no error";
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "soubor g.dgz nelze precist");
            EXPECT_EQ(chyba.status, status_potiz);
        }
    };
    DocasnyAdresar adresar;
    Soubor jen_zapis(std::fopen(adresar.soubor("jen_zapis").c_str(), "wb"));
    ASSERT_TRUE(jen_zapis);
    over_chybu(jen_zapis.get(), stdout);

    // The read fails in the walk over the lines, after a line error that
    // stays reported.
    DruhyPruchod pruchod{dobry_blok + sestav_blok({"x", "5"}) + opakuj(dobry_blok, 5000), 70000};
    cookie_io_functions_t funkce{};
    funkce.read = cti_pruchod;
    funkce.seek = posun_pruchod;
    char* buffer = nullptr;
    size_t delka = 0;
    std::FILE* vystup = open_memstream(&buffer, &delka);
    {
        Soubor vstup(fopencookie(&pruchod, "rb", funkce));
        ASSERT_TRUE(vstup);
        over_chybu(vstup.get(), vystup);
    }
    std::fclose(vystup);
    EXPECT_EQ(std::string(buffer, delka), "g.dgz:16:1: Neplatna hodnota nalady na radku 16!\n");
    std::free(buffer);
}

}  // namespace
