/*
 * Compares the files named in seznam_souboru with the manifest's entries and writes one verdict
 * line for each. zkontroluj_distribuci reads the whole manifest first and throws before writing
 * anything if it is missing, unreadable or damaged. For each index i it then pairs zaznamy[i] with
 * the file's current state from zjisti_stav_polozky, and popis_rozdilu puts the difference into
 * words. A file that cannot be opened or read ends up as flags in StavSouboru and does not stop
 * the run.
 */
#include "tstcheck.h"

#include "entry.h"
#include "fatal_error.h"
#include "file_handle.h"

#include <array>
#include <string>

namespace {

// The mask is all ones in the low 8 × bajtu_velikosti bits, the part of a size that the manifest
// keeps.
constexpr uint64_t maska_velikosti = (uint64_t{1} << (8 * bajtu_velikosti)) - 1;

Chyba chyba_manifestu(const std::string& popis)
{
    return {std::string(jmeno_manifestu) + ": " + popis, status_potiz};
}

// A manifest is never longer than nejdelsi_manifest bytes, so one byte
// more tells all there is to tell about a longer file.
PrectenyManifest nacti_manifest()
{
    Soubor soubor(otevri_soubor(jmeno_manifestu, "rb"));
    if (!soubor)
        throw chyba_manifestu("soubor nenalezen");
    std::array<uint8_t, nejdelsi_manifest + 1> bajty;
    // A single read of at most nejdelsi_manifest + 1 bytes. A longer file gives delka one past the
    // maximum, so precti_manifest still sees that there is excess.
    const size_t delka = std::fread(bajty.data(), 1, bajty.size(), soubor.get());
    if (std::ferror(soubor.get()))
        throw chyba_manifestu("chyba pri cteni");
    PrectenyManifest manifest = precti_manifest(bajty.data(), delka);
    // Any fault other than zadna aborts the check with the reader's own description after
    // "TESTDRM.TST: ".
    if (manifest.porucha.druh != VadaManifestu::zadna)
        throw chyba_manifestu(manifest.porucha.popis);
    return manifest;
}

std::string popis_souctu(const KontrolniSoucet& soucty)
{
    return "soucet " + std::to_string(soucty.soucet) + " xor " + std::to_string(soucty.xor_);
}

}  // namespace

StavSouboru zjisti_stav(std::FILE* soubor, std::string_view jmeno)
{
    StavSouboru stav;
    if (soubor == nullptr)
        return stav;
    // nalezen is set before reading. A read that fails afterwards still counts as a found file,
    // reported as "chyba pri cteni" and not as missing.
    stav.nalezen = true;
    try {
        // The size is taken first and the checksum is summed over that many bytes. If either
        // throws, precten stays false, and velikost may already hold a value that is no longer
        // looked at.
        stav.velikost = zjisti_velikost(soubor, jmeno);
        stav.soucty = spocti_soucet_souboru(soubor, stav.velikost, jmeno);
        stav.precten = true;
    } catch (const Chyba&) {
        // Reported on the file's line; the other files are still checked.
    }
    return stav;
}

StavSouboru zjisti_stav_polozky(std::string_view jmeno)
{
    try {
        const Soubor soubor = otevri_polozku(jmeno);
        return zjisti_stav(soubor.get(), jmeno);
    } catch (const Chyba&) {
        // There, but it cannot be opened: never taken for a missing file.
        StavSouboru stav;
        stav.nalezen = true;
        return stav;
    }
}

std::string popis_rozdilu(const ZaznamManifestu& zaznam, const StavSouboru& stav)
{
    if (!stav.nalezen)
        return zaznam.nalezen ? "chybi, ale v manifestu je" : "";
    // A file that cannot be read is a fault whatever the manifest says.
    if (!stav.precten)
        return "chyba pri cteni";
    if (!zaznam.nalezen)
        return "existuje, ale v manifestu chybi";

    std::string rozdil;
    // Only the recorded bits are compared. For example, a file of 2^24 + 7 bytes matches a
    // recorded size of 7.
    const uint64_t velikost = stav.velikost & maska_velikosti;
    if (velikost != zaznam.velikost) {
        // The message gives the real current size. The masked value is added in parentheses only
        // when masking changed it.
        rozdil = "jina velikost: v manifestu " + std::to_string(zaznam.velikost) + ", nyni " +
                 std::to_string(stav.velikost);
        if (velikost != stav.velikost)
            rozdil += " (modulo 2^24 " + std::to_string(velikost) + ")";
    }
    // Both halves of the pair must match. Swapping two bytes keeps the sum, so only the xor half
    // can show that change.
    if (stav.soucty.soucet != zaznam.soucty.soucet || stav.soucty.xor_ != zaznam.soucty.xor_) {
        if (!rozdil.empty())
            rozdil += "; ";
        rozdil += "jiny kontrolni soucet: v manifestu " + popis_souctu(zaznam.soucty) + ", nyni " +
                  popis_souctu(stav.soucty);
    }
    return rozdil;
}

int zkontroluj_distribuci(std::FILE* vystup)
{
    // Throws before the loop, which is why a damaged manifest leaves vystup empty.
    const PrectenyManifest manifest = nacti_manifest();
    size_t souhlasi = 0;
    for (size_t i = 0; i < seznam_souboru.size(); ++i) {
        const std::string_view jmeno = seznam_souboru[i];
        // zaznamy is indexed in step with seznam_souboru: entry i belongs to the i-th listed name.
        const std::string rozdil = popis_rozdilu(manifest.zaznamy[i], zjisti_stav_polozky(jmeno));
        if (rozdil.empty())
            ++souhlasi;
        // %.* prints exactly jmeno.size() bytes, because a string_view need not end in '\0'.
        std::fprintf(vystup, "%.*s %s\n", static_cast<int>(jmeno.size()), jmeno.data(),
                     rozdil.empty() ? "OK" : rozdil.c_str());
    }
    std::fprintf(vystup, "souhlasi %zu z %zu souboru\n", souhlasi, seznam_souboru.size());
    // A single differing, missing or unreadable file makes the status status_nalezy.
    return souhlasi == seznam_souboru.size() ? status_v_poradku : status_nalezy;
}
