/*
 * Runs the tstmake program in a temporary directory and compares the manifest it leaves with
 * ocekavany_manifest, which is built straight from the format. That format is a lead, then for
 * each listed name its bytes masked with M and an M terminator. Next come four zero bytes for a
 * missing file, or three masked size bytes and a two-byte content checksum for a found one, and
 * finally a two-byte trailer over everything. zapis_distribuci places files on disk, and spust_v
 * runs the program and reads the manifest back.
 */
#include "errors.h"
#include "file_list.h"
#include "program_run.h"
#include "scramble_constant.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// One slot per listed file, in listed order.
constexpr size_t pocet_souboru = seznam_souboru.size();

// What the manifest records of one found file.
struct Udaje {
    uint64_t velikost = 0;
    // x and s are the entry's checksum pair, computed by udaju_obsahu.
    unsigned x = 0;
    unsigned s = 0;
};

// x = (x ^ b) + b and s = s + b, both taken modulo 256. Example "abc": s = 97 + 98 + 99 = 294 →
// 38. x goes 0 → 194 → (194 ^ 98) + 98 = 258 → 2, then (2 ^ 99) + 99 = 196.
Udaje udaje_obsahu(const std::string& obsah)
{
    Udaje udaje{obsah.size(), 0, 0};
    for (unsigned char b : obsah) {
        udaje.x = ((udaje.x ^ b) + b) % 256;
        udaje.s = (udaje.s + b) % 256;
    }
    return udaje;
}

using Distribuce = std::array<std::optional<std::string>, pocet_souboru>;

// The manifest built straight from the format, as a reference.
std::string ocekavany_manifest(const std::array<std::optional<Udaje>, pocet_souboru>& udaje)
{
    // The fixed lead bytes.
    std::string manifest = "|{{Y";
    for (size_t i = 0; i < pocet_souboru; ++i) {
        // Each name byte is masked with M, and M alone ends the name.
        for (char znak : seznam_souboru[i])
            manifest += static_cast<char>(znak ^ M);
        manifest += static_cast<char>(M);
        if (!udaje[i]) {
            // A missing file's marker is four zero bytes.
            manifest.append(4, '\0');
            continue;
        }
        // The size is written in big-endian order, each byte masked with M. Only bits 0-23 are
        // written, which is why sizes wrap at 2^24.
        for (int posun : {16, 8, 0})
            manifest += static_cast<char>(((udaje[i]->velikost >> posun) & 0xFF) ^ M);
        // The pair is stored unmasked.
        manifest += static_cast<char>(udaje[i]->x);
        manifest += static_cast<char>(udaje[i]->s);
    }
    unsigned x = 0, s = 0;
    // The trailer runs over every byte before it. Unlike the content pair, x also xors M at each
    // step.
    for (unsigned char b : manifest) {
        x = ((x ^ b ^ M) + b) % 256;
        s = (s + b) % 256;
    }
    manifest += static_cast<char>(x);
    manifest += static_cast<char>(s);
    return manifest;
}

// Derives each found file's size and pair from its content.
std::string ocekavany_manifest(const Distribuce& distribuce)
{
    std::array<std::optional<Udaje>, pocet_souboru> udaje;
    for (size_t i = 0; i < pocet_souboru; ++i)
        if (distribuce[i])
            udaje[i] = udaje_obsahu(*distribuce[i]);
    return ocekavany_manifest(udaje);
}

// The path of listed file `i` in `adresar`, its letters lowered on request;
// the directory DOPLNKY is created as needed.
std::string cesta_souboru(const DocasnyAdresar& adresar, size_t i, bool mala_pismena = false)
{
    std::string jmeno(seznam_souboru[i]);
    for (char& znak : jmeno) {
        // Backslashes become slashes, and only the first path component is created as a directory.
        if (znak == '\\')
            znak = '/';
        else if (mala_pismena && znak >= 'A' && znak <= 'Z')
            znak = static_cast<char>(znak - 'A' + 'a');
    }
    if (jmeno.find('/') != std::string::npos) {
        std::string podadresar = adresar.soubor(jmeno.substr(0, jmeno.find('/')));
        if (!existuje(podadresar))
            vytvor_adresar(podadresar);
    }
    return adresar.soubor(jmeno);
}

void zapis_distribuci(const DocasnyAdresar& adresar, const Distribuce& distribuce,
                      bool mala_pismena = false)
{
    for (size_t i = 0; i < pocet_souboru; ++i)
        if (distribuce[i])
            zapis_soubor(cesta_souboru(adresar, i, mala_pismena), *distribuce[i]);
}

// Every file present, each with a content of its own.
Distribuce uplna_distribuce()
{
    Distribuce distribuce;
    for (size_t i = 0; i < pocet_souboru; ++i) {
        std::string obsah;
        // Each content is its name followed by one byte in 0x80-0xFF, repeated i × 7 + 1 times, so
        // every file has a different length and content.
        for (size_t opakovani = 0; opakovani <= i * 7; ++opakovani)
            obsah += std::string(seznam_souboru[i]) + static_cast<char>(0x80 + opakovani % 128);
        distribuce[i] = obsah;
    }
    return distribuce;
}

struct Vysledek {
    Beh beh;
    std::string manifest;
};

Vysledek spust_v(const DocasnyAdresar& adresar)
{
    // The manifest stays empty when the run does not create one.
    Vysledek vysledek{spust_program(TSTMAKE_PROGRAM, adresar.cesta()), ""};
    if (existuje(adresar.soubor("TESTDRM.TST")))
        vysledek.manifest = precti_soubor(adresar.soubor("TESTDRM.TST"));
    return vysledek;
}

TEST(Tstmake, NoListedFilePresent)
{
    DocasnyAdresar adresar;
    Vysledek v = spust_v(adresar);
    EXPECT_EQ(v.beh.vystup, "");
    EXPECT_EQ(v.beh.status, status_ok);
    // 4 lead bytes plus name + 1 + 4 for each missing file. Each found file adds one byte, so all
    // 19 found give 407.
    ASSERT_EQ(v.manifest.size(), 388u);
    EXPECT_EQ(v.manifest, ocekavany_manifest(Distribuce{}));
    // Lead, the first name masked, its terminator M and the missing-file marker.
    EXPECT_EQ(v.manifest.substr(0, 4), "|{{Y");
    // The first name has 11 characters, so its terminator is at 4 + 11 and its marker at 16.
    EXPECT_EQ(v.manifest[4], static_cast<char>('T' ^ M));
    EXPECT_EQ(v.manifest[4 + 11], static_cast<char>(M));
    EXPECT_EQ(v.manifest.substr(4 + 12, 4), std::string(4, '\0'));
}

TEST(Tstmake, AllListedFilesPresent)
{
    DocasnyAdresar adresar;
    const Distribuce distribuce = uplna_distribuce();
    zapis_distribuci(adresar, distribuce);
    Vysledek v = spust_v(adresar);
    // One dot for each found file.
    EXPECT_EQ(v.beh.vystup, std::string(19, '.'));
    EXPECT_EQ(v.beh.status, status_ok);
    EXPECT_EQ(v.manifest.size(), 407u);
    EXPECT_EQ(v.manifest, ocekavany_manifest(distribuce));
}

TEST(Tstmake, SameTreeGivesTheSameManifestAndOverwritesAnOldOne)
{
    DocasnyAdresar adresar;
    Distribuce distribuce = uplna_distribuce();
    distribuce[4].reset();
    distribuce[12].reset();
    zapis_distribuci(adresar, distribuce);
    // The much longer old manifest must be replaced completely for the equality below to hold.
    zapis_soubor(adresar.soubor("TESTDRM.TST"), std::string(5000, 'x'));
    Vysledek prvni = spust_v(adresar);
    Vysledek druhy = spust_v(adresar);
    EXPECT_EQ(prvni.beh.vystup, std::string(17, '.'));
    EXPECT_EQ(prvni.manifest, ocekavany_manifest(distribuce));
    EXPECT_EQ(druhy.manifest, prvni.manifest);
    EXPECT_EQ(druhy.beh.vystup, prvni.beh.vystup);
}

TEST(Tstmake, ChangingOneFileChangesItsEntryAndTheTrailer)
{
    DocasnyAdresar adresar;
    Distribuce distribuce = uplna_distribuce();
    zapis_distribuci(adresar, distribuce);
    const std::string puvodni = spust_v(adresar).manifest;
    (*distribuce[10])[3] ^= 0x20;
    zapis_distribuci(adresar, distribuce);
    const std::string zmeneny = spust_v(adresar).manifest;
    EXPECT_EQ(zmeneny, ocekavany_manifest(distribuce));
    EXPECT_NE(zmeneny.substr(zmeneny.size() - 2), puvodni.substr(puvodni.size() - 2));
}

TEST(Tstmake, SizesAndChecksumsOfSpecialFiles)
{
    struct Pripad {
        const char* popis;
        size_t index;
        std::string obsah;
        std::string konec;  // the entry's size bytes and pair
    };
    const char m = static_cast<char>(M);
    std::string vzor;
    // 65536 = 0x010000, so the size bytes are 1 ^ M, M, M, because zero bytes are written as M.
    for (int i = 0; i < 65536; ++i)
        vzor += static_cast<char>(i * 7);
    const Udaje udaje_vzoru = udaje_obsahu(vzor);
    // An empty file gives three M size bytes and the pair 0, 0. "abc" gives 3 ^ M as its last size
    // byte and the pair 196, 38 traced in udaje_obsahu.
    const Pripad pripady[] = {
        {"empty", 0, "", {m, m, m, 0, 0}},
        {"abc", 5, "abc", {m, m, static_cast<char>(3 ^ M), static_cast<char>(196), 38}},
        {"65,536 bytes",
         18,
         vzor,
         {static_cast<char>(1 ^ M), m, m, static_cast<char>(udaje_vzoru.x),
          static_cast<char>(udaje_vzoru.s)}},
    };
    for (const auto& p : pripady) {
        DocasnyAdresar adresar;
        Distribuce distribuce;
        distribuce[p.index] = p.obsah;
        zapis_distribuci(adresar, distribuce);
        Vysledek v = spust_v(adresar);
        EXPECT_EQ(v.beh.vystup, ".") << p.popis;
        EXPECT_EQ(v.manifest, ocekavany_manifest(distribuce)) << p.popis;
        size_t zacatek = 4;
        // Every earlier file is missing, so each earlier entry is its name plus 5 bytes. Adding
        // the name and terminator of this entry reaches its data.
        for (size_t i = 0; i < p.index; ++i)
            zacatek += seznam_souboru[i].size() + 5;
        zacatek += seznam_souboru[p.index].size() + 1;
        EXPECT_EQ(v.manifest.substr(zacatek, 5), p.konec) << p.popis;
    }
}

TEST(Tstmake, SizeOf16MiBOrMoreIsStoredModulo2To24)
{
    DocasnyAdresar adresar;
    // 2^24 + 5 is stored as 5.
    const uint64_t velikost = (uint64_t{1} << 24) + 5;
    const std::string cesta = cesta_souboru(adresar, 3);
    zapis_soubor(cesta, "");
    // truncate extends the empty file with zeros to the full size.
    ASSERT_EQ(truncate(cesta.c_str(), static_cast<off_t>(velikost)), 0);
    // Zeros leave the pair unchanged, so only this tail counts.
    std::FILE* soubor = std::fopen(cesta.c_str(), "r+b");
    ASSERT_NE(soubor, nullptr);
    // Writes the five bytes over the last five zeros.
    std::fseek(soubor, static_cast<long>(velikost - 5), SEEK_SET);
    std::fputs("Drmol", soubor);
    std::fclose(soubor);

    Vysledek v = spust_v(adresar);
    EXPECT_EQ(v.beh.vystup, ".");
    std::array<std::optional<Udaje>, pocet_souboru> udaje;
    udaje[3] = udaje_obsahu("Drmol");
    // The reference gets the full size and keeps only its low 24 bits: M, M, 5 ^ M.
    udaje[3]->velikost = velikost;
    EXPECT_EQ(v.manifest, ocekavany_manifest(udaje));
    // Three missing entries with 11-character names take 16 bytes each, then file 3's 9-character
    // name and its terminator.
    const size_t zacatek = 4 + 11 + 5 + 11 + 5 + 11 + 5 + 9 + 1;
    EXPECT_EQ(v.manifest.substr(zacatek, 3),
              (std::string{static_cast<char>(M), static_cast<char>(M), static_cast<char>(5 ^ M)}));
}

TEST(Tstmake, FindsNamesInAnyLetterCase)
{
    const Distribuce distribuce = uplna_distribuce();
    DocasnyAdresar mala;
    // Every name is written in lowercase, yet each must still be found.
    zapis_distribuci(mala, distribuce, true);
    Vysledek v = spust_v(mala);
    EXPECT_EQ(v.beh.vystup, std::string(19, '.'));
    EXPECT_EQ(v.manifest, ocekavany_manifest(distribuce));

    DocasnyAdresar smisena;
    // Mixed-case names for slots 8 and 2; all other slots are missing.
    vytvor_adresar(smisena.soubor("Doplnky"));
    zapis_soubor(smisena.soubor("Doplnky/Kus.Exe"), "kus");
    zapis_soubor(smisena.soubor("Lexikon.dat"), "lexikon");
    Distribuce dve;
    dve[8] = "kus";
    dve[2] = "lexikon";
    v = spust_v(smisena);
    EXPECT_EQ(v.beh.vystup, "..");
    EXPECT_EQ(v.manifest, ocekavany_manifest(dve));
}

TEST(Tstmake, DirectoryOfAListedNameCountsAsMissing)
{
    DocasnyAdresar adresar;
    Distribuce distribuce = uplna_distribuce();
    distribuce[3].reset();
    zapis_distribuci(adresar, distribuce);
    // A directory bearing file 3's name counts as missing: 18 dots and a normal status.
    vytvor_adresar(adresar.soubor("DRMOL.EXE"));
    Vysledek v = spust_v(adresar);
    EXPECT_EQ(v.beh.vystup, std::string(18, '.'));
    EXPECT_EQ(v.beh.status, status_ok);
    EXPECT_EQ(v.manifest, ocekavany_manifest(distribuce));
}

TEST(Tstmake, WritesAnExistingManifestOfAnotherCase)
{
    DocasnyAdresar adresar;
    // An existing manifest in lowercase is rewritten in place, and no uppercase name is created.
    zapis_soubor(adresar.soubor("testdrm.tst"), "old");
    Beh beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta());
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_FALSE(existuje(adresar.soubor("TESTDRM.TST")));
    EXPECT_EQ(precti_soubor(adresar.soubor("testdrm.tst")), ocekavany_manifest(Distribuce{}));
}

TEST(Tstmake, ManifestThatCannotBeWrittenIsAnError)
{
    Distribuce dva;
    dva[0] = "a";
    dva[18] = "b";
    struct Pripad {
        const char* popis;
        void (*priprav)(const DocasnyAdresar&);
        std::string vystup;
    };
    const Pripad pripady[] = {
        {"disk full",
         [](const DocasnyAdresar& a) { vytvor_odkaz("/dev/full", a.soubor("TESTDRM.TST")); },
         // The entries go into the stream's buffer; the failure shows when it is flushed.
         "..Nelze zapsat soubor TESTDRM.TST!"},
        {"a directory of that name",
         [](const DocasnyAdresar& a) { vytvor_adresar(a.soubor("TESTDRM.TST")); },
         "Nelze zapsat soubor TESTDRM.TST!"},
    };
    for (const auto& p : pripady) {
        DocasnyAdresar adresar;
        zapis_distribuci(adresar, dva);
        p.priprav(adresar);
        Beh beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta());
        EXPECT_EQ(beh.status, status_chyba) << p.popis;
        EXPECT_EQ(beh.vystup, p.vystup) << p.popis;
    }
}

TEST(Tstmake, FailsWhenTheConsoleCannotBeWritten)
{
    DocasnyAdresar adresar;
    Distribuce jeden;
    jeden[0] = "a";
    zapis_distribuci(adresar, jeden);
    // Only the console fails: the manifest is still written complete, and the status reports the
    // console failure.
    Beh beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta(), {}, "/dev/full");
    EXPECT_EQ(beh.status, status_konzole_selhala);
    EXPECT_EQ(precti_soubor(adresar.soubor("TESTDRM.TST")), ocekavany_manifest(jeden));
}

// Two runs at once in one directory: the second waits for the first to
// append its trailer, so both succeed and the manifest left is sound.
TEST(Tstmake, TwoRunsAtOnceLeaveASoundManifest)
{
    DocasnyAdresar adresar;
    Distribuce distribuce = uplna_distribuce();
    // Large enough that an unlocked pair of runs overlaps.
    distribuce[3] = std::string(8 << 20, 'd');
    zapis_distribuci(adresar, distribuce);
    const std::string ocekavany = ocekavany_manifest(distribuce);
    // Overlap depends on timing, so the pair of runs is repeated five times.
    for (int pokus = 0; pokus < 5; ++pokus) {
        SCOPED_TRACE(pokus);
        for (const Beh& beh : spust_soucasne(TSTMAKE_PROGRAM, adresar.cesta(), 2)) {
            EXPECT_EQ(beh.vystup, std::string(19, '.'));
            EXPECT_EQ(beh.status, status_ok);
        }
        const std::string manifest = precti_soubor(adresar.soubor("TESTDRM.TST"));
        EXPECT_EQ(manifest.size(), ocekavany.size());
        EXPECT_TRUE(manifest == ocekavany);
    }
}

// A listed file that is there but cannot be opened is no missing file. CI
// runs as root, so no descriptor left stands in for a file without
// permission: the limit leaves one descriptor beside the standard three,
// which the manifest takes.
TEST(Tstmake, AListedFileThatCannotBeOpenedIsAReadError)
{
    DocasnyAdresar adresar;
    const Distribuce distribuce = uplna_distribuce();
    zapis_distribuci(adresar, distribuce);
    Podminky ctyri;
    // Four descriptors leave only the manifest's after the standard three, so opening the first
    // listed file fails.
    ctyri.popisovacu = 4;
    Beh beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta(), {}, ctyri);
    EXPECT_EQ(beh.vystup, "Chyba pri cteni souboru TESTDRM.EXE!");
    EXPECT_EQ(beh.status, status_chyba);

    // Names in another case need a directory listing, which needs a
    // descriptor too: no name can be looked for, and none is "missing".
    DocasnyAdresar mala;
    // Lowercase names need a directory listing, which also needs a descriptor, so the run fails at
    // the first file.
    zapis_distribuci(mala, distribuce, true);
    beh = spust_program(TSTMAKE_PROGRAM, mala.cesta(), {}, ctyri);
    EXPECT_EQ(beh.vystup, "Chyba pri cteni souboru TESTDRM.EXE!");
    EXPECT_EQ(beh.status, status_chyba);

    // One descriptor more is all a run needs, the reopening included.
    Podminky pet;
    // With five descriptors the run completes and writes the full manifest.
    pet.popisovacu = 5;
    beh = spust_program(TSTMAKE_PROGRAM, adresar.cesta(), {}, pet);
    EXPECT_EQ(beh.vystup, std::string(19, '.'));
    EXPECT_EQ(beh.status, status_ok);
    EXPECT_EQ(precti_soubor(adresar.soubor("TESTDRM.TST")), ocekavany_manifest(distribuce));
}

}  // namespace
