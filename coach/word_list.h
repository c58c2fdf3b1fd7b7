// The word lists the weak-key drills are made from, one a language ("words.en", "words.de",
// "words.fr"), found where the other data files are (the current directory, then the program's
// data directory); the current keyboard's language chooses the list.
// Layer: coach. Uses platform/files.h, platform/code_page.h, keyboard/keyboards.h.
//
// A list is text in UTF-8 (made by tools/make_words.py), one word a line, LF or CR LF line
// ends. A word is 1 to WORD_LONGEST letters that code page 437 has, all in lower case or the
// first a capital (a German noun: "Haus"); it is kept in the code page, as every text of the
// program is ("\x84" for a-umlaut). Any other line is passed over and counted: one with a digit,
// an apostrophe, a capital after the first letter, a letter the code page lacks (the French
// oe ligature) or bytes that are not UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* WORD_LIST_STEM = "words."; // the language follows: "words.de"
constexpr std::size_t WORD_LONGEST = 16;         // a longer word is no word of the list
constexpr std::size_t WORD_LIST_MOST = 100000;   // words kept at most; a longer list is cut there

// The words read, in the order of the file, in code page 437.
struct WordList {
    std::vector<std::string> words;
    int skipped = 0; // lines that were no word (blank lines and comments are not counted)
};

// The name of the word list of a language ("de" gives "words.de").
std::string word_list_file_name(const char* language);
// The name of the word list of the current keyboard's language.
std::string word_list_current_name();
// Adds the words of a list's text to out; any other line is passed over and counted.
void word_list_parse(std::string_view text, WordList* out);
// Reads the word list file name as a data file; false when it cannot be read or holds no word.
bool word_list_load(const char* name, WordList* out);
