// The reading of what follows an Esc on the terminal's input: fed one character at a time, it
// says whether the character belongs to the sequence, and what the sequence stands for.
// Layer: platform. Uses the standard library only (no curses: the caller reads and puts back).
#pragma once

#include <cstdint>

// What one character did to the sequence being read.
enum class EscapeStep : std::uint8_t {
    more,        // part of it; the sequence goes on
    done,        // part of it, and its last character
    refused,     // not part of it: the sequence ended before it, and it is put back
    refused_esc, // not part of it, nor the Esc just before it (a string cut short by another
                 // sequence): both are put back, the Esc first
};

// What a sequence stands for once it has ended.
enum class EscapeMeaning : std::uint8_t {
    esc,     // the Esc key alone
    alt,     // Alt and the one character after the Esc
    unknown, // a control sequence or a mouse report: at most one key the PC does not have
};

// A sequence being read. States are private to escape_sequence.cpp.
struct EscapeSequence {
    std::uint8_t state = 0;
    std::uint8_t left = 0;  // characters an old-style mouse report still has to come
    bool eight_bit = false; // begun by a C1 introducer, not by an Esc
    std::uint32_t fed = 0;  // characters taken after the introducer (counts up to a limit)
    char32_t first = 0;     // the first of them
};

// Begins a sequence at an Esc.
void escape_begin(EscapeSequence* s);
// Begins one at an 8-bit introducer as a character (CSI U+009B, SS3 U+008F, OSC U+009D, DCS
// U+0090, SOS, PM, APC); false, and nothing begun, for any other character.
bool escape_begin_c1(EscapeSequence* s, char32_t ch);
// Feeds the next character of the input to a sequence not yet ended.
EscapeStep escape_feed(EscapeSequence* s, char32_t ch);
// What the sequence stands for, once a step said done or refused, or once the input paused
// (then it ends with what it has: an Esc with nothing after it is Esc, an Esc and one
// character is that Alt-key, even when the character could have begun a control sequence).
EscapeMeaning escape_meaning(const EscapeSequence& s);
