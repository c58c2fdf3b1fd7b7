// Tests of the lesson checker (each fault found at its line, none where the runner would cope,
// on the PC keyboard and on another one, words looked up as a word list spells them) and of
// the shipped course: no problems, and every lesson keeps to the keys taught so far.
#include "lessons/lesson_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "keyboard/keys.h"
#include "keyboard/layout_file.h"
#include "tests/support/test_support.h"

namespace {

// The twelve sections of a course, all empty but the tutorial, which lights the keys the
// fixtures type (the letters, the semicolon and the blank of the main keyboard, the digits of
// the keypad), and the last, LESSON11, whose body is given. Its header is line 15 of the file,
// so body line k is file line 15 + k.
constexpr int FIXTURE_HEADER_LINE = 15;

std::string course_with(const std::string& lesson11_body)
{
    // The first key list is read on the main keyboard and >MN then selects the keypad, so the
    // digits count as lit there only. The cases rely on that: "asdf 5" in LESSON11 is typed on the
    // main keyboard again, although the tutorial ended on the keypad.
    std::string text = "@@TUTORIAL\n>R abcdefghijklmnopqrstuvwxyz;\n>MN\n>R0123456789\n";
    // The extra 0 below ten keeps the names eight characters long: 9 gives LESSON09 and 10 gives
    // LESSON10.
    for (int i = 1; i <= 10; ++i)
        text += (i < 10 ? "@@LESSON0" : "@@LESSON") + std::to_string(i) + "\n";
    return text + "@@LESSON11\n" + lesson11_body;
}

// Joins the problems in the form of the checker's own report, to be shown when an expectation
// fails. A count that is off by one can then be explained from the test output alone.
std::string problem_list(const LessonReport& report)
{
    std::string out;
    for (const LessonProblem& p : report.problems)
        out += format_lesson_problem(p) + "\n";
    return out;
}

// One body for LESSON11 and what the checker has to say about it. The tables further down share
// this type. When expected is nullptr the loops demand an empty report and do not read body_line,
// which is 0 in those rows.
struct FaultCase {
    const char* what;
    const char* body;     // the body of LESSON11
    const char* expected; // part of the one problem the checker must report; nullptr: none
    int body_line;        // the line of that problem within the body (0 is the header)
};

// A drill that fits: ">P0,0\nType the line.\n>D1,1\nasdf jkl;\n>D\n>U3,4\n>B\n".
const FaultCase FAULT_CASES[] = {
    {"a drill that fits",                         ">P0,0\nType the line.\n>D1,1\nasdf jkl;\n>D\n>U3,4\n>B\n", nullptr,                                         0},
    {"a line over 80 characters",
     ">P0,0\n"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",                   "longer than 80",                                2},
    {"a drill block never closed",                ">P0,0\n>D1,1\nasdf\n",                                     "never closed",                                  2},
    {"a drill block never run",                   ">D1,1\nasdf\n>D\n",                                        "never run",                                     1},
    {"a second block before the first ran",       ">D1,1\nasdf\n>D\n>D1,1\njkl;\n>D\n>U3,4\n>B\n",
     "replaced at line 19",                                                                                                                                    1},
    {"an empty drill line",                       ">D1,2\nasdf\n\n>D\n>U3,4\n>B\n",                           "empty drill line",                              3},
    {"a drill line starting with a blank",        ">D1,1\n asdf\n>D\n>U3,4\n>B\n",                            "begins with a blank",
     2                                                                                                                                                          },
    {"more lines than drill rows",                ">D1,1\nasdf\njkl;\n>D\n>U3,4\n>B\n",
     "2 drill lines but only 1 drill rows",                                                                                                                    6},
    {"a text line pushes the typing area down",
     ">U3,4\n>P3,0\nA note under the band.\n>D1,2\nasdf\njkl;\n>D\n>B\n",                                     "2 drill lines but only 1 typing rows (4 to 4)", 8},
    {"a typing area the section never set",       ">D1,1\nasdf\n>D\n>B\n",                                    "typing area is not set",                        4},
    {"drill rows the section never set",          ">D\nasdf\n>D\n>U3,4\n>B\n",                                "drill rows are not set",                        5},
    {"drill rows on the typing area",             ">D3,3\nasdf\n>D\n>U3,4\n>B\n",                             "overlap the typing area",                       5},
    {"a time limit of 0",                         ">D1,1\nasdf\n>D\n>U3,4\n>T0\n",                            "outside 1 to 327",                              5},
    {"a time limit of 328",                       ">D1,1\nasdf\n>D\n>U3,4\n>T328\n",                          "outside 1 to 327",                              5},
    {"a time limit of 327 is taken, but asdf is gone in a second",
     ">D1,1\nasdf\n>D\n>U3,4\n>T327\n",                                                                         "of 4 characters runs out after 0 of its 327 seconds", 5},
    {"60 characters last 12 seconds at 60 wpm",
     ">D1,1\njkl; asdf jkl; asdf jkl; asdf jkl; asdf jkl; asdf jkl; asdfa\n>D\n>U3,4\n>T12\n",                 nullptr,                                         0},
    {"60 characters do not last 13 seconds",
     ">D1,1\njkl; asdf jkl; asdf jkl; asdf jkl; asdf jkl; asdf jkl; asdfa\n>D\n>U3,4\n>T13\n",
     "of 60 characters runs out after 12 of its 13 seconds",                                                                                                   5},
    {"a short untimed drill is no writing",       ">D1,1\nasdf\n>D\n>U3,4\n>B\n",                            nullptr,                                         0},
    {"a typing area down to row 24",              ">D1,1\nasdf\n>D\n>U23,24\n>B\n",
     "typing area 23 to 24 reaches row 24",                                                                                                                    5},
    {"a typing area down to row 23",              ">D1,1\nasdf\n>D\n>U22,23\n>B\n",                          nullptr,                                         0},
    {"a practice session typing on row 24",       ">U20,24\n>B\n",
     "practice typing area 21 to 24 reaches row 24",                                                                                                           2},
    {"a practice session above row 24",           ">U20,23\n>B\n",                                            nullptr,                                         0},
    {"T without its limit",                       ">D1,1\nasdf\n>D\n>U3,4\n>T\n",                             "without a time limit",                          5},
    {"T with no drill",                           ">T60\n",                                                   "no drill block",                                1},
    {"a lower-case key list state",               ">k asdf\n",                                                "must be upper case",                            1},
    {"a key list with a letter the keypad lacks", ">MN\n>R4q\n",                                              "names 'q'",                                     2},
    {"a key list with a character no key types",  ">N\xe9\n",                                                 "code 233",                                      1},
    {"an L naming no section",                    ">LLESSON99\n",                                             "LESSON99",                                      1},
    {"an L naming a section by its beginning",    ">LLESSON0\n",                                              nullptr,                                         0},
    {"an L with no name",                         ">L\n",                                                     "without a section name",                        1},
    {"a blank in a keypad drill",                 ">MN\n>D1,1\n12 34\n>D\n>U3,4\n>B\n",                       "blank is on no key",                            3},
    {"a character no key types",                  ">D1,1\nna\xefve\n>D\n>U3,4\n>B\n",                         "code 239",                                      2},
    {"a drill over the keyboard diagram",         ">K asdf\\n\n>N asdf\\n\n>D10,11\nasdf\n>D\n>U3,4\n>B\n",
     "drill rows 10 to 11 cover the keyboard diagram",                                                                                                         7},
    {"clearing row 14 removes the diagram",
     ">K asdf\\n\n>N asdf\\n\n>C0,24\n>D10,11\nasdf\n>D\n>U3,4\n>B\n",                                        nullptr,                                         0},
    {"clearing rows above the diagram keeps it",  ">N asdf\\n\n>C0,5\n>D1,1\nasdf\n>D\n>U7,8\n>B\n",
     "typing area 7 to 8 covers",                                                                                                                              7},
    {"text written over the diagram",             ">N a\\n\n>P10,0\nA note.\n",                               "covers the keyboard",                           3},
    {"text beside the keypad diagram",            ">MN\n>N4\\n\n>P10,54\nA note.\n",                          nullptr,                                         0},
    {"a diagram without its Enter key",           ">N asdf\n>W\n",                                            "not the Enter key",                             2},
    {"text past the right edge",                  ">P0,70\nType the line.\n",                                 "past the right edge",                           2},
    {"a text line before its row is set",         "Hello.\n",                                                 "sets its row",                                  1},
    {"C with one row",                            ">C5\n",                                                    "first and a last row",                          1},
    {"an unknown command",                        ">Q\n",                                                     "command letter",                                1},
    {"a last line without its line break",        ">P0,0\nHello.",                                            "no line break",                                 2},
    {"a digit the course has not lit",            ">D1,1\nasdf 1\n>D\n>U3,4\n>B\n",                         "'1' is not taught yet",                         2},
    {"a capital before the Shift keys are lit",   ">D1,1\nAsdf\n>D\n>U3,4\n>B\n",                           "'A' is not taught yet",                         2},
    {"capitals once the Shift keys are lit",      ">R\\s\\n\n>D1,1\nAsdf Jkl\n>D\n>U3,4\n>B\n",           nullptr,                                         0},
    {"Shift teaches capitals, not marks",         ">R\\s\\n\n>D1,1\nasdf:\n>D\n>U3,4\n>B\n",               "':' is not taught yet",                         3},
    {"a mark once its key list has lit it",       ">R:\\n\n>D1,1\nasdf:\n>D\n>U3,4\n>B\n",                 nullptr,                                         0},
    {"a key lit on the keypad, typed on the main keyboard",
     ">D1,1\nasdf 5\n>D\n>U3,4\n>B\n",                                                                     "'5' is not taught yet",                         2},
    {"reaches of the fingers that make them",     ">D1,1\nded kik frf juj a;a\n>D\n>U3,4\n>B\n",            nullptr,                                         0},
    {"a reach of another finger",                 ">D1,1\nded kek\n>D\n>U3,4\n>B\n",                        "reach kek",                                     2},
    {"a heading naming keys the drill holds",     ">P0,0\nF and J with the first fingers.\n>D1,1\nfff jjj fj\n>D\n>U3,4\n>B\n",
     nullptr,                                                                                                                                                  0},
    {"a heading naming a key the drill lacks",    ">P0,0\nWords with F, Y and Q.\n>D1,1\nfads yard\n>D\n>U3,4\n>B\n",
     "names 'Q', which the drill never holds",                                                                                                                 2},
    {"a heading serves the one drill after it",
     ">P0,0\nWords with Q.\n>D1,1\nquay\n>D\n>U3,4\n>B\n>D1,1\nfads\n>D\n>B\n",                             nullptr,                                         0},
    {"capitals promised and kept",
     ">R\\s\\n\n>P0,0\nCapitals and small letters.\n>D1,2\nThe sea is deep\nSo is the lake\n>D\n>U3,4\n>B\n",  nullptr,                                         0},
    {"capitals promised, a line without",
     ">R\\s\\n\n>P0,0\nCapitals and small letters.\n>D1,2\nThe sea is deep\nand so is the lake\n>D\n>U3,4\n>B\n",
     "promises capitals has none",                                                                                                                            6},
    {"Gro\xe1" "buchstaben promised, none kept",
     ">R\\s\\n\n>P0,0\nGro\xe1" "buchstaben in ganzen S\x84tzen.\n>D1,1\nder hund schlief\n>D\n>U3,4\n>B\n",
     "promises capitals has none",                                                                                                                            5},
    {"versaler promised, none kept",
     ">R\\s\\n\n>P0,0\nVersaler och gemener.\n>D1,1\nhunden sov\n>D\n>U3,4\n>B\n",
     "promises capitals has none",                                                                                                                            5},
};

// A case with an expected message must yield exactly one problem, so its body has to be right in
// every other respect: rows set, drill closed and run, keys lit. The time limits reckon five
// characters a second at 60 words a minute: 60 characters last 60 / 5 = 12 seconds, so T12 passes
// and T13 does not, and the 4 characters of asdf give 4 / 5 = 0 whole seconds.
TEST(LessonCheck, FindsEachFaultAtItsLine)
{
    for (const FaultCase& c : FAULT_CASES) {
        // The cases share one loop and the same source lines, so the trace is what tells which of
        // them failed.
        SCOPED_TRACE(c.what);
        LessonReport report = check_lesson_text(course_with(c.body));
        if (c.expected == nullptr) {
            EXPECT_TRUE(report.problems.empty()) << problem_list(report);
            continue;
        }
        // This must be an ASSERT, since the next line indexes problems[0] and an empty report has
        // no such element. A wrong count ends the whole test, and the cases after it are not run.
        ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
        const LessonProblem& p = report.problems[0];
        EXPECT_NE(p.message.find(c.expected), std::string::npos) << p.message;
        EXPECT_EQ(p.section, "LESSON11");
        EXPECT_EQ(p.line, FIXTURE_HEADER_LINE + c.body_line);
    }
}

// Plants four faults in one file: an oversized last section, a header in small letters, a doubled
// LESSON03 and, in the place the double takes, no LESSON05. The words after LESSON01 in its header
// are no fault, because the name ends at the first blank.
TEST(LessonCheck, FindsMissingDoubledAndOversizedSections)
{
    std::string big;
    // Each line is 2 + 68 = 70 characters and its line break, so 200 of them make 200 * 71 = 14200
    // bytes. Staying under 80 characters matters: longer lines would be reported one by one and
    // upset the count of four.
    for (int i = 0; i < 200; ++i)
        big += ">W" + std::string(68, 'x') + "\n"; // 14200 bytes: more than the area leaves
    std::string text = "@@TUTORIAL\n@@LESSON01 HOME ROW KEYS\n@@lesson02\n@@LESSON03\n@@LESSON04\n"
                       "@@LESSON03\n@@LESSON06\n@@LESSON07\n@@LESSON08\n@@LESSON09\n@@LESSON10\n"
                       "@@LESSON11\n" +
                       big;
    // The order of the report is part of what is tested. The problem inside LESSON11 comes first,
    // though it lies last in the file, and the missing and doubled sections follow in the order of
    // the course: 02, 03, 05.
    LessonReport report = check_lesson_text(text);
    ASSERT_EQ(report.problems.size(), 4u) << problem_list(report);
    EXPECT_EQ(format_lesson_problem(report.problems[0]).substr(0, 17), "LESSON11 line 12:");
    EXPECT_NE(report.problems[0].message.find("does not fit the lesson area"), std::string::npos);
    // A header in lower case matches no name.
    EXPECT_EQ(format_lesson_problem(report.problems[1]), "file: section LESSON02 is missing");
    EXPECT_EQ(report.problems[2].line, 6); // the second LESSON03, which the program never uses
    // The message about the second header also names the line of the first, so that both places
    // can be found from one problem.
    EXPECT_NE(report.problems[2].message.find("line 4"), std::string::npos);
    EXPECT_EQ(format_lesson_problem(report.problems[3]), "file: section LESSON05 is missing");
}

// Takes the same course through the file reader with CR LF line ends. The carriage return must not
// count towards the width of a line: 80 characters and CR LF still fit, 81 do not.
TEST(LessonCheck, ReadsDosTextFromAFile)
{
    TempDir dir;
    std::string text = course_with("");
    // The insertion moves the line feed one place on. The i++ steps onto it and the loop's own ++i
    // past it; without the first step the same line feed would be met again and the loop would not
    // end. The size is read anew each round because the text grows.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            text.insert(i++, "\r");
    dir.write("fits.lsn", text + ">P0,0\r\n" + std::string(80, 'x') + "\r\n");
    dir.write("long.lsn", text + ">P0,0\r\n" + std::string(81, 'x') + "\r\n");
    // The names are bare, so the reads depend on the current directory being the one that dir
    // writes into.
    EXPECT_TRUE(check_lesson_file("fits.lsn").problems.empty());
    LessonReport report = check_lesson_file("long.lsn");
    ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
    EXPECT_EQ(report.problems[0].line, FIXTURE_HEADER_LINE + 2);
    // A file that cannot be read must not look like a faultless one: it comes back as a report
    // with one problem, which carries the path as it was given.
    report = check_lesson_file("absent.lsn");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].message, "cannot read absent.lsn");
}

// ---- Other keyboards and the words of a language ----

// Installs a keyboard of the source tree's data as the key tables; keys_reset() puts the PC
// keyboard back.
void install_keyboard(const std::string& keyboard, const std::string& board)
{
    // The layout lives only until this function returns, so the installed tables must not depend
    // on it afterwards.
    auto layout = std::make_unique<KeyboardLayout>();
    LayoutError error;
    // ASSERT_TRUE may stand here because the function returns void. On a failure it leaves this
    // function only: the tables stay as they were and the calling test goes on, already marked as
    // failed.
    ASSERT_TRUE(layout_read(source_file("data/keyboards/" + keyboard),
                            source_file("data/keyboards/" + board), layout.get(), &error))
        << error.reason;
    // The key tables are shared by the whole test program, and the checker consults them with no
    // keyboard among its arguments. A test that calls this has to call keys_reset() before it
    // ends, or the tests after it check against the wrong keyboard.
    keys_install(*layout);
}

// Checks one text under two sets of key tables, so that any difference in the report comes from
// the keyboard. Until keys_reset() is reached the checks are EXPECT and not ASSERT: an ASSERT that
// failed would leave the German keyboard installed for the tests that follow.
TEST(LessonCheck, ChecksACourseOnTheInstalledKeyboard)
{
    // The German home row ends in \x94 (o umlaut); u umlaut (\x81) is its fourth finger's reach.
    std::string course = course_with(">R\x94\x81\x84\\n\n>D1,1\nasdf \x94\x81\x94 \x84\x84\x84\n>D\n"
                                     ">U3,4\n>B\n");
    LessonReport pc = check_lesson_text(course);
    // The drill holds the three umlauts six times (two, one and three), yet gives three problems:
    // a character with no key is reported once for the line and not at each place it stands.
    EXPECT_EQ(pc.problems.size(), 6u) << problem_list(pc); // 3 in the key list, 3 in the drill
    install_keyboard("de.kbd", "iso.board");
    LessonReport de = check_lesson_text(course);
    EXPECT_TRUE(de.problems.empty()) << problem_list(de);
    // On the German keyboard Y and Z change places: "aya" is a reach of the left fourth finger
    // there, and none on the PC keyboard.
    LessonReport reach = check_lesson_text(course_with(">D1,1\naya aqa\n>D\n>U3,4\n>B\n"));
    EXPECT_TRUE(reach.problems.empty()) << problem_list(reach);
    // Needed twice over: the same body is checked next on the PC keyboard, and the later tests
    // expect to find that keyboard.
    keys_reset();
    reach = check_lesson_text(course_with(">D1,1\naya aqa\n>D\n>U3,4\n>B\n"));
    // The single problem also shows that aqa passes on the PC keyboard. It is the control in the
    // drill: only aya changes its verdict with the layout.
    ASSERT_EQ(reach.problems.size(), 1u) << problem_list(reach);
    EXPECT_NE(reach.problems[0].message.find("reach aya"), std::string::npos);
}

// A word and whether the list below must be found to know it. The words are in code page 437, as
// the checker meets them in a lesson, so letters outside ASCII are written as hex escapes.
struct WordCase {
    const char* what;
    const char* word; // code page 437
    bool known;
};

// The list: "the", "Paris", "don't", "l'", "eau", "il", "Gr\x81\xe1" "e" (Gruesse with u umlaut
// and sharp s).
const WordCase WORD_CASES[] = {
    {"as the list has it",                  "the",             true },
    {"first letter a capital",              "The",             true },
    {"all capitals",                        "THE",             true },
    {"a name with its capital",             "Paris",           true },
    {"a name in small letters",             "paris",           true },
    {"a word the list lacks",               "teh",             false},
    {"an apostrophe inside the word",       "don't",           true },
    {"a head the list has with its apostrophe", "l'eau",       true },
    {"a capital head",                      "L'eau",           true },
    {"an elision lists lack",               "qu'il",           true },
    {"an unknown head",                     "x'il",            false},
    {"a known head, an unknown tail",       "l'oeau",          false},
    {"letters of the code page",            "Gr\x81\xe1" "e",     true },
    {"in small letters",                    "gr\x81\xe1" "e",     true },
};

// The cases walk the ways a word can be found. THE is found in small letters, paris through its
// capital first letter, and l'eau by its parts, as l' and eau are both listed. For qu'il only the
// tail il is listed, the head being a known elision; x'il fails on its head and l'oeau on its
// tail.
TEST(LessonWords, KnowsAWordAsTheListSpellsIt)
{
    // The literal is broken after \xe1 because a hex escape takes in every hex digit that follows,
    // and the letter e is one.
    LessonWords words = {"the", "Paris", "don't", "l'", "eau", "il", "Gr\x81\xe1" "e"};
    for (const WordCase& c : WORD_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lesson_word_known(words, c.word), c.known);
    }
}

// Both encodings must lead to the same code page spelling, since the words are later compared with
// lesson text in that code page.
TEST(LessonWords, ReadsListsInUtf8AndInLatin1)
{
    TempDir dir;
    // Besides the letters, this list holds what a reader has to cope with: a CR LF line end whose
    // carriage return must not stick to the word, and a blank line that must not become an empty
    // word.
    dir.write("utf8", "Gr\xc3\xbc\xc3\x9f" "e\r\n\xc5\x93uvre\nl'\n\nthe\n");
    // A byte of FC cannot occur in UTF-8, so this file fails as UTF-8 and has to be read as
    // ISO-8859-1, where FC and DF are the same two letters as in the list above.
    dir.write("latin1", "Gr\xfc\xdf" "e\nthe\n");
    LessonWords utf8;
    ASSERT_TRUE(read_lesson_words("utf8", &utf8));
    // The ligature of "oeuvre" is no character of the code page: that word is left out.
    EXPECT_EQ(utf8, (LessonWords{"Gr\x81\xe1" "e", "l'", "the"}));
    LessonWords latin1;
    ASSERT_TRUE(read_lesson_words("latin1", &latin1));
    EXPECT_EQ(latin1, (LessonWords{"Gr\x81\xe1" "e", "the"}));
    LessonWords none;
    // The result, not an empty set, is what tells a caller that the file could not be read.
    EXPECT_FALSE(read_lesson_words("absent", &none));
}

// A drill counts as a writing when it is timed or has at least three lines. Finger patterns such
// as fjf are no words of any list, so shorter untimed drills must be left out of the lookup.
TEST(LessonCheck, LooksUpTheWordsOfWritingsOnly)
{
    const LessonWords words = {"the", "cat", "sat", "on", "mat"};
    // The limit of one second keeps the time check quiet: "the cat sat on the mat" has 22
    // characters and lasts 22 / 5 = 4 whole seconds. A longer limit would add a second problem to
    // the cases.
    const FaultCase cases[] = {
        {"a timed writing of words", ">D1,1\nthe cat sat on the mat\n>D\n>U3,4\n>T1\n", nullptr, 0},
        {"a timed writing with a slip", ">D1,1\nthe cat sat on the mta\n>D\n>U3,4\n>T1\n",
         "word \"mta\"", 2},
        {"three lines make a writing", ">D1,3\nthe cat\nsat on\nthe mta\n>D\n>U4,6\n>B\n",
         "word \"mta\"", 4},
        {"a drill of two lines is no writing", ">D1,2\nfff jjj\nfjf jfj\n>D\n>U3,4\n>B\n", nullptr, 0},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list must be passed here; without it words are not looked up, and the two cases with
        // a slip would come back with no problem.
        LessonReport report = check_lesson_text(course_with(c.body), &words);
        if (c.expected == nullptr) {
            EXPECT_TRUE(report.problems.empty()) << problem_list(report);
            continue;
        }
        ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
        EXPECT_NE(report.problems[0].message.find(c.expected), std::string::npos);
        EXPECT_EQ(report.problems[0].line, FIXTURE_HEADER_LINE + c.body_line);
    }
}

// Checks each case's body and expects its one problem (or none) at its line.
void expect_cases(const FaultCase* cases, std::size_t count, const LessonWords* words = nullptr)
{
    // The count comes with the pointer because an array passed this way loses its size; the
    // callers take it with std::size.
    for (std::size_t i = 0; i < count; ++i) {
        const FaultCase& c = cases[i];
        SCOPED_TRACE(c.what);
        LessonReport report = check_lesson_text(course_with(c.body), words);
        if (c.expected == nullptr) {
            EXPECT_TRUE(report.problems.empty()) << problem_list(report);
            continue;
        }
        // A failure here leaves this helper only, so the rest of the table is skipped but the
        // caller goes on and still reaches its keys_reset().
        ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
        EXPECT_NE(report.problems[0].message.find(c.expected), std::string::npos)
            << report.problems[0].message;
        EXPECT_EQ(report.problems[0].line, FIXTURE_HEADER_LINE + c.body_line);
    }
}

// ---- Dead keys and AltGr ----

// The French keyboard: ^ and, with Shift, the diaeresis on the dead key right of P; @ is AltGr
// with the key of a grave and 0. Code page 437: \x88 e circumflex, \x83 a circumflex, \x89 e
// diaeresis, \x85 a grave.
const FaultCase COMPOSED_CASES[] = {
    {"e circumflex before the dead key is lit",   ">D1,1\nf\x88te\n>D\n>U3,4\n>B\n",         "'\xc3\xaa' is not taught yet", 2},
    {"e circumflex once a circumflex lit the dead key",
     ">R\x83\\n\n>D1,1\nf\x88te\n>D\n>U3,4\n>B\n",                                                nullptr,                          0},
    {"e circumflex lit itself",                   ">R\x88\\n\n>D1,1\nf\x88te\n>D\n>U3,4\n>B\n",  nullptr,                          0},
    {"the dead key lit by its accent",            ">R^\\n\n>D1,1\nf\x88te no\x89l\n>D\n>U3,4\n>B\n", nullptr,                      0},
    {"lighting the letter does not teach the dead key",
     ">Re\\n\n>D1,1\nno\x89l\n>D\n>U3,4\n>B\n",                                                   "'\xc3\xab' is not taught yet",   3},
    {"@ before it is lit",                        ">R.\\n\n>D1,1\nab@cd.fr\n>D\n>U3,4\n>B\n", "'@' is not taught yet",      3},
    {"@ once it is lit",                          ">R@.\\n\n>D1,1\nab@cd.fr\n>D\n>U3,4\n>B\n",  nullptr,                          0},
    {"@ is not taught by its key's other characters",
     ">R\x85" "0.\\n\n>D1,1\nab@cd.fr\n>D\n>U3,4\n>B\n",                                          "'@' is not taught yet",          3},
};

// The tutorial has already lit the plain letters, so in these cases the dead key or the AltGr
// character decides. A letter with an accent needs its dead key taught as well as its base letter,
// while @ has to be lit as itself. The lesson text is in code page 437, but the messages quote
// characters in UTF-8, hence \xc3\xaa for the e with circumflex.
TEST(LessonCheck, FindsComposedAndAltGrCharactersOnTheirKeys)
{
    install_keyboard("fr.kbd", "iso.board");
    expect_cases(COMPOSED_CASES, std::size(COMPOSED_CASES));
    // The checker finds them where the program lights them: ê on the dead key and E, @ on the
    // key of 0.
    LessonReport report = check_lesson_text(course_with(">R\x88@\\n\n"));
    // Comes before the ASSERT below, which could leave the test with the French keyboard still
    // installed, and before the last check, which wants the PC keyboard. The report is complete by
    // now and does not change with the tables.
    keys_reset();
    ASSERT_FALSE(report.key_lists.empty());
    EXPECT_TRUE(report.problems.empty()) << problem_list(report);
    // The PC keyboard has neither dead keys nor AltGr.
    report = check_lesson_text(course_with(">R\x88\\n\n"));
    ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
    // Hex 88 is 136. A character without a key is named by its code in the message, as with 233
    // and 239 in the first table.
    EXPECT_NE(report.problems[0].message.find("code 136"), std::string::npos);
}

// ---- Marks glued between words, sentences that do not end ----

// A drill line of LESSON11 with these marks lit; the line is body line 3.
std::string glued_body(const std::string& line)
{
    // The key list, P and D take the first three body lines, so the drill text stands on the
    // fourth, the offset the test adds. The marks have to be lit, or each would be reported as not
    // taught yet beside the glue. The four backslashes here are two in the lesson, the escape for
    // one backslash, and \s lights the Shift keys for the capitals.
    return ">R@'.-/_|\\\\:,#!?~\\s\\n\n>P0,0\n>D1,1\n" + line + "\n>D\n>U3,4\n>B\n";
}

// A drill line and whether it must be reported. One line gives at most one problem in this table,
// so a line with two glued places would need thought about the count.
struct GluedCase {
    const char* line;
    bool glued;
};

const GluedCase GLUED_CASES[] = {
    {"nie'hohen", true},
    {"messages#ce", true},
    {"mot@mot", true},
    {"name@host", true},
    {"fin.Puis il part", true},
    {"rot,gruen", true},
    {"word:word", true},
    {"see it now!Then go", true},
    {"l'eau aujourd'hui qu'elle lorsqu'il", false},
    {"don't we're they'll it's", false},
    {"well-known and/or first_name on|off", false},
    {"prenom.nom@ecole.fr, ann@home.net.", false},
    {"C:\\dossier\\notes ~/letters /usr", false},
    {"notes.txt ecole.fr", false},
    {"k,k l.l s@s x:y a'b", false},
    {"Note: Time? Yes! now, then.", false},
};

// The lines are checked without a word list first, so the verdicts rest on the shape of the text
// and on the elisions the checker knows by itself.
TEST(LessonCheck, FindsMarksGluedBetweenWords)
{
    for (const GluedCase& c : GLUED_CASES) {
        SCOPED_TRACE(c.line);
        LessonReport report = check_lesson_text(course_with(glued_body(c.line)));
        if (!c.glued) {
            EXPECT_TRUE(report.problems.empty()) << problem_list(report);
            continue;
        }
        ASSERT_EQ(report.problems.size(), 1u) << problem_list(report);
        EXPECT_NE(report.problems[0].message.find("glued between two words"), std::string::npos);
        EXPECT_EQ(report.problems[0].line, FIXTURE_HEADER_LINE + 4);
    }
    // A word the language writes with an apostrophe inside is known by its word list.
    const LessonWords words = {"prud'homme"};
    std::string body = glued_body("prud'homme");
    // The same body is checked twice, and only the word list differs. Without it, prud' is no
    // known elision and the apostrophe counts as glue; with it, the whole word is found and the
    // report is empty.
    EXPECT_EQ(check_lesson_text(course_with(body)).problems.size(), 1u);
    EXPECT_TRUE(check_lesson_text(course_with(body), &words).problems.empty());
}

const FaultCase SENTENCE_CASES[] = {
    {"sentences that end",
     ">R.?\\s\\n\n>P0,0\nDrill 1: sentences.\n>D1,2\nThe sun is up. Is it warm?\nIt is.\n>D\n>U3,4\n>B\n",
     nullptr, 0},
    {"phrases joined by blanks under a heading of sentences",
     ">R.\\s\\n\n>P0,0\nDrill 1: sentences.\n>D1,2\nThe sun is up.\nthe sun is up a hot day\n>D\n>U3,4\n>B\n",
     "does not end a sentence", 6},
    {"phrases in English are groups of words",
     ">R.\\n\n>P0,0\nDrill 1: phrases.\n>D1,1\nthe sun is up a hot day\n>D\n>U3,4\n>B\n",
     nullptr, 0},
    {"no full stop taught yet",
     ">P0,0\nDrill 1: sentences.\n>D1,1\nthe sun is up a hot day\n>D\n>U3,4\n>B\n", nullptr, 0},
};

// In French, phrases are sentences, so the heading that passes in the English table must be held
// to its word here. These cases need the French keyboard installed, since the checker is told of
// no language otherwise.
const FaultCase FRENCH_SENTENCE_CASES[] = {
    {"des phrases sans point",
     ">R.\\n\n>P0,0\nExercice 1 : des phrases.\n>D1,1\nil fait beau le chat dort\n>D\n>U3,4\n>B\n",
     "does not end a sentence", 5},
    {"des groupes de mots",
     ">R.\\n\n>P0,0\nExercice 1 : des groupes de mots.\n>D1,1\nil fait beau le chat dort\n>D\n>U3,4\n"
     ">B\n",
     nullptr, 0},
};

// The English cases have to run before the French keyboard is installed: with it, the English
// heading of phrases would be read as one of sentences.
TEST(LessonCheck, FindsSentenceDrillsWithoutSentenceEnds)
{
    expect_cases(SENTENCE_CASES, std::size(SENTENCE_CASES));
    install_keyboard("fr.kbd", "iso.board");
    expect_cases(FRENCH_SENTENCE_CASES, std::size(FRENCH_SENTENCE_CASES));
    keys_reset();
}

// ---- The shipped course ----

LessonReport shipped_course()
{
    // Checks the course afresh on each call, against whatever key tables are installed at that
    // moment, and without a word list. The tests of the course therefore expect the PC keyboard to
    // be back.
    return check_lesson_file(source_path("data/VKLM.LSN").c_str());
}

// A course file that cannot be read fails here too, as that is reported as a problem.
TEST(Course, ShippedLessonFileHasNoProblems)
{
    LessonReport report = shipped_course();
    EXPECT_TRUE(report.problems.empty()) << problem_list(report);
    // Guards against an empty result passing for a good one: without drills, there would be little
    // left for the checker to find fault with.
    EXPECT_FALSE(report.drills.empty());
}

// The course plan: what each section teaches. New characters may be used by the drills of
// that section and of every later one; the lit keys are the keys its diagram lights (state R
// or I); the fingers are those that strike the new keys of the reach lessons.
struct PlanRow {
    // Compared with the section of each drill and key list as the report gives it, so it has to
    // match the header's name exactly.
    const char* section;
    // A for the main keyboard; the plan uses N for the keypad. What has been taught is kept apart
    // for the two, which is why LESSON08 can bring the digits as new after LESSON06.
    char keyboard;
    const char* new_chars;
    const char* lit;     // characters naming the keys to light ("\n" stands for the Shift keys)
    // The digits are a pool for the whole row, in no order that matters: a new key passes when its
    // finger is among them. A row with nullptr is left out of the finger test.
    const char* fingers; // finger numbers of the new keys, or nullptr
};

// The rows must stay in the order of the course, because the drill test adds up the characters
// from row to row. LESSON09 to LESSON11 bring nothing new, yet need their rows: their drills are
// checked against everything taught before them.
const PlanRow COURSE_PLAN[] = {
    {"TUTORIAL", 'A', "fj ",                           "fj ",                           nullptr    },
    {"LESSON01", 'A', "asdfghjkl; ",                   "asdfghjkl; ",                   "012346789"},
    {"LESSON02", 'A', "eic,rtuy",                      "eic,rtuy",                      "2736"     }, // second fingers, first up
    {"LESSON03", 'A', "wox.vbnm",                      "wox.vbnm",                      "1836"     }, // third fingers, first down
    {"LESSON04", 'A', "qpz/'",                         "qpz/'",                         "09"       }, // fourth fingers
    {"LESSON05", 'A', "ABCDEFGHIJKLMNOPQRSTUVWXYZ",    "\n",                            nullptr    },
    {"LESSON06", 'A', "1234567890",                    "1234567890",                    nullptr    },
    {"LESSON07", 'A', "?:\"<>-_=+[]{}!@#$%^&*()\\|`~", "?:\"<>-_=+[]{}!@#$%^&*()\\|`~", nullptr    },
    {"LESSON08", 'N', "0123456789.-+",                 "0123456789.-+",                 nullptr    },
    {"LESSON09", 'A', "",                              "",                              nullptr    },
    {"LESSON10", 'A', "",                              "",                              nullptr    },
    {"LESSON11", 'A', "",                              "",                              nullptr    },
};

// Finds the key that types a character, with or without Shift, so both characters of a key lead to
// the same entry and lighting either one lights the key. The parameter is unsigned because code
// page characters above 127 would be negative in a signed char and match nothing. A character on
// neither level gives nullptr.
const KeyEntry* plan_key(char keyboard, unsigned char c)
{
    const KeyEntry* key = keyboard == 'A' ? g_main_keys : g_keypad_keys;
    // The tables carry no length; the entry of kind KIND_END closes them, and the search relies on
    // it to stop.
    for (; key->kind != KIND_END; ++key)
        if (key->shifted == c || key->unshifted == c)
            return key;
    return nullptr;
}

// Repeats the check of untaught keys against the written plan instead of the lit key lists. The
// checker can only say that the course agrees with itself; this test also notices a key that is
// lit and drilled in an earlier lesson than planned.
TEST(Course, DrillsUseOnlyKeysTaughtSoFar)
{
    LessonReport report = shipped_course();
    std::set<char> taught[2]; // main keyboard, keypad
    for (const PlanRow& row : COURSE_PLAN) {
        SCOPED_TRACE(row.section);
        // A reference, so that what a row adds stays known to the later rows. A copy would forget
        // the letters of LESSON01 by the time LESSON02 uses them.
        std::set<char>& known = taught[row.keyboard == 'A' ? 0 : 1];
        known.insert(row.new_chars, row.new_chars + std::char_traits<char>::length(row.new_chars));
        std::string used;
        int drills = 0;
        for (const LessonDrill& drill : report.drills) {
            if (drill.section != row.section)
                continue;
            ++drills;
            EXPECT_EQ(drill.keyboard, row.keyboard) << "drill at line " << drill.line;
            for (const std::string& line : drill.lines) {
                // Gathers each unknown character once, so a failing line shows a short list and
                // not one failure for every letter.
                std::string untaught;
                for (char c : line)
                    if (!known.count(c) && untaught.find(c) == std::string::npos)
                        untaught += c;
                EXPECT_EQ(untaught, "") << "not taught yet, in: " << line;
                used += line;
            }
        }
        // Without this, a section with no drills, or one whose name in the plan matches nothing,
        // would pass the loop above unexamined.
        EXPECT_GT(drills, 0);
        // Every new character is drilled in the section that teaches it.
        for (const char* c = row.new_chars; *c != '\0'; ++c)
            EXPECT_NE(used.find(*c), std::string::npos) << "'" << *c << "' is never drilled";
    }
}

TEST(Course, EachLessonLightsItsNewKeys)
{
    LessonReport report = shipped_course();
    for (const PlanRow& row : COURSE_PLAN) {
        SCOPED_TRACE(row.section);
        std::set<const KeyEntry*> lit;
        for (const LessonKeyList& list : report.key_lists)
            if (list.section == row.section && (list.state == 'R' || list.state == 'I'))
                for (char c : list.keys)
                    lit.insert(plan_key(list.keyboard, static_cast<unsigned char>(c)));
        for (const char* c = row.lit; *c != '\0'; ++c) {
            const KeyEntry* key = plan_key(row.keyboard, static_cast<unsigned char>(*c));
            // The lit set can itself hold nullptr, when a key list names a character that plan_key
            // does not find. Stopping here keeps a planned character without a key from being
            // matched with that entry and passing.
            ASSERT_NE(key, nullptr) << "'" << *c << "'";
            EXPECT_TRUE(lit.count(key)) << "the key of '" << *c << "' is never lit";
        }
    }
}

// Holds the plan against the finger numbers in the key tables, not against the lesson file, so a
// fault found here lies in the plan or the tables.
TEST(Course, FirstFourLessonsTeachEveryLetterWithItsFinger)
{
    std::set<char> taught;
    for (const PlanRow& row : COURSE_PLAN) {
        // Leaves out the tutorial, whose f, j and blank come again in LESSON01, and the rows from
        // LESSON05 on. The set of taught characters below is thus that of the first four lessons
        // alone.
        if (row.fingers == nullptr)
            continue;
        SCOPED_TRACE(row.section);
        std::string fingers = row.fingers;
        for (const char* c = row.new_chars; *c != '\0'; ++c) {
            taught.insert(*c);
            const KeyEntry* key = plan_key('A', static_cast<unsigned char>(*c));
            ASSERT_NE(key, nullptr);
            // Turns the finger number into its digit, which works for the single digits 0 to 9.
            // For e in LESSON02, the digit must be one of 2, 7, 3 and 6.
            EXPECT_NE(fingers.find(static_cast<char>('0' + key->finger)), std::string::npos)
                << "'" << *c << "' is struck by finger " << key->finger;
        }
    }
    // The blank at the end of the string is meant: it comes from the row of LESSON01. The marks
    // are those typed without Shift and come from all four lessons.
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz,./;' "))
        EXPECT_TRUE(taught.count(c)) << "'" << c << "' is not taught by lesson 4";
}

// A writing too long for one screen comes in parts, so the lessons are held to the minutes
// their introductions promise: lesson 9 one, one, two and three, lesson 10 three, four, five.
TEST(Course, TimedWritingsAddUpToTheirMinutesAndEnduranceDrillsAreLong)
{
    LessonReport report = shipped_course();
    int lesson09 = 0;
    int lesson10 = 0;
    int longest = 0;
    for (const LessonDrill& drill : report.drills) {
        SCOPED_TRACE(drill.section + " line " + std::to_string(drill.line));
        // The conditional picks the sum to add to. An untimed drill in these two lessons would add
        // its -1 and spoil the exact totals below, so the sums also prove that their drills are
        // timed.
        if (drill.section == "LESSON09" || drill.section == "LESSON10") {
            (drill.section == "LESSON09" ? lesson09 : lesson10) += drill.seconds;
            longest = std::max(longest, drill.seconds);
        } else {
            EXPECT_EQ(drill.seconds, -1); // only the timed writings have a limit
        }
        if (drill.section == "LESSON11") {
            // Applies to every drill of LESSON11, not to their sum. That the lesson has a drill at
            // all is seen to by the test of taught keys.
            EXPECT_GE(drill.lines.size(), 10u);
        }
    }
    // The parts must add up exactly, 7 * 60 = 420 seconds here and 12 * 60 = 720 for lesson 10, so
    // a change to one part's limit has to be made good in another.
    EXPECT_EQ(lesson09, (1 + 1 + 2 + 3) * 60);
    EXPECT_EQ(lesson10, (3 + 4 + 5) * 60);
    // The sums alone would be met by many tiny parts; this asks for at least one stretch of two
    // and a half minutes without a break.
    EXPECT_GE(longest, 150);
}

} // namespace
