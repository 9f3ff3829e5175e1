// The framing of the protocol read from raw bytes: what is a message, what
// ends the input cleanly, and what breaks it off with which words.

#include "message_reader.h"

#include "memory_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case of the table: the raw bytes given to the reader, the bodies it must hand back in order,
// and the result that stops the loop together with the words it must leave in popis.
struct Pripad {
    std::string vstup;
    std::vector<std::string> tela;  // the bodies read, in order
    VysledekZpravy posledni;        // what ends the reading
    std::string popis;              // its words when it is chyba
};

// Each case is read to its end with precti_zpravu, so a case checks both the bodies it yields and
// how the reading stops after them.
TEST(CteniZprav, ReadsBodiesAndRefusesDamagedHeaders)
{
    const std::string velka(70000, 'x');
    const Pripad pripady[] = {
        {"", {}, VysledekZpravy::konec, ""},
        {"Content-Length: 2\r\n\r\n{}", {"{}"}, VysledekZpravy::konec, ""},
        {"Content-Length: 2\r\n\r\n{}Content-Length: 0\r\n\r\n",
         {"{}", ""},
         VysledekZpravy::konec,
         ""},
        // Any letter case, another header beside it, blanks and LF alone.
        {"content-length:3 \r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\nabc",
         {"abc"},
         VysledekZpravy::konec,
         ""},
        {"Content-Length: 1\n\nx", {"x"}, VysledekZpravy::konec, ""},
        // A body larger than one piece of reading.
        {"Content-Length: 70000\r\n\r\n" + velka, {velka}, VysledekZpravy::konec, ""},
        {"Content-Type: x\r\n\r\n{}",
         {},
         VysledekZpravy::chyba,
         "hlavicka zpravy nema Content-Length"},
        {"\r\n", {}, VysledekZpravy::chyba, "hlavicka zpravy nema Content-Length"},
        {"Content-Length: 10\r\n\r\n{}",
         {},
         VysledekZpravy::chyba,
         "vstup skoncil po 2 z 10 bajtu zpravy"},
        // A length far beyond the input costs no more than the input.
        {"Content-Length: 1073741824\r\n\r\n{}",
         {},
         VysledekZpravy::chyba,
         "vstup skoncil po 2 z 1073741824 bajtu zpravy"},
        {"Content-Length: 1073741825\r\n\r\n{}",
         {},
         VysledekZpravy::chyba,
         "neplatna hodnota Content-Length v hlavicce zpravy (nejvic 1073741824)"},
        {"Content-Length: 99999999999999999999999\r\n\r\n",
         {},
         VysledekZpravy::chyba,
         "neplatna hodnota Content-Length v hlavicce zpravy (nejvic 1073741824)"},
        {"Content-Length: -1\r\n\r\n",
         {},
         VysledekZpravy::chyba,
         "neplatna hodnota Content-Length v hlavicce zpravy (nejvic 1073741824)"},
        {"Content-Length: \r\n\r\n",
         {},
         VysledekZpravy::chyba,
         "neplatna hodnota Content-Length v hlavicce zpravy (nejvic 1073741824)"},
        {"Content-Length: 2\r\n",
         {},
         VysledekZpravy::chyba,
         "vstup skoncil uprostred hlavicky zpravy"},
        {"Content-Len", {}, VysledekZpravy::chyba, "vstup skoncil uprostred hlavicky zpravy"},
        {"{}\r\n\r\n",
         {},
         VysledekZpravy::chyba,
         "radek hlavicky zpravy nema tvar 'Jmeno: hodnota'"},
        {"X-A: " + std::string(1100, 'a') + "\r\n",
         {},
         VysledekZpravy::chyba,
         "radek hlavicky zpravy je delsi nez 1024 bajtu"},
        {[] {
             // Forty header lines of "X-A: b" exceed max_radku_hlavicky (32), so the reading stops
             // on the count of lines rather than on a missing Content-Length.
             std::string mnoho;
             for (int i = 0; i < 40; ++i)
                 mnoho += "X-A: b\r\n";
             return mnoho;
         }(),
         {},
         VysledekZpravy::chyba,
         "hlavicka zpravy ma vic nez 32 radku"},
    };
    // Each case gets its own in-memory stream, so nothing left unread by one case can reach the
    // next.
    for (const Pripad& pripad : pripady) {
        Soubor vstup = otevri_v_pameti(pripad.vstup);
        std::vector<std::string> tela;
        std::string telo;
        std::string popis;
        // Left unset here, but the loop condition assigns it before it is read.
        VysledekZpravy vysledek;
        // The same telo is reused for every message, so each body is copied into tela before the
        // next read overwrites it.
        while ((vysledek = precti_zpravu(vstup.get(), telo, popis)) == VysledekZpravy::zprava)
            tela.push_back(telo);
        // Only the first 60 bytes of the input label a failing case; the 70000-byte case would
        // otherwise flood the output.
        EXPECT_EQ(tela, pripad.tela) << pripad.vstup.substr(0, 60);
        EXPECT_EQ(vysledek, pripad.posledni) << pripad.vstup.substr(0, 60);
        // popis starts empty, so for the cases ending in konec this also checks that reading clean
        // messages never writes words into it.
        EXPECT_EQ(popis, pripad.popis) << pripad.vstup.substr(0, 60);
    }
}

TEST(CteniZprav, WritesTheHeaderAndReportsAFailedStream)
{
    char* buffer = nullptr;
    size_t velikost = 0;
    // With open_memstream, buffer and velikost describe the written bytes only after a flush or
    // fclose, which is why the stream is closed before they are compared.
    std::FILE* vystup = open_memstream(&buffer, &velikost);
    ASSERT_TRUE(zapis_zpravu(vystup, "{\"a\":1}"));
    std::fclose(vystup);
    // The body {"a":1} is 7 bytes, so the header must give Content-Length: 7.
    EXPECT_EQ(std::string(buffer, velikost), "Content-Length: 7\r\n\r\n{\"a\":1}");
    // The buffer of open_memstream belongs to the caller and is released with free.
    std::free(buffer);

    // Every write to /dev/full fails for lack of space; ASSERT_TRUE stops the test on a system
    // where the device cannot be opened.
    Soubor plny(std::fopen("/dev/full", "wb"));
    ASSERT_TRUE(plny);
    // A short write may sit in the stream's buffer, so the failure shows only when zapis_zpravu
    // flushes.
    EXPECT_FALSE(zapis_zpravu(plny.get(), "{}"));
}

}  // namespace
