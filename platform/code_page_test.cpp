// Tests of code page 437 against UTF-8: every byte there and back, what has no byte, letter
// case within the code page's pairs, and which bytes are letters.
#include "platform/code_page.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(CodePage, EveryByteGoesToUtf8AndBack)
{
    // An int counts here, since an eight-bit counter would wrap before 256 and never end the loop.
    // Byte 0 is left out.
    for (int ch = 1; ch < 256; ++ch) {
        SCOPED_TRACE(ch);
        std::string byte(1, static_cast<char>(ch));
        std::string back;
        // ASSERT stops at the first byte that fails, as back then holds no result to compare.
        ASSERT_TRUE(code_page_from_utf8(code_page_to_utf8(byte), &back));
        EXPECT_EQ(back, byte);
    }
    EXPECT_EQ(code_page_to_utf8("Jos\x82"), "Jos\xc3\xa9");                               // José
    // Octal, because a hex escape takes every hex digit that follows: \xe1e would swallow the e,
    // while \341 ends after three digits.
    EXPECT_EQ(code_page_to_utf8("Stra\341e"), "Stra\303\237e");                           // Straße
    EXPECT_EQ(code_page_to_utf8("\xc9\xcd\xbb"), "\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97"); // ╔═╗
}

struct Utf8Case {
    const char* what;
    const char* utf8;
    bool converts;
    const char* bytes;
};

constexpr Utf8Case UTF8_CASES[] = {
    {"plain ASCII",               "Ann.pro",          true,  "Ann.pro"    },
    {"an accented capital",       "JOS\xc3\x89.pro",  true,  "JOS\x90.pro"},
    {"a letter the page lacks",   "\xc5\x81ukasz",    false, ""           }, // Łukasz
    {"the euro sign",             "\xe2\x82\xac",     false, ""           },
    {"four bytes",                "\xf0\x9f\x98\x80", false, ""           },
    {"a cut sequence",            "Jos\xc3",          false, ""           },
    {"a stray continuation byte", "a\xa9",            false, ""           },
    {"an overlong slash",         "\xc0\xaf",         false, ""           },
    {"Latin-1, not UTF-8",        "Jos\xe9",          false, ""           },
};

TEST(CodePage, Utf8WithoutAByteIsNotConverted)
{
    for (const Utf8Case& c : UTF8_CASES) {
        SCOPED_TRACE(c.what);
        // A value no case expects, so an output cleared or half written by a failed conversion
        // shows.
        std::string out = "untouched";
        EXPECT_EQ(code_page_from_utf8(c.utf8, &out), c.converts);
        EXPECT_EQ(out, c.converts ? c.bytes : "untouched");
    }
}

TEST(CodePage, CaseFoldsWithinThePairsTheCodePageHas)
{
    EXPECT_EQ(code_page_fold("Jos\x82"), code_page_fold("JOS\x90")); // José, JOSÉ
    // Folding goes to the capital: 0x87 becomes 0x80, 0xA4 becomes 0xA5. The pairs lie at no fixed
    // distance, unlike a and A, which are 0x20 apart.
    EXPECT_EQ(code_page_fold("\x87\x81\x84\x86\x91\x94\xa4"), "\x80\x9a\x8e\x8f\x92\x99\xa5");
    EXPECT_NE(code_page_fold("Jos\x82"), code_page_fold("Jose")); // é is not e
    EXPECT_EQ(code_page_fold("\x83\xa0"), "\x83\xa0");            // â, á: no capital
    // Where plain char is signed, '\x90' is negative, yet the result must be the positive 0x82.
    EXPECT_EQ(code_page_lower('\x90'), 0x82);
    EXPECT_EQ(code_page_lower('Q'), 'q');
    // '{' is 0x7B, one past 'z'; a range one too wide would give '[', 0x5B.
    EXPECT_EQ(code_page_upper('{'), '{');
}

TEST(CodePage, LettersAreTheLatinOnesAndSharpS)
{
    // Columns: byte, letter.
    // clang-format off
    constexpr std::pair<std::uint8_t, bool> cases[] = {
        {'a', true},  {'Z', true},  {0x82, true},  {0x9A, true},  {0xA5, true},  {0xE1, true},
        {'1', false}, {';', false}, {' ', false},  {0x9C, false}, {0x9F, false}, {0xA6, false},
        {0xC4, false}, {0xE0, false}, {0xFF, false},
    };
    // clang-format on
    for (auto [ch, letter] : cases) {
        // Without the cast the trace would print the byte as a character, not as its number.
        SCOPED_TRACE(static_cast<int>(ch));
        EXPECT_EQ(code_page_is_letter(ch), letter);
    }
}

} // namespace
