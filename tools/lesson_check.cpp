// lesson_check: checks a lesson file the way the program plays it and lists every problem
// found, one a line with its section and line number. Exit status 0 when there is none, 1
// when there are problems, 2 for a wrong command line or a keyboard or word list that cannot
// be read.
//
//   lesson_check [--keyboard KEYBOARD.kbd] [--words WORDLIST] LESSONFILE
//
// --keyboard checks the course on that keyboard (its board is read from beside it) instead of
// the PC keyboard; --words looks the words of the writings up in a word list.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "keyboard/layout_file.h"
#include "lessons/lesson_check.h"

namespace {

const char* const USAGE = "usage: lesson_check [--keyboard KEYBOARD.kbd] [--words WORDLIST] "
                          "LESSONFILE\n";

// The whole of a file of at most KEYBOARD_FILE_MAX bytes; false when it cannot be read.
bool check_read_small_file(const std::string& path, std::string* text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    char buffer[4096];
    std::size_t n = 0;
    text->clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           text->size() <= KEYBOARD_FILE_MAX)
        text->append(buffer, n);
    bool failed = std::ferror(file) != 0 || text->size() > KEYBOARD_FILE_MAX;
    std::fclose(file);
    return !failed;
}

// Reads a keyboard file and the board it names, from the same folder, and makes it the key
// tables the course is checked against.
bool check_install_keyboard(const std::string& path)
{
    std::string keyboard_text;
    std::string board_text;
    auto layout = std::make_unique<KeyboardLayout>();
    LayoutError error;
    char why[160];
    if (!check_read_small_file(path, &keyboard_text)) {
        std::fprintf(stderr, "lesson_check: cannot read keyboard %s\n", path.c_str());
        return false;
    }
    if (!layout_read_keyboard(keyboard_text, layout.get(), &error)) {
        layout_error_text(error, why, sizeof why);
        std::fprintf(stderr, "lesson_check: %s\n", why);
        return false;
    }
    std::size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string board = folder + layout->board + ".board";
    if (!check_read_small_file(board, &board_text)) {
        std::fprintf(stderr, "lesson_check: cannot read board %s\n", board.c_str());
        return false;
    }
    if (!layout_read_board(board_text, layout.get(), &error)) {
        layout_error_text(error, why, sizeof why);
        std::fprintf(stderr, "lesson_check: %s\n", why);
        return false;
    }
    keys_install(*layout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* keyboard = nullptr;
    const char* word_list = nullptr;
    const char* lesson_file = nullptr;
    for (int i = 1; i < argc; ++i) {
        bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--keyboard") == 0 && has_value) {
            keyboard = argv[++i];
        } else if (std::strcmp(argv[i], "--words") == 0 && has_value) {
            word_list = argv[++i];
        } else if (argv[i][0] != '-' && lesson_file == nullptr) {
            lesson_file = argv[i];
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (lesson_file == nullptr) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (keyboard != nullptr && !check_install_keyboard(keyboard))
        return 2;
    LessonWords words;
    if (word_list != nullptr && !read_lesson_words(word_list, &words)) {
        std::fprintf(stderr, "lesson_check: cannot read word list %s\n", word_list);
        return 2;
    }
    LessonReport report = check_lesson_file(lesson_file, word_list != nullptr ? &words : nullptr);
    for (const LessonProblem& problem : report.problems)
        std::printf("%s: %s\n", lesson_file, format_lesson_problem(problem).c_str());
    if (!report.problems.empty()) {
        std::printf("%zu problems\n", report.problems.size());
        return 1;
    }
    std::printf("%s: %zu drills, no problems\n", lesson_file, report.drills.size());
    return 0;
}
