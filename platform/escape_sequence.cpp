// The forms of the sequences a terminal sends that are not keys it describes: control sequences
// (Esc [, parameters and intermediates, a final byte), SS3 (Esc O), the strings of OSC and DCS
// up to their terminator, the Linux console's Esc [ [ x, and both forms of mouse report.
// Layer: platform. Uses platform/escape_sequence.h only.
#include "platform/escape_sequence.h"

namespace {

// Where a sequence stands.
enum EscapeState : std::uint8_t {
    ESCAPE_AFTER_ESC,   // the Esc alone so far
    ESCAPE_CSI_FIRST,   // Esc [: the first character tells the mouse and the Linux console apart
    ESCAPE_CSI,         // parameters and intermediates, up to the final byte
    ESCAPE_CONSOLE_KEY, // Esc [ [: one letter follows
    ESCAPE_OLD_MOUSE,   // Esc [ M: button, column and row follow, one character each
    ESCAPE_STRING,      // OSC, DCS and the like: anything up to BEL or String Terminator
    ESCAPE_STRING_ESC,  // an Esc inside a string: the String Terminator if a backslash follows
};

constexpr char32_t ESCAPE_ESC = 0x1B;
constexpr char32_t ESCAPE_BEL = 0x07;
constexpr char32_t ESCAPE_CAN = 0x18; // cancels the sequence in progress, as does SUB
constexpr char32_t ESCAPE_SUB = 0x1A;
constexpr char32_t ESCAPE_ST = 0x9C;                 // the 8-bit String Terminator
constexpr std::uint32_t ESCAPE_FED_LIMIT = 0xFFFFFF; // the count stops here; reading does not

bool escape_is_final(char32_t ch)
{
    return ch >= 0x40 && ch <= 0x7E;
}

// Parameters (0x30-0x3F: digits ; < = > ?) and intermediates (0x20-0x2F).
bool escape_is_inner(char32_t ch)
{
    return ch >= 0x20 && ch <= 0x3F;
}

// A parameter, intermediate or final byte: the rest ends the control sequence, unread.
EscapeStep escape_csi(EscapeSequence* s, char32_t ch)
{
    s->state = ESCAPE_CSI;
    if (escape_is_inner(ch))
        return EscapeStep::more;
    return escape_is_final(ch) ? EscapeStep::done : EscapeStep::refused;
}

EscapeStep escape_string(EscapeSequence* s, char32_t ch)
{
    if (ch == ESCAPE_BEL || ch == ESCAPE_ST || ch == ESCAPE_CAN || ch == ESCAPE_SUB)
        return EscapeStep::done;
    if (ch == ESCAPE_ESC)
        s->state = ESCAPE_STRING_ESC;
    return EscapeStep::more;
}

// The step of one character from the sequence's state, which it moves on.
EscapeStep escape_step(EscapeSequence* s, char32_t ch)
{
    switch (s->state) {
    case ESCAPE_AFTER_ESC:
        if (ch == ESCAPE_ESC)
            return EscapeStep::refused; // Esc twice: two keys
        // Esc and one character is an Alt-key unless the character introduces a sequence; SOS,
        // PM and APC (Esc X, ^ and _) stay Alt-keys, as no terminal sends them.
        if (ch == '[') {
            s->state = ESCAPE_CSI_FIRST;
            return EscapeStep::more;
        }
        if (ch == 'O') {
            s->state = ESCAPE_CSI; // SS3, which some terminals give parameters
            return EscapeStep::more;
        }
        if (ch == ']' || ch == 'P') {
            s->state = ESCAPE_STRING;
            return EscapeStep::more;
        }
        return EscapeStep::done;
    case ESCAPE_CSI_FIRST:
        if (ch == '[') {
            s->state = ESCAPE_CONSOLE_KEY;
            return EscapeStep::more;
        }
        if (ch == 'M') {
            s->state = ESCAPE_OLD_MOUSE;
            s->left = 3;
            return EscapeStep::more;
        }
        return escape_csi(s, ch);
    case ESCAPE_CSI:
        return escape_csi(s, ch);
    case ESCAPE_CONSOLE_KEY:
        return escape_is_final(ch) ? EscapeStep::done : EscapeStep::refused;
    case ESCAPE_OLD_MOUSE:
        // Each of the three is 32 plus a number, so never a control character; in the UTF-8
        // form of the report a large column is one character of several bytes.
        if (ch < 0x20 || ch == 0x7F)
            return EscapeStep::refused;
        return --s->left == 0 ? EscapeStep::done : EscapeStep::more;
    case ESCAPE_STRING:
        return escape_string(s, ch);
    case ESCAPE_STRING_ESC:
        if (ch == '\\')
            return EscapeStep::done; // Esc and the backslash: the String Terminator
        s->state = ESCAPE_STRING;
        return EscapeStep::refused_esc;
    }
    return EscapeStep::refused;
}

} // namespace

void escape_begin(EscapeSequence* s)
{
    *s = EscapeSequence{};
}

bool escape_begin_c1(EscapeSequence* s, char32_t ch)
{
    std::uint8_t state;
    switch (ch) {
    case 0x9B: // CSI
        state = ESCAPE_CSI_FIRST;
        break;
    case 0x8F: // SS3: a single final byte, parameters allowed as with CSI
        state = ESCAPE_CSI;
        break;
    case 0x90: // DCS
    case 0x98: // SOS
    case 0x9D: // OSC
    case 0x9E: // PM
    case 0x9F: // APC
        state = ESCAPE_STRING;
        break;
    default:
        return false;
    }
    *s = EscapeSequence{};
    s->state = state;
    s->eight_bit = true;
    return true;
}

EscapeStep escape_feed(EscapeSequence* s, char32_t ch)
{
    EscapeStep step = escape_step(s, ch);
    if (step == EscapeStep::more || step == EscapeStep::done) {
        if (s->fed == 0)
            s->first = ch;
        if (s->fed < ESCAPE_FED_LIMIT)
            ++s->fed;
    }
    return step;
}

EscapeMeaning escape_meaning(const EscapeSequence& s)
{
    if (s.eight_bit)
        return EscapeMeaning::unknown;
    if (s.fed == 0)
        return EscapeMeaning::esc;
    return s.fed == 1 ? EscapeMeaning::alt : EscapeMeaning::unknown;
}
