// The lesson checker. The file is split into lines and sections as the loader sees them; then
// each section is played command by command with the runner's layout state (current row and
// column, typing-area bottom row, drill rows, keyboard letter, drill block, pending drill and
// whether a keyboard diagram is on the screen), and every B or T is checked against that state.
//
// Layout state carries over between sections when the program runs, so a lesson chosen from
// the menu meets whatever the lesson before it left. The checker therefore starts every
// section with the rows unknown, and a drill or text line that relies on a row its own section
// has not set is a problem too. Each section starts with the main keyboard and no diagram, as
// the main menu leaves them before a lesson.
//
// What the course has taught does carry over, in the order of the file, which is the order of
// the course: a key is taught once a key list has lit it (state R or I), and a drill may use
// the characters of the keys lit so far, on the keyboard the drill runs on. Once the Shift keys
// are lit, the capitals of the letters taught are taught too; every other upper character of a
// key is taught by naming it. Writings (timed drills, and drills of three lines or more on the
// main keyboard) are prose: with a word list, each of their words must be in it.
//
// A drill must hold what its heading (the text line shown last before it) says: every key the
// heading names by a capital standing alone ("F and J", "words with Q, Y and P") is in its
// lines, in either case, a heading that promises capitals has one in each of its lines, and
// a heading that says sentences has lines that end sentences.
//
// Keys are found as the program finds them: with Shift or without, with AltGr, or as a dead
// key and a letter the terminal composes into one character (taught once the dead key and the
// letter are). A mark glued between two words in a drill line is reported.
#include "lessons/lesson_check.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "platform/code_page.h"
#include "platform/text_lines.h"
#include "toolkit/settings.h"

namespace {

constexpr int CHECK_ROWS = 25;
constexpr int CHECK_COLUMNS = 80;
constexpr int CHECK_LINE_MAX = 80;    // characters of a line, its break not counted
constexpr int CHECK_TAB_BLANKS = 8;   // a tab in drill text becomes eight blanks
constexpr int CHECK_DIAGRAM_ROW = 14; // clearing this row tells the program the diagram is gone
constexpr int CHECK_TIME_MAX = 327;   // seconds: the limit is compared in 16-bit hundredths
constexpr int CHECK_PROMPT_ROW = 24;  // the bottom row, where the prompts stand
// A timed writing must not run out before its time for a student typing 60 words a minute,
// five characters a word.
constexpr int CHECK_PACE = 5; // characters a second
constexpr std::int16_t CHECK_UNSET = std::numeric_limits<std::int16_t>::min();
constexpr std::size_t CHECK_BODY_ROOM = LESSON_AREA_SIZE - LESSON_DRILL_ROOM;
constexpr std::size_t CHECK_WRITING_LINES = 3; // a main-keyboard drill this long is prose
constexpr std::size_t CHECK_WORD_LEAST = 2;    // a single letter names a key, not a word

// Heads of elided words that word lists tend to lack with their apostrophe (qu'il, jusqu'à).
// Words of a heading that promise capitals in the drill, in the courses' languages, written
// in small letters in code page 437 (\xe1 is the German sharp s, \xa3 the u with an acute).
constexpr const char* CHECK_CAPITAL_WORDS[] = {"capital", "capitals", "majuscules",
                                               "gro\xe1" "buchstaben", "may\xa3" "sculas",
                                               "maiuscole", "versaler"};
// Marks a key named in a heading may stand before: "Q, Y and P."
constexpr const char* CHECK_NAME_ENDS = ",.;:";

constexpr const char* CHECK_ELISIONS[] = {"qu", "jusqu", "lorsqu", "puisqu", "quoiqu", "quelqu",
                                          "presqu"};

// The sections the menu asks for.
constexpr const char* CHECK_COURSE[] = {"TUTORIAL", "LESSON01", "LESSON02", "LESSON03",
                                        "LESSON04", "LESSON05", "LESSON06", "LESSON07",
                                        "LESSON08", "LESSON09", "LESSON10", "LESSON11"};

// Escapes of a key list: the letter after the backslash (in either case), the key it names.
struct CheckEscape {
    char letter;
    char key;
};
constexpr CheckEscape CHECK_ESCAPES[] = {
    {'\\', '\\'},
    {'B',  '\b'},
    {'N',  '\r'},
    {'R',  '\r'},
    {'S',  '\n'},
    {'T',  '\t'},
};

// The screen rows and columns a keyboard's diagram covers.
struct CheckArea {
    int top, bottom, left, right;
};
constexpr CheckArea CHECK_MAIN_AREA = {6, 24, 0, 76};
constexpr CheckArea CHECK_KEYPAD_AREA = {7, 22, 27, 51};

// One line of the file: its text without the line end, as the loader keeps it.
struct CheckLine {
    std::string text;
    int number = 0;
    bool has_break = true;
    std::size_t length = 0; // as written, before the loader cuts it at 80
};

// One section: the name its header gives and the lines of its body.
struct CheckSection {
    std::string name;   // the header text after "@@" up to the first blank
    std::string header; // the whole header text after "@@"
    int line = 0;
    std::size_t length = 0; // of the header line
    std::vector<CheckLine> body;
};

// What the runner would know while it plays one section.
struct CheckState {
    std::int16_t row = CHECK_UNSET;
    std::int16_t col = CHECK_UNSET;
    std::int16_t bottom = CHECK_UNSET;
    std::int16_t first_drill = CHECK_UNSET;
    std::int16_t last_drill = CHECK_UNSET;
    char keyboard = 'A';
    bool in_block = false;
    int block_line = 0;
    std::vector<const CheckLine*> block;
    bool pending = false;
    int pending_line = 0;
    std::vector<const CheckLine*> drill;
    char enter_state = ' ';  // blank: the program takes the screen for one without a diagram
    bool keys_drawn = false; // some key of the diagram has been drawn since the last clear
    CheckArea area = CHECK_MAIN_AREA;
    bool told_rows = false;  // "row not set" is reported once a section
    bool told_enter = false; // so is a diagram without its Enter key
    const CheckLine* heading = nullptr; // the text line shown last, a coming drill's heading
};

// What the course has taught so far, on each keyboard (0 main, 1 keypad), by character.
struct CheckTaught {
    bool chars[2][256] = {};
    bool shift = false; // the Shift keys are lit: capitals of the letters taught may be used
    std::vector<const KeyEntry*> dead_keys; // the dead keys lit so far
};

// The report being written, the file's sections (for L), the section being played, what the
// sections before it taught and the word list.
struct Checker {
    LessonReport* report;
    const std::vector<CheckSection>* sections;
    const CheckSection* section;
    CheckState state;
    CheckTaught taught;
    const LessonWords* words;
};

__attribute__((format(printf, 3, 4))) void check_problem(Checker& c, int line, const char* format,
                                                         ...)
{
    char message[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    c.report->problems.push_back({c.section != nullptr ? c.section->name : "", line, message});
}

char check_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

const char* check_keyboard_name(char keyboard)
{
    return keyboard == 'A' ? "main keyboard" : "numeric keypad";
}

// A character as the report shows it: itself when printable, else its code.
std::string check_show(unsigned char c)
{
    char shown[16];
    if (c == ' ')
        std::snprintf(shown, sizeof shown, "blank");
    else if (c > ' ' && c < 127)
        std::snprintf(shown, sizeof shown, "'%c'", c);
    else
        std::snprintf(shown, sizeof shown, "code %u", static_cast<unsigned>(c));
    return shown;
}

// How the keyboard types c, as the program finds it: the key with Shift or without, else the
// key that types it with AltGr, else (main keyboard only) the letter's key of a character a dead
// key composes, with that dead key. key is nullptr when nothing types c.
struct CheckStroke {
    const KeyEntry* key = nullptr;
    const KeyEntry* dead = nullptr;
    std::uint8_t letter = 0; // the letter of a composed character
    bool altgr = false;
};

CheckStroke check_stroke(char keyboard, unsigned char c)
{
    CheckStroke stroke;
    if (c == LAYOUT_NO_CHAR)
        return stroke;
    bool main = keyboard == 'A';
    for (bool altgr : {false, true})
        for (const KeyEntry* key :
             {main ? g_main_keys : g_keypad_keys, main ? g_main_extra_keys : g_keypad_extra_keys})
            for (; key->kind != KIND_END; ++key)
                if (altgr ? key->altgr == c : key->shifted == c || key->unshifted == c) {
                    stroke.key = key;
                    stroke.altgr = altgr;
                    return stroke;
                }
    for (int i = 0; main && i < g_keyboard.compose_count; ++i) {
        const KeyCompose& m = g_keyboard.compose[i];
        if (m.result != c)
            continue;
        stroke.letter = m.letter;
        stroke.key = check_stroke(keyboard, m.letter).key;
        stroke.dead = m.dead;
        return stroke;
    }
    return stroke;
}

// The key of the keyboard's table (or of the keys beyond it) that types c, or nullptr; for a
// composed character the letter's key.
const KeyEntry* check_key_of(char keyboard, unsigned char c)
{
    return check_stroke(keyboard, c).key;
}

// True when some key of the keyboard's table types c.
bool check_key_types(char keyboard, unsigned char c)
{
    return check_key_of(keyboard, c) != nullptr;
}

bool check_dead_taught(const Checker& c, const KeyEntry* dead)
{
    return std::find(c.taught.dead_keys.begin(), c.taught.dead_keys.end(), dead) !=
           c.taught.dead_keys.end();
}

// True when the course has taught c on the keyboard by now. A composed character needs its
// dead key and its letter (lit alone or with the accent); an AltGr character is taught by
// naming it.
bool check_taught(const Checker& c, char keyboard, unsigned char ch)
{
    int table = keyboard == 'A' ? 0 : 1;
    CheckStroke stroke = check_stroke(keyboard, ch);
    if (stroke.dead != nullptr)
        return check_dead_taught(c, stroke.dead) &&
               (c.taught.chars[table][ch] || check_taught(c, keyboard, stroke.letter));
    if (c.taught.chars[table][ch])
        return true;
    const KeyEntry* key = stroke.key;
    return table == 0 && c.taught.shift && key != nullptr && !stroke.altgr && key->shifted == ch &&
           key->unshifted != ch && code_page_is_letter(ch) && c.taught.chars[table][key->unshifted];
}

// Lighting a character teaches it, and the dead key of a composed one (or the dead key itself,
// named by its accent).
void check_teach(Checker& c, char keyboard, unsigned char ch)
{
    int table = keyboard == 'A' ? 0 : 1;
    c.taught.chars[table][ch] = true;
    c.taught.shift = c.taught.shift || (table == 0 && ch == '\n');
    CheckStroke stroke = check_stroke(keyboard, ch);
    const KeyPlace* place = stroke.key != nullptr ? key_place(stroke.key) : nullptr;
    const KeyEntry* dead = stroke.dead != nullptr            ? stroke.dead
                           : place != nullptr && place->dead ? stroke.key
                                                             : nullptr;
    if (dead != nullptr && !check_dead_taught(c, dead))
        c.taught.dead_keys.push_back(dead);
}

// A text of the file as the report shows it: in UTF-8.
std::string check_utf8(std::string_view text)
{
    return code_page_to_utf8(text);
}

// True when c is typed by a home key of the main keyboard.
bool check_home_key(unsigned char c)
{
    const KeyEntry* key = check_key_of('A', c);
    const KeyPlace* place = key != nullptr ? key_place(key) : nullptr;
    return place != nullptr && place->home;
}

// A reach written as home key, key, home key ("ded", "k,k", "a1a") must be one the finger of
// that home key makes: on another keyboard the same drill would train the wrong finger.
void check_reaches(Checker& c, const CheckLine& line)
{
    std::size_t start = 0;
    while (start < line.text.size()) {
        std::size_t end = std::min(line.text.find(' ', start), line.text.size());
        std::string_view token(line.text.data() + start, end - start);
        start = end + 1;
        auto home = static_cast<unsigned char>(token.size() == 3 ? token[0] : 0);
        auto reach = static_cast<unsigned char>(token.size() == 3 ? token[1] : 0);
        if (token.size() != 3 || token[2] != token[0] || reach == home ||
            !check_home_key(home) || check_home_key(reach))
            continue;
        if (c.words != nullptr && lesson_word_known(*c.words, token))
            continue; // a word (the German tut), not a reach
        const KeyEntry* from = check_key_of('A', home);
        const KeyEntry* to = check_key_of('A', reach);
        if (to != nullptr && to->finger != from->finger)
            check_problem(c, line.number,
                          "reach %s: its middle key is not struck by the finger of the home key",
                          check_utf8(token).c_str());
    }
}

// The heading's words in small letters, split at every character that is not a letter.
std::vector<std::string> check_heading_words(const std::string& heading)
{
    std::vector<std::string> words(1);
    for (unsigned char ch : heading) {
        if (code_page_is_letter(ch))
            words.back() += static_cast<char>(code_page_lower(ch));
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

// Marks a language writes between the letters of a word or of two joined words: the hyphen
// of compound words, the slash of "and/or", the underscore of names in files and programs,
// the bar between alternatives ("on|off").
constexpr const char* CHECK_INNER_MARKS = "-/_|";
// After an apostrophe a short tail is an ending (it's, we're, they'll, qu'il).
constexpr std::size_t CHECK_APOSTROPHE_TAIL = 2;
// Heads before an apostrophe that stand for a longer word (aujourd'hui, lorsqu'elle).
constexpr const char* CHECK_LONG_HEADS[] = {"aujourd"};
// A dotted name ends in a part of 2 to 4 small letters: notes.txt, ecole.fr.
constexpr std::size_t CHECK_NAME_END_MIN = 2;
constexpr std::size_t CHECK_NAME_END_MAX = 4;
// Marks that may end a token after what it names ("ecole.fr.", "C:\dossier,").
constexpr const char* CHECK_TRAILING = ".,;:!?\")'\xaf\xae";

bool check_letter(char ch)
{
    return code_page_is_letter(static_cast<unsigned char>(ch));
}

bool check_name_char(char ch)
{
    return check_letter(ch) || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
}

// Parts of letters, digits, "_" and "-" joined by single dots, the last of 2 to 4 small
// letters: a file or host name.
bool check_dotted_name(std::string_view name)
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    std::string_view end = name.substr(dot + 1);
    if (end.size() < CHECK_NAME_END_MIN || end.size() > CHECK_NAME_END_MAX ||
        !std::all_of(end.begin(), end.end(), [](char ch) {
            auto u = static_cast<unsigned char>(ch);
            return check_letter(ch) && code_page_lower(u) == u;
        }))
        return false;
    char before = '.';
    for (char ch : name) {
        if (ch == '.' ? before == '.' : !check_name_char(ch))
            return false;
        before = ch;
    }
    return true;
}

// name@host.tld: one "@", a name of letters, digits, "." "_" "-", a dotted host name.
bool check_address(std::string_view token)
{
    std::size_t at = token.find('@');
    if (at == std::string_view::npos || at == 0 ||
        token.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view name = token.substr(0, at);
    return std::all_of(name.begin(), name.end(),
                       [](char ch) { return check_name_char(ch) || ch == '.'; }) &&
           check_dotted_name(token.substr(at + 1));
}

// A path: a backslash in it (C:\dossier), or a start at the root or the home folder.
bool check_path(std::string_view token)
{
    return token.find('\\') != std::string_view::npos || token.substr(0, 1) == "/" ||
           token.substr(0, 2) == "~/";
}

// True when an apostrophe between the letters head and tail belongs to the word: a short
// tail, a head that stands for a word, or a word the word list has.
bool check_apostrophe_fits(const Checker& c, std::string_view head, std::string_view tail)
{
    if (tail.size() <= CHECK_APOSTROPHE_TAIL)
        return true;
    std::string small(head);
    for (char& ch : small)
        ch = static_cast<char>(code_page_lower(static_cast<std::uint8_t>(ch)));
    for (const char* elision : CHECK_ELISIONS)
        if (small == elision)
            return true;
    for (const char* elision : CHECK_LONG_HEADS)
        if (small == elision)
            return true;
    return c.words != nullptr &&
           lesson_word_known(*c.words, std::string(head) + "'" + std::string(tail));
}

// The first mark of a token glued between two words, or 0: between two runs of two letters or
// more only the marks a language writes inside words may stand. Single letters around a mark
// are keys or names ("k,k", "x<y", "a_b"); a character no key types is reported as such.
char check_glued_mark(const Checker& c, std::string_view token)
{
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        char mark = token[i];
        if (check_letter(mark) || (mark >= '0' && mark <= '9') ||
            std::strchr(CHECK_INNER_MARKS, mark) != nullptr ||
            !check_key_types('A', static_cast<unsigned char>(mark)))
            continue;
        std::size_t first = i;
        while (first > 0 && check_letter(token[first - 1]))
            --first;
        std::size_t last = i + 1;
        while (last < token.size() && check_letter(token[last]))
            ++last;
        std::string_view head = token.substr(first, i - first);
        std::string_view tail = token.substr(i + 1, last - i - 1);
        if (head.size() >= 2 && tail.size() >= 2 &&
            (mark != '\'' || !check_apostrophe_fits(c, head, tail)))
            return mark;
    }
    return 0;
}

// A mark glued between two words ("nie'hohen", "mot@mot") is a slip of whoever wrote the
// drill; the dots and "@" of an address or of a file name, and whatever a path holds, are not.
void check_glued(Checker& c, const CheckLine& line)
{
    std::size_t start = 0;
    while (start < line.text.size()) {
        std::size_t end = std::min(line.text.find(' ', start), line.text.size());
        std::string_view token(line.text.data() + start, end - start);
        start = end + 1;
        std::string_view bare = token;
        while (!bare.empty() && std::strchr(CHECK_TRAILING, bare.back()) != nullptr)
            bare.remove_suffix(1);
        if (check_path(bare) || check_address(bare) || check_dotted_name(bare))
            continue;
        if (char mark = check_glued_mark(c, token); mark != 0)
            check_problem(c, line.number,
                          "%s is glued between two words in \"%.40s\": put a blank beside it "
                          "or leave it out",
                          check_show(static_cast<unsigned char>(mark)).c_str(),
                          check_utf8(token).c_str());
    }
}

// Words of a heading that say its drill is of whole sentences, by the keyboard's language, in
// code page 437 (\x84 is a umlaut). "Phrases" are sentences in French, groups of words in
// English.
struct CheckSentenceWords {
    const char* language;
    const char* words[3];
};
constexpr CheckSentenceWords CHECK_SENTENCE_WORDS[] = {
    {"en", {"sentence", "sentences", nullptr}},
    {"fr", {"phrase", "phrases", nullptr}    },
    {"de", {"satz", "s\x84tze", "s\x84tzen"} },
};
// What may close a sentence after its mark.
constexpr const char* CHECK_SENTENCE_CLOSE = "\"')\xaf\xae";

bool check_says_sentences(const std::string& heading)
{
    std::string_view language = g_keyboard.language[0] != '\0' ? g_keyboard.language : "en";
    std::vector<std::string> words = check_heading_words(heading);
    for (const CheckSentenceWords& entry : CHECK_SENTENCE_WORDS)
        if (language == entry.language)
            for (const char* word : entry.words)
                if (word != nullptr && std::find(words.begin(), words.end(), word) != words.end())
                    return true;
    return false;
}

// A drill of sentences holds whole sentences: once the full stop is taught, each line ends with
// a full stop, question or exclamation mark (a closing quote or bracket may follow). Phrases
// run together with blanks, where the comma is not taught yet, are none.
void check_sentences(Checker& c, const std::vector<const CheckLine*>& drill)
{
    if (!check_taught(c, 'A', '.'))
        return;
    for (const CheckLine* l : drill) {
        std::string_view text = l->text;
        while (!text.empty() && std::strchr(CHECK_SENTENCE_CLOSE, text.back()) != nullptr)
            text.remove_suffix(1);
        if (text.empty() || std::strchr(".!?", text.back()) == nullptr)
            check_problem(c, l->number,
                          "a line of a drill of sentences does not end a sentence: phrases "
                          "joined by blanks are no sentence");
    }
}

// The words of a line: letters, with apostrophes between letters.
std::vector<std::string> check_words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        auto ch = static_cast<unsigned char>(i < line.size() ? line[i] : ' ');
        bool inner_apostrophe = ch == '\'' && !word.empty() && i + 1 < line.size() &&
                                code_page_is_letter(static_cast<unsigned char>(line[i + 1]));
        if (code_page_is_letter(ch) || inner_apostrophe) {
            word += static_cast<char>(ch);
            continue;
        }
        if (word.size() >= CHECK_WORD_LEAST)
            words.push_back(word);
        word.clear();
    }
    return words;
}

// The key list of an I, K, N or R line with its escapes resolved, as the diagram reads it.
std::string check_key_list(const std::string& line)
{
    std::string keys;
    for (std::size_t i = 2; i < line.size(); ++i) {
        if (line[i] != '\\') {
            keys += line[i];
            continue;
        }
        char next = i + 1 < line.size() ? check_upper(line[i + 1]) : '\0';
        char named = 0;
        for (const CheckEscape& escape : CHECK_ESCAPES)
            if (escape.letter == next)
                named = escape.key;
        if (named == 0) {
            keys += '\\'; // the backslash key; the next character is a key of its own
            continue;
        }
        keys += named;
        ++i;
    }
    return keys;
}

// Reads the numbers of a command line into the values they set; absent ones stay.
void check_numbers(const std::string& text, std::int16_t* first, std::int16_t* second)
{
    std::string line = text + "\n";
    read_command_numbers(line.c_str(), first, second);
}

// The columns a text line takes on the screen from column col, tabs going to multiples of 8.
int check_text_width(const std::string& text, int col)
{
    int end = col;
    for (char ch : text)
        end = ch == '\t' ? (end / CHECK_TAB_BLANKS + 1) * CHECK_TAB_BLANKS : end + 1;
    return end - col;
}

bool check_rows_meet(int top1, int bottom1, int top2, int bottom2)
{
    return top1 <= bottom2 && top2 <= bottom1;
}

// Reports, once a section, a diagram whose Enter key was never drawn: the program then
// thinks no diagram is shown, lights no struck keys and writes its pause prompt over it.
void check_enter_key(Checker& c, int line)
{
    CheckState& s = c.state;
    if (s.keys_drawn && s.enter_state == ' ' && !s.told_enter) {
        check_problem(c, line,
                      "keys are drawn on the diagram but not the Enter key, so the "
                      "program takes the screen for one without a diagram");
        s.told_enter = true;
    }
}

void check_shown_text(Checker& c, const CheckLine& line)
{
    CheckState& s = c.state;
    if (s.row == CHECK_UNSET || s.col == CHECK_UNSET) {
        if (!s.told_rows)
            check_problem(c, line.number,
                          "text line before this section sets its row and "
                          "column (P)");
        s.told_rows = true;
        return;
    }
    int width = check_text_width(line.text, s.col);
    if (s.row < 0 || s.row >= CHECK_ROWS)
        check_problem(c, line.number, "text line on row %d, off the screen", s.row);
    else if (s.col < 0 || s.col + width > CHECK_COLUMNS)
        check_problem(c, line.number, "text of %d columns at column %d runs past the right edge",
                      width, s.col);
    else if (width > 0 && s.keys_drawn &&
             check_rows_meet(s.row, s.row, s.area.top, s.area.bottom) && s.col <= s.area.right &&
             s.col + width - 1 >= s.area.left)
        check_problem(c, line.number, "text line on row %d covers the keyboard diagram", s.row);
    ++s.row;
}

void check_drill_line(Checker& c, const CheckLine& line)
{
    std::string expanded;
    for (char ch : line.text)
        expanded += ch == '\t' ? std::string(CHECK_TAB_BLANKS, ' ') : std::string(1, ch);
    if (expanded.empty())
        check_problem(c, line.number, "empty drill line");
    else if (expanded.size() > static_cast<std::size_t>(CHECK_LINE_MAX))
        check_problem(c, line.number, "drill line of %zu characters is wider than the screen",
                      expanded.size());
    else if (expanded.front() == ' ')
        check_problem(c, line.number,
                      "drill line begins with a blank, which the space bar "
                      "cannot type at the start of a line");
    else if (expanded.back() == ' ')
        check_problem(c, line.number, "drill line ends with a blank");
    c.state.block.push_back(&line);
}

// The drill rows and the typing area must hold every drill line, lie on the screen, keep
// apart and stay off a keyboard diagram.
void check_drill_rows(Checker& c, int line, int lines)
{
    const CheckState& s = c.state;
    bool drill_rows = s.first_drill != CHECK_UNSET && s.last_drill != CHECK_UNSET;
    bool typing_rows = s.row != CHECK_UNSET && s.bottom != CHECK_UNSET;
    if (!drill_rows) {
        check_problem(c, line, "drill rows are not set in this section (opening D)");
    } else if (s.first_drill < 0 || s.last_drill >= CHECK_ROWS || s.first_drill > s.last_drill) {
        check_problem(c, line, "drill rows %d to %d are not on the screen", s.first_drill,
                      s.last_drill);
        drill_rows = false;
    } else if (lines > s.last_drill - s.first_drill + 1) {
        check_problem(c, line, "%d drill lines but only %d drill rows (%d to %d)", lines,
                      s.last_drill - s.first_drill + 1, s.first_drill, s.last_drill);
    }
    if (!typing_rows) {
        check_problem(c, line, "typing area is not set in this section (P or U)");
    } else if (s.row < 0 || s.bottom >= CHECK_ROWS || s.row > s.bottom) {
        check_problem(c, line, "typing area rows %d to %d are not on the screen", s.row, s.bottom);
        typing_rows = false;
    } else if (lines > s.bottom - s.row + 1) {
        check_problem(c, line, "%d drill lines but only %d typing rows (%d to %d)", lines,
                      s.bottom - s.row + 1, s.row, s.bottom);
    }
    if (typing_rows && s.bottom >= CHECK_PROMPT_ROW && s.row <= CHECK_PROMPT_ROW)
        check_problem(c, line,
                      "typing area %d to %d reaches row %d, which the prompt under the "
                      "statistics box hides",
                      s.row, s.bottom, CHECK_PROMPT_ROW);
    if (drill_rows && typing_rows && check_rows_meet(s.first_drill, s.last_drill, s.row, s.bottom))
        check_problem(c, line, "drill rows %d to %d overlap the typing area %d to %d",
                      s.first_drill, s.last_drill, s.row, s.bottom);
    if (!s.keys_drawn)
        return;
    if (drill_rows && check_rows_meet(s.first_drill, s.last_drill, s.area.top, s.area.bottom))
        check_problem(c, line, "drill rows %d to %d cover the keyboard diagram", s.first_drill,
                      s.last_drill);
    if (typing_rows && check_rows_meet(s.row, s.bottom, s.area.top, s.area.bottom))
        check_problem(c, line, "typing area %d to %d covers the keyboard diagram", s.row, s.bottom);
}

// The keys a heading names and the drill does not hold, and a promise of capitals that a
// line of the drill does not keep.
void check_heading(Checker& c, const CheckLine& heading, const std::vector<const CheckLine*>& drill)
{
    std::string text;
    for (const CheckLine* l : drill)
        text += code_page_fold(l->text);
    std::size_t start = 0;
    while (start < heading.text.size()) {
        std::size_t end = heading.text.find(' ', start);
        if (end == std::string::npos)
            end = heading.text.size();
        std::string token = heading.text.substr(start, end - start);
        start = end + 1;
        if (token.size() == 2 && std::strchr(CHECK_NAME_ENDS, token[1]) != nullptr)
            token.pop_back();
        auto key = static_cast<unsigned char>(token.empty() ? 0 : token[0]);
        if (token.size() == 1 && code_page_lower(key) != key &&
            text.find(static_cast<char>(key)) == std::string::npos)
            check_problem(c, heading.number, "the heading names '%s', which the drill never holds",
                          check_utf8(token).c_str());
    }
    std::vector<std::string> words = check_heading_words(heading.text);
    bool promises = std::any_of(words.begin(), words.end(), [](const std::string& w) {
        return std::any_of(std::begin(CHECK_CAPITAL_WORDS), std::end(CHECK_CAPITAL_WORDS),
                           [&w](const char* capital) { return w == capital; });
    });
    for (const CheckLine* l : drill)
        if (promises && std::none_of(l->text.begin(), l->text.end(), [](char ch) {
                auto u = static_cast<unsigned char>(ch);
                return code_page_lower(u) != u;
            }))
            check_problem(c, l->number, "a drill whose heading promises capitals has none here");
}

// A drill run by B or T: its rows, its characters, its heading and its room in the lesson area.
void check_run_drill(Checker& c, int line, int seconds)
{
    CheckState& s = c.state;
    if (s.drill.empty())
        check_problem(c, s.pending_line, "drill block has no lines");
    check_drill_rows(c, line, static_cast<int>(s.drill.size()));
    check_enter_key(c, line);
    std::size_t bytes = 1; // the drill text's zero
    LessonDrill drill{c.section->name, s.pending_line, s.keyboard, seconds, {}};
    bool writing = seconds > 0 || (s.keyboard == 'A' && s.drill.size() >= CHECK_WRITING_LINES);
    std::string seen;
    for (const CheckLine* l : s.drill) {
        for (unsigned char ch : l->text) {
            if (seen.find(static_cast<char>(ch)) != std::string::npos)
                continue;
            bool control = ch < ' ' || ch == 127;
            if (control || !check_key_types(s.keyboard, ch)) {
                check_problem(c, l->number, "drill character %s is on no key of the %s",
                              check_show(ch).c_str(), check_keyboard_name(s.keyboard));
                seen += static_cast<char>(ch);
            } else if (!check_taught(c, s.keyboard, ch)) {
                check_problem(c, l->number,
                              "drill character '%s' is not taught yet: no key list so far "
                              "has lit its key",
                              check_utf8(std::string(1, static_cast<char>(ch))).c_str());
                seen += static_cast<char>(ch);
            }
        }
        if (!writing && s.keyboard == 'A')
            check_reaches(c, *l);
        if (s.keyboard == 'A')
            check_glued(c, *l);
        if (writing && c.words != nullptr)
            for (const std::string& word : check_words_of(l->text))
                if (!lesson_word_known(*c.words, word))
                    check_problem(c, l->number, "word \"%s\" of a writing is not in the word list",
                                  check_utf8(word).c_str());
        bytes += l->text.size() + 1;
        drill.lines.push_back(l->text);
    }
    // The typed text behind the drill text is never longer than the drill's characters.
    std::size_t room = bytes + bytes;
    if (room > LESSON_DRILL_ROOM)
        check_problem(c, s.pending_line,
                      "drill block of %zu bytes and its typed text need more "
                      "than the %zu bytes the lesson area keeps for them",
                      bytes, LESSON_DRILL_ROOM);
    if (s.heading != nullptr)
        check_heading(c, *s.heading, s.drill);
    if (s.heading != nullptr && s.keyboard == 'A' && check_says_sentences(s.heading->text))
        check_sentences(c, s.drill);
    s.heading = nullptr;
    c.report->drills.push_back(drill);
    s.pending = false;
    s.drill.clear();
}

void check_key_list_line(Checker& c, const CheckLine& line)
{
    CheckState& s = c.state;
    char state = line.text[1];
    if (state >= 'a' && state <= 'z')
        check_problem(c, line.number,
                      "key list state letter %c must be upper case; the "
                      "diagram draws nothing for it",
                      state);
    std::string keys = check_key_list(line.text);
    bool drawn = false;
    bool lights = state == 'R' || state == 'I';
    std::string seen;
    for (char key : keys) {
        auto ch = static_cast<unsigned char>(key);
        if (check_key_types(s.keyboard, ch)) {
            drawn = true;
            if (lights)
                check_teach(c, s.keyboard, ch);
            bool enter = ch == '\r' || (s.keyboard != 'A' && ch == '+');
            if (enter && state != 'K' && state >= 'A' && state <= 'Z')
                s.enter_state = state == 'N' ? 'N' : 'R';
        } else if (seen.find(key) == std::string::npos) {
            check_problem(c, line.number, "key list names %s, which no key of the %s types",
                          check_show(ch).c_str(), check_keyboard_name(s.keyboard));
            seen += key;
        }
    }
    if (drawn && state >= 'A' && state <= 'Z') {
        s.keys_drawn = true;
        s.area = s.keyboard == 'A' ? CHECK_MAIN_AREA : CHECK_KEYPAD_AREA;
    }
    c.report->key_lists.push_back({c.section->name, line.number, state, s.keyboard, keys});
}

void check_clear(Checker& c, const CheckLine& line)
{
    std::int16_t first = CHECK_UNSET;
    std::int16_t last = CHECK_UNSET;
    check_numbers(line.text, &first, &last);
    if (first == CHECK_UNSET || last == CHECK_UNSET) {
        check_problem(c, line.number, "C needs a first and a last row");
        return;
    }
    if (first > last)
        check_problem(c, line.number, "C clears nothing: row %d comes after row %d", first, last);
    if (first <= CHECK_DIAGRAM_ROW && CHECK_DIAGRAM_ROW <= last) {
        c.state.enter_state = ' ';
        c.state.keys_drawn = false;
    }
}

void check_block(Checker& c, const CheckLine& line)
{
    CheckState& s = c.state;
    s.in_block = !s.in_block;
    if (!s.in_block) {
        s.pending = true;
        s.pending_line = s.block_line;
        s.drill = s.block;
        return;
    }
    if (s.pending)
        check_problem(c, s.pending_line, "drill block is replaced at line %d before it is run",
                      line.number);
    s.pending = false;
    check_numbers(line.text, &s.first_drill, &s.last_drill);
    s.block_line = line.number;
    s.block.clear();
}

void check_time_limit(Checker& c, const CheckLine& line)
{
    std::int16_t seconds = CHECK_UNSET;
    std::int16_t unused = 0;
    check_numbers(line.text, &seconds, &unused);
    if (seconds == CHECK_UNSET)
        check_problem(c, line.number, "T without a time limit");
    else if (seconds < 1 || seconds > CHECK_TIME_MAX)
        check_problem(c, line.number, "time limit %d is outside 1 to %d seconds", seconds,
                      CHECK_TIME_MAX);
    if (!c.state.pending) {
        check_problem(c, line.number, "T with no drill block to run");
        return;
    }
    if (seconds >= 1 && seconds <= CHECK_TIME_MAX) {
        long characters = 0;
        for (const CheckLine* l : c.state.drill)
            for (char ch : l->text)
                characters += ch == '\t' ? CHECK_TAB_BLANKS : 1;
        if (characters < static_cast<long>(CHECK_PACE) * seconds)
            check_problem(c, line.number,
                          "timed writing of %ld characters runs out after %ld of its %d "
                          "seconds at 60 words a minute",
                          characters, characters / CHECK_PACE, seconds);
    }
    check_run_drill(c, line.number, seconds);
}

// B runs the pending drill, or else a practice session whose title takes the first row.
void check_begin(Checker& c, const CheckLine& line)
{
    CheckState& s = c.state;
    if (s.pending) {
        check_run_drill(c, line.number, -1);
        return;
    }
    if (s.row == CHECK_UNSET || s.bottom == CHECK_UNSET)
        check_problem(c, line.number,
                      "practice session before this section sets its typing "
                      "area (P or U)");
    else if (s.row < 0 || s.bottom >= CHECK_ROWS || s.row + 1 > s.bottom)
        check_problem(c, line.number,
                      "practice session needs a title row and a typing row "
                      "within rows %d to %d",
                      s.row, s.bottom);
    else if (s.bottom >= CHECK_PROMPT_ROW)
        check_problem(c, line.number,
                      "practice typing area %d to %d reaches row %d, which the prompt under "
                      "the statistics box hides",
                      s.row + 1, s.bottom, CHECK_PROMPT_ROW);
    check_enter_key(c, line.number);
    if (s.row != CHECK_UNSET)
        ++s.row;
}

// True when some header of the file begins with name (cut as the lesson name holds it).
bool check_section_exists(const Checker& c, const std::string& name)
{
    std::string cut = name.substr(0, LESSON_NAME_SIZE);
    for (const CheckSection& section : *c.sections)
        if (section.header.compare(0, cut.size(), cut) == 0)
            return true;
    return false;
}

void check_link(Checker& c, const CheckLine& line)
{
    std::string name = line.text.substr(2);
    if (name.empty())
        check_problem(c, line.number, "L without a section name");
    else if (name.size() > static_cast<std::size_t>(LESSON_NAME_SIZE))
        check_problem(c, line.number, "section name %s is longer than %d characters", name.c_str(),
                      LESSON_NAME_SIZE);
    else if (!check_section_exists(c, name))
        check_problem(c, line.number, "L names section %s, which the file does not have",
                      name.c_str());
}

void check_select_keyboard(Checker& c, const CheckLine& line)
{
    if (line.text.size() < 3) {
        check_problem(c, line.number, "M without a keyboard letter");
        return;
    }
    c.state.keyboard = check_upper(line.text[2]) == 'A' ? 'A' : check_upper(line.text[2]);
}

void check_frame(Checker& c, const CheckLine& line)
{
    std::int16_t height = 0;
    std::int16_t width = 0;
    check_numbers(line.text, &height, &width);
    if (width == 1 || width < 0 || height < 0)
        check_problem(c, line.number, "frame of height %d and width %d is not defined", height,
                      width);
}

void check_position(Checker& c, const CheckLine& line, bool typing)
{
    CheckState& s = c.state;
    check_numbers(line.text, &s.row, typing ? &s.bottom : &s.col);
    if (s.row != CHECK_UNSET && (s.row < 0 || s.row >= CHECK_ROWS))
        check_problem(c, line.number, "row %d is off the screen", s.row);
    if (!typing && s.col != CHECK_UNSET && (s.col < 0 || s.col >= CHECK_COLUMNS))
        check_problem(c, line.number, "column %d is off the screen", s.col);
}

// Plays one command; false when the section ends there (L).
bool check_command(Checker& c, const CheckLine& line)
{
    char letter = line.text.size() > 1 ? check_upper(line.text[1]) : '\0';
    switch (letter) {
    case 'B':
        check_begin(c, line);
        break;
    case 'C':
        check_clear(c, line);
        break;
    case 'D':
        check_block(c, line);
        break;
    case 'I':
    case 'K':
    case 'N':
    case 'R':
        check_key_list_line(c, line);
        break;
    case 'L':
        check_link(c, line);
        return false;
    case 'M':
        check_select_keyboard(c, line);
        break;
    case 'P':
        check_position(c, line, false);
        break;
    case 'S':
        check_frame(c, line);
        break;
    case 'T':
        check_time_limit(c, line);
        break;
    case 'U':
        check_position(c, line, true);
        break;
    case 'W':
        check_enter_key(c, line.number);
        break;
    default:
        check_problem(c, line.number,
                      "command line without a command letter the program "
                      "knows; it is ignored");
        break;
    }
    return true;
}

// Lines the loader would cut or lose.
void check_line_ends(Checker& c, int number, std::size_t length, bool has_break)
{
    if (length > static_cast<std::size_t>(CHECK_LINE_MAX))
        check_problem(c, number, "line of %zu characters is longer than %d", length,
                      CHECK_LINE_MAX);
    if (!has_break)
        check_problem(c, number, "last line has no line break and is lost");
}

void check_section(Checker& c, const CheckSection& section)
{
    c.section = &section;
    c.state = CheckState{};
    check_line_ends(c, section.line, section.length, true);
    std::size_t bytes = 1; // the zero that ends the body
    for (const CheckLine& line : section.body) {
        check_line_ends(c, line.number, line.length, line.has_break);
        bytes += line.text.size() + (line.has_break ? 1 : 0);
    }
    if (bytes > CHECK_BODY_ROOM)
        check_problem(c, section.line,
                      "section of %zu bytes does not fit the lesson area with "
                      "%zu bytes left for its drills",
                      bytes, LESSON_DRILL_ROOM);
    for (const CheckLine& line : section.body) {
        if (!line.has_break)
            break; // the loader loses a last line without a line break
        if (!line.text.empty() && line.text[0] == '>') {
            // Commands run inside a drill block too; only text lines become drill text.
            if (!check_command(c, line))
                break;
        } else if (c.state.in_block) {
            check_drill_line(c, line);
        } else {
            check_shown_text(c, line);
            c.state.heading = &line;
        }
    }
    if (c.state.in_block)
        check_problem(c, c.state.block_line, "drill block is never closed");
    else if (c.state.pending)
        check_problem(c, c.state.pending_line, "drill block is never run (B or T)");
}

// Splits the text into lines, each cut at 80 characters as the loader cuts it; a zero byte
// ends a line's text, as it does for the loader.
std::vector<CheckLine> check_split_lines(std::string_view text)
{
    std::vector<CheckLine> lines;
    std::size_t start = 0;
    int number = 0;
    for (TextLine next; text_next_line(text, &start, &next);) {
        std::string_view piece = next.text;
        CheckLine line{std::string(piece.substr(0, piece.find('\0'))), ++number, next.has_break,
                       piece.size()};
        if (line.text.size() > static_cast<std::size_t>(CHECK_LINE_MAX))
            line.text.resize(CHECK_LINE_MAX);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<CheckSection> check_split_sections(const std::vector<CheckLine>& lines)
{
    std::vector<CheckSection> sections;
    for (const CheckLine& line : lines) {
        if (line.text.compare(0, 2, "@@") == 0) {
            std::string header = line.text.substr(2);
            sections.push_back(
                {header.substr(0, header.find(' ')), header, line.number, line.length, {}});
        } else if (!sections.empty()) {
            sections.back().body.push_back(line);
        }
    }
    return sections;
}

// Each of the twelve must be found, and only once: the loader takes the first match.
void check_course(Checker& c, const std::vector<CheckSection>& sections)
{
    for (const char* name : CHECK_COURSE) {
        const CheckSection* first = nullptr;
        for (const CheckSection& section : sections) {
            if (section.header.compare(0, std::strlen(name), name) != 0)
                continue;
            if (first == nullptr) {
                first = &section;
                continue;
            }
            c.section = &section;
            check_problem(c, section.line,
                          "second section %s; the program only uses the one "
                          "at line %d",
                          name, first->line);
        }
        if (first == nullptr) {
            c.section = nullptr;
            check_problem(c, 0, "section %s is missing", name);
        }
    }
}

} // namespace

LessonReport check_lesson_text(std::string_view text, const LessonWords* words)
{
    LessonReport report;
    Checker c{&report, nullptr, nullptr, {}, {}, words};
    std::vector<CheckLine> lines = check_split_lines(text);
    std::vector<CheckSection> sections = check_split_sections(lines);
    c.sections = &sections;
    for (const CheckSection& section : sections)
        check_section(c, section);
    check_course(c, sections);
    return report;
}

LessonReport check_lesson_file(const char* path, const LessonWords* words)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        LessonReport report;
        report.problems.push_back({"", 0, std::string("cannot read ") + path});
        return report;
    }
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return check_lesson_text(text, words);
}

std::string format_lesson_problem(const LessonProblem& problem)
{
    std::string out = problem.section.empty() ? std::string("file") : problem.section;
    if (problem.line > 0)
        out += " line " + std::to_string(problem.line);
    return out + ": " + problem.message;
}

namespace {

// The words of a word file that code page 437 can spell, each line read as UTF-8 or as
// ISO-8859-1 (whose bytes are the first 256 characters of Unicode).
void check_add_words(const std::string& text, bool utf8, LessonWords* words)
{
    std::size_t start = 0;
    for (TextLine next; text_next_line(text, &start, &next);) {
        std::string_view line = next.text;
        std::string unicode;
        if (utf8) {
            unicode = line;
        } else {
            for (unsigned char ch : line) {
                if (ch < 0x80) {
                    unicode += static_cast<char>(ch);
                } else {
                    unicode += static_cast<char>(0xC0 | (ch >> 6));
                    unicode += static_cast<char>(0x80 | (ch & 0x3F));
                }
            }
        }
        std::string word;
        if (!line.empty() && code_page_from_utf8(unicode, &word))
            words->insert(word);
    }
}

// True when the whole text is UTF-8 (the word lists of today); else it is taken for
// ISO-8859-1.
bool check_is_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t more = lead < 0x80            ? 0
                           : (lead & 0xE0) == 0xC0 ? 1
                           : (lead & 0xF0) == 0xE0 ? 2
                           : (lead & 0xF8) == 0xF0 ? 3
                                                   : 4;
        if (more > 3 || text.size() - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

std::string check_fold_small(std::string_view word)
{
    std::string out(word);
    for (char& ch : out)
        ch = static_cast<char>(code_page_lower(static_cast<std::uint8_t>(ch)));
    return out;
}

} // namespace

bool read_lesson_words(const char* path, LessonWords* words)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    std::string text;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return false;
    check_add_words(text, check_is_utf8(text), words);
    return true;
}

bool lesson_word_known(const LessonWords& words, std::string_view word)
{
    if (word.empty())
        return false;
    std::string small = check_fold_small(word);
    std::string capital = small;
    capital[0] = static_cast<char>(code_page_upper(static_cast<std::uint8_t>(capital[0])));
    if (words.count(std::string(word)) || words.count(small) || words.count(capital))
        return true;
    std::size_t apostrophe = word.find('\'');
    if (apostrophe == std::string_view::npos || apostrophe == 0)
        return false;
    std::string head = small.substr(0, apostrophe);
    bool elided = words.count(head + "'") > 0;
    for (const char* elision : CHECK_ELISIONS)
        elided = elided || head == elision;
    return elided && lesson_word_known(words, word.substr(apostrophe + 1));
}
