#include "terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalText, ControlBytesShowAndLettersAreConverted)
{
    struct Pripad {
        const char* sada;
        Puvod puvod;
        std::string text;
        std::string zobrazeny;
    };
    const Puvod cp1250 = Puvod::kodova_stranka_1250;
    const Pripad pripady[] = {
        {"UTF-8", cp1250, "Ahoj, Drmole!", "Ahoj, Drmole!"},
        // A new title, then red: shown, not obeyed.
        {"UTF-8", cp1250, "\x1B]0;titulek\x07\x1B[31mcervena", "^[]0;titulek^G^[[31mcervena"},
        {"UTF-8", cp1250, std::string("\x01\x08\x0B\x0C\x1A\x1F\x7F", 7), "^A^H^K^L^Z^_^?"},
        // Only a CR that ends a line with its LF passes: alone it would
        // return the cursor and let the text after it cover the line.
        {"UTF-8", cp1250, "tab\tCRLF\r\nLF\nCR\rx\r", "tab\tCRLF\r\nLF\nCR^Mx^M"},
        // c, s, y with accents, the euro sign, a byte the code page leaves out.
        {"UTF-8", cp1250, "\xE8\x9A\xFD \x80 \x81", "\xC4\x8D\xC5\xA1\xC3\xBD \xE2\x82\xAC <81>"},
        // 0x9B is a character of the code page, never the one-byte CSI.
        {"UTF-8", cp1250, "\x9B", "\xE2\x80\xBA"},
        {"ISO-8859-2", cp1250, "\xE8\x9A\xFD\x1B", "\xE8\xB9\xFD^["},
        {"ANSI_X3.4-1968", cp1250, "\xE8x\x1B", "<E8>x^["},
        {"no such set", cp1250, "\xE8x\x1B", "<E8>x^["},
        // Text already in UTF-8: a broken sequence and the C1 control CSI
        // (U+009B) show as bytes; a letter is converted.
        {"UTF-8", Puvod::utf8, "\xC4\x8D\xC4 \xC2\x9B[2J", "\xC4\x8D<C4> <C2><9B>[2J"},
        {"ISO-8859-2", Puvod::utf8, "\xC4\x8D\x1B", "\xE8^["},
        // A file name is in the terminal's own set; only checked there.
        {"UTF-8", Puvod::mistni_sada, "n\x1B]0;T\x07\xC3\xA1\xE8.xtr", "n^[]0;T^G\xC3\xA1<E8>.xtr"},
        {"ANSI_X3.4-1968", Puvod::mistni_sada, "\xC3\xA1", "<C3><A1>"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(zobraz_na_terminalu(p.text, p.sada, p.puvod), p.zobrazeny)
            << p.sada << " " << p.text;
}

// A file or a pipe gets the bytes as they stand; the terminal rows of the
// programs run on a pseudo-terminal in their folders' tests.
TEST(TerminalText, AStreamThatIsNoTerminalGetsEveryByte)
{
    std::FILE* soubor = std::tmpfile();
    ASSERT_NE(soubor, nullptr);
    const std::string text("\x1B]52;c;YQ==\x07\r\xE8\n", 15);
    EXPECT_TRUE(pis_z_dat(soubor, text, Puvod::kodova_stranka_1250));
    EXPECT_TRUE(pis_zpravu(soubor, "\rChyba \x1B[2J!\n"));
    std::rewind(soubor);
    char bajty[64] = {};
    const size_t precteno = std::fread(bajty, 1, sizeof bajty, soubor);
    EXPECT_EQ(std::string(bajty, precteno), text + "\rChyba \x1B[2J!\r\n");
    std::fclose(soubor);
}

}  // namespace
