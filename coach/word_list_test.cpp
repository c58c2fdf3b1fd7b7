// Tests of the word list: what a line must be to count as a word, a missing or wordless file,
// the list found in the current directory, and the shipped list itself.
#include "coach/word_list.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "shell/state.h"
#include "tests/support/test_support.h"

namespace {

TEST(WordList, OnlyLinesOfLowerCaseLettersAreWords)
{
    WordList list;
    word_list_parse("as\r\nAsk\nlad\n\nx1\nabcdefghijklmnopq\nabcdefghijklmnop\n\xE9t\xE9\nsad",
                    &list);
    EXPECT_EQ(list.words, (std::vector<std::string>{"as", "lad", "abcdefghijklmnop", "sad"}));
    EXPECT_EQ(list.skipped, 4); // a capital, a digit, seventeen letters, accented letters
}

TEST(WordList, AMissingOrWordlessFileIsNoList)
{
    reset_program_state();
    TempDir dir;
    WordList list;
    EXPECT_FALSE(word_list_load(WORD_LIST_FILE_NAME, &list));
    dir.write(WORD_LIST_FILE_NAME, "Paris\n\n123\n");
    EXPECT_FALSE(word_list_load(WORD_LIST_FILE_NAME, &list));
    EXPECT_TRUE(list.words.empty());
    dir.write(WORD_LIST_FILE_NAME, "ask\r\nlad\r\n");
    EXPECT_TRUE(word_list_load(WORD_LIST_FILE_NAME, &list));
    EXPECT_EQ(list.words, (std::vector<std::string>{"ask", "lad"}));
}

TEST(WordList, TheShippedListIsSortedShortPlainWords)
{
    std::ifstream file(source_path("data/words.en"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    WordList list;
    word_list_parse(text.str(), &list);
    EXPECT_EQ(list.skipped, 0);
    EXPECT_GT(list.words.size(), 5000u);
    EXPECT_LT(list.words.size(), 25000u);
    EXPECT_TRUE(std::is_sorted(list.words.begin(), list.words.end()));
    EXPECT_EQ(std::adjacent_find(list.words.begin(), list.words.end()), list.words.end());
    for (const std::string& w : list.words)
        ASSERT_TRUE(w.size() >= 2 && w.size() <= 7) << w;
    for (const char* word : {"ask", "lad", "flask", "the", "quick"})
        EXPECT_TRUE(std::binary_search(list.words.begin(), list.words.end(), word)) << word;
}

} // namespace
