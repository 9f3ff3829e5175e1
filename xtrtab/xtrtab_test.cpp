/*
 * Runs the xtrtab program as a child process in a temporary directory, on report files built with
 * the report writer or damaged by hand, and checks three results. Standard output must hold the
 * CSV table: a header row, then one row per named file in the order named. Standard error must
 * list serial numbers found in several files, followed by the counts of files per state. The exit
 * status is checked last. Helpers build the expected rows, pull out the state column and mirror
 * the output of the Python csv reader.
 */
#include "program_run.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"
#include "xtrtab.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The header row has 16 column names, each row ends with CR LF, and no name needs quoting.
const std::string hlavicka =
    "soubor,stav,verze,cheat,datum,cas,nahodne cislo 1,nahodne cislo 2,nahodne cislo 3,"
    "nahodne cislo 4,seriove cislo disku C,pocet vet celkem,pocet vet cloveka,dekodovaci klic,"
    "posledni veta,nastaveni\r\n";

// The summary's counts of files in the five states, in order.
std::string pocty(int ok, int soucet, int identifikator, int poskozeny, int nelze_cist)
{
    // For example, pocty(1, 1, 1, 1, 1) gives five lines of "name: 1", each ending with a bare LF,
    // unlike the table's CR LF.
    return "OK: " + std::to_string(ok) + "\nspatny kontrolni soucet: " + std::to_string(soucet) +
           "\nspatny identifikator: " + std::to_string(identifikator) +
           "\nposkozeny: " + std::to_string(poskozeny) +
           "\nnelze cist: " + std::to_string(nelze_cist) + "\n";
}

// Turns a report into file bytes. A report the writer refuses fails the test here and yields an
// empty string, so the caller still writes a file.
std::string soubor_zpravy(const Zprava& zprava)
{
    auto soubor = sestav_zpravu(zprava);
    EXPECT_TRUE(soubor);
    return soubor.value_or("");
}

// The example report: 1.5, no cheat, 5.3.1999 14:07, serial 258, key 167.
const std::string pole_prikladu = "1.5,ne,1999-03-05,14:07,12,200,0,255,258,300,151,167,"
                                  "\"Ahoj, Drmole!\",\"barva=7\nzvuk=ano\n\"";

// A report with every field far from the example's, and Czech text in
// code page 1250: a settings text with CR LF, commas, quotes and a "%".
Zprava ceska_zprava()
{
    // Key 0, together with the largest 32-bit serial number and the largest 16-bit sentence count,
    // tests the far edges of each numeric column.
    Zprava zprava;
    zprava.klic = 0;
    zprava.info.verze_hlavni = 2;
    zprava.info.cheat = 1;
    zprava.info.den = 1;
    zprava.info.mesic = 12;
    zprava.info.rok = 2001;
    zprava.info.hodina = 7;
    zprava.info.minuta = 5;
    zprava.info.nahodna_cisla = {1, 2, 3, 4};
    zprava.info.seriove_cislo = 4294967295u;
    zprava.info.pocet_vet = 65535;
    zprava.posledni_veta = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
                           "belsk\xE9 \xF3"
                           "dy";
    zprava.nastaveni = "jmeno=\"Petr \xD8"
                       "ezn\xED\xE8"
                       "ek\"\r\nmesto=Plze\xF2, \xC8"
                       "echy\r\nhlasitost=50%\r\n";
    return zprava;
}

// The expected row is "ano" for cheat 1, a zero-padded date and time, and the sentence unquoted
// because it holds no comma. The settings field is quoted because it holds CR LF, a comma and
// quotes, and its inner quotes are doubled. The Czech text is written in the source's own
// characters, so the table must re-encode the code page 1250 bytes.
const std::string pole_ceske_zpravy =
    "2.0,ano,2001-12-01,07:05,1,2,3,4,4294967295,65535,0,0,"
    "Příliš žluťoučký kůň úpěl ďábelské ódy,"
    "\"jmeno=\"\"Petr Řezníček\"\"\r\nmesto=Plzeň, Čechy\r\nhlasitost=50%\r\n\"";

// The smallest report: empty sentence, no settings, key 255, serial 7.
Zprava prazdna_zprava()
{
    // Every Info field keeps its default of 0, and the sentence and the settings stay empty.
    Zprava zprava;
    zprava.klic = 255;
    zprava.info.seriove_cislo = 7;
    return zprava;
}

// Zero fields print as "0.0" and "0000-00-00". The two empty texts leave the row ending with two
// bare commas.
const std::string pole_prazdne_zpravy = "0.0,ne,0000-00-00,00:00,0,0,0,0,7,0,0,255,,";

// The fields after the state of a file whose content is unknown.
const std::string prazdna_pole(14, ',');

// Changes only the serial number of the example report, so duplicate detection can be tested
// without any other field differing.
Zprava se_seriovym_cislem(uint32_t cislo)
{
    Zprava zprava = priklad_zpravy();
    zprava.info.seriove_cislo = cislo;
    return zprava;
}

// The state column of each row after the header (names hold no comma).
std::vector<std::string> stavy(const std::string& tabulka)
{
    // Skips the header at the first CR LF and then cuts the table at each CR LF. This only works
    // for tables whose quoted fields hold no CR LF.
    std::vector<std::string> vysledek;
    size_t od = tabulka.find("\r\n") + 2;
    for (size_t konec; (konec = tabulka.find("\r\n", od)) != std::string::npos; od = konec + 2) {
        const std::string radek = tabulka.substr(od, konec - od);
        const size_t prvni = radek.find(',');
        // Takes the text between the first and second commas. An empty file name gives a row
        // starting with a comma, and the cut still works.
        vysledek.push_back(radek.substr(prvni + 1, radek.find(',', prvni + 1) - prvni - 1));
    }
    return vysledek;
}

// Three valid reports, one with a name that needs quoting, plus one file named a second time under
// a different path.
TEST(Xtrtab, KnownReportsGiveExactlyTheirRows)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("jan_novak.xtr"), soubor_zpravy(priklad_zpravy()));
    zapis_soubor(adresar.soubor("petr, \"P\".xtr"), soubor_zpravy(ceska_zprava()));
    zapis_soubor(adresar.soubor("prazdna.xtr"), soubor_zpravy(prazdna_zprava()));

    // File names go into the table exactly as given, so "./jan_novak.xtr" is not merged with
    // "jan_novak.xtr".
    const Beh beh =
        spust_program(XTRTAB_PROGRAM, adresar.cesta(),
                      {"jan_novak.xtr", "petr, \"P\".xtr", "prazdna.xtr", "./jan_novak.xtr"});
    // The quoted name's inner quotes are doubled, following CSV rules.
    EXPECT_EQ(beh.vystup, hlavicka + "jan_novak.xtr,OK," + pole_prikladu + "\r\n" +
                              "\"petr, \"\"P\"\".xtr\",OK," + pole_ceske_zpravy + "\r\n" +
                              "prazdna.xtr,OK," + pole_prazdne_zpravy + "\r\n" +
                              "./jan_novak.xtr,OK," + pole_prikladu + "\r\n");
    // One file named twice is one drive in two files.
    EXPECT_EQ(beh.chyby,
              "Seriove cislo disku C 258 je ve vice souborech: jan_novak.xtr, ./jan_novak.xtr\n" +
                  pocty(4, 0, 0, 0, 0));
    // A serial number found in several files is listed on standard error but does not by itself
    // lower the status below success.
    EXPECT_EQ(beh.status, status_v_poradku);
}

TEST(Xtrtab, OneFileInEachState)
{
    DocasnyAdresar adresar;
    // Each damaged variant starts from the same valid file, so exactly one check fails per file.
    const std::string dobry = soubor_zpravy(priklad_zpravy());
    std::string soucet = dobry;
    // The last byte is the checksum. Changing it leaves every field readable, so that row still
    // carries all the example's fields.
    soucet.back() = static_cast<char>(soucet.back() + 1);
    std::string identifikator = dobry;
    // The first identifier byte is changed, so the content is never read and the row gets only
    // empty fields.
    identifikator[0] = 'X';
    zapis_soubor(adresar.soubor("dobry.xtr"), dobry);
    zapis_soubor(adresar.soubor("soucet.xtr"), soucet);
    zapis_soubor(adresar.soubor("identifikator.xtr"), identifikator);
    // 224 bytes is one short of the 225-byte minimum, so the file is damaged.
    zapis_soubor(adresar.soubor("poskozeny.xtr"), dobry.substr(0, 224));

    const Beh beh = spust_program(
        XTRTAB_PROGRAM, adresar.cesta(),
        {"dobry.xtr", "soucet.xtr", "identifikator.xtr", "poskozeny.xtr", "chybi.xtr"});
    // Only the bad-checksum row keeps its fields. The other failing states get the 14 empty
    // fields.
    EXPECT_EQ(beh.vystup, hlavicka + "dobry.xtr,OK," + pole_prikladu + "\r\n" +
                              "soucet.xtr,spatny kontrolni soucet," + pole_prikladu + "\r\n" +
                              "identifikator.xtr,spatny identifikator" + prazdna_pole + "\r\n" +
                              "poskozeny.xtr,poskozeny" + prazdna_pole + "\r\n" +
                              "chybi.xtr,nelze cist" + prazdna_pole + "\r\n");
    // A changed copy of a genuine report is a file of the same drive.
    EXPECT_EQ(beh.chyby, "Seriove cislo disku C 258 je ve vice souborech: dobry.xtr, soucet.xtr\n" +
                             pocty(1, 1, 1, 1, 1));
    // The file that cannot be read leaves the job undone: status 2; without
    // it, the other states are findings: status 1.
    EXPECT_EQ(beh.status, status_potiz);
    // The same files without the missing one lead to status_nalezy, not status_potiz.
    EXPECT_EQ(spust_program(XTRTAB_PROGRAM, adresar.cesta(),
                            {"dobry.xtr", "soucet.xtr", "identifikator.xtr", "poskozeny.xtr"})
                  .status,
              status_nalezy);
}

TEST(Xtrtab, SerialNumbersInSeveralFilesAreListedWithTheirFiles)
{
    DocasnyAdresar adresar;
    // Serial 500 is in a and d, and 258 is in "b, c" and e. Serial 1 is unique and must not be
    // listed.
    zapis_soubor(adresar.soubor("a.xtr"), soubor_zpravy(se_seriovym_cislem(500)));
    zapis_soubor(adresar.soubor("b, c.xtr"), soubor_zpravy(se_seriovym_cislem(258)));
    zapis_soubor(adresar.soubor("d.xtr"), soubor_zpravy(se_seriovym_cislem(500)));
    zapis_soubor(adresar.soubor("e.xtr"), soubor_zpravy(se_seriovym_cislem(258)));
    zapis_soubor(adresar.soubor("f.xtr"), soubor_zpravy(se_seriovym_cislem(1)));
    // 230 bytes is past the minimum length but cuts into the sentence, so the file is damaged and
    // its serial number is never read.
    zapis_soubor(adresar.soubor("g.xtr"), soubor_zpravy(se_seriovym_cislem(258)).substr(0, 230));

    const Beh beh = spust_program(XTRTAB_PROGRAM, adresar.cesta(),
                                  {"a.xtr", "b, c.xtr", "d.xtr", "e.xtr", "f.xtr", "g.xtr"});
    // Ordered by serial number, the files in the order named; a damaged
    // file has no serial number to compare.
    EXPECT_EQ(beh.chyby, "Seriove cislo disku C 258 je ve vice souborech: \"b, c.xtr\", e.xtr\n"
                         "Seriove cislo disku C 500 je ve vice souborech: a.xtr, d.xtr\n" +
                             pocty(5, 0, 0, 1, 0));
    // The damaged file, not the duplicates, is what turns the status into status_nalezy.
    EXPECT_EQ(beh.status, status_nalezy);
}

TEST(Xtrtab, HostileFilesGetAStateAndNeverStopTheRun)
{
    DocasnyAdresar adresar;
    const std::string dobry = soubor_zpravy(priklad_zpravy());
    // A plain info block of all zero bytes. These cases use key 1, so the scrambled bytes differ
    // from the plain ones.
    const InfoBlok info{};
    struct Pripad {
        std::string jmeno;
        std::string obsah;
        std::string stav;
    };
    // Expected outcomes: an empty file fails the identifier check, and 200 bytes is below the
    // minimum. Dropping the checksum byte makes the last settings byte act as the checksum. A
    // sentence of 80 characters before its terminator is damaged, while 79 passes. 3000 settings
    // bytes is damaged, while 2999 passes.
    const Pripad pripady[] = {
        {"prazdny", "", "spatny identifikator"},
        {"jen_identifikator", dobry.substr(0, 200), "poskozeny"},
        {"bez_kontrolniho_bajtu", dobry.substr(0, dobry.size() - 1), "spatny kontrolni soucet"},
        {"veta_bez_konce", sestav_rucne(1, info, std::string(80, 'a') + '\0', ""), "poskozeny"},
        {"veta_79", sestav_rucne(1, info, std::string(79, 'a') + '\0', ""), "OK"},
        {"nastaveni_3000", sestav_rucne(1, info, std::string(1, '\0'), std::string(3000, 'n')),
         "poskozeny"},
        {"nastaveni_2999", sestav_rucne(1, info, std::string(1, '\0'), std::string(2999, 'n')),
         "OK"},
        {"velky_s_identifikatorem", dobry, "poskozeny"},
        {"velky_bez_identifikatoru", "", "spatny identifikator"},
    };
    // The names and the expected states are kept in step, so a single comparison checks every row
    // in order.
    std::vector<std::string> jmena;
    std::vector<std::string> ocekavane;
    for (const Pripad& pripad : pripady) {
        zapis_soubor(adresar.soubor(pripad.jmeno), pripad.obsah);
        jmena.push_back(pripad.jmeno);
        ocekavane.push_back(pripad.stav);
    }
    // Sparse files of 5 GiB: only what the reader needs is read.
    for (const char* velky : {"velky_s_identifikatorem", "velky_bez_identifikatoru"})
        ASSERT_EQ(truncate(adresar.soubor(velky).c_str(), 5LL << 30), 0);

    // Non-regular files, a link to a valid report, a link to nothing and an empty name. Only the
    // valid link is expected to read as OK.
    vytvor_adresar(adresar.soubor("adresar"));
    ASSERT_EQ(mkfifo(adresar.soubor("roura").c_str(), 0600), 0);
    zapis_soubor(adresar.soubor("dobry"), dobry);
    vytvor_odkaz("dobry", adresar.soubor("odkaz"));
    vytvor_odkaz("nikam", adresar.soubor("odkaz_nikam"));
    const std::vector<std::pair<std::string, std::string>> dalsi = {
        {"adresar", "nelze cist"},   {"roura", "nelze cist"}, {"/dev/null", "nelze cist"},
        {"/dev/zero", "nelze cist"}, {"odkaz", "OK"},         {"odkaz_nikam", "nelze cist"},
        {"", "nelze cist"}};
    for (const auto& [jmeno, stav] : dalsi) {
        jmena.push_back(jmeno);
        ocekavane.push_back(stav);
    }

    const Beh beh = spust_program(XTRTAB_PROGRAM, adresar.cesta(), jmena);
    EXPECT_EQ(stavy(beh.vystup), ocekavane);
    // The unreadable entries make the whole run end with status_potiz.
    EXPECT_EQ(beh.status, status_potiz);
}

// The table as Python's csv module reads it back, one entry per row and
// field, in the form read_csv.py prints.
std::string jak_cte_python(const std::vector<std::vector<std::string>>& radky)
{
    // Each row gives a line with its field count, then one "length:field" line per field. Embedded
    // CR LF and commas therefore cannot blur field borders.
    std::string vysledek;
    for (const auto& radek : radky) {
        vysledek += std::to_string(radek.size()) + "\n";
        for (const auto& pole : radek)
            vysledek += std::to_string(pole.size()) + ":" + pole + "\n";
    }
    return vysledek;
}

TEST(Xtrtab, PythonsCsvReaderGetsTheSameFieldsBack)
{
    // Covers a quoted name, bytes that come out as U+FFFD, an empty report and a missing file.
    DocasnyAdresar adresar;
    Zprava cizi_bajty = priklad_zpravy();
    // The expected rows hold these bytes as the UTF-8 form of U+FFFD, the replacement character.
    cizi_bajty.posledni_veta = "\x81";
    cizi_bajty.nastaveni = "x\x98y\r\n";
    zapis_soubor(adresar.soubor("petr, \"P\".xtr"), soubor_zpravy(ceska_zprava()));
    zapis_soubor(adresar.soubor("\xFF.xtr"), soubor_zpravy(cizi_bajty));
    zapis_soubor(adresar.soubor("prazdna.xtr"), soubor_zpravy(prazdna_zprava()));
    // The table is written to this file, named as the child's standard output, so that Python can
    // read it back.
    zapis_soubor(adresar.soubor("tabulka.csv"), "");

    const Beh beh = spust_program(XTRTAB_PROGRAM, adresar.cesta(),
                                  {"petr, \"P\".xtr", "\xFF.xtr", "prazdna.xtr", "chybi.xtr"},
                                  adresar.soubor("tabulka.csv").c_str());
    ASSERT_EQ(beh.status, status_potiz);
    // Python's status is asserted to be 0, and its error output is shown if this fails.
    const Beh python = spust_program(PYTHON3, adresar.cesta(), {CSV_READER, "tabulka.csv"});
    ASSERT_EQ(python.status, 0) << python.chyby;

    // The missing file's row is its name and state followed by 14 empty fields, built with the
    // radek lambda.
    const std::vector<std::string> prazdne(14);
    auto radek = [](std::vector<std::string> zacatek, const std::vector<std::string>& zbytek) {
        zacatek.insert(zacatek.end(), zbytek.begin(), zbytek.end());
        return zacatek;
    };
    const std::vector<std::vector<std::string>> ocekavane = {
        {"soubor", "stav", "verze", "cheat", "datum", "cas", "nahodne cislo 1", "nahodne cislo 2",
         "nahodne cislo 3", "nahodne cislo 4", "seriove cislo disku C", "pocet vet celkem",
         "pocet vet cloveka", "dekodovaci klic", "posledni veta", "nastaveni"},
        {"petr, \"P\".xtr", "OK", "2.0", "ano", "2001-12-01", "07:05", "1", "2", "3", "4",
         "4294967295", "65535", "0", "0", "Příliš žluťoučký kůň úpěl ďábelské ódy",
         "jmeno=\"Petr Řezníček\"\r\nmesto=Plzeň, Čechy\r\nhlasitost=50%\r\n"},
        {"\xEF\xBF\xBD.xtr", "OK", "1.5", "ne", "1999-03-05", "14:07", "12", "200", "0", "255",
         "258", "300", "151", "167", "\xEF\xBF\xBD", "x\xEF\xBF\xBDy\r\n"},
        {"prazdna.xtr", "OK", "0.0", "ne", "0000-00-00", "00:00", "0", "0", "0", "0", "7", "0", "0",
         "255", "", ""},
        radek({"chybi.xtr", "nelze cist"}, prazdne),
    };
    EXPECT_EQ(python.vystup, jak_cte_python(ocekavane));
}

TEST(Xtrtab, CommandLineAndBrokenOutputs)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("a.xtr"), soubor_zpravy(priklad_zpravy()));

    // With no file names, nothing goes to standard output, a usage hint goes to standard error and
    // the status is status_potiz.
    Beh beh = spust_program(XTRTAB_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "xtrtab: neni zadan zadny soubor\nZkuste 'xtrtab --help'.\n");
    EXPECT_EQ(beh.status, status_potiz);

    // "-" is standard input, a file or a pipe; "--" makes "-q" a name.
    beh = spust_program("/bin/sh", adresar.cesta(),
                        {"-c", std::string(XTRTAB_PROGRAM) + " - -- -q < a.xtr"});
    EXPECT_EQ(stavy(beh.vystup), (std::vector<std::string>{"OK", "nelze cist"}));
    // A pipe named as "-" twice still gives OK in both rows, which the next check requires.
    beh = spust_program("/bin/sh", adresar.cesta(),
                        {"-c", "cat a.xtr | " + std::string(XTRTAB_PROGRAM) + " - -"});
    EXPECT_EQ(stavy(beh.vystup), (std::vector<std::string>{"OK", "OK"}));
    EXPECT_EQ(beh.status, status_v_poradku);

    // A full disk: one row, and rows enough to fill the output buffer many
    // times; the run stops without a summary.
    for (size_t pocet : {1, 1000}) {
        beh = spust_program(XTRTAB_PROGRAM, adresar.cesta(),
                            std::vector<std::string>(pocet, "a.xtr"), "/dev/full");
        EXPECT_EQ(beh.chyby, "xtrtab: chyba pri zapisu na standardni vystup\n") << pocet;
        EXPECT_EQ(beh.status, status_potiz) << pocet;
    }
    // A summary that cannot be written is no success either.
    beh = spust_program("/bin/sh", adresar.cesta(),
                        {"-c", std::string(XTRTAB_PROGRAM) + " a.xtr 2>/dev/full"});
    EXPECT_EQ(beh.vystup, hlavicka + "a.xtr,OK," + pole_prikladu + "\r\n");
    EXPECT_EQ(beh.status, status_potiz);
}

}  // namespace
