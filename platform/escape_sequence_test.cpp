// Tests of the escape-sequence reader on its own: the step each character after the introducer
// makes (taken, the last one, refused, refused with the Esc before it) and what the sequence
// stands for once it ends. How the backend reads keys with it, putting back what a step refuses,
// is tested on a pseudo-terminal in terminal_backend_test.cpp.
#include "platform/escape_sequence.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// One letter a step: + more, d done, r refused, e refused with the Esc.
char step_letter(EscapeStep step)
{
    switch (step) {
    case EscapeStep::more:
        return '+';
    case EscapeStep::done:
        return 'd';
    case EscapeStep::refused:
        return 'r';
    case EscapeStep::refused_esc:
        return 'e';
    }
    return '?';
}

struct StepCase {
    const char* what;
    char32_t introducer; // Esc, or an 8-bit one
    std::u32string after;
    const char* steps; // until the sequence ends; the input running out is a pause
    EscapeMeaning meaning;
};

constexpr char32_t ESC = 0x1B;
using enum EscapeMeaning;

// clang-format off
const StepCase STEP_CASES[] = {
    {"Esc alone",                         ESC,  U"",             "",         esc},
    {"Esc twice",                         ESC,  U"\x1b",         "r",        esc},
    {"Alt-letter",                        ESC,  U"x",            "d",        alt},
    {"Alt and a character outside ASCII", ESC,  U"\u00e9",       "d",        alt},
    {"Alt-[ with nothing after it",       ESC,  U"[",            "+",        alt},
    {"Alt-O with nothing after it",       ESC,  U"O",            "+",        alt},
    {"Alt-] with nothing after it",       ESC,  U"]",            "+",        alt},
    {"Alt-[ and a control character",     ESC,  U"[\x03",        "+r",       alt},
    {"CSI with a final byte at once",     ESC,  U"[A",           "+d",       unknown},
    {"CSI with parameters",               ESC,  U"[99;9~",       "+++++d",   unknown},
    {"CSI with an intermediate",          ESC,  U"[2 q",         "+++d",     unknown},
    {"CSI cut short by Enter",            ESC,  U"[12\r",        "+++r",     unknown},
    {"CSI cut short by Esc",              ESC,  U"[12\x1b",      "+++r",     unknown},
    {"CSI cut short by DEL",              ESC,  U"[1\x7f",       "++r",      unknown},
    {"SGR mouse report",                  ESC,  U"[<0;1;1M",     "+++++++d", unknown},
    {"old mouse report",                  ESC,  U"[M !!",        "++++d",    unknown},
    {"old mouse report of final bytes",   ESC,  U"[MABC",        "++++d",    unknown},
    {"old mouse report cut by Ctrl-C",    ESC,  U"[M \x03",      "+++r",     unknown},
    {"the Linux console's F1",            ESC,  U"[[A",          "++d",      unknown},
    {"the Linux console's, cut short",    ESC,  U"[[1",          "++r",      unknown},
    {"SS3 with parameters",               ESC,  U"O1;2P",        "++++d",    unknown},
    {"OSC ended by BEL",                  ESC,  U"]0;t\a",       "++++d",    unknown},
    {"OSC ended by Esc backslash",        ESC,  U"]0;t\x1b\\",   "+++++d",   unknown},
    {"OSC cut short by a CSI",            ESC,  U"]0;t\x1b[",    "+++++e",   unknown},
    {"OSC cut short by Esc Esc",          ESC,  U"]0;t\x1b\x1b", "+++++e",   unknown},
    {"OSC cancelled",                     ESC,  U"]0;t\x18",     "++++d",    unknown},
    {"DCS ended by Esc backslash",        ESC,  U"P1\x1b\\",     "+++d",     unknown},
    {"8-bit CSI",                         0x9B, U"A",            "d",        unknown},
    {"8-bit CSI alone",                   0x9B, U"",             "",         unknown},
    {"8-bit SS3",                         0x8F, U"P",            "d",        unknown},
    {"8-bit OSC ended by the 8-bit ST",   0x9D, U"0;t\u009c",    "+++d",     unknown},
};
// clang-format on

TEST(EscapeSequence, EachCharacterIsTakenOrRefusedAndTheEndSaysWhatItWas)
{
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.what);
        EscapeSequence s;
        if (c.introducer == ESC)
            escape_begin(&s);
        else
            ASSERT_TRUE(escape_begin_c1(&s, c.introducer));
        std::string steps;
        for (char32_t ch : c.after) {
            EscapeStep step = escape_feed(&s, ch);
            steps += step_letter(step);
            if (step != EscapeStep::more)
                break;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(escape_meaning(s), c.meaning);
    }
}

TEST(EscapeSequence, TheFirstCharacterAfterTheEscIsKeptForTheAltKey)
{
    EscapeSequence s;
    escape_begin(&s);
    // No sequence begins with k, so the step is done at once, with one character taken.
    EXPECT_EQ(escape_feed(&s, U'k'), EscapeStep::done);
    EXPECT_EQ(s.first, U'k');
    EXPECT_EQ(escape_meaning(s), EscapeMeaning::alt);
    // The 7-bit [ introduces nothing without an Esc before it. The function returns before it
    // resets the sequence, which the next check relies on.
    EXPECT_FALSE(escape_begin_c1(&s, U'['));
    EXPECT_EQ(s.first, U'k'); // a refused introducer leaves the sequence alone
}

} // namespace
