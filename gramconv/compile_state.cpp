/*
 * Reports an internal error when a record would outgrow its buffer.
 */
#include "compile_state.h"

#include "compile_error.h"
#include "compile_messages.h"

void ohlas_plny_zaznam()
{
    ohlas_chybu(DruhChyby::interni_chyba, zprava_interni_chyba);
}
