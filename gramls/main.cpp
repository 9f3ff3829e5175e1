// gramls: the language server of the grammar source. An editor starts it
// and speaks the Language Server Protocol with it over standard input and
// output; it takes no arguments but --help and --version.

#include "descriptors.h"
#include "server.h"
#include "tool_options.h"
#include "tool_status.h"

#include <csignal>
#include <cstdio>

namespace {

const PopisNastroje popis{
    "gramls",
    "Pouziti: gramls\n"
    "Jazykovy server zdrojoveho textu gramatiky: spousti ho editor a mluvi s nim\n"
    "protokolem Language Server Protocol na standardnim vstupu a vystupu. Kazdou\n"
    "otevrenou gramatiku drzi v kodove strance 1250 s konci radku CR LF, tak jak\n"
    "bude ulozena, a po kazde zmene ji zkontroluje stejne jako gramlint. Ukaze\n"
    "blok a roli radku pod kurzorem i jeho prelozeny zaznam, a bloky jako symboly\n"
    "a oblasti k sbaleni.\n"
    "\n"
    "      --help     vypise tuto napovedu a skonci\n"
    "      --version  vypise verzi a skonci\n"
    "\n"
    "Navratova hodnota: 0 po zpravach shutdown a exit; 1, kdyz exit prisel bez\n"
    "shutdown, vstup skoncil driv nebo uprostred zpravy, nebo nejde zapisovat;\n"
    "2 pri chybne prikazove radce.\n",
    1,
};

}  // namespace

int main(int argc, char** argv)
{
    zajisti_standardni_deskriptory();
    const Volby volby = precti_volby(popis, argc, argv);
    if (volby.skoncit)
        return volby.status;
    if (!volby.soubory.empty()) {
        ohlas_na_chybovy_vystup(popis, "nebere zadny argument, editor mu posila zpravy na vstup");
        return status_potiz;
    }
    // An editor that goes away closes the pipe; writing then fails and the
    // server ends with its status instead of dying of the signal.
    std::signal(SIGPIPE, SIG_IGN);
    return obsluz(stdin, stdout, stderr);
}
