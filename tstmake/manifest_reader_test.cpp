/*
 * Tests the manifest reader by reading back manifests that the writer's own entry and trailer
 * functions produce. Vzor describes a file as text followed by a count of zero bytes. Zdroj,
 * cti_zdroj and posun_zdroj serve that file through fopencookie, so sizes of 2^24 and more take no
 * memory. zapis_manifest writes the manifest of a Distribuce and precti reads it back.
 * zacatky_udaju computes where each entry's data start, which lets the damage tests predict the
 * exact fault kind and position.
 */
#include "manifest_reader.h"

#include "entry.h"
#include "file_handle.h"
#include "trailer.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// One slot per listed file; every Distribuce and every loop here is indexed by it.
constexpr size_t pocet_souboru = seznam_souboru.size();
// Sizes are kept only modulo this value, so the round-trip test compares against velikost %
// vice_nez_24_bitu.
constexpr uint64_t vice_nez_24_bitu = uint64_t{1} << 24;

// A file of `nul` zero bytes after `text`, without holding the zeros.
struct Vzor {
    // The leading bytes, read before any zeros.
    std::string text;
    // Trailing zero bytes, produced on read and never stored.
    uint64_t nul = 0;
};

using Distribuce = std::array<std::optional<Vzor>, pocet_souboru>;

// Sizes whose first size byte in the manifest is 0x00, as the missing-file
// marker's is, and one byte either side; the last begins with the whole
// marker (bits 8-15 and 0-7 equal to M too, and zeros leave the pair 0, 0).
constexpr uint64_t velikost_m = uint64_t{M} << 16;
// Each of the three size bytes is M before masking, so each is written as M ^ M = 0. An empty text
// with zeros gives the pair 0, 0, so the entry's data are five zero bytes, and the first four
// match a missing file's marker.
constexpr uint64_t cela_znacka = velikost_m | uint64_t{M} << 8 | M;

// The file a Vzor describes, as a read stream.
struct Zdroj {
    // Not owned: the Vzor must outlive the stream that reads it.
    const Vzor* vzor;
    // Current offset in the described file, moved by both reads and seeks.
    uint64_t pozice = 0;
};

// Read callback for fopencookie that copies at most pocet bytes from the current position: text
// bytes while inside the text, zeros after it. It returns 0 at the end, which stdio takes as end
// of file. Example: with text "ab", nul 3, position 1 and pocet 10, it yields 4 bytes: 'b', 0, 0,
// 0.
ssize_t cti_zdroj(void* cookie, char* cil, size_t pocet)
{
    auto* zdroj = static_cast<Zdroj*>(cookie);
    const uint64_t velikost = zdroj->vzor->text.size() + zdroj->vzor->nul;
    const size_t kolik = static_cast<size_t>(std::min<uint64_t>(pocet, velikost - zdroj->pozice));
    for (size_t i = 0; i < kolik; ++i, ++zdroj->pozice)
        cil[i] = zdroj->pozice < zdroj->vzor->text.size() ? zdroj->vzor->text[zdroj->pozice] : '\0';
    return static_cast<ssize_t>(kolik);
}

// Seek callback for fopencookie. It picks the base from odkud, sets the position and hands the new
// absolute offset back through *posun, as fopencookie expects. It always reports success.
int posun_zdroj(void* cookie, off64_t* posun, int odkud)
{
    auto* zdroj = static_cast<Zdroj*>(cookie);
    const uint64_t velikost = zdroj->vzor->text.size() + zdroj->vzor->nul;
    const off64_t zaklad = odkud == SEEK_END   ? static_cast<off64_t>(velikost)
                           : odkud == SEEK_CUR ? static_cast<off64_t>(zdroj->pozice)
                                               : 0;
    zdroj->pozice = static_cast<uint64_t>(zaklad + *posun);
    *posun = static_cast<off64_t>(zdroj->pozice);
    return 0;
}

// The manifest that the writer's entries and trailer make of `distribuce`.
std::string zapis_manifest(const Distribuce& distribuce)
{
    Soubor manifest(std::tmpfile());
    EXPECT_NE(manifest, nullptr);
    // The checksum starts from its default state, so the trailer covers the lead and every entry
    // written through zapis.
    ZapisManifestu zapis{manifest.get(), {}};
    zapis_do_manifestu(zapis, uvod_manifestu);
    for (size_t i = 0; i < pocet_souboru; ++i) {
        // zdroj is declared before soubor, so soubor, and with it the cookie stream, is destroyed
        // first, while zdroj still exists.
        Zdroj zdroj{distribuce[i] ? &*distribuce[i] : nullptr};
        Soubor soubor;
        if (distribuce[i]) {
            cookie_io_functions_t funkce{};
            funkce.read = cti_zdroj;
            funkce.seek = posun_zdroj;
            soubor.reset(fopencookie(&zdroj, "rb", funkce));
        }
        // A missing file is passed as a null stream.
        zapis_polozku(zapis, seznam_souboru[i], soubor.get());
    }
    zapis_zaver(zapis);

    std::string obsah;
    // The temporary file is read back from its start, byte by byte, into a string.
    std::rewind(manifest.get());
    for (int znak; (znak = std::getc(manifest.get())) != EOF;)
        obsah += static_cast<char>(znak);
    return obsah;
}

// Adapts a string to the reader's pointer-and-length interface.
PrectenyManifest precti(const std::string& bajty)
{
    return precti_manifest(reinterpret_cast<const uint8_t*>(bajty.data()), bajty.size());
}

// Where each entry's data begin, and so where the byte after its
// terminator stands.
std::array<size_t, pocet_souboru> zacatky_udaju(const Distribuce& distribuce)
{
    std::array<size_t, pocet_souboru> zacatky{};
    // Each entry is its name, one terminator byte, then udaju_nalezeneho or udaju_chybejiciho data
    // bytes. Example: after a 4-byte lead, an 11-character first name puts its data at 4 + 11 + 1
    // = 16.
    size_t pozice = uvod_manifestu.size();
    for (size_t i = 0; i < pocet_souboru; ++i) {
        zacatky[i] = pozice + seznam_souboru[i].size() + 1;
        pozice = zacatky[i] + (distribuce[i] ? udaju_nalezeneho : udaju_chybejiciho);
    }
    return zacatky;
}

Distribuce vsechny_textem()
{
    Distribuce distribuce;
    for (size_t i = 0; i < pocet_souboru; ++i)
        distribuce[i] = Vzor{std::string(i * 13 + 1, static_cast<char>('A' + i)) + "\x80\xFF", 0};
    return distribuce;
}

// Each found file with the whole marker as its size's bytes, each one
// followed by a missing file: every entry is open to both readings.
Distribuce same_znacky()
{
    Distribuce distribuce;
    // Even slots are found and odd slots stay missing.
    for (size_t i = 0; i < pocet_souboru; i += 2)
        distribuce[i] = Vzor{"", cela_znacka};
    return distribuce;
}

struct Pripad {
    std::string popis;
    Distribuce distribuce;
};

std::vector<Pripad> pripady_zapisu()
{
    std::vector<Pripad> pripady;
    // All slots are empty, so every listed file is missing.
    pripady.push_back({"none present", Distribuce{}});
    pripady.push_back({"all present", vsechny_textem()});
    Distribuce stridave = vsechny_textem();
    for (size_t i = 1; i < pocet_souboru; i += 2)
        stridave[i].reset();
    pripady.push_back({"every other one", stridave});
    pripady.push_back({"every entry open to both readings", same_znacky()});
    const std::pair<const char*, Vzor> velikosti[] = {
        {"M x 65536 - 1", {"x", velikost_m - 2}},
        {"M x 65536", {"x", velikost_m - 1}},
        {"M x 65536 + 1", {"x", velikost_m}},
        {"whole marker", {"", cela_znacka}},
        {"2^24 + whole marker", {"", vice_nez_24_bitu + cela_znacka}},
    };
    // Before a missing file, and as the last entry after a missing one.
    for (const auto& [popis, vzor] : velikosti) {
        // Slot 3 is followed by missing slot 4, and slot 18 follows missing slot 17.
        Distribuce distribuce = vsechny_textem();
        distribuce[3] = vzor;
        distribuce[4].reset();
        distribuce[17].reset();
        distribuce[18] = vzor;
        pripady.push_back({popis, distribuce});
    }
    return pripady;
}

TEST(ManifestReader, ReadsBackWhatTheWriterWrote)
{
    for (const Pripad& p : pripady_zapisu()) {
        const std::string bajty = zapis_manifest(p.distribuce);
        const PrectenyManifest manifest = precti(bajty);
        EXPECT_EQ(manifest.porucha.druh, VadaManifestu::zadna)
            << p.popis << " at " << manifest.porucha.pozice;
        for (size_t i = 0; i < pocet_souboru; ++i) {
            const ZaznamManifestu& zaznam = manifest.zaznamy[i];
            // A mismatch here stops the test, since the comparisons below assume a found entry.
            ASSERT_EQ(zaznam.nalezen, p.distribuce[i].has_value()) << p.popis << ", file " << i;
            if (!zaznam.nalezen)
                continue;
            KontrolniSoucet soucty;
            // Only the text is summed, because zero bytes leave both checksum bytes unchanged.
            for (char znak : p.distribuce[i]->text)
                pridej_bajt(soucty, static_cast<uint8_t>(znak));
            const uint64_t velikost = p.distribuce[i]->text.size() + p.distribuce[i]->nul;
            // The "2^24 + whole marker" case must read back as the whole marker's size.
            EXPECT_EQ(zaznam.velikost, velikost % vice_nez_24_bitu) << p.popis << ", file " << i;
            EXPECT_EQ(zaznam.soucty.soucet, soucty.soucet) << p.popis << ", file " << i;
            EXPECT_EQ(zaznam.soucty.xor_, soucty.xor_) << p.popis << ", file " << i;
        }
    }
    // The cases above do reach the ambiguity: the byte after the terminator
    // is 0x00 for a found file.
    const Distribuce znacky = same_znacky();
    const std::string bajty = zapis_manifest(znacky);
    // Slot 18 is even, so it is found, and its data start with the five zero bytes that also begin
    // a missing marker.
    EXPECT_EQ(bajty.substr(zacatky_udaju(znacky)[18], 5), std::string(5, '\0'));
    // nejdelsi_manifest is the length with every file found; ALongerFileReadsAsItsFirstBytes
    // relies on it.
    EXPECT_EQ(zapis_manifest(vsechny_textem()).size(), nejdelsi_manifest);
}

// What the reader must say of a good manifest with one byte changed: the
// lead and the names are fixed bytes, found data only the trailer covers,
// and a changed marker makes its entry a found one, one byte longer than
// the next name allows.
PrectenyManifest ocekavani_zmeny(const Distribuce& distribuce, size_t delka, size_t pozice)
{
    PrectenyManifest ocekavany;
    // Default case: a changed byte in found data or in the trailer shows only in the trailer
    // check, which is reported where the trailer starts.
    ocekavany.porucha.druh = VadaManifestu::spatny_zaver;
    ocekavany.porucha.pozice = delka - bajtu_zaveru;
    // Any lead byte is checked directly and reported at itself.
    if (pozice < uvod_manifestu.size()) {
        ocekavany.porucha.druh = VadaManifestu::spatny_uvod;
        ocekavany.porucha.pozice = pozice;
        return ocekavany;
    }
    const auto zacatky = zacatky_udaju(distribuce);
    for (size_t i = 0; i < pocet_souboru; ++i) {
        const size_t zacatek_jmena = zacatky[i] - seznam_souboru[i].size() - 1;
        // A name byte or its terminator no longer matches the listed name, so it is reported at
        // the changed byte.
        if (pozice >= zacatek_jmena && pozice < zacatky[i]) {
            ocekavany.porucha.druh = VadaManifestu::cizi_jmeno;
            ocekavany.porucha.pozice = pozice;
        } else if (!distribuce[i] && pozice >= zacatky[i] &&
                   pozice < zacatky[i] + udaju_chybejiciho) {
            ocekavany.porucha.druh = VadaManifestu::cizi_jmeno;
            ocekavany.porucha.pozice = zacatky[i] + udaju_nalezeneho;
        }
    }
    return ocekavany;
}

TEST(ManifestReader, DamagedCopiesSayWhereTheyStopFitting)
{
    Distribuce smisena = vsechny_textem();
    smisena[0].reset();
    smisena[9].reset();
    smisena[10].reset();
    smisena[17].reset();
    const Pripad dobre[] = {
        {"mixed", smisena},
        {"every entry open to both readings", same_znacky()},
        {"all present", vsechny_textem()},
    };
    for (const Pripad& p : dobre) {
        const std::string dobry = zapis_manifest(p.distribuce);
        // The unchanged copy must read cleanly, or every expectation below is meaningless.
        ASSERT_EQ(precti(dobry).porucha.druh, VadaManifestu::zadna) << p.popis;
        for (size_t pozice = 0; pozice < dobry.size(); ++pozice) {
            // 0x01 flips the lowest bit and 0xFF flips every bit of the byte.
            for (uint8_t zmena : {0x01, 0xFF}) {
                std::string poskozeny = dobry;
                poskozeny[pozice] = static_cast<char>(poskozeny[pozice] ^ zmena);
                const PrectenyManifest precteny = precti(poskozeny);
                const PrectenyManifest ocekavany =
                    ocekavani_zmeny(p.distribuce, dobry.size(), pozice);
                EXPECT_EQ(precteny.porucha.druh, ocekavany.porucha.druh)
                    << p.popis << ": byte " << pozice << " ^ " << int{zmena};
                EXPECT_EQ(precteny.porucha.pozice, ocekavany.porucha.pozice)
                    << p.popis << ": byte " << pozice << " ^ " << int{zmena};
            }
        }
        // Every proper prefix, the empty one included, is cut short at its own length.
        for (size_t delka = 0; delka < dobry.size(); ++delka) {
            const PrectenyManifest precteny = precti(dobry.substr(0, delka));
            EXPECT_EQ(precteny.porucha.druh, VadaManifestu::zkraceny)
                << p.popis << ": cut to " << delka;
            EXPECT_EQ(precteny.porucha.pozice, delka) << p.popis << ": cut to " << delka;
        }
        // Extra bytes are a zero, an arbitrary value and a copy of the first lead byte; each is
        // reported at the good length.
        for (char navic : {'\0', '\xA5', dobry[0]}) {
            const PrectenyManifest precteny = precti(dobry + navic);
            EXPECT_EQ(precteny.porucha.druh, VadaManifestu::bajty_navic) << p.popis;
            EXPECT_EQ(precteny.porucha.pozice, dobry.size()) << p.popis;
        }
    }
}

TEST(ManifestReader, LastEntryMissing)
{
    // The last marker reads as the start of a found entry once changed, so
    // the trailer is looked for one byte later, where the bytes run out.
    const Distribuce zadne;
    // Every file is missing, so the last marker sits directly before the trailer.
    const std::string dobry = zapis_manifest(zadne);
    const size_t znacka = zacatky_udaju(zadne)[18];
    ASSERT_EQ(dobry.size(), znacka + udaju_chybejiciho + bajtu_zaveru);
    for (size_t pozice = znacka; pozice < znacka + udaju_chybejiciho; ++pozice) {
        std::string poskozeny = dobry;
        // A nonzero byte makes the marker read as a found entry.
        poskozeny[pozice] = '\x01';
        KontrolniSoucet pred_zaverem;
        // The found entry is one byte longer than the marker, so the trailer would start at the
        // last byte. The checksum is taken over every byte before it.
        for (size_t i = 0; i + 1 < poskozeny.size(); ++i)
            pridej_bajt_zaveru(pred_zaverem, static_cast<uint8_t>(poskozeny[i]));
        const PrectenyManifest precteny = precti(poskozeny);
        // If that last byte matches the checksum's first byte, the reader needs a second trailer
        // byte that is not there, so it reports a cut. Otherwise it reports a bad trailer at the
        // last byte.
        if (pred_zaverem.xor_ == static_cast<uint8_t>(poskozeny.back())) {
            EXPECT_EQ(precteny.porucha.druh, VadaManifestu::zkraceny) << pozice;
            EXPECT_EQ(precteny.porucha.pozice, poskozeny.size()) << pozice;
        } else {
            EXPECT_EQ(precteny.porucha.druh, VadaManifestu::spatny_zaver) << pozice;
            EXPECT_EQ(precteny.porucha.pozice, poskozeny.size() - 1) << pozice;
        }
    }
    for (size_t pozice : {dobry.size() - 2, dobry.size() - 1}) {
        std::string poskozeny = dobry;
        // 0x10 flips a bit in either trailer byte; both are reported at the trailer's start.
        poskozeny[pozice] = static_cast<char>(poskozeny[pozice] ^ 0x10);
        const PrectenyManifest precteny = precti(poskozeny);
        EXPECT_EQ(precteny.porucha.druh, VadaManifestu::spatny_zaver);
        EXPECT_EQ(precteny.porucha.pozice, dobry.size() - 2);
    }
    // Cutting one to three bytes removes trailer or marker bytes, and the input is reported cut at
    // its new length.
    for (size_t ubrano : {1, 2, 3}) {
        const PrectenyManifest precteny = precti(dobry.substr(0, dobry.size() - ubrano));
        EXPECT_EQ(precteny.porucha.druh, VadaManifestu::zkraceny);
        EXPECT_EQ(precteny.porucha.pozice, dobry.size() - ubrano);
    }
    // One byte more would fit a found last entry, but its trailer would not.
    const PrectenyManifest delsi = precti(dobry + '\0');
    EXPECT_EQ(delsi.porucha.druh, VadaManifestu::bajty_navic);
    EXPECT_EQ(delsi.porucha.pozice, dobry.size());
}

TEST(ManifestReader, ALongerFileReadsAsItsFirstBytes)
{
    for (const Pripad& p : pripady_zapisu()) {
        const std::string dobry = zapis_manifest(p.distribuce);
        // 5000 zero bytes follow a good manifest.
        const std::string dlouhy = dobry + std::string(5000, '\0');
        const PrectenyManifest cely = precti(dlouhy);
        // A manifest is never longer than nejdelsi_manifest, so the reader's verdict must already
        // be fixed one byte past that.
        const PrectenyManifest zacatek = precti(dlouhy.substr(0, nejdelsi_manifest + 1));
        EXPECT_EQ(cely.porucha.druh, VadaManifestu::bajty_navic) << p.popis;
        EXPECT_EQ(cely.porucha.pozice, dobry.size()) << p.popis;
        EXPECT_EQ(zacatek.porucha.druh, cely.porucha.druh) << p.popis;
        EXPECT_EQ(zacatek.porucha.pozice, cely.porucha.pozice) << p.popis;
    }
}

TEST(ManifestReader, EmptyInputIsCutShortAtTheStart)
{
    // A null pointer with zero length is accepted as empty input.
    const PrectenyManifest manifest = precti_manifest(nullptr, 0);
    EXPECT_EQ(manifest.porucha.druh, VadaManifestu::zkraceny);
    EXPECT_EQ(manifest.porucha.pozice, 0u);
    // The message reports position 0.
    EXPECT_EQ(manifest.porucha.popis, "soubor je zkraceny, konci na pozici 0");
}

}  // namespace
