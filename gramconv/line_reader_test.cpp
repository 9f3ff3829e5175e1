#include "line_reader.h"

#include "fatal_error.h"
#include "test_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The lines delivered until the end of input, and the text of the line
// that ended it.
struct Cteni {
    std::vector<std::string> radky;
    std::string posledni;
};

Cteni precti_vse(const std::string& obsah)
{
    Proud vstup = otevri_v_pameti(obsah);
    auto radek = std::make_unique<Radek>();
    Cteni cteni;
    while (nacti_radek(vstup.get(), *radek) == VysledekCteni::radek)
        cteni.radky.emplace_back(radek->data());
    cteni.posledni = radek->data();
    return cteni;
}

TEST(LineReader, SplitsAtCrAndDropsTheByteAfterIt)
{
    using V = std::vector<std::string>;
    struct Pripad {
        std::string obsah;
        V radky;
        std::string posledni = "";
    };
    const Pripad pripady[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        // The last line needs no line end.
        {"a\r\nb", {"a", "b"}},
        // An empty line ending in CR LF is a line; CR at the very end is not.
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\n\r", {"a"}},
        {"\r\n", {""}},
        // LF alone belongs to the line: an LF-only file is one line.
        {"S\"x\"\n+5\n\n", {"S\"x\"\n+5\n\n"}},
        // Whatever follows a CR is dropped, not only LF.
        {"ab\rXcd\r\n", {"ab", "cd"}},
        {"a\r\r\nb", {"a", "\nb"}},
        // "~" at the start of a line ends the input there.
        {"a\r\n~\r\nb\r\n", {"a"}, "~"},
        {"~konec", {}, "~konec"},
        {"a\r\n~", {"a"}, "~"},
        {"a~b\r\n", {"a~b"}},
        {" ~\r\n", {" ~"}},
        {"\r\n\r\n\r\n~x\r\n\r\n", {"", "", ""}, "~x"},
    };
    for (const auto& p : pripady) {
        Cteni cteni = precti_vse(p.obsah);
        EXPECT_EQ(cteni.radky, p.radky) << p.obsah;
        EXPECT_EQ(cteni.posledni, p.posledni) << p.obsah;
    }
}

TEST(LineReader, TakesLinesUpTo10001Characters)
{
    const std::string nejdelsi(10001, 'x');
    Cteni cteni = precti_vse(nejdelsi + "\r\n"s + nejdelsi);
    EXPECT_EQ(cteni.radky, (std::vector<std::string>{nejdelsi, nejdelsi}));

    for (const std::string& obsah : {nejdelsi + "x", "a\r\n"s + nejdelsi + "x\r\n"}) {
        try {
            precti_vse(obsah);
            ADD_FAILURE() << "no error for a line of 10002 characters";
        } catch (const Chyba& chyba) {
            EXPECT_EQ(chyba.zprava, "Prilis dlouhy radek, zvetsi buffer.");
        }
    }
}

TEST(LineReader, ReportsAFailedReadInsteadOfAnEnd)
{
    // A stream open only for writing fails every read.
    std::FILE* jen_zapis = std::fopen("/dev/null", "wb");
    ASSERT_NE(jen_zapis, nullptr);
    Proud vlastnik(jen_zapis);
    auto radek = std::make_unique<Radek>();
    try {
        nacti_radek(jen_zapis, *radek);
        ADD_FAILURE() << "no error for a failed read";
    } catch (const Chyba& chyba) {
        EXPECT_EQ(chyba.zprava, "\rNemuzu cist soubor \"gramatik.dgz\"!");
        EXPECT_EQ(chyba.status, 0);
    }
}

}  // namespace
