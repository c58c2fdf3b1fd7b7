// The review after a drill. The places of the misses come from the keystroke figures, which
// note each miss as it is struck, so the review shows what the student did, not what the
// scoring made of the typed text afterwards. A miss on a blank belongs to the word before it
// (the word was not ended right), or to the word after it at the start of a line.
//
// Screen plan: the title on row 0; each drill line on a row of its own from row 2, the keys
// struck below it; the words on rows 19 to 21; the keys of the screen on row 23. A drill of more
// lines than REVIEW_LINES_SHOWN shows only the lines that hold misses.
// Layer: coach. Uses coach/drill_screen.h, coach/weak_drill.h, lessons/*, keyboard/*,
// student/colour_scheme.h, help/help.h, toolkit/screen.h, toolkit/settings.h.
#include "coach/drill_review.h"

#include <algorithm>
#include <cstring>

#include "coach/drill_screen.h"
#include "coach/weak_drill.h"
#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/drill_live.h"
#include "lessons/drill_stats.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int REVIEW_COLS = 80;
constexpr int REVIEW_ROWS = 25;
constexpr int REVIEW_FIRST_LINE_ROW = 2;
constexpr int REVIEW_WORDS_ROW = 19; // the heading; the words on the two rows below
constexpr int REVIEW_WORDS_ROWS = 2;
constexpr int REVIEW_KEYS_ROW = 23;
constexpr std::uint8_t REVIEW_MARK_MONO = 0x70; // reverse
constexpr std::uint8_t REVIEW_HINT_COLOUR = 0x30; // the keys of the screen: black on cyan
constexpr std::uint8_t REVIEW_BLANK_STRUCK = 0xFA; // a blank struck shows as a middle dot
constexpr int REVIEW_REPEATS = 2;                  // each word this often in the drill

constexpr const char* REVIEW_TITLE = "ERROR REVIEW";
constexpr const char* REVIEW_NOTE = "Each miss is marked: the key to type, and below it the key struck.";
constexpr const char* REVIEW_WORDS_HEADING = "Words with errors";
constexpr const char* REVIEW_KEYS = "Enter Type these words again  Esc Back  F1 Help";
constexpr const char* REVIEW_MORE = "...";

bool review_blank(char c)
{
    return c == ' ';
}

// The word holding column col of line, "" when the line has nothing but blanks about it.
std::string review_word_at(const std::string& line, int col)
{
    int at = col;
    while (at >= 0 && review_blank(line[static_cast<std::size_t>(at)]))
        --at;
    if (at < 0) { // a blank at the start of the line: the word after it
        at = col;
        while (at < static_cast<int>(line.size()) && review_blank(line[static_cast<std::size_t>(at)]))
            ++at;
        if (at == static_cast<int>(line.size()))
            return "";
    }
    std::size_t begin = line.find_last_of(' ', static_cast<std::size_t>(at));
    begin = begin == std::string::npos ? 0 : begin + 1;
    std::size_t end = line.find(' ', static_cast<std::size_t>(at));
    return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::vector<std::string> review_split(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

int review_mark_attr()
{
    return g_program.video_mode == 3 ? g_scheme.warning : REVIEW_MARK_MONO;
}

void review_put_char(int row, int col, int attr, std::uint8_t c)
{
    char cell[2] = {static_cast<char>(c), '\0'};
    text_put(row, col, attr, cell);
}

bool review_line_missed(const DrillReview& review, std::size_t line)
{
    return std::any_of(review.misses.begin(), review.misses.end(),
                       [line](const KeystrokePlace& p) { return p.line == line; });
}

// One drill line and the keys struck below its marked cells.
void review_draw_line(const DrillReview& review, std::size_t line, int row)
{
    text_put(row, 0, g_scheme.text, review.lines[line].c_str());
    for (const KeystrokePlace& p : review.misses) {
        if (p.line != line)
            continue;
        review_put_char(row, p.col, review_mark_attr(),
                        static_cast<std::uint8_t>(review.lines[line][p.col]));
        review_put_char(row + 1, p.col, review_mark_attr(),
                        p.struck == ' ' ? REVIEW_BLANK_STRUCK : p.struck);
    }
}

// The words, a blank between them, over the rows they have; what does not fit ends in "...".
void review_draw_words(const DrillReview& review)
{
    text_put(REVIEW_WORDS_ROW, 0, g_scheme.heading, REVIEW_WORDS_HEADING);
    int row = REVIEW_WORDS_ROW + 1;
    int col = 0;
    for (const std::string& word : review.words) {
        int width = static_cast<int>(word.size());
        if (col > 0 && col + width >= REVIEW_COLS) {
            if (++row == REVIEW_WORDS_ROW + 1 + REVIEW_WORDS_ROWS) {
                text_put(row - 1, REVIEW_COLS - 4, g_scheme.text, REVIEW_MORE);
                return;
            }
            col = 0;
        }
        text_put(row, col, g_scheme.text, word.substr(0, REVIEW_COLS - 1).c_str());
        col += width + 1;
    }
}

void review_draw(const DrillReview& review)
{
    clear_screen();
    text_put(0, 0, g_scheme.stats_title, REVIEW_TITLE);
    text_put(0, 14, g_scheme.text, REVIEW_NOTE);
    bool all = review.lines.size() <= static_cast<std::size_t>(REVIEW_LINES_SHOWN);
    int row = REVIEW_FIRST_LINE_ROW;
    for (std::size_t i = 0; i < review.lines.size() && row < REVIEW_WORDS_ROW - 1; ++i) {
        if (!all && !review_line_missed(review, i))
            continue;
        review_draw_line(review, i, row);
        row += 2;
    }
    review_draw_words(review);
    text_put(REVIEW_KEYS_ROW, 0, g_program.video_mode == 3 ? REVIEW_HINT_COLOUR : REVIEW_MARK_MONO,
             REVIEW_KEYS);
    cursor_hide();
}

KeyCode review_wait()
{
    while (key_poll_now() != KEY_NONE) {
    } // type-ahead from the box is dropped
    for (;;) {
        KeyCode key = key_poll();
        bool character = key_last_was_character();
        if (key == KEY_ENTER || key == KEY_ESC)
            return key;
        if (key == KEY_F1 && !character)
            show_help(REVIEW_HELP, nullptr);
    }
}

// What the review changes beyond what the drill screen puts back: the whole screen, the
// diagram's state, the cursor slots, the live figures and the drill's keystroke figures.
struct ReviewSaved {
    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(REVIEW_COLS * REVIEW_ROWS * 2);
    DiagramState diagram;
    VideoState video;
    DrillLive live;
    KeystrokeFigures figures;
    std::string text;
};

} // namespace

void drill_review_reset()
{
    g_drill_stats_hooks = DrillStatsHooks{drill_review_hint, REVIEW_KEY, drill_review_open};
}

DrillReview drill_review_make(const std::string& text, const KeystrokeFigures& figures)
{
    DrillReview review;
    review.lines = review_split(text);
    int count = std::clamp(figures.place_count, 0, KEYSTROKE_PLACES);
    for (int i = 0; i < count; ++i) {
        const KeystrokePlace& p = figures.places[i];
        if (p.line < review.lines.size() && p.col < review.lines[p.line].size())
            review.misses.push_back(p);
    }
    std::vector<KeystrokePlace> in_order = review.misses;
    std::stable_sort(in_order.begin(), in_order.end(), [](const auto& a, const auto& b) {
        return a.line != b.line ? a.line < b.line : a.col < b.col;
    });
    for (const KeystrokePlace& p : in_order) {
        std::string word = review_word_at(review.lines[p.line], p.col);
        if (!word.empty() && std::find(review.words.begin(), review.words.end(), word) ==
                                 review.words.end())
            review.words.push_back(word);
        auto c = static_cast<std::uint8_t>(review.lines[p.line][p.col]);
        int key = keystroke_key_number(c);
        if (key >= 0 && key < MAIN_KEY_COUNT - 1 &&
            static_cast<int>(review.keys.size()) < REVIEW_LIT_KEYS &&
            std::find(review.keys.begin(), review.keys.end(), key) == review.keys.end())
            review.keys.push_back(key);
    }
    review.drill = drill_review_lines(review.words);
    return review;
}

std::vector<std::string> drill_review_lines(const std::vector<std::string>& words)
{
    std::vector<std::string> lines;
    std::string line;
    for (int round = 0; round < REVIEW_REPEATS; ++round)
        for (const std::string& w : words) {
            std::string word = w.substr(0, WEAK_DRILL_WIDTH);
            if (!line.empty() && line.size() + 1 + word.size() > WEAK_DRILL_WIDTH) {
                lines.push_back(line);
                line.clear();
                if (lines.size() == WEAK_DRILL_LINES)
                    return lines;
            }
            line += (line.empty() ? "" : " ") + word;
        }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

const char* drill_review_hint()
{
    bool offered = g_drill.pending_drill != 0 && !g_drill_screen.running &&
                   g_keystrokes.place_count > 0 && g_keystroke_text[0] != '\0';
    return offered ? REVIEW_HINT : nullptr;
}

void drill_review_open()
{
    ReviewSaved saved;
    rect_save(0, 0, REVIEW_COLS, REVIEW_ROWS, saved.cells.data());
    saved.diagram = g_diagram;
    saved.video = g_video;
    saved.live = g_drill_live;
    saved.figures = g_keystrokes;
    saved.text = g_keystroke_text;
    DrillReview review = drill_review_make(saved.text, saved.figures);
    for (;;) {
        review_draw(review);
        if (review_wait() == KEY_ESC)
            break;
        drill_screen_run_lines(review.drill, review.keys, REVIEW_SECTION);
    }
    g_keystrokes = saved.figures;
    keystrokes_keep_text(saved.text.c_str());
    g_drill_live = saved.live;
    g_diagram = saved.diagram;
    g_video.saved_row = saved.video.saved_row;
    g_video.saved_col = saved.video.saved_col;
    g_video.page0_row = saved.video.page0_row;
    g_video.page0_col = saved.video.page0_col;
    rect_restore(0, 0, REVIEW_COLS, REVIEW_ROWS, saved.cells.data());
    cursor_hide();
}
