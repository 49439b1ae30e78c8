/*
 * Checks how StringTokenizer splits text: a table of cases runs through a helper that drains the
 * tokenizer, and a second test calls it directly beyond its last token.
 */
#include <modelcore/StringTokenizer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> tokens(const std::string& text, const std::string& delimiters)
{
    StringTokenizer t(text, delimiters);
    std::vector<std::string> out;
    // Stops on hasMoreTokens() alone, so a wrong answer after the final delimiter of "1,2," would
    // show as a third, empty element.
    while (t.hasMoreTokens())
        out.push_back(t.nextToken());
    return out;
}

using Tokens = std::vector<std::string>;

// Stored number lists must come back with every position, empty ones included, and no phantom last token.
TEST(StringTokenizer, SplitsAtEveryDelimiter)
{
    struct Case { const char* name; const char* text; const char* delimiters; Tokens expected; };
    // The delimiters form a set of characters, not one separator string: "; " splits "1;2 3" at
    // the semicolon and at the space.
    const Case cases[] = {
        {"plain list", "1,2,3", ",", {"1", "2", "3"}},
        {"adjacent delimiters give an empty token", "1,,3", ",", {"1", "", "3"}},
        {"trailing delimiter adds no empty token", "1,2,", ",", {"1", "2"}},
        {"leading delimiter gives an empty first token", ",5", ",", {"", "5"}},
        {"any of several delimiters", "1;2 3", "; ", {"1", "2", "3"}},
        {"no delimiter in text", "12.5", ",", {"12.5"}},
        {"empty text has no tokens", "", ",", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.text, c.delimiters), c.expected) << c.name;
}

// Asking past the end must not read outside the text.
TEST(StringTokenizer, NextTokenAtEndIsEmpty)
{
    StringTokenizer t("7", ",");
    EXPECT_EQ(t.nextToken(), "7");
    EXPECT_FALSE(t.hasMoreTokens());
    EXPECT_EQ(t.nextToken(), "");
    // Here even the first call is past the end.
    StringTokenizer empty("", ",");
    EXPECT_EQ(empty.nextToken(), "");
}

} // namespace
