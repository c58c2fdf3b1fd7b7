// Text from outside the program (a file name, a file's line, an argument, a variable) made fit
// for a terminal or a spreadsheet: whatever bytes it holds, what comes out is valid UTF-8 on
// one line that a terminal only prints. Layer: platform. Uses the standard library only.
#pragma once

#include <string>
#include <string_view>

constexpr char SHOWN_STAND_IN = '?'; // what an unprintable or broken byte is shown as

// The text with each control character (C0, DEL, C1, the line and paragraph separators, the
// direction overrides) and each byte that is not part of a valid UTF-8 sequence replaced by
// SHOWN_STAND_IN, one for each; every other character, José's é included, stays as it is.
std::string shown_text(std::string_view text);
