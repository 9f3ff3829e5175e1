// The document as the server keeps it: code page 1250 with CR LF, one byte
// for each UTF-16 code unit, and the changes of the protocol applied to it
// exactly as a fresh conversion of the changed text gives it.

#include "document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Prevod {
    std::string utf8;
    std::string text;
    std::vector<size_t> zacatky;
};

TEST(Dokument, KeepsCodePage1250WithCrLfWhateverTheLineEnds)
{
    const Prevod pripady[] = {
        {"", "", {0}},
        {"S\"pes\"", "S\"pes\"", {0}},
        {"a\nb\n", "a\r\nb\r\n", {0, 3, 6}},
        {"a\r\nb", "a\r\nb", {0, 3}},
        {"a\rb\r\rc", "a\r\nb\r\n\r\nc", {0, 3, 6, 8}},
        {"\n\r\n\r", "\r\n\r\n\r\n", {0, 2, 4, 6}},
        // Czech letters are one byte each; the euro sign is in the code
        // page too.
        {"\xC5\x99\xC3\xAD\xC5\xBE\xE2\x82\xAC\n\xC5\xA0", "\xF8\xED\x9E\x80\r\n\x8A", {0, 6}},
    };
    for (const Prevod& pripad : pripady) {
        Dokument dokument;
        nastav_text(dokument, pripad.utf8);
        EXPECT_EQ(dokument.text, pripad.text) << pripad.utf8;
        EXPECT_EQ(dokument.zacatky, pripad.zacatky) << pripad.utf8;
        EXPECT_TRUE(dokument.cizi.empty());
    }
}

TEST(Dokument, KeepsACharacterOutsideTheCodePageAsOnePlaceholderPerUtf16Unit)
{
    // Greek alpha (one UTF-16 unit), then a smiley (two).
    Dokument dokument;
    nastav_text(dokument, "a\xCE\xB1"
                          "b\n\xF0\x9F\x98\x80\xC5\x99");
    EXPECT_EQ(dokument.text, "a?b\r\n??\xF8");
    ASSERT_EQ(dokument.cizi.size(), 2u);
    EXPECT_EQ(dokument.cizi[0].pozice, 1u);
    EXPECT_EQ(dokument.cizi[0].delka, 1u);
    EXPECT_EQ(dokument.cizi[0].utf8, "\xCE\xB1");
    EXPECT_EQ(dokument.cizi[1].pozice, 5u);
    EXPECT_EQ(dokument.cizi[1].delka, 2u);
    EXPECT_EQ(dokument.cizi[1].utf8, "\xF0\x9F\x98\x80");
    // After the smiley the Czech letter is UTF-16 position 2 of line 1.
    EXPECT_EQ(bajt_na_pozici(dokument, {1, 2}), 7u);
    EXPECT_EQ(pozice_bajtu(dokument, 7).radek, 1u);
    EXPECT_EQ(pozice_bajtu(dokument, 7).znak, 2u);
}

TEST(Dokument, TakesPositionsPastTheEndAsTheEnd)
{
    Dokument dokument;
    nastav_text(dokument, "ab\ncd");
    EXPECT_EQ(bajt_na_pozici(dokument, {0, 99}), 2u);
    EXPECT_EQ(bajt_na_pozici(dokument, {1, 1}), 5u);
    EXPECT_EQ(bajt_na_pozici(dokument, {7, 0}), 6u);
    EXPECT_EQ(radek_dokumentu(dokument, 0), "ab");
    EXPECT_EQ(radek_dokumentu(dokument, 1), "cd");
}

TEST(Dokument, ConvertsBackToUtf8WithUndefinedBytesReplaced)
{
    EXPECT_EQ(preved_do_utf8("\xF8\x65ka \x80"), "\xC5\x99\x65ka \xE2\x82\xAC");
    // 0x81 is one of the five bytes the code page leaves undefined.
    EXPECT_EQ(preved_do_utf8("a\x81z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(preved_do_utf8(std::string("a\0b\r\n", 5)), std::string("a\0b\r\n", 5));
}

// The oracle of the changes: the text as UTF-16, changed as the protocol
// says and converted whole.
std::u16string do_utf16(const std::string& utf8)
{
    std::u16string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const size_t delka = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t kod = delka == 1 ? b : b & (0x3F >> (delka - 1));
        for (size_t j = 1; j < delka; ++j)
            kod = (kod << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
        if (kod >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((kod - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((kod - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(kod);
        }
        i += delka;
    }
    return text;
}

std::string do_utf8(const std::u16string& text)
{
    std::string utf8;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t kod = text[i];
        if (kod >= 0xD800 && kod < 0xDC00 && i + 1 < text.size())
            kod = 0x10000 + ((kod - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (kod < 0x80) {
            utf8 += static_cast<char>(kod);
        } else if (kod < 0x800) {
            utf8 += static_cast<char>(0xC0 | (kod >> 6));
            utf8 += static_cast<char>(0x80 | (kod & 0x3F));
        } else if (kod < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (kod >> 12));
            utf8 += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (kod & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (kod >> 18));
            utf8 += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (kod & 0x3F));
        }
    }
    return utf8;
}

// The offset of a protocol position in the UTF-16 text, line ends CR LF or
// LF; a character past the line's end means its end.
size_t posun(const std::u16string& text, Pozice p)
{
    size_t zacatek = 0;
    for (uint64_t radek = 0; radek < p.radek; ++radek) {
        const size_t lf = text.find(u'\n', zacatek);
        if (lf == std::u16string::npos)
            return text.size();
        zacatek = lf + 1;
    }
    size_t konec = text.find(u'\n', zacatek);
    if (konec == std::u16string::npos)
        konec = text.size();
    else if (konec > zacatek && text[konec - 1] == u'\r')
        --konec;
    return zacatek + std::min<uint64_t>(p.znak, konec - zacatek);
}

TEST(Dokument, AppliesEveryChangeAsAFreshConversionOfTheChangedTextGivesIt)
{
    // Pieces with Czech letters, characters outside the code page (one and
    // two UTF-16 units) and both line ends; no CR alone, which a change
    // could join to an LF after it.
    const std::vector<std::string> kusy = {"a",        "S\"pes\"",         "\xC5\x99", "\r\n", "\n",
                                           "\xCE\xB1", "\xF0\x9F\x98\x80", "{1@>mc}",  ""};
    std::mt19937 nahoda(25);
    for (int kolo = 0; kolo < 200; ++kolo) {
        std::u16string model;
        Dokument dokument;
        for (int zmena = 0; zmena < 12; ++zmena) {
            std::string vlozeny;
            for (unsigned i = nahoda() % 4; i > 0; --i)
                vlozeny += kusy[nahoda() % kusy.size()];
            const Pozice od{nahoda() % 5, nahoda() % 8};
            const Pozice po{od.radek + nahoda() % 2, nahoda() % 8};
            size_t a = posun(model, od);
            size_t b = posun(model, po);
            if (b < a)
                std::swap(a, b);
            // No editor changes half a character.
            const auto uvnitr_dvojice = [&](size_t i) {
                return i > 0 && i < model.size() && model[i - 1] >= 0xD800 && model[i - 1] < 0xDC00;
            };
            if (uvnitr_dvojice(a) || uvnitr_dvojice(b))
                continue;
            model.replace(a, b - a, do_utf16(vlozeny));
            zmen_text(dokument, od, po, vlozeny);

            Dokument cely;
            nastav_text(cely, do_utf8(model));
            ASSERT_EQ(dokument.text, cely.text) << kolo << " " << zmena;
            ASSERT_EQ(dokument.zacatky, cely.zacatky) << kolo << " " << zmena;
            ASSERT_EQ(dokument.cizi.size(), cely.cizi.size()) << kolo << " " << zmena;
            for (size_t i = 0; i < cely.cizi.size(); ++i) {
                EXPECT_EQ(dokument.cizi[i].pozice, cely.cizi[i].pozice);
                EXPECT_EQ(dokument.cizi[i].delka, cely.cizi[i].delka);
                EXPECT_EQ(dokument.cizi[i].utf8, cely.cizi[i].utf8);
            }
        }
    }
}

}  // namespace
