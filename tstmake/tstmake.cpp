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

void zapis_polozky(std::FILE* konzole)
{
    Soubor manifest = otevri_manifest("wb");
    if (std::fwrite(uvod_manifestu.data(), 1, uvod_manifestu.size(), manifest.get()) !=
        uvod_manifestu.size())
        throw nelze_zapsat();
    for (std::string_view jmeno : seznam_souboru) {
        Soubor soubor(otevri_soubor(std::string(jmeno), "rb"));
        if (zapis_polozku(manifest.get(), jmeno, soubor.get()))
            pis_text(konzole, ".");
    }
    zavri_manifest(manifest);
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
    zapis_polozky(konzole);
    pripoj_zaver();
}
