// Fuzz target for the re-flow of help topics: the input is fed to the layout as the text file
// gives it (pieces of at most 79 bytes, each ending after a line feed if one comes first) for
// a window width chosen by the input. Whatever the text, the lines handed out must carry every
// character that is not white space, once and in order, up to the end mark "@@", and the mark
// (or the end of the text) must end the topic with nothing handed out after it.
// Input: a width byte (inner widths 1 to 78), then the topic text.
// Layer: help. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "help/help.h"

namespace {

constexpr int FUZZ_WIDTH_MAX = 78; // the widest window of the table

// What the layout handed out before the end mark.
struct FuzzLines {
    std::string visible;
    bool ended = false;
};

bool fuzz_is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

std::string fuzz_visible(std::string_view text)
{
    std::string visible;
    for (char c : text)
        if (!fuzz_is_space(c))
            visible += c;
    return visible;
}

HelpPage fuzz_sink(void* context, const char* line)
{
    auto* lines = static_cast<FuzzLines*>(context);
    if (lines->ended) {
        std::fprintf(stderr, "help layout: a line came after the end mark: \"%s\"\n", line);
        std::abort();
    }
    if (line[0] == '@' && line[1] == '@') {
        lines->ended = true;
        return HelpPage::ENDED;
    }
    lines->visible += fuzz_visible(line);
    return HelpPage::CONTINUE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    int width = 1 + data[0] % FUZZ_WIDTH_MAX;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzLines lines;
    HelpLayout layout;
    help_layout_start(&layout, width, fuzz_sink, &lines);
    HelpPage state = HelpPage::CONTINUE;
    for (std::size_t pos = 0; pos < text.size() && state == HelpPage::CONTINUE;) {
        std::size_t n = 0;
        while (pos + n < text.size() && n < std::size_t(HELP_PIECE_MAX) &&
               text[pos + n++] != '\n') {
        }
        state = help_layout_piece(&layout, text.data() + pos, static_cast<int>(n));
        pos += n;
    }
    if (state == HelpPage::CONTINUE)
        state = help_layout_finish(&layout);

    std::size_t mark = text.find("@@");
    std::string expected = fuzz_visible(text.substr(0, mark));
    bool fail = lines.visible != expected || state != HelpPage::ENDED ||
                lines.ended != (mark != std::string_view::npos);
    if (fail) {
        std::fprintf(stderr,
                     "help layout at width %d lost or doubled text:\nexpected \"%s\"\n"
                     "laid out \"%s\"\nend mark %s\n",
                     width, expected.c_str(), lines.visible.c_str(),
                     lines.ended ? "seen" : "not seen");
        std::abort();
    }
    return 0;
}
