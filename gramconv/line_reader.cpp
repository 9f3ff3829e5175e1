#include "line_reader.h"

#include "compile_error.h"

VysledekCteni nacti_radek(std::FILE* vstup, Radek& radek)
{
    size_t delka = 0;
    int znak;
    while ((znak = std::getc(vstup)) != EOF && znak != '\r') {
        if (delka == max_delka_radku)
            ohlas_chybu("Prilis dlouhy radek, zvetsi buffer.");
        radek[delka++] = static_cast<char>(znak);
    }
    radek[delka] = '\0';
    const bool konec_souboru = std::getc(vstup) == EOF;
    // A failed read must not pass for the end of the grammar.
    if (std::ferror(vstup))
        ohlas_chybu("\rNemuzu cist soubor \"gramatik.dgz\"!");

    if ((radek[0] == '\0' && konec_souboru) || radek[0] == '~')
        return VysledekCteni::konec;
    return VysledekCteni::radek;
}
