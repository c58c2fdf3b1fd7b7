// The word list: read whole through the file layer, a line at a time into words. Only plain
// lower-case words are taken, so that every character of a drill made from them is one the
// key tables know; a damaged or foreign file gives fewer words, never a crash.
// Layer: coach. Uses platform/files.h.
#include "coach/word_list.h"

#include <cerrno>

#include "platform/files.h"

namespace {

constexpr std::size_t WORD_LIST_CHUNK = 64 * 1024; // bytes read at a time
// The file is read no further than this: the list shipped is about 130 kB.
constexpr std::size_t WORD_LIST_BYTES_MOST = 4 * 1024 * 1024;

bool word_list_is_word(std::string_view line)
{
    if (line.empty() || line.size() > WORD_LONGEST)
        return false;
    for (char c : line)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

void word_list_take(std::string_view line, WordList* out)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty())
        return;
    if (!word_list_is_word(line))
        ++out->skipped;
    else if (out->words.size() < WORD_LIST_MOST)
        out->words.emplace_back(line);
}

} // namespace

void word_list_parse(std::string_view text, WordList* out)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        word_list_take(text.substr(at, end - at), out);
        at = end + 1;
    }
}

bool word_list_load(const char* name, WordList* out)
{
    DosFile* file = dos_open_data(name, DosMode::READ_BINARY);
    if (file == nullptr) {
        errno = 0;
        return false;
    }
    std::string text;
    std::string chunk(WORD_LIST_CHUNK, '\0');
    std::size_t n = 0;
    while (text.size() < WORD_LIST_BYTES_MOST && (n = dos_read(file, chunk.data(), chunk.size())) > 0)
        text.append(chunk, 0, n);
    dos_close(file);
    errno = 0;
    // A list cut at the byte limit loses its last, partial line rather than keep half a word.
    if (text.size() >= WORD_LIST_BYTES_MOST)
        text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    std::size_t before = out->words.size();
    word_list_parse(text, out);
    return out->words.size() > before;
}
