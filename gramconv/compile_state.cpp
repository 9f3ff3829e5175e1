#include "compile_state.h"

#include "compile_error.h"

void vyprazdni_zaznam(StavPrekladu& stav)
{
    stav.delka_zaznamu = 0;
    stav.zaznam[0] = '\0';
}

void ohlas_plny_zaznam()
{
    ohlas_chybu("Interni chyba!");
}
