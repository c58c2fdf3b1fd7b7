// The word list the weak-key drills are made from: "words.en", one lower-case word a line, found
// where the other data files are (the current directory, then the program's data directory).
// Layer: coach. Uses platform/files.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* WORD_LIST_FILE_NAME = "words.en";
constexpr std::size_t WORD_LONGEST = 16;      // a longer line is no word of the list
constexpr std::size_t WORD_LIST_MOST = 100000; // words kept at most; a longer list is cut there

// The words read, in the order of the file.
struct WordList {
    std::vector<std::string> words;
    int skipped = 0; // lines that were no word (blank lines are not counted)
};

// Adds the words of a list's text to out: each line of 1 to WORD_LONGEST letters a to z (a CR
// before its LF dropped); any other line is passed over and counted.
void word_list_parse(std::string_view text, WordList* out);
// Reads the word list file name as a data file; false when it cannot be read or holds no word.
bool word_list_load(const char* name, WordList* out);
