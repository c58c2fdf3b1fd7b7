// Tests of the word lists: what a line must be to count as a word (UTF-8 in, the code page
// out), a missing or wordless file, the list of the current keyboard's language found in the
// current directory, and the shipped lists themselves.
#include "coach/word_list.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "shell/state.h"
#include "tests/support/test_support.h"

namespace {

// A text in the code page, from UTF-8.
std::string cp437(const char* utf8)
{
    std::string out;
    EXPECT_TRUE(code_page_from_utf8(utf8, &out)) << utf8;
    return out;
}

TEST(WordList, OnlyLinesOfLettersWithACapitalFirstAtMostAreWords)
{
    WordList list;
    word_list_parse("# a comment\nas\r\nAsk\nASK\nlad\n\nx1\nl'an\nabcdefghijklmnopq\n"
                    "abcdefghijklmnop\n#lad\nété\n\xE9t\xE9\nœuf\nStraße\nÜbel\nsad",
                    &list);
    EXPECT_EQ(list.words,
              (std::vector<std::string>{"as", "Ask", "lad", "abcdefghijklmnop", "\x82t\x82",
                                        cp437("Straße"), cp437("Übel"), "sad"}));
    // A capital inside, a digit, an apostrophe, seventeen letters, Latin-1 bytes for UTF-8, the
    // oe ligature the code page lacks; the comments are neither words nor damaged lines.
    EXPECT_EQ(list.skipped, 6);
}

TEST(WordList, AMissingOrWordlessFileIsNoList)
{
    reset_program_state();
    TempDir dir;
    std::string name = word_list_current_name();
    EXPECT_EQ(name, "words.en"); // the PC keyboard's course is in English
    WordList list;
    EXPECT_FALSE(word_list_load(name.c_str(), &list));
    dir.write(name, "PARIS\n\n123\n");
    EXPECT_FALSE(word_list_load(name.c_str(), &list));
    EXPECT_TRUE(list.words.empty());
    dir.write(name, "ask\r\nlad\r\n");
    EXPECT_TRUE(word_list_load(name.c_str(), &list));
    EXPECT_EQ(list.words, (std::vector<std::string>{"ask", "lad"}));
}

TEST(WordList, TheListIsTheOneOfTheKeyboardsLanguage)
{
    reset_program_state();
    dos_set_data_directory((source_path("data") + "/").c_str());
    // Columns: keyboard, the list its language line gives.
    const std::pair<const char*, const char*> lists[] = {
        {"de", "words.de"}, {"fr", "words.fr"}, {"us-dvorak", "words.en"},
        {"es", "words.es"}, {"it", "words.it"}, {"sv", "words.sv"},
    };
    for (const auto& [keyboard, list] : lists) {
        SCOPED_TRACE(keyboard);
        ASSERT_EQ(keyboard_choose(keyboard), 0);
        EXPECT_EQ(word_list_current_name(), word_list_file_name(keyboard_language()));
        EXPECT_EQ(word_list_current_name(), list);
    }
    ASSERT_EQ(keyboard_choose("de"), 0);
    EXPECT_EQ(word_list_current_name(), "words.de");
    keys_reset();
    dos_set_data_directory("");
}

// A shipped list: its language, its size, and words it must hold and must not, in UTF-8.
struct ShippedCase {
    const char* language;
    std::size_t least;
    std::size_t most;
    std::vector<std::string> held;
    std::vector<std::string> left_out;
};

const ShippedCase SHIPPED[] = {
    {"en", 5000, 25000, {"ask", "lad", "flask", "the", "quick"},             {"flasks", "Paris", "adj"}  },
    {"de",
     5000,       30000,
     {"und", "Haus", "Kind", "über", "Straße", "groß"},
     {"Aachen", "Berlin", "usw", "bzw"}                                                                  },
    {"fr", 5000, 40000, {"été", "très", "ça", "où", "garçon", "plus"}, {"cœur", "grogna", "merde"}},
    {"es", 5000, 40000, {"casa", "niño", "año", "pequeña", "agua"},    {"puta", "mierda", "dix"}   },
    {"it", 5000, 40000, {"casa", "città", "perché", "più", "acqua"},   {"cazzo", "dell'acqua", "ei"}},
    {"sv", 5000, 40000, {"hus", "år", "häst", "sjö", "fågel", "sex"},  {"kuk", "skitbra", "pc"}    },
};

TEST(WordList, TheShippedListsAreSortedShortPlainWords)
{
    for (const ShippedCase& c : SHIPPED) {
        SCOPED_TRACE(c.language);
        std::ifstream file(source_path("data/" + word_list_file_name(c.language)),
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // The header comments name the list's source; the words follow them.
        std::vector<std::string> lines;
        std::size_t comments = 0;
        for (std::string line; std::getline(text, line);) {
            if (!line.empty() && line.front() == '#')
                ++comments;
            else
                lines.push_back(line);
        }
        EXPECT_GE(comments, 2u);
        EXPECT_EQ(std::string(text.str(), 0, 2), "# ");
        // Sorted and unique as the tool writes them: UTF-8 sorts as its code points do.
        EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
        EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
        for (const std::string& w : c.held)
            EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), w)) << w;
        for (const std::string& w : c.left_out)
            EXPECT_FALSE(std::binary_search(lines.begin(), lines.end(), w)) << w;

        WordList list;
        word_list_parse(text.str(), &list);
        EXPECT_EQ(list.skipped, 0);
        EXPECT_EQ(list.words.size(), lines.size());
        EXPECT_GT(list.words.size(), c.least);
        EXPECT_LT(list.words.size(), c.most);
        for (const std::string& w : list.words)
            ASSERT_TRUE(w.size() >= 2 && w.size() <= 7) << w;
    }
}

} // namespace
