// Tests of the escape-sequence reader: each input, read as the terminal backend reads it
// (characters put back where a step refuses them, a pause ending what is in progress), and the
// keys it comes to.
#include "platform/escape_sequence.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// U+FFFF is a Unicode noncharacter, so it cannot be mistaken for typing. In a literal, a hex digit
// after \xffff would join the escape, so such an input is split in two there.
constexpr char32_t PAUSE = 0xFFFF; // in an input: nothing more comes for a while

std::string key_name(char32_t ch)
{
    // DEL (0x7F) is kept out and falls through to the numbered form, U+007F.
    if (ch >= 0x20 && ch < 0x7F)
        return std::string(1, static_cast<char>(ch));
    // Adding 0x40 gives the letter typed with Ctrl: 0x03 becomes ^C and 0x0D becomes ^M.
    if (ch < 0x20)
        return std::string("^") + static_cast<char>(ch + 0x40);
    // Enough for any value: U+, at most eight hex digits and the terminating zero make 11.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
    return text;
}

// The keys an input comes to, one word each: a character as itself (^C for a control
// character), Esc, Alt-x, and ? for a sequence the PC has no key for.
std::string keys_of(std::u32string_view input)
{
    std::string keys;
    auto add = [&keys](const std::string& word) { keys += (keys.empty() ? "" : " ") + word; };
    std::size_t i = 0;
    while (i < input.size()) {
        char32_t ch = input[i++];
        if (ch == PAUSE)
            continue;
        EscapeSequence s;
        // Esc needs its own branch, since escape_begin_c1 takes the 8-bit introducers only. When
        // that returns false nothing was begun, and the character is a key by itself.
        if (ch == 0x1B)
            escape_begin(&s);
        else if (!escape_begin_c1(&s, ch)) {
            add(key_name(ch));
            continue;
        }
        // The pause is left unread for the outer loop to skip. It and the end of the input stop a
        // sequence alike, with no step said: Esc [ then a pause is Alt-[, and a lone Esc ending a
        // string stays part of it.
        while (i < input.size() && input[i] != PAUSE) {
            // The index moves on before the step is known, so a refusal has to move it back.
            EscapeStep step = escape_feed(&s, input[i++]);
            if (step == EscapeStep::more)
                continue;
            // In Esc [ 1 2 Esc [ B x the second Esc is refused and read again, where it begins the
            // next sequence: ? ? x.
            if (step == EscapeStep::refused)
                i -= 1; // the character read again as what follows
            else if (step == EscapeStep::refused_esc)
                i -= 2; // the Esc before it too
            // Leaves the reading loop only. After done nothing is put back, so the outer loop goes
            // on behind the last character.
            break;
        }
        // The answer rests on how many characters were taken, not on how the reading ended.
        // Refused ones do not count: Esc [ ^C has taken one, so it is Alt-[ and then ^C.
        switch (escape_meaning(s)) {
        case EscapeMeaning::esc:
            add("Esc");
            break;
        case EscapeMeaning::alt:
            add("Alt-" + key_name(s.first));
            break;
        case EscapeMeaning::unknown:
            // Two or more characters taken, or an 8-bit introducer, even with nothing after it.
            add("?");
            break;
        }
    }
    return keys;
}

struct SequenceCase {
    const char* what;
    // A string, not a pointer, so that rows can be joined from the long inputs below.
    std::u32string input;
    const char* keys;
};

// Esc, [, 97 digits and the m make 100 characters. Both long inputs must be defined above the
// table, as its rows copy them while it is initialised, in the order of definition.
const std::u32string LONG_CSI = U"\x1b[" + std::u32string(97, U'1') + U"m";
const std::u32string LONG_OSC = U"\x1b]52;c;" + std::u32string(3000, U'A') + U"\a";

// clang-format off
const SequenceCase SEQUENCE_CASES[] = {
    {"plain typing",                          U"ab\u00e9",                     "a b U+00E9"},
    {"Esc alone",                             U"\x1b",                         "Esc"},
    {"Esc twice",                             U"\x1b\x1b",                     "Esc Esc"},
    {"Esc, then a sequence",                  U"\x1b\x1b[5;5~",                "Esc ?"},
    {"Alt-letter",                            U"\x1bx",                        "Alt-x"},
    {"Alt and a character outside ASCII",     U"\x1b\u00e9",                   "Alt-U+00E9"},
    {"Alt-[ with nothing after it",           U"\x1b[",                        "Alt-["},
    {"Alt-O with nothing after it",           U"\x1bO",                        "Alt-O"},
    {"Alt-P with nothing after it",           U"\x1bP",                        "Alt-P"},
    {"Alt-] with nothing after it",           U"\x1b]",                        "Alt-]"},
    {"Alt-[, a pause, then typing",           U"\x1b[\xffffq",                 "Alt-[ q"},
    {"Alt-[ and a control character",         U"\x1b[\x03",                    "Alt-[ ^C"},
    {"CSI with a final byte at once",         U"\x1b[Ax",                      "? x"},
    {"CSI with parameters",                   U"\x1b[99;9~x",                  "? x"},
    {"CSI with an intermediate",              U"\x1b[2 qx",                    "? x"},
    {"a CSI of 100 characters",               LONG_CSI + U"x",                 "? x"},
    {"SGR mouse report, press",               U"\x1b[<0;10;10Mab",             "? a b"},
    {"SGR mouse report, release",             U"\x1b[<0;200;50m",              "?"},
    {"old mouse report",                      U"\x1b[M !!x",                   "? x"},
    {"old mouse report whose bytes are final bytes",
                                              U"\x1b[MABCx",                   "? x"},
    {"old mouse report, a wide column",       U"\x1b[M \u0150!x",              "? x"},
    {"old mouse report cut by Ctrl-C",        U"\x1b[M \x03",                  "? ^C"},
    {"SS3",                                   U"\x1bOzx",                      "? x"},
    {"SS3 with parameters",                   U"\x1bO1;2Px",                   "? x"},
    {"the Linux console's F1",                U"\x1b[[Ax",                     "? x"},
    {"OSC ended by BEL",                      U"\x1b]0;a title\ak",            "? k"},
    {"OSC ended by Esc backslash",            U"\x1b]11;rgb:0/0/0\x1b\\k",     "? k"},
    {"a long OSC",                            LONG_OSC + U"k",                 "? k"},
    {"DCS",                                   U"\x1bP1$r0m\x1b\\k",            "? k"},
    {"a string cancelled",                    U"\x1b]0;x\x18y",                "? y"},
    {"a string cut short by a CSI",           U"\x1b]0;ti\x1b[Bz",             "? ? z"},
    {"a string cut short by Esc alone",       U"\x1b]0;ti\x1b",                "?"},
    {"CSI cut short by a control character",  U"\x1b[12\rx",                  "? ^M x"},
    {"CSI cut short by Esc",                  U"\x1b[12\x1b[Bx",               "? ? x"},
    {"CSI cut short by Backspace (DEL)",      U"\x1b[1\x7f",                   "? U+007F"},
    {"CSI cut off by a pause",                U"\x1b[12\xffff" U"3~",          "? 3 ~"},
    {"8-bit CSI",                             U"\u009b1;5Hx",                  "? x"},
    {"8-bit CSI alone",                       U"\u009b",                       "?"},
    {"8-bit old mouse report",                U"\u009bM !!x",                  "? x"},
    {"8-bit SS3",                             U"\u008fPx",                     "? x"},
    {"8-bit OSC ended by the 8-bit ST",       U"\u009d0;t\u009cx",             "? x"},
    {"8-bit DCS ended by Esc backslash",      U"\u0090q\x1b\\x",               "? x"},
    {"another C1 character is typing",        U"\u0085x",                      "U+0085 x"},
};
// clang-format on

TEST(EscapeSequence, EverySequenceIsOneKeyAtMostAndNothingOfItArrivesAsTyping)
{
    for (const SequenceCase& c : SEQUENCE_CASES) {
        SCOPED_TRACE(c.what);
        // The whole list is compared, so a character leaking out of a sequence shows as an extra
        // word, and one swallowed after it as a missing word.
        EXPECT_EQ(keys_of(c.input), c.keys);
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
