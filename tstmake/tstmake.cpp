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

// The lead, every entry and the trailer, summed as they are written.
void zapis_manifest(std::FILE* manifest, std::FILE* konzole)
{
    ZapisManifestu zapis{manifest, {}};
    zapis_do_manifestu(zapis, uvod_manifestu);
    for (std::string_view jmeno : seznam_souboru) {
        Soubor soubor = otevri_polozku(jmeno);
        if (zapis_polozku(zapis, jmeno, soubor.get()))
            pis_text(konzole, ".");
    }
    zapis_zaver(zapis);
}

}  // namespace

void vytvor_manifest(std::FILE* konzole)
{
    // The stream keeps the lock until the manifest is closed, complete.
    Soubor manifest = zamkni_manifest();
    zapis_manifest(manifest.get(), konzole);
    zavri_manifest(manifest);
}
