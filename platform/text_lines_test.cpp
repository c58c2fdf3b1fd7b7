// Tests of the lines of a text held whole: CR LF, bare LF, a last line without a break.
#include "platform/text_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every line of the text, a '|' after each that a line feed ended.
std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    TextLine line;
    // Each true return moves at forward by at least one, even for an empty line, so the loop ends.
    while (text_next_line(text, &at, &line))
        lines.push_back(std::string(line.text) + (line.has_break ? "|" : ""));
    return lines;
}

struct LinesCase {
    const char* what;
    std::string_view text;
    std::vector<std::string> lines;
};

// In "a\r\r\n" the line feed is at 3, so the line is "a\r\r" and loses one CR, giving "a\r|". The
// zero-byte row states its length, 4, on both sides, because a plain literal would stop at the
// zero.
const LinesCase LINES_CASES[] = {
    {"CR LF line ends",              "one\r\ntwo\r\n",  {"one|", "two|"}          },
    {"bare LF line ends",            "one\ntwo\n",      {"one|", "two|"}          },
    {"both mixed",                   "a\r\nb\nc",       {"a|", "b|", "c"}         },
    {"a last line without a break",  "a\nlast",         {"a|", "last"}            },
    {"a CR ends a last line too",    "a\nlast\r",       {"a|", "last"}            },
    {"only one CR goes",             "a\r\r\n",         {"a\r|"}                  },
    {"a CR inside stays",            "a\rb\n",          {"a\rb|"}                 },
    {"empty lines",                  "\n\r\n\n",        {"|", "|", "|"}           },
    {"an empty text",                "",                {}                        },
    {"a zero byte is a byte",        std::string_view("a\0b\n", 4), {std::string("a\0b|", 4)}},
};

TEST(TextLines, EachLineComesWithoutItsBreakAndTheLastWithOrWithout)
{
    for (const LinesCase& c : LINES_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines_of(c.text), c.lines);
    }
}

TEST(TextLines, TheEndOfTheTextStaysTheEnd)
{
    std::size_t at = 0;
    TextLine line;
    ASSERT_TRUE(text_next_line("x\n", &at, &line));
    // The line feed is at 1, so at becomes 2, the size of the text.
    EXPECT_EQ(at, 2u);
    EXPECT_FALSE(text_next_line("x\n", &at, &line));
    // A last line without a line feed leaves at one beyond the size, 7 for the 6 bytes of
    // "a\nlast", so larger positions must also report the end; substr would throw on them.
    at = 99;
    EXPECT_FALSE(text_next_line("x\n", &at, &line));
}

} // namespace
