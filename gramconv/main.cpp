// gramconv: compiles the grammar source "gramatik.dgz" of the current
// directory into the binary grammar file "DRMOLEK.DGB". Arguments are
// ignored.

#include "compile_error.h"
#include "compile_messages.h"
#include "compiler.h"
#include "descriptors.h"
#include "files.h"
#include "terminal_text.h"

#include <cstdio>

int main()
{
    zajisti_standardni_deskriptory();
    // On an error both files stay open: the end of the process closes
    // them, leaving "DRMOLEK.DGB" as far as it was written.
    try {
        vypis_uvod(stdout);
        std::FILE* vstup = otevri_soubor(jmeno_zdroje, "rb");
        if (vstup == nullptr)
            ohlas_chybu(zprava_nelze_nalezt, jmeno_zdroje);
        // The grammar file is written in place as the source is read; a
        // source that cannot be read at all leaves the old one whole.
        const int prvni = std::fgetc(vstup);
        if (std::ferror(vstup))
            ohlas_chybu(zprava_nelze_cist);
        if (prvni != EOF)
            std::ungetc(prvni, vstup);
        // Never the grammar source itself under another name; and a second
        // run waits on the lock until this one has finished the file.
        std::FILE* vystup = otevri_vystup(jmeno_gramatiky, "wb", {vstup});
        if (vystup == nullptr)
            ohlas_chybu(zprava_nelze_zapsat);
        preloz_gramatiku(vstup, vystup, stdout, losuj_hodnoty());
        std::fclose(vstup);
    } catch (const Chyba& chyba) {
        pis_zpravu(stdout, chyba.zprava);
        return chyba.status;
    }
    return status_uspechu;
}
