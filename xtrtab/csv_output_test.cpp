#include "csv_output.h"

#include "repeat_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What pis_pole writes for `text` converted from `kodovani`.
std::string pole(const char* kodovani, const std::string& text)
{
    char* bajty = nullptr;
    size_t delka = 0;
    std::FILE* vystup = open_memstream(&bajty, &delka);
    EXPECT_NE(vystup, nullptr);
    if (vystup == nullptr)
        return {};
    pis_pole(vystup, nullptr, Prevod(kodovani), text);
    EXPECT_EQ(std::ferror(vystup), 0);
    std::fclose(vystup);
    std::string vysledek(bajty, delka);
    std::free(bajty);
    return vysledek;
}

TEST(CsvOutput, QuotesOnlyWhereNeededAndConvertsCodePage1250)
{
    struct Pripad {
        std::string text;
        std::string pole;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"barva=7", "barva=7"},
        {" mezery kolem ", " mezery kolem "},
        {"a,b", "\"a,b\""},
        {"rekl \"ahoj\"", "\"rekl \"\"ahoj\"\"\""},
        {"\"", "\"\"\"\""},
        {"radek 1\r\nradek 2\r\n", "\"radek 1\r\nradek 2\r\n\""},
        {"jen\nLF", "\"jen\nLF\""},
        {"jen\rCR", "\"jen\rCR\""},
        {"50% %s %d", "50% %s %d"},
        {"P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
         "belsk\xE9 \xF3"
         "dy",
         "Příliš žluťoučký kůň úpěl ďábelské ódy"},
        {"\xC8"
         "echy, \xD8"
         "ez",
         "\"Čechy, Řez\""},
        // Bytes that code page 1250 leaves undefined, alone and among others.
        {"\x81", "\xEF\xBF\xBD"},
        {"a\x83"
         "b\x88\x90"
         "c\x98",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD"
         "c\xEF\xBF\xBD"},
        {"\x01\x7F", "\x01\x7F"},
    };
    for (const Pripad& pripad : pripady)
        EXPECT_EQ(pole("CP1250", pripad.text), pripad.pole) << pripad.text;
}

TEST(CsvOutput, FileNamesStayUtf8WithInvalidBytesReplaced)
{
    EXPECT_EQ(pole("UTF-8", "jan_novák.xtr"), "jan_novák.xtr");
    EXPECT_EQ(pole("UTF-8", "\xFF.xtr"), "\xEF\xBF\xBD.xtr");
    // A sequence cut short at the end, and a surrogate, which UTF-8 never holds.
    EXPECT_EQ(pole("UTF-8", "a\xC5"), "a\xEF\xBF\xBD");
    EXPECT_EQ(pole("UTF-8", "\xED\xA0\x80,"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD,\"");
}

TEST(CsvOutput, LongFieldsPassThroughTheFixedBufferWhole)
{
    // Each "ž" grows to two bytes and each quote is doubled, over many
    // fillings of the conversion buffer; an undefined byte among them too.
    EXPECT_EQ(pole("CP1250", opakuj("\x9E\"", 2000)), "\"" + opakuj("ž\"\"", 2000) + "\"");
    EXPECT_EQ(pole("CP1250", opakuj("\x81", 2999)), opakuj("\xEF\xBF\xBD", 2999));
}

TEST(CsvOutput, RowsEndWithCrLf)
{
    char* bajty = nullptr;
    size_t delka = 0;
    std::FILE* vystup = open_memstream(&bajty, &delka);
    ASSERT_NE(vystup, nullptr);
    ukonci_radek(vystup);
    std::fclose(vystup);
    EXPECT_EQ(std::string(bajty, delka), "\r\n");
    std::free(bajty);
}

}  // namespace
