// One way for outside text to reach a terminal: an escape byte would start a terminal
// sequence, a line break would forge a line of a report, a stray byte of another encoding
// could end a terminal's sequence of its own, and a direction override would make a name read
// backwards. All of them become one visible stand-in each; valid UTF-8 text passes unchanged.
// Layer: platform. Uses the standard library only.
#include "platform/shown_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at text[at] and its character in *cp; 0 when the
// byte there starts none (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF,
// a sequence cut short).
std::size_t shown_sequence(std::string_view text, std::size_t at, std::uint32_t* cp)
{
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    std::uint8_t lead = byte(0);
    // 0x80-0xC1 start nothing (a continuation, an overlong pair), nor do 0xF5 and above.
    std::size_t n = lead < 0x80   ? 1
                    : lead < 0xC2 ? 0
                    : lead < 0xE0 ? 2
                    : lead < 0xF0 ? 3
                    : lead < 0xF5 ? 4
                                  : 0;
    if (n == 0 || at + n > text.size())
        return 0;
    std::uint32_t value = n == 1 ? lead : lead & (0x7Fu >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (byte(i) & 0x3F);
    }
    constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < SMALLEST[n] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return n;
}

// Characters a terminal acts on or that change how the rest of the line reads.
bool shown_is_control(std::uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

} // namespace

std::string shown_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t cp = 0;
        std::size_t n = shown_sequence(text, at, &cp);
        if (n == 0) {
            out += SHOWN_STAND_IN;
            ++at;
            continue;
        }
        if (shown_is_control(cp))
            out += SHOWN_STAND_IN;
        else
            out.append(text, at, n);
        at += n;
    }
    return out;
}
