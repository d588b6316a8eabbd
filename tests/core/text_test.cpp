#include "model/fraction.h"
#include "model/text.h"

#include <gtest/gtest.h>

using namespace scorivel;

TEST(NameFolding, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(namesEqual("lens", "LENS"));
    EXPECT_TRUE(namesEqual("St. Pauli", "ST. PAULI"));
    EXPECT_FALSE(namesEqual("\xE9vian", "\xC9VIAN")); // é and É stay different teams
    EXPECT_FALSE(namesEqual("Lens", "Lens "));
    EXPECT_EQ(foldName("Man city"), "MAN CITY");
}

TEST(ParseInteger, AcceptsAndRefuses)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  7", 7},
        {"+3", 3},
        {"-4", -4},
        {"$1F", 31},
        {"-$10", -16},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"$", std::nullopt},
        {"+", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", std::int32_t(-2147483647 - 1)},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(Windows1252, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
    EXPECT_EQ(w1252("défaite"), "d\xE9"
                                "faite");
    EXPECT_EQ(windows1252ToUtf8("\x80"), "€");
    EXPECT_EQ(utf8ToWindows1252("日"), "?");
}

TEST(ControlCharacters, ReplacedInDocumentsAndShownOnATerminal)
{
    const struct {
        const char* text;
        const char* document;
        const char* terminal;
    } cases[] = {
        {"Lens", "Lens", "Lens"},
        {"\x1B]0;x\x07", "\xEF\xBF\xBD]0;x\xEF\xBF\xBD", "^[]0;x^G"},
        {"a\tb\r\n", "a\tb\r\n", "a\tb\r\n"},
        {"\x7F\x01", "\xEF\xBF\xBD\xEF\xBF\xBD", "^?^A"},
        {"\xC2\x9B"
         "2J",
         "\xEF\xBF\xBD"
         "2J",
         "<U+009B>2J"},
        {"N\xC3\xAEmes \xE2\x82\xAC", "N\xC3\xAEmes \xE2\x82\xAC", "N\xC3\xAEmes \xE2\x82\xAC"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(withoutControls(k.text), k.document);
        EXPECT_EQ(visibleControls(k.text, true), k.terminal);
    }
    // Windows-1252 bytes: 0xC2 0x9B is two letters there, not a control.
    EXPECT_EQ(visibleControls("\xC2\x9B\x1B", false), "\xC2\x9B^[");
}

TEST(TwoDecimals, HalfRoundsUpExactly)
{
    struct Case {
        Fraction value;
        const char* text;
    };
    const Case cases[] = {
        {{1, 8}, "0.13"},     {{0, 1}, "0.00"},       {{1, 3}, "0.33"},   {{2, 3}, "0.67"},
        {{100, 1}, "100.00"}, {{5000, 100}, "50.00"}, {{1, 200}, "0.01"}, {{1, 201}, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatTwoDecimals(c.value), c.text);
}

TEST(Trimmed, TakesTheBlanksOfEachEndOnly)
{
    struct Case {
        std::string_view text;
        std::string_view blanks;
        std::string_view start, end, both;
    };
    const Case cases[] = {
        {"  Lens \t", " \t", "Lens \t", "  Lens", "Lens"},
        {"\tA B\r", " \t", "A B\r", "\tA B\r", "A B\r"},
        {"\tA B\r", " \t\r", "A B\r", "\tA B", "A B"},
        {" \t ", " \t", "", "", ""},
        {"", " \t", "", "", ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(scorivel::trimmedStart(k.text, k.blanks), k.start) << k.text;
        EXPECT_EQ(scorivel::trimmedEnd(k.text, k.blanks), k.end) << k.text;
        EXPECT_EQ(scorivel::trimmed(k.text, k.blanks), k.both) << k.text;
    }
}
