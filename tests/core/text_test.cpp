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
