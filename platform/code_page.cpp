// Code page 437 against UTF-8. The program keeps every text as code-page-437 bytes; the host
// spells file names in UTF-8, so a name with an accented letter is converted on its way out
// (José is "Jos\x82" inside the program, "José" on the host) and back when a directory entry
// is matched. Letter case folds as DOS folds file names, within the pairs the code page has:
// é and É are one letter, while â has no capital here and stays itself.
// Layer: platform. Uses the standard library only.
#include "platform/code_page.h"

#include <iterator>

namespace {

// clang-format off
// The Unicode character of each byte from 0x80 up.
constexpr std::uint16_t CODE_PAGE_HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};
// clang-format on
static_assert(std::size(CODE_PAGE_HIGH) == 128);

// A small letter and its capital.
struct CasePair {
    std::uint8_t lower;
    std::uint8_t upper;
};

// Columns: small letter, capital. The accented letters without a capital in the code page
// (â, à, ê, á …) are not folded: a host file named Jose.pro is another student than José.
constexpr CasePair CASE_PAIRS[] = {
    {0x87, 0x80}, // ç Ç
    {0x81, 0x9A}, // ü Ü
    {0x82, 0x90}, // é É
    {0x84, 0x8E}, // ä Ä
    {0x86, 0x8F}, // å Å
    {0x91, 0x92}, // æ Æ
    {0x94, 0x99}, // ö Ö
    {0xA4, 0xA5}, // ñ Ñ
};

void code_page_put_utf8(std::uint32_t cp, std::string* out)
{
    if (cp < 0x80) {
        *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out += static_cast<char>(0xC0 | (cp >> 6));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (cp >> 12));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 character at text[*at] and moves past it; false for a malformed one. The
// code page has nothing beyond U+FFFF, so four-byte sequences are refused as well.
bool code_page_get_utf8(std::string_view text, std::size_t* at, std::uint32_t* cp)
{
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(*at);
    int more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (more < 0 || *at + static_cast<std::size_t>(more) >= text.size())
        return false;
    std::uint32_t value = more == 0 ? lead : more == 1 ? lead & 0x1Fu : lead & 0x0Fu;
    for (int i = 1; i <= more; ++i) {
        std::uint8_t next = byte(*at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (next & 0x3Fu);
    }
    if ((more == 1 && value < 0x80) || (more == 2 && value < 0x800))
        return false; // an overlong form
    *at += static_cast<std::size_t>(more) + 1;
    *cp = value;
    return true;
}

} // namespace

std::uint32_t code_page_unicode(std::uint8_t ch)
{
    return ch < 0x80 ? ch : CODE_PAGE_HIGH[ch - 0x80];
}

std::string code_page_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        code_page_put_utf8(code_page_unicode(static_cast<std::uint8_t>(c)), &out);
    return out;
}

bool code_page_from_utf8(std::string_view utf8, std::string* out)
{
    std::string result;
    for (std::size_t at = 0; at < utf8.size();) {
        std::uint32_t cp = 0;
        if (!code_page_get_utf8(utf8, &at, &cp))
            return false;
        if (cp < 0x80) {
            result += static_cast<char>(cp);
            continue;
        }
        std::size_t i = 0;
        while (i < std::size(CODE_PAGE_HIGH) && CODE_PAGE_HIGH[i] != cp)
            ++i;
        if (i == std::size(CODE_PAGE_HIGH))
            return false;
        result += static_cast<char>(0x80 + i);
    }
    *out = result;
    return true;
}

std::uint8_t code_page_upper(std::uint8_t ch)
{
    if (ch >= 'a' && ch <= 'z')
        return static_cast<std::uint8_t>(ch - 'a' + 'A');
    for (const CasePair& pair : CASE_PAIRS)
        if (pair.lower == ch)
            return pair.upper;
    return ch;
}

std::uint8_t code_page_lower(std::uint8_t ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<std::uint8_t>(ch - 'A' + 'a');
    for (const CasePair& pair : CASE_PAIRS)
        if (pair.upper == ch)
            return pair.lower;
    return ch;
}

std::string code_page_fold(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(code_page_upper(static_cast<std::uint8_t>(c)));
    return out;
}

bool code_page_is_letter(std::uint8_t ch)
{
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
        return true;
    // 0x9B to 0x9F are currency signs (0x9F the florin), 0xA6 and 0xA7 ordinal indicators.
    return (ch >= 0x80 && ch <= 0x9A) || (ch >= 0xA0 && ch <= 0xA5) || ch == 0xE1;
}
