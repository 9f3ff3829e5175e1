/*
 * Tests tstcheck mostly from end to end. Each case builds a distribution in a fresh temporary
 * directory and runs the real tstmake to write its manifest. It then changes files or the
 * manifest, runs the tstcheck program, and compares the whole standard output, standard error and
 * status. ocekavany_vystup rebuilds every expected line from seznam_souboru, so a case names only
 * the indices that differ. The last test calls zjisti_stav and popis_rozdilu in-process, with a
 * stream from failing_stream.h.
 */
#include "tstcheck.h"

#include "checksum.h"
#include "file_list.h"
#include "manifest_format.h"
#include "program_run.h"
#include "temp_dir.h"

#include "failing_stream.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

// One slot per listed name. Distribuce holds an optional content for each slot, and nullopt means
// the file is not written.
constexpr size_t pocet_souboru = seznam_souboru.size();
// 2^24 is the size step that the manifest cannot record, matching "modulo 2^24" in tstcheck's
// messages.
constexpr uint64_t dva_na_24 = uint64_t{1} << 24;

using Distribuce = std::array<std::optional<std::string>, pocet_souboru>;

// The path of listed file `i` in `adresar`; the directory DOPLNKY is
// created as needed.
std::string cesta_souboru(const DocasnyAdresar& adresar, size_t i)
{
    std::string jmeno(seznam_souboru[i]);
    // Listed names use a backslash for their directory. Only the first one is turned into '/', so
    // "DOPLNKY\KUS.EXE" becomes "DOPLNKY/KUS.EXE" under a created DOPLNKY.
    const size_t oddelovac = jmeno.find('\\');
    if (oddelovac != std::string::npos) {
        jmeno[oddelovac] = '/';
        const std::string podadresar = adresar.soubor(jmeno.substr(0, oddelovac));
        if (!existuje(podadresar))
            vytvor_adresar(podadresar);
    }
    return adresar.soubor(jmeno);
}

void zapis_distribuci(const DocasnyAdresar& adresar, const Distribuce& distribuce)
{
    // Slots holding nullopt are skipped, which leaves those listed files absent.
    for (size_t i = 0; i < pocet_souboru; ++i)
        if (distribuce[i])
            zapis_soubor(cesta_souboru(adresar, i), *distribuce[i]);
}

Distribuce uplna_distribuce()
{
    Distribuce distribuce;
    for (size_t i = 0; i < pocet_souboru; ++i)
        distribuce[i] =
            std::string(seznam_souboru[i]) + std::string(i * 11, static_cast<char>(0x80 + i));
    return distribuce;
}

void vytvor_manifest(const DocasnyAdresar& adresar)
{
    // ASSERT_EQ in a void helper ends only the helper on failure, and the calling test goes on.
    // The failure is still recorded, with tstmake's output.
    const Beh beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta());
    ASSERT_EQ(beh.status, 0) << beh.vystup;
}

Beh zkontroluj(const DocasnyAdresar& adresar, const std::vector<std::string>& argumenty = {})
{
    // Without arguments tstcheck checks its working directory, which is set to adresar here.
    return spust_program(TSTCHECK_PROGRAM, adresar.cesta(), argumenty);
}

// The expected output: one line per listed file, "OK" where `rozdily`
// holds nothing, then the summary.
std::string ocekavany_vystup(const std::array<std::string, pocet_souboru>& rozdily = {})
{
    std::string vystup;
    size_t souhlasi = 0;
    // The loop follows pocet_souboru, while the summary below writes the total as the fixed 19
    // that tstcheck's help text gives.
    for (size_t i = 0; i < pocet_souboru; ++i) {
        vystup += std::string(seznam_souboru[i]) + ' ';
        vystup += rozdily[i].empty() ? "OK" : rozdily[i];
        vystup += '\n';
        // Only indices with an empty difference count toward the summary's first number.
        souhlasi += rozdily[i].empty() ? 1 : 0;
    }
    return vystup + "souhlasi " + std::to_string(souhlasi) + " z 19 souboru\n";
}

std::string soucty_textu(const std::string& text)
{
    KontrolniSoucet soucty;
    // The pair is built byte by byte with pridej_bajt, independently of how tstcheck reads a file.
    for (char znak : text)
        pridej_bajt(soucty, static_cast<uint8_t>(znak));
    return "soucet " + std::to_string(soucty.soucet) + " xor " + std::to_string(soucty.xor_);
}

// Makes `cesta` a file of `velikost` bytes without writing them: zeros,
// which leave the checksum pair as it is.
void nastav_velikost(const std::string& cesta, uint64_t velikost)
{
    // truncate needs an existing file, so an empty one is created first. Extending with truncate
    // keeps the existing bytes and fills the rest with zeros.
    if (!existuje(cesta))
        zapis_soubor(cesta, "");
    ASSERT_EQ(truncate(cesta.c_str(), static_cast<off_t>(velikost)), 0);
}

TEST(Tstcheck, ExampleDistributionBeforeAndAfterAChange)
{
    DocasnyAdresar adresar;
    // The example distribution is copied whole, including its subdirectory, before tstmake records
    // it.
    std::filesystem::copy(PRIKLAD_DISTRIBUCE, adresar.cesta(),
                          std::filesystem::copy_options::recursive);
    vytvor_manifest(adresar);
    Beh beh = zkontroluj(adresar);
    EXPECT_EQ(beh.vystup, ocekavany_vystup());
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, status_v_poradku);

    // The directory as an argument, from elsewhere.
    DocasnyAdresar jinde;
    // The same distribution is checked from an empty directory by passing its path, which
    // exercises the chdir in vstupy_tstchecku.
    beh = spust_program(TSTCHECK_PROGRAM, jinde.cesta(), {adresar.cesta()});
    EXPECT_EQ(beh.vystup, ocekavany_vystup());
    EXPECT_EQ(beh.status, status_v_poradku);

    const std::string zmeny = precti_soubor(adresar.soubor("ZMENY.TXT"));
    // One byte is appended to ZMENY.TXT, which is slot 6. The example's 20 bytes become 21, so
    // both the size and the pair differ.
    zapis_soubor(adresar.soubor("ZMENY.TXT"), zmeny + "!");
    beh = zkontroluj(adresar);
    std::array<std::string, pocet_souboru> rozdily;
    rozdily[6] = "jina velikost: v manifestu 20, nyni 21; jiny kontrolni soucet: v manifestu " +
                 soucty_textu(zmeny) + ", nyni " + soucty_textu(zmeny + "!");
    EXPECT_EQ(beh.vystup, ocekavany_vystup(rozdily));
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, status_nalezy);
}

TEST(Tstcheck, GeneratedDistributionsMatchTheirManifests)
{
    Distribuce stridave = uplna_distribuce();
    // Even indices are removed and odd ones kept, so found and missing entries alternate in the
    // manifest.
    for (size_t i = 0; i < pocet_souboru; i += 2)
        stridave[i].reset();
    // The empty distribution must also pass: every name is neither found nor recorded, and each
    // line still reads OK.
    const Distribuce distribuce[] = {uplna_distribuce(), Distribuce{}, stridave};
    for (const Distribuce& d : distribuce) {
        DocasnyAdresar adresar;
        zapis_distribuci(adresar, d);
        vytvor_manifest(adresar);
        const Beh beh = zkontroluj(adresar);
        EXPECT_EQ(beh.vystup, ocekavany_vystup());
        EXPECT_EQ(beh.status, status_v_poradku);
    }

    // Names in another letter case, the manifest's too.
    DocasnyAdresar adresar;
    // All names are written in lower case and the manifest is renamed in lower case too. The check
    // still passes, and the lines show the listed names.
    vytvor_adresar(adresar.soubor("doplnky"));
    zapis_soubor(adresar.soubor("doplnky/Kus.exe"), "kus");
    zapis_soubor(adresar.soubor("drmol.txt"), "drmol");
    vytvor_manifest(adresar);
    std::filesystem::rename(adresar.soubor("TESTDRM.TST"), adresar.soubor("testdrm.tst"));
    const Beh beh = zkontroluj(adresar);
    EXPECT_EQ(beh.vystup, ocekavany_vystup());
    EXPECT_EQ(beh.status, status_v_poradku);
}

TEST(Tstcheck, EachKindOfDifferenceOnItsOwnLine)
{
    Distribuce zaklad = uplna_distribuce();
    // Slots 4 and 18 are left out of the base, so the "added" cases have entries recorded as
    // missing to add to; 18 is the last entry.
    zaklad[4].reset();
    zaklad[18].reset();
    const std::string text = *zaklad[10];
    const std::string delsi = text + "!";
    std::string jiny = text;
    // Flipping bit 0x20 of byte 3 changes only the content, not the size, so only the checksum
    // line is expected.
    jiny[3] = static_cast<char>(jiny[3] ^ 0x20);
    // The same bytes in another order: the same byte sum.
    std::string prehozeny = text;
    std::swap(prehozeny[0], prehozeny[1]);
    const std::string velikost = std::to_string(text.size());

    struct Pripad {
        const char* popis;
        size_t index;
        std::function<void(const DocasnyAdresar&, const std::string&)> zmen;
        std::string radek;
    };
    const Pripad pripady[] = {
        {"removed", 10, [](const DocasnyAdresar&, const std::string& c) { std::remove(c.c_str()); },
         "chybi, ale v manifestu je"},
        {"a directory now", 10,
         [](const DocasnyAdresar&, const std::string& c) {
             // A directory standing where the file was is reported as missing, not as unreadable.
             std::remove(c.c_str());
             vytvor_adresar(c);
         },
         "chybi, ale v manifestu je"},
        {"added", 4, [](const DocasnyAdresar&, const std::string& c) { zapis_soubor(c, "ico"); },
         "existuje, ale v manifestu chybi"},
        {"added last", 18, [](const DocasnyAdresar&, const std::string& c) { zapis_soubor(c, ""); },
         "existuje, ale v manifestu chybi"},
        {"one byte longer", 10,
         [&](const DocasnyAdresar&, const std::string& c) { zapis_soubor(c, delsi); },
         "jina velikost: v manifestu " + velikost + ", nyni " + std::to_string(delsi.size()) +
             "; jiny kontrolni soucet: v manifestu " + soucty_textu(text) + ", nyni " +
             soucty_textu(delsi)},
        {"one byte changed", 10,
         [&](const DocasnyAdresar&, const std::string& c) { zapis_soubor(c, jiny); },
         "jiny kontrolni soucet: v manifestu " + soucty_textu(text) + ", nyni " +
             soucty_textu(jiny)},
        {"two bytes swapped", 10,
         [&](const DocasnyAdresar&, const std::string& c) { zapis_soubor(c, prehozeny); },
         "jiny kontrolni soucet: v manifestu " + soucty_textu(text) + ", nyni " +
             soucty_textu(prehozeny)},
        {"grown past 2^24 by zeros", 10,
         [&](const DocasnyAdresar&, const std::string& c) {
             // Zeros are appended until the size is 2^24 + size + 1. The masked size is then size
             // + 1, which differs from the record, while the zeros leave the pair unchanged; so
             // only a size difference is expected.
             nastav_velikost(c, dva_na_24 + text.size() + 1);
         },
         "jina velikost: v manifestu " + velikost + ", nyni " +
             std::to_string(dva_na_24 + text.size() + 1) + " (modulo 2^24 " +
             std::to_string(text.size() + 1) + ")"},
    };
    // Guards the "two bytes swapped" case. If the pair did not change, that case would expect a
    // checksum line that could never appear.
    ASSERT_NE(soucty_textu(prehozeny), soucty_textu(text));
    // Each case starts from a fresh directory and a new manifest, so no change carries over into
    // the next case.
    for (const Pripad& p : pripady) {
        DocasnyAdresar adresar;
        zapis_distribuci(adresar, zaklad);
        vytvor_manifest(adresar);
        p.zmen(adresar, cesta_souboru(adresar, p.index));
        const Beh beh = zkontroluj(adresar);
        std::array<std::string, pocet_souboru> rozdily;
        rozdily[p.index] = p.radek;
        EXPECT_EQ(beh.vystup, ocekavany_vystup(rozdily)) << p.popis;
        EXPECT_EQ(beh.chyby, "") << p.popis;
        EXPECT_EQ(beh.status, status_nalezy) << p.popis;
    }
}

TEST(Tstcheck, SizesCompareModulo2To24)
{
    // What the manifest cannot tell: 2^24 zero bytes more.
    DocasnyAdresar adresar;
    const std::string cesta = cesta_souboru(adresar, 2);
    // The 7-byte file is recorded, then grown to 2^24 + 7 bytes. The grown size masks back to the
    // recorded 7, and the zeros leave the pair unchanged, so every line must read OK.
    zapis_soubor(cesta, "lexikon");
    vytvor_manifest(adresar);
    nastav_velikost(cesta, dva_na_24 + 7);
    std::FILE* soubor = std::fopen(cesta.c_str(), "r+b");
    ASSERT_NE(soubor, nullptr);
    std::fputs("lexikon", soubor);
    std::fclose(soubor);
    const Beh beh = zkontroluj(adresar);
    EXPECT_EQ(beh.vystup, ocekavany_vystup());
    EXPECT_EQ(beh.status, status_v_poradku);
}

// Where the byte after listed name `index`'s terminator stands, for a
// manifest whose found files are `nalezene`.
size_t za_terminatorem(const std::array<bool, pocet_souboru>& nalezene, size_t index)
{
    // The manifest's layout is the lead, then per entry its name, a one-byte terminator and either
    // udaju_nalezeneho or udaju_chybejiciho bytes. For index 0 the result is the lead's size plus
    // the name's length plus 1.
    size_t pozice = uvod_manifestu.size();
    for (size_t i = 0; i < index; ++i)
        pozice +=
            seznam_souboru[i].size() + 1 + (nalezene[i] ? udaju_nalezeneho : udaju_chybejiciho);
    return pozice + seznam_souboru[index].size() + 1;
}

TEST(Tstcheck, SizesThatBeginLikeTheMissingFileMarker)
{
    // Bits 16-23 equal to M make the first size byte 0x00, as the marker's
    // is; one byte either side, the size whose first four bytes are the
    // whole marker, and the same past 2^24.
    const uint64_t m = M;
    const uint64_t velikosti[] = {m << 16, (m << 16) - 1, (m << 16) + 1, m << 16 | m << 8 | m,
                                  dva_na_24 + (m << 16)};
    for (uint64_t velikost : velikosti) {
        // Only slots 0, 3 and 18 exist. Slot 3 comes just before the missing slot 4, and slot 18
        // is the final entry.
        DocasnyAdresar adresar;
        Distribuce distribuce;
        distribuce[0] = "testdrm";
        zapis_distribuci(adresar, distribuce);
        // Each before a missing file, and as the last entry.
        nastav_velikost(cesta_souboru(adresar, 3), velikost);
        nastav_velikost(cesta_souboru(adresar, 18), velikost);
        vytvor_manifest(adresar);

        std::array<bool, pocet_souboru> nalezene{};
        nalezene[0] = nalezene[3] = nalezene[18] = true;
        const std::string manifest = precti_soubor(adresar.soubor("TESTDRM.TST"));
        const char prvni = static_cast<char>((velikost >> 16 & 0xFF) ^ M);
        // These asserts confirm that the sizes really produce the byte the case is about, at both
        // positions, before anything is checked.
        ASSERT_EQ(manifest[za_terminatorem(nalezene, 3)], prvni) << velikost;
        ASSERT_EQ(manifest[za_terminatorem(nalezene, 18)], prvni) << velikost;

        // Sizes whose recorded bytes begin like the marker must still read back as found files of
        // the right size.
        Beh beh = zkontroluj(adresar);
        EXPECT_EQ(beh.vystup, ocekavany_vystup()) << velikost;
        EXPECT_EQ(beh.status, status_v_poradku) << velikost;

        // Slot 3 is cut by one byte and slot 18 removed. The reader must then report a size
        // difference for 3 and a missing file for 18, not misread either entry.
        ASSERT_EQ(truncate(cesta_souboru(adresar, 3).c_str(), static_cast<off_t>(velikost - 1)), 0);
        std::remove(cesta_souboru(adresar, 18).c_str());
        beh = zkontroluj(adresar);
        std::array<std::string, pocet_souboru> rozdily;
        // The recorded value is the size modulo 2^24. The parenthetical appears only for the size
        // past 2^24, because only there does masking change the current size.
        rozdily[3] = "jina velikost: v manifestu " + std::to_string(velikost % dva_na_24) +
                     ", nyni " + std::to_string(velikost - 1);
        if (velikost >= dva_na_24)
            rozdily[3] += " (modulo 2^24 " + std::to_string((velikost - 1) % dva_na_24) + ")";
        rozdily[18] = "chybi, ale v manifestu je";
        EXPECT_EQ(beh.vystup, ocekavany_vystup(rozdily)) << velikost;
        EXPECT_EQ(beh.status, status_nalezy) << velikost;
    }
}

TEST(Tstcheck, DamagedOrMissingManifestStopsTheCheck)
{
    DocasnyAdresar zdroj;
    Distribuce distribuce = uplna_distribuce();
    distribuce[1].reset();
    zapis_distribuci(zdroj, distribuce);
    vytvor_manifest(zdroj);
    const std::string dobry = precti_soubor(zdroj.soubor("TESTDRM.TST"));
    // This position is where the reader reports a bad checksum, both when the recorded data is
    // changed and when the trailer is.
    const size_t zaver = dobry.size() - 2;
    // The missing TESTDRM.TXT's marker, after the found TESTDRM.EXE.
    const size_t znacka = 4 + 11 + 1 + udaju_nalezeneho + 11 + 1;
    auto zmeneny = [&dobry](size_t pozice) {
        std::string bajty = dobry;
        // The bit 0x40 of a single byte is flipped, which leaves the length unchanged.
        bajty[pozice] = static_cast<char>(bajty[pozice] ^ 0x40);
        return bajty;
    };

    struct Pripad {
        const char* popis;
        std::optional<std::string> manifest;  // nothing: no manifest
        std::string zprava;
    };
    const Pripad pripady[] = {
        {"no manifest", std::nullopt, "soubor nenalezen"},
        {"empty", "", "soubor je zkraceny, konci na pozici 0"},
        {"lead", zmeneny(2), "spatny uvod na pozici 2"},
        {"name", zmeneny(30), "jmeno souboru mimo seznam na pozici 30"},
        // A changed marker makes a found entry, one byte longer than the
        // next name allows.
        {"marker", zmeneny(znacka + 1),
         "jmeno souboru mimo seznam na pozici " + std::to_string(znacka + udaju_nalezeneho)},
        {"size", zmeneny(17), "spatny kontrolni soucet na pozici " + std::to_string(zaver)},
        {"trailer", zmeneny(zaver + 1),
         "spatny kontrolni soucet na pozici " + std::to_string(zaver)},
        {"cut", dobry.substr(0, 300), "soubor je zkraceny, konci na pozici 300"},
        {"one byte more", dobry + '\0',
         "za kontrolnim souctem jsou dalsi bajty od pozice " + std::to_string(dobry.size())},
        {"much more", dobry + std::string(100000, 'x'),
         "za kontrolnim souctem jsou dalsi bajty od pozice " + std::to_string(dobry.size())},
    };
    // Every damaged manifest must leave standard output empty and give exactly one line on
    // standard error, with status_potiz.
    for (const Pripad& p : pripady) {
        DocasnyAdresar adresar;
        zapis_distribuci(adresar, distribuce);
        if (p.manifest)
            zapis_soubor(adresar.soubor("TESTDRM.TST"), *p.manifest);
        const Beh beh = zkontroluj(adresar);
        EXPECT_EQ(beh.vystup, "") << p.popis;
        EXPECT_EQ(beh.chyby, "tstcheck: TESTDRM.TST: " + p.zprava + "\n") << p.popis;
        EXPECT_EQ(beh.status, status_potiz) << p.popis;
    }

    // Only a regular file is a manifest.
    DocasnyAdresar adresar;
    // A directory under the manifest's name is reported just like an absent manifest.
    vytvor_adresar(adresar.soubor("TESTDRM.TST"));
    const Beh beh = zkontroluj(adresar);
    EXPECT_EQ(beh.chyby, "tstcheck: TESTDRM.TST: soubor nenalezen\n");
    EXPECT_EQ(beh.status, status_potiz);
}

TEST(Tstcheck, CommandLine)
{
    DocasnyAdresar adresar;
    // A manifest of an empty directory, so that only the command line can fail here.
    vytvor_manifest(adresar);

    // The second "." is over the limit and is refused before any directory is entered.
    Beh beh = zkontroluj(adresar, {".", "."});
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "tstcheck: prebytecny argument '.'\nZkuste 'tstcheck --help'.\n");
    EXPECT_EQ(beh.status, status_potiz);

    // The directory does not exist. The Chyba thrown by vstupy_tstchecku appears as tstcheck's one
    // error line.
    beh = zkontroluj(adresar, {"neni"});
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "tstcheck: adresar neni nelze otevrit\n");
    EXPECT_EQ(beh.status, status_potiz);
}

// A listed file that is there but cannot be opened is unreadable, never
// missing and never OK, whether the manifest records it as missing or as
// present. CI runs as root, whom modes do not stop: the check then runs
// as an unprivileged user.
TEST(Tstcheck, AFileThatCannotBeOpenedIsUnreadableNeverMissing)
{
    DocasnyAdresar adresar;
    Distribuce distribuce = uplna_distribuce();
    distribuce[3].reset();  // DRMOL.EXE, recorded as missing
    zapis_distribuci(adresar, distribuce);
    vytvor_manifest(adresar);
    // Slot 3 is recorded as missing and then created. Once made unreadable, it must read as "chyba
    // pri cteni" and not as "existuje, ale v manifestu chybi", because popis_rozdilu checks
    // precten first.
    zapis_soubor(cesta_souboru(adresar, 3), "novy");
    // Everything else open to the other user, whatever the umask.
    namespace fs = std::filesystem;
    // The unprivileged user needs to read and enter the directory and its subdirectory in order to
    // reach the manifest and the other files.
    fs::permissions(adresar.cesta(), fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    for (const fs::directory_entry& polozka : fs::recursive_directory_iterator(adresar.cesta()))
        fs::permissions(polozka.path(), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    // Slot 3 is recorded as missing and slot 8 as present. Both lose all permissions, so both
    // kinds of entry are tried.
    for (size_t i : {3, 8})
        fs::permissions(cesta_souboru(adresar, i), fs::perms::none);

    Beh beh;
    if (geteuid() == 0) {
        // setpriv drops to user and group 65534 with no supplementary groups before running
        // tstcheck, because root would open the files regardless of their modes.
        beh = spust_program("/usr/bin/setpriv", adresar.cesta(),
                            {"--reuid=65534", "--regid=65534", "--clear-groups", TSTCHECK_PROGRAM});
    } else {
        beh = zkontroluj(adresar);
    }
    std::array<std::string, pocet_souboru> rozdily;
    rozdily[3] = "chyba pri cteni";
    rozdily[8] = "chyba pri cteni";
    EXPECT_EQ(beh.vystup, ocekavany_vystup(rozdily));
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, status_nalezy);
}

// A file's reported size is not trusted: one that reports 0 bytes but
// gives more when read is unreadable, not a file of another size.
TEST(Tstcheck, AFileThatReadsLongerThanItsSizeIsUnreadable)
{
    DocasnyAdresar adresar;
    zapis_distribuci(adresar, uplna_distribuce());
    vytvor_manifest(adresar);
    ASSERT_EQ(unlink(cesta_souboru(adresar, 6).c_str()), 0);
    // Files under /proc report a size of 0 yet give bytes when read. The link therefore makes the
    // file read longer than its reported size.
    vytvor_odkaz("/proc/version", cesta_souboru(adresar, 6));

    const Beh beh = zkontroluj(adresar);
    std::array<std::string, pocet_souboru> rozdily;
    rozdily[6] = "chyba pri cteni";
    EXPECT_EQ(beh.vystup, ocekavany_vystup(rozdily));
    EXPECT_EQ(beh.status, status_nalezy);
}

TEST(Tstcheck, FileThatFailsPartWayIsReportedOnItsLine)
{
    VadnyDisk disk;
    // zjisti_stav is called directly on the stream from otevri_vadny_soubor, which this test
    // expects to fail while being read.
    Soubor vadny = otevri_vadny_soubor(disk);
    ASSERT_TRUE(vadny);
    std::FILE* soubor = vadny.get();
    const StavSouboru stav = zjisti_stav(soubor, "DOPLNKY\\KUS.EXE");
    EXPECT_TRUE(stav.nalezen);
    EXPECT_FALSE(stav.precten);
    ZaznamManifestu zaznam;
    zaznam.nalezen = true;
    // The entry records a present file of 1000 bytes, yet the only difference is "chyba pri
    // cteni": an unread file is never compared by size or checksum.
    zaznam.velikost = 1000;
    EXPECT_EQ(popis_rozdilu(zaznam, stav), "chyba pri cteni");
}

}  // namespace
