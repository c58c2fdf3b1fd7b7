// The lesson checker: reads the text of a lesson file and plays every section the way the
// runner would, without a screen, to find what would go wrong for a student: missing or
// doubled sections, lines too long, sections too big for the lesson area, drill blocks that are
// never closed or run or that do not fit their rows, typing areas reaching the prompt row, bad
// time limits, timed writings that run out before their time at 60 words a minute, key lists and
// drill text that no key types, drills that use keys the course has not taught yet, words of
// writings that the language's word list lacks, chains to sections that do not exist, drill
// headings that name keys their drill never holds, promise capitals it lacks or say sentences
// its lines do not end, and marks glued between two words of a drill line.
// The keys are those of the current key tables: a course is checked on its keyboard.
// Layer: lessons. Uses lessons/lesson_file.h, keyboard/keys.h, toolkit/settings.h,
// platform/code_page.h.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The words of a language, in code page 437, as a word list spells them.
using LessonWords = std::unordered_set<std::string>;

// One problem, with the section it lies in and the line of the file (from 1).
struct LessonProblem {
    std::string section; // the header's name; empty for the file as a whole
    int line = 0;        // 0 when no single line is to blame
    std::string message;
};

// A drill as the runner would run it: at a B or T command after its block was closed.
struct LessonDrill {
    std::string section;
    int line = 0;        // the line of the opening D
    char keyboard = 'A'; // the keyboard letter selected when it runs
    int seconds = -1;    // the time limit, -1 for an untimed drill
    std::vector<std::string> lines;
};

// A key list (commands I, K, N and R) with its escapes resolved into the characters it names.
struct LessonKeyList {
    std::string section;
    int line = 0;
    char state = 'N';
    char keyboard = 'A';
    std::string keys;
};

// Everything found in one lesson file.
struct LessonReport {
    std::vector<LessonProblem> problems;
    std::vector<LessonDrill> drills;      // in the order of the file
    std::vector<LessonKeyList> key_lists; // in the order of the file
};

// Checks the text of a lesson file (CR LF or LF line ends); with words, the words of its
// writings are looked up in them.
LessonReport check_lesson_text(std::string_view text, const LessonWords* words = nullptr);
// Reads and checks a lesson file; a file that cannot be read is reported as a problem.
LessonReport check_lesson_file(const char* path, const LessonWords* words = nullptr);
// Reads a word list, a word a line in UTF-8 (or, failing that, ISO-8859-1), keeping the words
// code page 437 can spell; false when the file cannot be read.
bool read_lesson_words(const char* path, LessonWords* words);
// True when the list has the word as written, in small letters, or with only its first letter
// a capital; a word with an apostrophe also when the list has its head with the apostrophe
// (the French l', d') or the head is one of the elisions lists tend to lack (qu', jusqu'),
// and its tail is a word.
bool lesson_word_known(const LessonWords& words, std::string_view word);
// One problem as a line of the checker's report: "LESSON03 line 120: message".
std::string format_lesson_problem(const LessonProblem& problem);
