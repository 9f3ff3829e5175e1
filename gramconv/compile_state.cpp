#include "compile_state.h"

#include "compile_error.h"

void ohlas_plny_zaznam()
{
    ohlas_chybu("Interni chyba!");
}
