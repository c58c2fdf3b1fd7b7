// The word lists: read whole through the file layer, a line at a time into words, each line
// turned from UTF-8 into the code page first. Only letters are taken, so that every character
// of a drill made from them is one a keyboard's tables may hold; a damaged or foreign file
// gives fewer words, never a crash. Lines beginning with '#' are comments (the shipped lists
// open with a few that name their source) and count neither as words nor as damaged lines.
// Layer: coach. Uses platform/files.h, platform/text_lines.h, platform/code_page.h,
// keyboard/keyboards.h.
#include "coach/word_list.h"

#include <cerrno>

#include "keyboard/keyboards.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace {

// The file is read no further than this: the longest list shipped is about 300 kB.
constexpr std::size_t WORD_LIST_BYTES_MOST = 4 * 1024 * 1024;
// A UTF-8 line longer than this cannot be a word (a letter takes at most two bytes).
constexpr std::size_t WORD_LINE_LONGEST = 2 * WORD_LONGEST;

bool word_list_is_capital(std::uint8_t c)
{
    return code_page_lower(c) != c;
}

// Letters only, none a capital but the first.
bool word_list_is_word(std::string_view word)
{
    if (word.empty() || word.size() > WORD_LONGEST)
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto c = static_cast<std::uint8_t>(word[i]);
        if (!code_page_is_letter(c) || (i > 0 && word_list_is_capital(c)))
            return false;
    }
    return true;
}

void word_list_take(std::string_view line, std::string* word, WordList* out)
{
    if (line.empty() || line.front() == '#')
        return;
    word->clear();
    if (line.size() > WORD_LINE_LONGEST || !code_page_from_utf8(line, word) ||
        !word_list_is_word(*word))
        ++out->skipped;
    else if (out->words.size() < WORD_LIST_MOST)
        out->words.push_back(*word);
}

} // namespace

std::string word_list_file_name(const char* language)
{
    return std::string(WORD_LIST_STEM) + language;
}

std::string word_list_current_name()
{
    return word_list_file_name(keyboard_language());
}

void word_list_parse(std::string_view text, WordList* out)
{
    std::string word;
    std::size_t at = 0;
    for (TextLine line; text_next_line(text, &at, &line);)
        word_list_take(line.text, &word, out);
}

bool word_list_load(const char* name, WordList* out)
{
    DosFile* file = dos_open_data(name, DosMode::READ_BINARY);
    if (file == nullptr) {
        errno = 0;
        return false;
    }
    std::string text;
    dos_read_small(file, WORD_LIST_BYTES_MOST, &text);
    errno = 0;
    // A list cut at the byte limit loses its last, partial line rather than keep half a word.
    if (text.size() >= WORD_LIST_BYTES_MOST)
        text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    std::size_t before = out->words.size();
    word_list_parse(text, out);
    return out->words.size() > before;
}
