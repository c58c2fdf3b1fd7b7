// The lines of a text held whole: each without its line feed and a CR before it, as the file
// layer's text mode reads them, the last one whether a line feed ends it or not.
// Layer: platform. Uses the standard library only.
#pragma once

#include <cstddef>
#include <string_view>

// One line of a text.
struct TextLine {
    std::string_view text; // without its LF and a CR before it
    bool has_break = false; // a line feed ended it
};

// The line that begins at *at, and *at moved past its line feed; false at the end of the text
// (a text that ends in a line feed has no empty line after it).
bool text_next_line(std::string_view text, std::size_t* at, TextLine* line);
