/*
 * Drives the xtrview program end to end over report files built by the writer or byte by byte, and
 * compares its console text and exit status. It also calls nacti_zpravu and precti_zpravu in
 * process, over every cut and many single-byte changes of a report. Each program run gets a fresh
 * temporary directory holding only the report file, so runs share no state. The offsets used here
 * follow the file layout: the identifier text with its zero byte at 0 to 199, the spare byte at
 * 200, the key at 201, the 21-byte info block from 202, the sentence and its terminator from 223,
 * then the settings, and the checksum as the very last byte.
 */
#include "fatal_error.h"
#include "file_handle.h"
#include "program_run.h"
#include "report_reader.h"
#include "report_test_data.h"
#include "report_writer.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// This is the whole console text: a bad identifier is reported before any "Identifikator OK" line
// could be written.
const std::string neplatny_identifikator =
    "*** Neplatny identifikator! (ze by jeste stary e-mail?)\r\n";
// Damage is only found after the identifier has passed, so the identifier's OK line comes first.
const std::string poskozeny_soubor = "Identifikator OK\r\n*** Poskozeny soubor DRMOL.XTR!\r\n";

// sestav_zpravu gives nothing for values that do not fit the format. The test is then marked
// failed, and the empty string runs as an empty file, which reads as a bad identifier.
std::string soubor_zpravy(const Zprava& zprava)
{
    auto soubor = sestav_zpravu(zprava);
    EXPECT_TRUE(soubor);
    return soubor.value_or("");
}

// Runs xtrview in a fresh directory that holds `obsah` as DRMOL.XTR.
Beh spust_nad(const std::string& obsah, const std::string& jmeno = "DRMOL.XTR")
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor(jmeno), obsah);
    return spust_program(XTRVIEW_PROGRAM, adresar.cesta());
}

// The example's console text with the line that begins with `zacatek`
// replaced by `radek` (up to the next CR LF, or to the end for the settings).
std::string vystup_s_radkem(const std::string& zacatek, const std::string& radek)
{
    std::string vystup = vystup_prikladu();
    size_t od = vystup.find(zacatek);
    EXPECT_NE(od, std::string::npos) << zacatek;
    // The settings are the last thing printed, so their span runs to the end of the text; every
    // other field is one line ending in CR LF. rfind from position 0 is a starts-with test. E.g.
    // zacatek "Verze" replaces the whole line "Verze: 1.5 - cheat nepouzit\r\n".
    size_t do_ =
        zacatek.rfind("Soubor s nastavenim", 0) == 0 ? vystup.size() : vystup.find("\r\n", od) + 2;
    return vystup.replace(od, do_ - od, radek);
}

TEST(Xtrview, PrintsTheReportWithCrLf)
{
    Beh beh = spust_nad(soubor_zpravy(priklad_zpravy()));
    EXPECT_EQ(beh.vystup, vystup_prikladu());
    EXPECT_EQ(beh.status, status_ok);
}

TEST(Xtrview, ReadsAFileBuiltByHand)
{
    // Plain info bytes: version 1.5, 5.3., year 0x07 0xCF, 14:07, serial 0x00 0x00 0x01 0x02.
    const InfoBlok info = {1, 5,   0,    5,    3,    0x07, 0xCF, 14,   7, 12, 200,
                           0, 255, 0x00, 0x00, 0x01, 0x02, 0x01, 0x2C, 0, 151};
    // The multi-byte fields are big-endian: 0x07CF is 1999, 0x00000102 is serial 258, 0x01 0x2C is
    // 300 sentences and 0 151 is 151 spoken by the person. Together with spare byte 0 instead of
    // the example's 0x55, the file must still print exactly the example's text. The sentence
    // carries its own terminator.
    std::string soubor =
        sestav_rucne(167, info, std::string("Ahoj, Drmole!") + '\0', "barva=7\nzvuk=ano\n");
    Beh beh = spust_nad(soubor);
    EXPECT_EQ(beh.vystup, vystup_prikladu());
    EXPECT_EQ(beh.status, status_ok);
}

TEST(Xtrview, PrintsEachFieldAsItIs)
{
    struct Pripad {
        std::function<void(Zprava&)> zmena;
        std::string zacatek;  // of the line that changes
        std::string radek;
    };
    // Each case changes one value of the example and names the one printed line it alters. Any
    // nonzero cheat byte prints as used. Minutes are padded to two digits, hours are not. Values
    // out of calendar range print as stored, e.g. minute 255 as "14:255". Serial 0x01020304 prints
    // as 16909060, the four bytes read as one unsigned number.
    const Pripad pripady[] = {
        {[](Zprava& z) { z.info.cheat = 1; }, "Verze", "Verze: 1.5 - POUZIT CHEAT!\r\n"},
        {[](Zprava& z) { z.info.cheat = 255; }, "Verze", "Verze: 1.5 - POUZIT CHEAT!\r\n"},
        {[](Zprava& z) { z.info.verze_hlavni = 255, z.info.verze_vedlejsi = 10; }, "Verze",
         "Verze: 255.10 - cheat nepouzit\r\n"},
        {[](Zprava& z) { z.info.hodina = 7, z.info.minuta = 0; }, "Datum",
         "Datum: 5.3.1999  7:00\r\n"},
        {[](Zprava& z) {
             z.info.den = 31, z.info.mesic = 12, z.info.rok = 65535, z.info.hodina = 23,
             z.info.minuta = 59;
         },
         "Datum", "Datum: 31.12.65535  23:59\r\n"},
        {[](Zprava& z) { z.info.den = 0, z.info.mesic = 200, z.info.rok = 0, z.info.minuta = 255; },
         "Datum", "Datum: 0.200.0  14:255\r\n"},
        {[](Zprava& z) {
             z.info.nahodna_cisla = {255, 1, 128, 7};
         },
         "Nahodna", "Nahodna cisla: 255,1,128,7\r\n"},
        {[](Zprava& z) { z.info.seriove_cislo = 0xFFFFFFFF; }, "Seriove",
         "Seriove cislo disku C: 4294967295\r\n"},
        {[](Zprava& z) { z.info.seriove_cislo = 0x01020304; }, "Seriove",
         "Seriove cislo disku C: 16909060\r\n"},
        {[](Zprava& z) { z.info.pocet_vet = 65535; }, "Pocet vet celkem",
         "Pocet vet celkem: 65535\r\n"},
        {[](Zprava& z) { z.info.pocet_vet_cloveka = 256; }, "Pocet vet,",
         "Pocet vet, ktere rekl clovek: 256\r\n"},
        {[](Zprava& z) { z.klic = 0; }, "Dekodovaci", "Dekodovaci klic: 0\r\n"},
        {[](Zprava& z) { z.klic = 255; }, "Dekodovaci", "Dekodovaci klic: 255\r\n"},
        {[](Zprava& z) { z.posledni_veta = ""; }, "Posledni", "Posledni veta: \r\n"},
        {[](Zprava& z) { z.posledni_veta.assign(79, 'x'); }, "Posledni",
         "Posledni veta: " + std::string(79, 'x') + "\r\n"},
        // Bytes of code page 1250 pass unchanged; "%" is no format.
        {[](Zprava& z) { z.posledni_veta = "Kolik je 5%d? \xE8\x9A\xFD"; }, "Posledni",
         "Posledni veta: Kolik je 5%d? \xE8\x9A\xFD\r\n"},
        {[](Zprava& z) { z.nastaveni = ""; }, "Soubor s nastavenim",
         "Soubor s nastavenim nebyl zapsan.\r\n"},
        {[](Zprava& z) { z.nastaveni.assign("\0barva=7\n", 9); }, "Soubor s nastavenim",
         "Soubor s nastavenim nebyl zapsan.\r\n"},
        {[](Zprava& z) { z.nastaveni = "sirka=%d\njmeno=%s%n\n"; }, "Soubor s nastavenim",
         "Soubor s nastavenim:\r\nsirka=%d\r\njmeno=%s%n\r\n"},
        // Printed up to the first zero byte, with no line end added.
        {[](Zprava& z) { z.nastaveni.assign("abc\0def", 7); }, "Soubor s nastavenim",
         "Soubor s nastavenim:\r\nabc"},
        {[](Zprava& z) { z.nastaveni.assign(300, 'n'); }, "Soubor s nastavenim",
         "Soubor s nastavenim:\r\n" + std::string(300, 'n')},
        {[](Zprava& z) { z.nastaveni.assign(2999, 'n'); }, "Soubor s nastavenim",
         "Soubor s nastavenim:\r\n" + std::string(2999, 'n')},
    };
    // Each case starts from a fresh example, so changes do not pile up.
    for (const auto& p : pripady) {
        Zprava zprava = priklad_zpravy();
        p.zmena(zprava);
        Beh beh = spust_nad(soubor_zpravy(zprava));
        EXPECT_EQ(beh.vystup, vystup_s_radkem(p.zacatek, p.radek)) << p.radek;
        EXPECT_EQ(beh.status, status_ok) << p.radek;
    }
}

TEST(Xtrview, SmallestFileReportsNothingWritten)
{
    Zprava zprava;
    zprava.klic = 42;
    std::string soubor = soubor_zpravy(zprava);
    // A default Zprava has an empty sentence and empty settings. That leaves 200 identifier bytes,
    // spare byte, key, 21 info bytes, the sentence terminator and the checksum: 225 bytes, the
    // smallest file the reader accepts.
    ASSERT_EQ(soubor.size(), 225u);
    Beh beh = spust_nad(soubor);
    // With no settings bytes at all, the settings count as not written; the key is printed in
    // decimal.
    EXPECT_EQ(
        beh.vystup,
        "Identifikator OK\r\nKontrolni soucet OK\r\nVerze: 0.0 - cheat nepouzit\r\n"
        "Datum: 0.0.0  0:00\r\nNahodna cisla: 0,0,0,0\r\nSeriove cislo disku C: 0\r\n"
        "Pocet vet celkem: 0\r\nPocet vet, ktere rekl clovek: 0\r\nDekodovaci klic: 42\r\n\r\n"
        "Posledni veta: \r\n\r\nSoubor s nastavenim nebyl zapsan.\r\n");
    EXPECT_EQ(beh.status, status_ok);
}

// A changed byte: the report is printed from the values as they unscramble,
// after the checksum warning, and the run still succeeds.
TEST(Xtrview, WrongChecksumWarnsAndPrintsTheFullReport)
{
    const std::string varovani = "*** Neplatny kontrolni soucet!\r\n";
    const std::string puvodni = soubor_zpravy(priklad_zpravy());
    // The original checksum byte is put back on every changed file, so it no longer matches the
    // changed plain byte.
    const char puvodni_soucet = puvodni.back();

    struct Pripad {
        std::function<void(Zprava&)> zmena;
        std::string zacatek;
        std::string radek;
    };
    // The first case changes no value and flips the low bit of the checksum byte instead. The
    // others change one value, whose scrambled byte then differs, e.g. the first random number
    // from 12 to 13.
    const Pripad pripady[] = {
        {[](Zprava&) {}, "Kontrolni", varovani},
        {[](Zprava& z) { z.info.nahodna_cisla[0] = 13; }, "Nahodna",
         "Nahodna cisla: 13,200,0,255\r\n"},
        {[](Zprava& z) { z.posledni_veta = "Ahoj, Drmole?"; }, "Posledni",
         "Posledni veta: Ahoj, Drmole?\r\n"},
        {[](Zprava& z) { z.nastaveni = "barva=8\nzvuk=ano\n"; }, "Soubor s nastavenim",
         "Soubor s nastavenim:\r\nbarva=8\r\nzvuk=ano\r\n"},
        // Bytes after a leading zero byte still count.
        {[](Zprava& z) { z.nastaveni.assign("\0arva=7\nzvuk=ano\n", 17); }, "Soubor s nastavenim",
         "Soubor s nastavenim nebyl zapsan.\r\n"},
    };
    for (const auto& p : pripady) {
        Zprava zprava = priklad_zpravy();
        p.zmena(zprava);
        std::string soubor = soubor_zpravy(zprava);
        ASSERT_EQ(soubor.size(), puvodni.size());
        // One byte differs from the original, whose checksum byte is kept.
        soubor.back() = static_cast<char>(puvodni_soucet ^ (p.radek == varovani ? 1 : 0));
        size_t rozdilu = 0;
        for (size_t i = 0; i < soubor.size(); ++i)
            rozdilu += soubor[i] != puvodni[i];
        // This holds the premise of each case: exactly one scrambled byte changed, and the
        // checksum byte is the original one.
        ASSERT_EQ(rozdilu, 1u) << p.radek;

        std::string ocekavany = vystup_s_radkem(p.zacatek, p.radek);
        // Besides the changed line, the warning takes the place of the checksum OK line. In the
        // first case the warning is itself the changed line, so it is already in place.
        if (p.radek != varovani)
            ocekavany.replace(ocekavany.find("Kontrolni soucet OK\r\n"), 21, varovani);
        Beh beh = spust_nad(soubor);
        EXPECT_EQ(beh.vystup, ocekavany) << p.radek;
        EXPECT_EQ(beh.status, status_ok) << p.radek;
    }
}

TEST(Xtrview, SpareByteAndNameCaseDoNotMatter)
{
    std::string soubor = soubor_zpravy(priklad_zpravy());
    // Offset 200 is the spare byte; 0xFF instead of the example's 0x55 must leave the output
    // unchanged.
    soubor[200] = '\xFF';
    // All three spellings must be found, so the file name is matched without regard to letter
    // case.
    for (const char* jmeno : {"DRMOL.XTR", "drmol.xtr", "Drmol.Xtr"}) {
        Beh beh = spust_nad(soubor, jmeno);
        EXPECT_EQ(beh.vystup, vystup_prikladu()) << jmeno;
        EXPECT_EQ(beh.status, status_ok) << jmeno;
    }
}

TEST(Xtrview, WrongIdentifierStopsBeforeAnythingElse)
{
    const std::string dobry = soubor_zpravy(priklad_zpravy());
    struct Pripad {
        const char* popis;
        std::function<void(std::string&)> zmena;
    };
    // Offsets 197 and 198 are the CR LF that ends the identifier text, and 199 is its zero byte.
    // Erasing the byte at 150 shifts the rest of the identifier one place left.
    const Pripad pripady[] = {
        {"first byte", [](std::string& s) { s[0] = 't'; }},
        {"an address byte", [](std::string& s) { s[std::string(identifikator).find('@')] = '#'; }},
        {"CR of the final CR LF", [](std::string& s) { s[197] = '\n'; }},
        {"LF of the final CR LF", [](std::string& s) { s[198] = '\r'; }},
        {"no zero byte after the text", [](std::string& s) { s[199] = ' '; }},
        {"a notice cut short", [](std::string& s) { s.erase(150, 1); }},
        {"only the text, no zero byte", [](std::string& s) { s.resize(199); }},
        {"empty file", [](std::string& s) { s.clear(); }},
    };
    for (const auto& p : pripady) {
        std::string soubor = dobry;
        p.zmena(soubor);
        Beh beh = spust_nad(soubor);
        // Nothing else is printed, not even the identifier OK line.
        EXPECT_EQ(beh.vystup, neplatny_identifikator) << p.popis;
        EXPECT_EQ(beh.status, status_neplatny_identifikator) << p.popis;
    }
}

TEST(Xtrview, MissingFileIsReportedWithoutLineEnd)
{
    DocasnyAdresar prazdny;
    Beh beh = spust_program(XTRVIEW_PROGRAM, prazdny.cesta());
    EXPECT_EQ(beh.vystup, "Soubor DRMOL.XTR nenalezen!");
    EXPECT_EQ(beh.status, status_soubor_nenalezen);

    // A directory of that name is no file.
    DocasnyAdresar s_adresarem;
    vytvor_adresar(s_adresarem.soubor("DRMOL.XTR"));
    beh = spust_program(XTRVIEW_PROGRAM, s_adresarem.cesta());
    EXPECT_EQ(beh.vystup, "Soubor DRMOL.XTR nenalezen!");
    EXPECT_EQ(beh.status, status_soubor_nenalezen);
}

TEST(Xtrview, MalformedFileIsReportedAsDamaged)
{
    const std::string dobry = soubor_zpravy(priklad_zpravy());
    const std::string zacatek = dobry.substr(0, 223);  // identifier field, key and info block
    const InfoBlok info = sestav_info(priklad_zpravy().info);
    Zprava nejdelsi = priklad_zpravy();
    nejdelsi.nastaveni.assign(2999, 'n');
    const std::string s_nejdelsim = soubor_zpravy(nejdelsi);

    struct Pripad {
        const char* popis;
        std::string soubor;
    };
    // Lengths 200 to 224 pass the identifier but fall short of the 225-byte minimum. The last byte
    // is always taken as the checksum, so a file that ends right after the sentence's terminator
    // (223 + 14 for "Ahoj, Drmole!") leaves the sentence unterminated. Eighty characters fill the
    // sentence buffer with no room for the zero. The 3000-byte case puts one more 'n' before the
    // checksum byte of a report whose settings are already 2999 bytes.
    const Pripad pripady[] = {
        {"identifier and zero byte only", dobry.substr(0, 200)},
        {"identifier field only", dobry.substr(0, 201)},
        {"no info block", dobry.substr(0, 202)},
        {"info block cut short", dobry.substr(0, 210)},
        {"one byte short of the smallest file", dobry.substr(0, 224)},
        {"sentence without terminator before the checksum byte",
         sestav_rucne(167, info, "abc", "")},
        {"sentence cut at its terminator", dobry.substr(0, 223 + 14)},
        {"80 characters and no terminator in the buffer",
         sestav_rucne(167, info, std::string(80, 'v') + '\0', "")},
        {"settings of 3000 bytes",
         s_nejdelsim.substr(0, s_nejdelsim.size() - 1) + "n" + s_nejdelsim.back()},
        {"much too long", dobry + std::string(100000, 'z')},
    };
    for (const auto& p : pripady) {
        Beh beh = spust_nad(p.soubor);
        EXPECT_EQ(beh.vystup, poskozeny_soubor) << p.popis;
        EXPECT_EQ(beh.status, status_poskozeny_soubor) << p.popis;
    }
    // The limits themselves are fine.
    EXPECT_EQ(spust_nad(s_nejdelsim).status, status_ok);
    // Seventy-nine characters plus the terminator exactly fill the sentence buffer.
    EXPECT_EQ(spust_nad(sestav_rucne(167, info, std::string(79, 'v') + '\0', "")).status,
              status_ok);
}

TEST(Xtrview, FailsWhenTheConsoleCannotBeWritten)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("DRMOL.XTR"), soubor_zpravy(priklad_zpravy()));
    // Every write to /dev/full fails for lack of space, so the report cannot be written out.
    Beh beh = spust_program(XTRVIEW_PROGRAM, adresar.cesta(), {}, "/dev/full");
    EXPECT_EQ(beh.status, status_konzole_selhala);
}

// The reader in process over every cut and many single-byte changes of a
// report with a long settings text: each ends in a report or one of its
// fatal errors, and never reads or writes past a buffer (run under ASan).
int precti_v_procesu(const std::string& obsah)
{
    std::FILE* vstup = std::tmpfile();
    std::FILE* konzole = std::tmpfile();
    EXPECT_TRUE(vstup && konzole);
    std::fwrite(obsah.data(), 1, obsah.size(), vstup);
    std::rewind(vstup);
    int status = status_ok;
    try {
        // The console here is a temporary file and no character set is given, so every byte is
        // written as it stands.
        precti_zpravu(vstup, konzole);
    } catch (const Chyba& chyba) {
        // Each fatal case ends in a Chyba, whose status is returned. A wrong checksum throws
        // nothing and yields status_ok.
        status = chyba.status;
    }
    std::fclose(vstup);
    std::fclose(konzole);
    return status;
}

TEST(ReportReader, EveryCutEndsCleanly)
{
    Zprava zprava = priklad_zpravy();
    zprava.nastaveni.assign(300, 's');
    const std::string dobry = soubor_zpravy(zprava);
    // This is the offset of the sentence's terminator: 223 + 13 = 236 for "Ahoj, Drmole!".
    const size_t konec_vety = 223 + zprava.posledni_veta.size();
    for (size_t delka = 0; delka <= dobry.size(); ++delka) {
        int ocekavany = status_ok;  // a cut in the settings reads as a shorter settings text
        // Below 200 bytes, the identifier text or its zero byte is incomplete. From 200 to 237
        // bytes, the terminator is missing or is the last byte, and the last byte counts as the
        // checksum. From 238 on, the file parses with the cut's last byte taken as checksum; a
        // mismatch only warns, so the status is status_ok.
        if (delka < 200)
            ocekavany = status_neplatny_identifikator;
        else if (delka < konec_vety + 2)
            ocekavany = status_poskozeny_soubor;
        EXPECT_EQ(precti_v_procesu(dobry.substr(0, delka)), ocekavany) << delka;
    }
}

TEST(ReportReader, EveryChangedByteEndsCleanly)
{
    Zprava zprava = priklad_zpravy();
    zprava.nastaveni.assign(300, 's');
    const std::string dobry = soubor_zpravy(zprava);
    for (size_t pozice = 0; pozice < dobry.size(); ++pozice) {
        // These flip the low bit, the high bit and all eight bits of each byte.
        for (int zmena : {0x01, 0x80, 0xFF}) {
            std::string soubor = dobry;
            soubor[pozice] = static_cast<char>(soubor[pozice] ^ zmena);
            int status = precti_v_procesu(soubor);
            // A change past the identifier may break the sentence terminator or spoil the
            // checksum. It can never give a bad identifier.
            if (pozice < 200)
                EXPECT_EQ(status, status_neplatny_identifikator) << pozice;
            else
                EXPECT_TRUE(status == status_ok || status == status_poskozeny_soubor) << pozice;
        }
    }
}

// The reader's own verdict, without xtrview's console: the kind of fault and
// the offset of the byte it names.
PoruchaZpravy nacti_v_procesu(const std::string& obsah, Obsah& precteny)
{
    std::FILE* vstup = std::tmpfile();
    EXPECT_TRUE(vstup);
    std::fwrite(obsah.data(), 1, obsah.size(), vstup);
    std::rewind(vstup);
    PoruchaZpravy porucha = nacti_zpravu(vstup, precteny);
    std::fclose(vstup);
    return porucha;
}

TEST(ReportReader, NamesTheKindAndTheOffsetOfEachFault)
{
    const std::string dobry = soubor_zpravy(priklad_zpravy());
    const InfoBlok info = sestav_info(priklad_zpravy().info);
    std::string jiny_identifikator = dobry;
    jiny_identifikator[17] = 'x';
    std::string spatny_soucet = dobry;
    spatny_soucet.back() = static_cast<char>(spatny_soucet.back() ^ 1);
    Zprava dlouha = priklad_zpravy();
    dlouha.nastaveni.assign(2999, 'n');
    const std::string s_nejdelsim = soubor_zpravy(dlouha);
    // The settings start after the 13-letter sentence and its terminator: 223 + 13 + 1 = 237.
    const size_t zacatek_nastaveni = 223 + dlouha.posledni_veta.size() + 1;

    struct Pripad {
        const char* popis;
        std::string soubor;
        VadaZpravy vada;
        uint64_t pozice;
        std::string text;
    };
    // Each offset names the first byte at fault: 17 for the changed identifier byte, and the file
    // length where the file ends too early. It is 223 + 80 = 303 for the byte past the full
    // sentence buffer, the 3000th settings byte for too-long settings, and the checksum byte
    // itself. Only the start of each message is compared, so the checksum message's value after
    // "je " is left free.
    const Pripad pripady[] = {
        {"sound", dobry, VadaZpravy::zadna, 0, ""},
        {"identifier changed", jiny_identifikator, VadaZpravy::neplatny_identifikator, 17,
         "identifikator se na bajtu 17 lisi"},
        {"cut in the identifier", dobry.substr(0, 150), VadaZpravy::neplatny_identifikator, 150,
         "soubor konci na bajtu 150 v identifikatoru"},
        {"too short", dobry.substr(0, 224), VadaZpravy::poskozeny, 224,
         "soubor ma jen 224 bajtu, zprava jich ma nejmene 225"},
        {"no terminator", sestav_rucne(167, info, std::string(80, 'v') + '\0', ""),
         VadaZpravy::poskozeny, 223 + 80, "posledni veta nema ukoncujici nulu do bajtu 303"},
        {"settings too long",
         s_nejdelsim.substr(0, s_nejdelsim.size() - 1) + "n" + s_nejdelsim.back(),
         VadaZpravy::poskozeny, zacatek_nastaveni + 2999,
         "nastaveni od bajtu " + std::to_string(zacatek_nastaveni) +
             " ma 3000 bajtu, nejvic muze mit 2999"},
        {"checksum byte", spatny_soucet, VadaZpravy::spatny_soucet, dobry.size() - 1,
         "kontrolni bajt na bajtu " + std::to_string(dobry.size() - 1) + " je "},
    };
    for (const auto& p : pripady) {
        Obsah obsah;
        const PoruchaZpravy porucha = nacti_v_procesu(p.soubor, obsah);
        EXPECT_EQ(porucha.druh, p.vada) << p.popis;
        EXPECT_EQ(porucha.pozice, p.pozice) << p.popis;
        EXPECT_EQ(porucha.popis.substr(0, p.text.size()), p.text)
            << p.popis << ": " << porucha.popis;
    }
    // A wrong checksum still gives the whole report.
    Obsah obsah;
    // Even with the mismatch, the sentence and serial 258 come out decoded.
    ASSERT_EQ(nacti_v_procesu(spatny_soucet, obsah).druh, VadaZpravy::spatny_soucet);
    EXPECT_STREQ(obsah.veta, "Ahoj, Drmole!");
    EXPECT_EQ(obsah.info.seriove_cislo, 258u);
}

TEST(ReportReader, AFailedReadIsNoDamage)
{
    // A link to /proc/self/mem opens but fails on its first read.
    Soubor vstup(std::fopen("/proc/self/mem", "rb"));
    ASSERT_TRUE(vstup);
    Obsah obsah;
    const PoruchaZpravy porucha = nacti_zpravu(vstup.get(), obsah);
    EXPECT_EQ(porucha.druh, VadaZpravy::nelze_cist);
    EXPECT_EQ(porucha.pozice, 0u);
    EXPECT_EQ(porucha.popis, "chyba pri cteni identifikatoru na bajtu 0");
}

}  // namespace
