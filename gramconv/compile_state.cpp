#include "compile_state.h"

#include "compile_error.h"

void vyprazdni_zaznam(StavPrekladu& stav)
{
    stav.delka_zaznamu = 0;
    stav.zaznam[0] = '\0';
}

void pridej_znak(StavPrekladu& stav, char znak)
{
    // No rule writes more than it reads, so this holds for every input;
    // the check keeps the buffer safe should that ever change.
    if (stav.delka_zaznamu + 1 >= stav.zaznam.size())
        ohlas_chybu("Interni chyba!");
    stav.zaznam[stav.delka_zaznamu++] = znak;
    stav.zaznam[stav.delka_zaznamu] = '\0';
}

void pridej_text(StavPrekladu& stav, const char* text)
{
    while (*text != '\0')
        pridej_znak(stav, *text++);
}
