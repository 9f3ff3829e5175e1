#include "tstmake.h"

#include "entry.h"
#include "errors.h"
#include "file_handle.h"
#include "file_list.h"
#include "files.h"
#include "manifest_format.h"
#include "text_output.h"
#include "trailer.h"

#include <string>

namespace {

Soubor otevri_manifest(const char* rezim)
{
    Soubor manifest(otevri_soubor(jmeno_manifestu, rezim));
    if (!manifest)
        throw nelze_zapsat();
    return manifest;
}

// Closing flushes the last buffered bytes, so its failure is a failed write.
void zavri_manifest(Soubor& manifest)
{
    if (!zavri_soubor(manifest))
        throw nelze_zapsat();
}

// Opens the manifest locked, so that another run waits until this one has
// appended the trailer, and only when it is none of the listed files
// (reached by a link or a name in another case); it is not yet emptied. A
// listed name that cannot be looked for is a failed read, as it would be
// in the pass.
Soubor zamkni_manifest()
{
    Soubor manifest(priprav_vystup(jmeno_manifestu, "wb"));
    if (!manifest)
        throw nelze_zapsat();
    for (std::string_view jmeno : seznam_souboru) {
        const auto stejny = stejny_soubor(manifest.get(), std::string(jmeno));
        if (!stejny)
            throw chyba_cteni(jmeno);
        if (*stejny)
            throw nelze_zapsat();
    }
    return manifest;
}

// The manifest without its trailer: the introduction and every listed
// file's entry, each file read whole, a dot for each one found.
std::string precti_polozky(std::FILE* konzole)
{
    std::string polozky(uvod_manifestu);
    for (std::string_view jmeno : seznam_souboru) {
        Soubor soubor = otevri_polozku(jmeno);
        polozky += sestav_polozku(jmeno, soubor.get());
        if (soubor)
            pis_text(konzole, ".");
    }
    return polozky;
}

// Every listed file has been read: only now is the old manifest emptied.
void zapis_polozky(std::FILE* manifest, const std::string& polozky)
{
    if (!vyprazdni_vystup(manifest) ||
        std::fwrite(polozky.data(), 1, polozky.size(), manifest) != polozky.size())
        throw nelze_zapsat();
    // The entries must be in the file before it is read back.
    if (std::fflush(manifest) != 0 || std::ferror(manifest))
        throw nelze_zapsat();
}

void pripoj_zaver()
{
    KontrolniSoucet zaver;
    {
        Soubor manifest = otevri_manifest("rb");
        zaver = spocti_zaver(manifest.get());
    }
    Soubor manifest = otevri_manifest("ab");
    const char bajty[] = {static_cast<char>(zaver.xor_), static_cast<char>(zaver.soucet)};
    if (std::fseek(manifest.get(), 0, SEEK_END) != 0 ||
        std::fwrite(bajty, 1, sizeof bajty, manifest.get()) != sizeof bajty)
        throw nelze_zapsat();
    zavri_manifest(manifest);
}

}  // namespace

void vytvor_manifest(std::FILE* konzole)
{
    // The stream of the first pass stays open, and so keeps the lock,
    // through the reopening until the trailer is appended.
    Soubor manifest = zamkni_manifest();
    zapis_polozky(manifest.get(), precti_polozky(konzole));
    pripoj_zaver();
    zavri_manifest(manifest);
}
