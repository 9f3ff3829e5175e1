// The built server, as an editor starts it, fed raw bytes on standard
// input: its answers, its messages on standard error and its exit status
// for the protocol's error cases, and its command line.

#include "server.h"

#include "program_run.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Frames a body as the protocol carries it: a Content-Length header with the body's byte count, a
// blank line, then the body.
std::string ramec(const std::string& telo)
{
    return "Content-Length: " + std::to_string(telo.size()) + "\r\n\r\n" + telo;
}

// The initialize request. A request sent before it is answered with error -32002, as the second
// case shows.
const std::string inicializace =
    ramec(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})");
// The shutdown request with id 9; its null result is what a clean run's output ends with.
const std::string shutdown = ramec(R"({"jsonrpc":"2.0","id":9,"method":"shutdown"})");
// A notification without an id; the server sends no answer to it and ends, with a status that
// depends on whether shutdown came first.
const std::string exit_ = ramec(R"({"jsonrpc":"2.0","method":"exit"})");

// The server with `vstup` as its standard input, a file in a fresh
// directory.
Beh spust_server(const std::string& vstup)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("vstup"), vstup);
    // The shell redirects standard input from the file, and exec replaces the shell, so the status
    // seen is the server's own; $0 is the program path given after the script.
    return spust_program("/bin/sh", adresar.cesta(), {"-c", "exec \"$0\" < vstup", GRAMLS_PROGRAM});
}

TEST(GramlsProgram, AnswersRawBytesAndEndsWithTheProtocolsStatuses)
{
    struct Pripad {
        std::string vstup;
        std::string vystup;  // what standard output ends with
        std::string chyby;
        int status;
    };
    const std::string neinicializovan =
        R"({"error":{"code":-32002,"message":"server jeste neni inicializovan"},"id":5,"jsonrpc":"2.0"})";
    // The cases are: a clean run; shutdown before initialize; an unknown method, answered -32601;
    // a cut-off JSON body, answered -32700 with id null; a header without Content-Length; a length
    // over the limit; a body shorter than its length; input ending without exit; and exit without
    // shutdown. The first four answer and keep serving; the rest end the server with its message
    // and status_chyba.
    const Pripad pripady[] = {
        {inicializace + shutdown + exit_, ramec(R"({"id":9,"jsonrpc":"2.0","result":null})"), "",
         status_konec},
        {ramec(R"({"jsonrpc":"2.0","id":5,"method":"shutdown"})") + exit_, ramec(neinicializovan),
         "gramls: exit prisel bez predchoziho shutdown\n", status_chyba},
        {inicializace + ramec(R"({"jsonrpc":"2.0","id":"a","method":"nic"})") + shutdown + exit_,
         ramec(
             R"({"error":{"code":-32601,"message":"neznama metoda 'nic'"},"id":"a","jsonrpc":"2.0"})") +
             ramec(R"({"id":9,"jsonrpc":"2.0","result":null})"),
         "", status_konec},
        {inicializace + ramec("{\"jsonrpc\":") + shutdown + exit_,
         ramec(
             R"x({"error":{"code":-32700,"message":"zprava neni platny JSON (chyba u bajtu 12)"},"id":null,"jsonrpc":"2.0"})x") +
             ramec(R"({"id":9,"jsonrpc":"2.0","result":null})"),
         "", status_konec},
        {inicializace + "Content-Type: application/json\r\n\r\n{}" + shutdown, "",
         "gramls: hlavicka zpravy nema Content-Length\n", status_chyba},
        {inicializace + "Content-Length: 4000000000\r\n\r\n{\"jsonrpc\":\"2.0\"}", "",
         "gramls: neplatna hodnota Content-Length v hlavicce zpravy (nejvic 1073741824)\n",
         status_chyba},
        {inicializace + "Content-Length: 1000000\r\n\r\n{\"jsonrpc\":\"2.0\"}", "",
         "gramls: vstup skoncil po 17 z 1000000 bajtu zpravy\n", status_chyba},
        {inicializace, "", "gramls: vstup skoncil bez zpravy exit\n", status_chyba},
        {inicializace + exit_, "", "gramls: exit prisel bez predchoziho shutdown\n", status_chyba},
    };
    for (const Pripad& pripad : pripady) {
        const Beh beh = spust_server(pripad.vstup);
        EXPECT_EQ(beh.status, pripad.status) << pripad.vstup;
        EXPECT_EQ(beh.chyby, pripad.chyby) << pripad.vstup;
        // Only the tail is compared, because the answer to initialize comes first. The ASSERT
        // stops the subtraction below from wrapping when the output is shorter than expected.
        ASSERT_GE(beh.vystup.size(), pripad.vystup.size()) << pripad.vstup;
        EXPECT_EQ(beh.vystup.substr(beh.vystup.size() - pripad.vystup.size()), pripad.vystup)
            << pripad.vstup;
    }
}

TEST(GramlsProgram, EndsWithStatusOneWhenItsOutputIsLost)
{
    DocasnyAdresar adresar;
    zapis_soubor(adresar.soubor("vstup"), inicializace + shutdown + exit_);
    // Every write to /dev/full fails, so the server must notice that its answers were lost and end
    // with status_chyba, not 0.
    const Beh beh = spust_program("/bin/sh", adresar.cesta(),
                                  {"-c", "exec \"$0\" < vstup > /dev/full", GRAMLS_PROGRAM});
    EXPECT_EQ(beh.status, status_chyba);
    EXPECT_EQ(beh.chyby, "gramls: standardni vystup nelze zapsat\n");
}

TEST(GramlsProgram, TakesOnlyHelpAndVersion)
{
    DocasnyAdresar adresar;
    Beh beh = spust_program(GRAMLS_PROGRAM, adresar.cesta(), {"--help"});
    EXPECT_EQ(beh.status, 0);
    // rfind with start 0 only matches at the beginning, so this checks that the output begins with
    // the usage line.
    EXPECT_EQ(beh.vystup.rfind("Pouziti: gramls\n", 0), 0u) << beh.vystup;
    beh = spust_program(GRAMLS_PROGRAM, adresar.cesta(), {"--version"});
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(beh.vystup.rfind("gramls ", 0), 0u) << beh.vystup;
    // Any argument, whether a file name or an option such as --stdio, is refused with status 2
    // before a single message is read.
    beh = spust_program(GRAMLS_PROGRAM, adresar.cesta(), {"gramatik.dgz"});
    EXPECT_EQ(beh.status, 2);
    EXPECT_EQ(beh.vystup, "");
    EXPECT_EQ(beh.chyby, "gramls: nebere zadny argument, editor mu posila zpravy na vstup\n");
    beh = spust_program(GRAMLS_PROGRAM, adresar.cesta(), {"--stdio"});
    EXPECT_EQ(beh.status, 2);
}

}  // namespace
