// help_compile: turns the readable help source into the help text file and its index.
//
//   help_compile <source> <out.HLP> <out.HDX>
//
// The source holds one block per topic; lines starting with '#' outside a block are comments:
//
//   topic NEXT
//   title " Next Lesson "      (optional; the quotes keep the blanks)
//   window HELP01              (optional; a window of the program's window table)
//   text
//   Lines of the topic. Lines that follow each other form a paragraph;
//
//   an empty line starts a new one.
//   end
//
// The text file gets every topic's lines with CR LF line ends and the end mark "@@" after each;
// the index gets a header (a name, NUL, the number of topics) and one record per topic: key,
// byte offset of the topic in the text file, title and window, each ended by a NUL byte. Each
// topic is laid out as the program lays it out, and a word too long for its window is an error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "help/help.h"
#include "toolkit/windows.h"

namespace {

constexpr std::size_t COMPILE_LINE_MAX = 78; // a longer line would be read in two pieces
constexpr const char* COMPILE_DEFAULT_WINDOW = "HELP01";

struct SourceTopic {
    std::string key, title, window;
    std::vector<std::string> lines;
    int line_number = 0;
};

struct Source {
    std::vector<SourceTopic> topics;
    std::string error; // empty when the source is sound
};

std::string compile_where(const char* path, int line)
{
    return std::string(path) + ":" + std::to_string(line) + ": ";
}

bool compile_starts(const std::string& line, const char* word)
{
    std::size_t n = std::strlen(word);
    return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ');
}

std::string compile_value(const std::string& line, const char* word)
{
    std::size_t start = std::strlen(word);
    while (start < line.size() && line[start] == ' ')
        ++start;
    std::string value = line.substr(start);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// Reads the source; a line ending in CR LF counts as ending in LF.
Source compile_read(const char* path)
{
    Source source;
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        source.error = std::string(path) + ": cannot open: " + std::strerror(errno);
        return source;
    }
    enum { OUTSIDE, HEAD, TEXT } where = OUTSIDE;
    std::string line;
    int number = 0;
    for (int c = 0; c != EOF;) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF && c != '\n')
            line += static_cast<char>(c);
        if (c == EOF && line.empty())
            break;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (where == TEXT) {
            if (line == "end") {
                while (!source.topics.back().lines.empty() &&
                       source.topics.back().lines.back().empty())
                    source.topics.back().lines.pop_back();
                where = OUTSIDE;
            } else {
                source.topics.back().lines.push_back(line);
            }
            continue;
        }
        if (line.empty() || (where == OUTSIDE && line[0] == '#'))
            continue;
        if (compile_starts(line, "topic")) {
            if (where != OUTSIDE) {
                source.error = compile_where(path, number) + "topic before the text of the last";
                break;
            }
            SourceTopic topic;
            topic.key = compile_value(line, "topic");
            topic.line_number = number;
            source.topics.push_back(topic);
            where = HEAD;
        } else if (where == HEAD && compile_starts(line, "title")) {
            source.topics.back().title = compile_value(line, "title");
        } else if (where == HEAD && compile_starts(line, "window")) {
            source.topics.back().window = compile_value(line, "window");
        } else if (where == HEAD && line == "text") {
            where = TEXT;
        } else {
            source.error = compile_where(path, number) + "unexpected line: " + line;
            break;
        }
    }
    std::fclose(in);
    if (source.error.empty() && where != OUTSIDE)
        source.error = compile_where(path, number) + "the last topic has no \"end\"";
    return source;
}

int compile_count_hard_cuts(const SourceTopic& topic, int width)
{
    HelpLayout layout;
    help_layout_start(&layout, width, nullptr, nullptr);
    for (const std::string& line : topic.lines) {
        std::string piece = line + "\n";
        help_layout_piece(&layout, piece.data(), static_cast<int>(piece.size()));
    }
    help_layout_piece(&layout, "@@\n", 3);
    return layout.hard_cuts;
}

// Everything the program relies on: keys it can find, windows it has, lines read whole.
std::string compile_check(const char* path, const Source& source)
{
    if (source.topics.size() > std::size_t(HELP_MAX_TOPICS))
        return std::string(path) + ": more than " + std::to_string(HELP_MAX_TOPICS) + " topics";
    for (std::size_t i = 0; i < source.topics.size(); ++i) {
        const SourceTopic& t = source.topics[i];
        std::string at = compile_where(path, t.line_number) + "topic " + t.key + ": ";
        if (t.key.empty() || t.key.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            return at + "a key is upper case and not empty";
        for (std::size_t j = 0; j < i; ++j)
            if (source.topics[j].key == t.key)
                return at + "the key is given twice";
        const char* name = t.window.empty() ? COMPILE_DEFAULT_WINDOW : t.window.c_str();
        const WindowDef* def = win_find(name);
        if (def == nullptr || std::strcmp(def->name, name) != 0)
            return at + "no window named " + name;
        if (t.title.size() >= std::size_t(def->width))
            return at + "the title does not fit the window's border";
        if (t.lines.empty())
            return at + "no text";
        for (const std::string& line : t.lines) {
            if (line.size() > COMPILE_LINE_MAX)
                return at + "a line longer than " + std::to_string(COMPILE_LINE_MAX);
            if (line.find("@@") != std::string::npos)
                return at + "\"@@\" would end the topic early";
        }
        if (compile_count_hard_cuts(t, def->width) != 0)
            return at + "a word is too long for window " + name;
    }
    return "";
}

bool compile_write(const char* path, const std::string& bytes)
{
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: help_compile <source> <out.HLP> <out.HDX>\n");
        return 2;
    }
    Source source = compile_read(argv[1]);
    if (source.error.empty())
        source.error = compile_check(argv[1], source);
    if (!source.error.empty()) {
        std::fprintf(stderr, "help_compile: %s\n", source.error.c_str());
        return 1;
    }
    std::string text = "Vantorel Keyloom help text\r\n";
    std::string index =
        std::string("VKLM help index") + '\0' + std::to_string(source.topics.size()) + "\r\n";
    for (const SourceTopic& t : source.topics) {
        index += t.key + '\0' + std::to_string(text.size()) + '\0' + t.title + '\0' + t.window +
                 '\0' + "\r\n";
        for (const std::string& line : t.lines)
            text += line + "\r\n";
        text += "@@\r\n";
    }
    if (!compile_write(argv[2], text) || !compile_write(argv[3], index)) {
        std::fprintf(stderr, "help_compile: cannot write the help files: %s\n",
                     std::strerror(errno));
        std::remove(argv[2]);
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
