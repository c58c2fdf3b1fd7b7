// The lines of a text held whole. Layer: platform. Uses the standard library only.
#include "platform/text_lines.h"

bool text_next_line(std::string_view text, std::size_t* at, TextLine* line)
{
    if (*at >= text.size())
        return false;
    std::size_t end = text.find('\n', *at);
    line->has_break = end != std::string_view::npos;
    if (!line->has_break)
        end = text.size();
    line->text = text.substr(*at, end - *at);
    if (!line->text.empty() && line->text.back() == '\r')
        line->text.remove_suffix(1);
    *at = end + 1;
    return true;
}
