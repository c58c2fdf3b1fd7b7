// Tests of outside text made fit for a terminal: what passes as it is, and what each kind of
// control or broken byte becomes.
#include "platform/shown_text.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
    const char* what;
    // A literal converts to a view only up to its first NUL, so a row holding one must pass its
    // length, as the tab, NUL and DEL row does.
    std::string_view text;
    const char* shown;
};

constexpr ShownCase SHOWN_CASES[] = {
    {"plain ASCII",                     "Dee 12.5%",                  "Dee 12.5%"},
    {"valid UTF-8 letters",             "Jos\xc3\xa9 Stra\xc3\x9f" "e", "Jos\xc3\xa9 Stra\xc3\x9f" "e"},
    {"a box drawing and an emoji",      "\xe2\x95\x94\xf0\x9f\x98\x80", "\xe2\x95\x94\xf0\x9f\x98\x80"},
    {"escape sequence",                 "bad\x1b[2J",                 "bad?[2J"},
    {"newline and CR forge no row",     "a\nb,1\r\n",                 "a?b,1??"},
    {"tab, NUL and DEL",                std::string_view("\t\0\x7f", 3), "???"},
    {"a stray byte of another code",    "bad\xff.pro",                "bad?.pro"},
    {"a lone continuation byte",        "\x80x",                      "?x"},
    {"a sequence cut short",            "ab\xc3",                     "ab?"},
    {"cut short before ASCII",          "\xe2\x95x",                  "??x"},
    {"overlong slash",                  "\xc0\xaf",                   "??"},
    {"overlong three-byte form",        "\xe0\x80\xaf",               "???"},
    {"surrogate",                       "\xed\xa0\x80",               "???"},
    {"beyond U+10FFFF",                 "\xf4\x90\x80\x80",           "????"},
    {"C1 control, CSI in UTF-8",        "\xc2\x9b" "2J",              "?2J"},
    {"line separator",                  "a\xe2\x80\xa8" "b",          "a?b"},
    {"direction override",              "\xe2\x80\xae" "exe.txt",     "?exe.txt"},
    {"empty",                           "",                           ""},
};

TEST(ShownText, ControlsAndBrokenBytesBecomeOneStandInEach)
{
    for (const ShownCase& c : SHOWN_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown_text(c.text), c.shown);
    }
}

// Whatever the bytes, what comes out holds no byte below 0x20, no DEL, and reads back whole.
TEST(ShownText, EveryByteAloneComesOutPrintable)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        std::string shown = shown_text(std::string(1, static_cast<char>(b)));
        std::string expected = b >= 0x20 && b < 0x7F ? std::string(1, static_cast<char>(b)) : "?";
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
