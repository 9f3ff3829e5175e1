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

// Closing flushes the last buffered bytes, so its failure is a failed write.
void zavri_manifest(Soubor& manifest)
{
    if (!zavri_soubor(manifest))
        throw nelze_zapsat();
}

// Opens the manifest locked, so that another run waits until this one has
// written the trailer, and only when it is none of the listed files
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
// The trailer is summed as the entries are written.
void zapis_manifest(std::FILE* manifest, const std::string& polozky)
{
    if (!vyprazdni_vystup(manifest))
        throw nelze_zapsat();
    ZapisManifestu zapis{manifest, {}};
    zapis_do_manifestu(zapis, polozky);
    zapis_zaver(zapis);
}

}  // namespace

void vytvor_manifest(std::FILE* konzole)
{
    // The stream keeps the lock until the manifest is closed, complete.
    Soubor manifest = zamkni_manifest();
    zapis_manifest(manifest.get(), precti_polozky(konzole));
    zavri_manifest(manifest);
}
