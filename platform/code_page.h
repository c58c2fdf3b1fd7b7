// Code page 437, the program's character set, against the host's UTF-8: the Unicode character
// of every byte, names spelled either way, and letter case as DOS folds it.
// Layer: platform. Uses the standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode character a byte stands for (0xFF, the no-break space, as U+00A0).
std::uint32_t code_page_unicode(std::uint8_t ch);
// The text in UTF-8; bytes below 0x80 stay as they are.
std::string code_page_to_utf8(std::string_view text);
// The UTF-8 text in code page 437; false (out untouched) when it is not valid UTF-8 or holds
// a character the code page lacks.
bool code_page_from_utf8(std::string_view utf8, std::string* out);
// The capital of a letter that has one in the code page (é gives É, ñ gives Ñ); else ch.
std::uint8_t code_page_upper(std::uint8_t ch);
// The small letter of a capital (É gives é); else ch.
std::uint8_t code_page_lower(std::uint8_t ch);
// The text with every letter in capitals, the form two names are compared in.
std::string code_page_fold(std::string_view text);
// True for a letter: A to Z, a to z, the accented Latin letters and ß.
bool code_page_is_letter(std::uint8_t ch);
