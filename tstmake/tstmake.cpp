#include "tstmake.h"

#include "entry.h"
#include "errors.h"
#include "file_handle.h"
#include "file_list.h"
#include "files.h"
#include "manifest_format.h"
#include "text_output.h"
#include "trailer.h"

#include <cerrno>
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
// appended the trailer, and empties it only when it is none of the listed
// files (reached by a link or a name in another case). A listed name that
// cannot be looked for is a failed read, as it would be in the pass.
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
    if (!vyprazdni_vystup(manifest.get()))
        throw nelze_zapsat();
    return manifest;
}

// A listed file is missing only when nothing of its name is there; one
// that is there but cannot be opened (no permission, no free descriptor)
// is a failed read.
Soubor otevri_polozku(std::string_view jmeno)
{
    Soubor soubor(otevri_soubor(std::string(jmeno), "rb"));
    if (!soubor && errno != ENOENT)
        throw chyba_cteni(jmeno);
    return soubor;
}

void zapis_polozky(std::FILE* manifest, std::FILE* konzole)
{
    if (std::fwrite(uvod_manifestu.data(), 1, uvod_manifestu.size(), manifest) !=
        uvod_manifestu.size())
        throw nelze_zapsat();
    for (std::string_view jmeno : seznam_souboru) {
        Soubor soubor = otevri_polozku(jmeno);
        if (zapis_polozku(manifest, jmeno, soubor.get()))
            pis_text(konzole, ".");
    }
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
    zapis_polozky(manifest.get(), konzole);
    pripoj_zaver();
    zavri_manifest(manifest);
}
