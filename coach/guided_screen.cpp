// The guided practice screen. Two views share the rows above the diagram's place:
//
//   typing: row 0 the title and targets, row 1 the key order, row 2 the focus key's figures,
//           row 3 the line and row 4 the typing under it, the keyboard diagram on rows 6 to 24
//           with the keys let in labelled and the focus key lit;
//   pause:  rows 0 and 1 as above, row 2 the line's figures, rows 3 and 4 the notices of a key
//           learned or let in, row 5 the keys of the pause, and in place of the diagram every
//           key let in with a bar of its way to the targets, three columns of them.
//
// The line is the drill engine's own run, placed as the weak-key drill places its lines, so it
// looks, lights keys and scores as every drill does, but for its statistics box, which the
// pause takes the place of; what the line does to the key tables is put back after it, and nothing reaches the profile.
// Layer: coach. Uses coach/guided.h, coach/drill_screen.h, coach/heat_map.h, coach/history.h,
// coach/weakness.h, coach/word_list.h, keyboard/*, lessons/*, student/*, help/help.h,
// toolkit/*, platform/machine.h.
#include "coach/guided_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "coach/drill_screen.h"
#include "coach/heat_map.h"
#include "coach/history.h"
#include "coach/weakness.h"
#include "coach/word_list.h"
#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/drill_stats.h"
#include "lessons/keystroke_figures.h"
#include "platform/machine.h"
#include "student/options.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int TITLE_ROW = 0;
constexpr int ORDER_ROW = 1;
constexpr int FIGURES_ROW = 2;
constexpr int LINE_ROW = 3;
constexpr int TYPING_ROW = 4;
constexpr int LEARNED_ROW = 3;
constexpr int UNLOCKED_ROW = 4;
constexpr int KEYS_ROW = 5;
constexpr int TABLE_HEADING_ROW = 6;
constexpr int TABLE_FIRST_ROW = 7;
constexpr int TABLE_LAST_ROW = 24;
constexpr int TABLE_COLUMNS = 3;
constexpr int TABLE_PITCH = 26;   // columns an entry of the table takes
constexpr int TABLE_NAME_WIDTH = 6;
constexpr int BAR_CELLS = 12;
constexpr int ORDER_FIRST_COL = 1;
constexpr int SCREEN_COLS = 80;
constexpr DrillScreenRows LINE_ROWS = {LINE_ROW, TYPING_ROW, TYPING_ROW};
static_assert(TYPING_ROW < 6, "the line and its typing stay above the keyboard diagram");
static_assert(TABLE_COLUMNS * TABLE_PITCH <= SCREEN_COLS);
static_assert(TABLE_NAME_WIDTH + 1 + BAR_CELLS + 5 <= TABLE_PITCH);

constexpr std::uint8_t BAR_EMPTY = 0xFA;   // the code page's middle dot
constexpr std::uint8_t BAR_MONO_FULL = 0xDB;
constexpr std::uint8_t FOCUS_MARK = 0x10;  // a right-pointing triangle before the focus key
constexpr std::uint8_t SHIFT_GLYPH = 0x18; // an up arrow for Shift in the key order
constexpr std::uint8_t SPACE_GLYPH = 0xFA;

// The key order's looks: keys not let in, let in, learned, the focus; colour, then mono.
struct OrderLooks {
    std::uint8_t locked, open, learned;
};
constexpr OrderLooks ORDER_COLOUR = {0x08, 0x0F, 0x20};
constexpr OrderLooks ORDER_MONO = {0x07, 0x0F, 0x01};

constexpr const char* TITLE = "GUIDED PRACTICE";
constexpr const char* KEYS_HINT = "Enter Next line   Esc Back   F1 Help";
constexpr const char* FIRST_NOTE = "Type each line as it is shown. New keys come in one at a time.";
constexpr const char* LEFT_NOTE = "Line left before its end: it does not count.";
constexpr const char* TABLE_HEADING = "Each key's way to the targets (speed and accuracy, the "
                                      "lesser of the two):";
constexpr const char* ALL_IN_NOTE = "Every key is in: the lines now work on your weakest keys.";

constexpr const char* NOTICE_NOBODY = "Guided practice keeps your progress;beside your profile;;"
                                      "Sign in to start it";
constexpr const char* NOTICE_NO_LIST =
    "Cannot read the word list %s;;Guided practice is made of its words;and cannot start";
constexpr const char* NOTICE_NO_ORDER =
    "The keyboard %s has no keys;guided practice can teach;;It cannot start";
constexpr const char* NOTICE_NO_LINE =
    "No line can be made of the keys let in;from the word list %s;;Guided practice ends here";
constexpr const char* NOTICE_UNUSABLE = "%s;;Guided practice runs without saving;"
                                        "and leaves that file alone";
constexpr const char* NOTICE_UNSAVED = "%s;;Your guided practice is not saved;"
                                       "You can go on practising";

// One run of the screen.
struct GuidedSession {
    GuidedWords words;
    std::vector<int> order;
    GuidedState state;
    GuidedTargets targets;
    bool saving = true;     // false once the file there proved not ours to write
    bool save_told = false; // a failed save is told once
    int typed = 0;          // lines typed in this run
    std::uint64_t seed = 0;
};

constexpr std::size_t NOTICE_WIDTH = 46; // a notice's line, inside its box with a blank each side

// A reason given as one line, broken after its colon and at blanks into lines of a notice.
std::string guided_notice_lines(const std::string& why)
{
    std::string text, line;
    std::size_t at = 0;
    while (at < why.size()) {
        std::size_t end = why.find(' ', at);
        std::string word = why.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? why.size() : end + 1;
        std::replace(word.begin(), word.end(), ';', ',');
        if (!line.empty() && line.size() + 1 + word.size() > NOTICE_WIDTH) {
            text += line + ";";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        if (!line.empty() && line.back() == ':') {
            text += line + ";";
            line.clear();
        }
    }
    return text + line;
}

std::string guided_text(const char* format, const std::string& value)
{
    char text[260];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

bool guided_colour()
{
    return g_program.video_mode == 3;
}

// Where the lines' random choice starts: the clock at the screen's start, never 0.
std::uint64_t guided_first_seed()
{
    MachineDateTime now = machine_now();
    std::uint64_t days = (now.year * 12ull + now.month) * 31 + now.day;
    std::uint64_t hundredths =
        ((now.hour * 60ull + now.minute) * 60 + now.second) * 100 + now.hundredths;
    return days * 8640000 + hundredths + 1;
}

const GuidedKey* guided_find(const GuidedState& state, int key)
{
    for (const GuidedKey& k : state.keys)
        if (k.key == key)
            return &k;
    return nullptr;
}

// A key's one character in the key order.
std::uint8_t guided_order_glyph(int key)
{
    std::string label = guided_key_label(key);
    if (label == "shift")
        return SHIFT_GLYPH;
    if (label.size() != 1)
        return SPACE_GLYPH;
    return static_cast<std::uint8_t>(label[0]);
}

void guided_cell(int row, int col, int attr, std::uint8_t c)
{
    char text[2] = {static_cast<char>(c), '\0'};
    text_put(row, col, attr, text);
}

void guided_title(const GuidedSession& s)
{
    drill_blank_rows(TITLE_ROW, TITLE_ROW, g_scheme.text);
    text_put(TITLE_ROW, 0, g_scheme.stats_title, TITLE);
    char text[80];
    std::snprintf(text, sizeof text, "Keyboard %.12s   Targets %d wpm at %d %%   Keys %d of %d",
                  keyboard_current(), s.targets.wpm, s.targets.accuracy,
                  static_cast<int>(s.state.keys.size()), static_cast<int>(s.order.size()));
    text_put(TITLE_ROW, 18, g_scheme.heading, text);
}

// The key order: every key its character, dim until let in, marked once learned, the focus lit.
void guided_order_row(const GuidedSession& s)
{
    drill_blank_rows(ORDER_ROW, ORDER_ROW, g_scheme.text);
    const OrderLooks& looks = guided_colour() ? ORDER_COLOUR : ORDER_MONO;
    int pitch = s.order.size() * 2 + ORDER_FIRST_COL <= SCREEN_COLS ? 2 : 1;
    int col = ORDER_FIRST_COL;
    for (int key : s.order) {
        if (col >= SCREEN_COLS)
            break;
        const GuidedKey* in = guided_find(s.state, key);
        int attr = in == nullptr ? looks.locked : in->learned ? looks.learned : looks.open;
        if (key == s.state.focus)
            attr = g_scheme.key_reverse;
        guided_cell(ORDER_ROW, col, attr, guided_order_glyph(key));
        col += pitch;
    }
}

// The keyboard as a lesson shows it: every key a frame, the keys let in labelled (Shift lit
// once first, since its labels show only after), Backspace and Enter labelled, the focus lit.
void guided_diagram(const GuidedState& state)
{
    g_diagram.enter_state = ' ';
    show_whole_keyboard('K');
    bool shift = std::any_of(state.keys.begin(), state.keys.end(), [](const GuidedKey& k) {
        return k.key >= 0 && k.key < MAIN_KEY_COUNT - 1 && g_main_keys[k.key].kind == KIND_SHIFT;
    });
    for (int i = 0; shift && i < MAIN_KEY_COUNT - 1; ++i)
        if (g_main_keys[i].kind == KIND_SHIFT)
            show_entry('R', &g_main_keys[i]);
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i) {
        KeyEntry& e = g_main_keys[i];
        bool in = guided_find(state, i) != nullptr ||
                  (shift && e.kind == KIND_SHIFT) || e.kind == KIND_SPACE;
        if (in || e.kind == KIND_BACKSPACE || e.kind == KIND_ENTER)
            show_entry('N', &e);
    }
    if (state.focus >= 0 && state.focus < MAIN_KEY_COUNT - 1)
        show_entry('R', &g_main_keys[state.focus]);
}

std::string guided_tenths(int tenths)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
    return text;
}

// The focus key's figures over its recent tries, on the typing view.
void guided_focus_row(const GuidedSession& s)
{
    drill_blank_rows(FIGURES_ROW, FIGURES_ROW, g_scheme.text);
    const GuidedKey* focus = guided_find(s.state, s.state.focus);
    if (focus == nullptr)
        return;
    GuidedProgress p = guided_progress(*focus, s.targets);
    std::string text = "Line " + std::to_string(s.state.lines + 1) + "   Focus " +
                       guided_key_label(focus->key) + ": ";
    if (p.attempts == 0)
        text += "not typed yet";
    else
        text += guided_tenths(p.wpm_tenths) + " wpm, " + guided_tenths(p.accuracy_tenths) +
                " % over " + std::to_string(p.attempts) + " tries";
    text_put(FIGURES_ROW, 0, g_scheme.heading, text.substr(0, SCREEN_COLS).c_str());
}

HeatStep guided_step(const GuidedKey& key, const GuidedProgress& p)
{
    if (key.learned || p.percent >= 100)
        return HeatStep::FINE;
    if (!p.enough)
        return HeatStep::FEW;
    return p.percent >= 67 ? HeatStep::FAIR : p.percent >= 34 ? HeatStep::WEAK : HeatStep::WEAKEST;
}

// One key of the table: the focus mark, its name, its bar in its heat-map colour, the percent.
void guided_table_entry(int row, int col, const GuidedKey& key, const GuidedSession& s)
{
    GuidedProgress p = guided_progress(key, s.targets);
    int percent = key.learned ? 100 : std::clamp(p.percent, 0, 100);
    if (key.key == s.state.focus)
        guided_cell(row, col, g_scheme.heading, FOCUS_MARK);
    text_put(row, col + 1, g_scheme.text, guided_key_label(key.key).substr(0, 5).c_str());
    HeatLook look = heat_look(guided_step(key, p));
    int full = (percent * BAR_CELLS + 50) / 100;
    for (int i = 0; i < BAR_CELLS; ++i) {
        int at = col + TABLE_NAME_WIDTH + 1 + i;
        if (i >= full)
            guided_cell(row, at, g_scheme.text, BAR_EMPTY);
        else if (guided_colour())
            guided_cell(row, at, look.attr, ' ');
        else
            guided_cell(row, at, look.attr, BAR_MONO_FULL);
    }
    char text[8];
    std::snprintf(text, sizeof text, "%3d%%", percent);
    text_put(row, col + TABLE_NAME_WIDTH + 2 + BAR_CELLS, g_scheme.text, text);
}

void guided_table(const GuidedSession& s)
{
    drill_blank_rows(TABLE_HEADING_ROW, TABLE_LAST_ROW, g_scheme.text);
    text_put(TABLE_HEADING_ROW, 0, g_scheme.heading, TABLE_HEADING);
    int rows = TABLE_LAST_ROW - TABLE_FIRST_ROW + 1;
    int room = rows * TABLE_COLUMNS;
    int n = std::min(static_cast<int>(s.state.keys.size()), room);
    for (int i = 0; i < n; ++i)
        guided_table_entry(TABLE_FIRST_ROW + i % rows, 1 + i / rows * TABLE_PITCH,
                           s.state.keys[static_cast<std::size_t>(i)], s);
}

// The pause after a line (or before the first): figures, notices, the table; the line's record
// is nullptr before the first line.
void guided_pause_view(const GuidedSession& s, const HistoryRecord* line, bool left,
                       const GuidedNotice& notice)
{
    clear_screen();
    cursor_hide();
    g_diagram.enter_state = ' '; // the table stands where the diagram was
    guided_title(s);
    guided_order_row(s);
    std::string figures = FIRST_NOTE;
    if (left)
        figures = LEFT_NOTE;
    else if (line != nullptr)
        figures = "Line " + std::to_string(s.state.lines) + ": " +
                  guided_tenths(line->wpm_tenths) + " wpm, " +
                  guided_tenths(line->accuracy_tenths) + " % accuracy";
    text_put(FIGURES_ROW, 0, g_scheme.text, figures.c_str());
    text_put(LEARNED_ROW, 0, g_scheme.stats_title, notice.learned.c_str());
    text_put(UNLOCKED_ROW, 0, g_scheme.stats_title, notice.unlocked.c_str());
    text_put(KEYS_ROW, 0, g_scheme.heading, KEYS_HINT);
    guided_table(s);
}

// The pause's keys: Enter or Esc, which it returns; F1 shows the help.
KeyCode guided_wait()
{
    while (key_poll_now() != KEY_NONE) {
    } // type-ahead from the box before is dropped
    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_ENTER || key == KEY_ESC)
            return key;
        if (key == KEY_F1)
            show_help(GUIDED_SCREEN_HELP, nullptr);
    }
}

void guided_typing_view(const GuidedSession& s)
{
    clear_screen();
    guided_title(s);
    guided_order_row(s);
    guided_focus_row(s);
    guided_diagram(s.state);
}

void guided_save_line(GuidedSession* s)
{
    if (!s->saving)
        return;
    std::string why;
    if (guided_save(s->state, &why) == 0 || s->save_told)
        return;
    s->save_told = true;
    notice_box(guided_text(NOTICE_UNSAVED, guided_notice_lines(why)).c_str());
}

// Types one line and takes it: false when no line could be made.
bool guided_one_line(GuidedSession* s, const DrillScreenSaved& saved)
{
    std::string line = guided_line(s->state, s->words, s->seed++);
    if (line.empty()) {
        notice_box(guided_text(NOTICE_NO_LINE, word_list_current_name()).c_str());
        return false;
    }
    guided_typing_view(*s);
    // The pause after the line shows its figures, so the drill's own box is left out.
    g_drill_stats_hooks.quiet = true;
    HistoryRecord record = drill_screen_type({line}, saved, GUIDED_SECTION,
                                             static_cast<int>(s->state.lines) + 1,
                                             HistoryKind::GUIDED, LINE_ROWS);
    g_drill_stats_hooks.quiet = false;
    ++s->typed;
    GuidedNotice notice;
    bool left = g_keystrokes.left;
    if (!left) {
        GuidedNews news = guided_take_line(&s->state, s->order, g_keystrokes, s->targets);
        notice = guided_notice(news, s->targets);
        if (!news.learned.empty() && news.unlocked < 0 && s->state.keys.size() >= s->order.size())
            notice.unlocked = ALL_IN_NOTE;
        guided_save_line(s);
    }
    guided_pause_view(*s, &record, left, notice);
    return true;
}

void guided_loop(GuidedSession* s, const DrillScreenSaved& saved)
{
    guided_pause_view(*s, nullptr, false, GuidedNotice{});
    if (guided_wait() == KEY_ESC)
        return;
    while (guided_one_line(s, saved))
        if (guided_wait() == KEY_ESC)
            return;
}

// The word list, the key order and the state: false, after a notice, when practice cannot start.
bool guided_prepare(GuidedSession* s)
{
    if (!guided_words_load(&s->words)) {
        notice_box(guided_text(NOTICE_NO_LIST, word_list_current_name()).c_str());
        return false;
    }
    s->order = guided_key_order(s->words.words);
    if (s->order.empty()) {
        notice_box(guided_text(NOTICE_NO_ORDER, keyboard_current()).c_str());
        return false;
    }
    s->targets = guided_screen_targets();
    std::string why;
    if (guided_load(keyboard_current(), s->order, &s->state, &why) != 0) {
        s->saving = false;
        s->state = guided_begin(s->order);
        notice_box(guided_text(NOTICE_UNUSABLE, guided_notice_lines(why)).c_str());
    }
    s->seed = guided_first_seed();
    return true;
}

std::string guided_list(const std::vector<int>& keys)
{
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += i + 1 == keys.size() ? " and " : ", ";
        text += guided_key_label(keys[i]);
    }
    return text;
}

} // namespace

std::string guided_key_label(int key)
{
    std::string name = weakness_key_name(key);
    if (name.size() == 1 && std::islower(static_cast<unsigned char>(name[0])) != 0 &&
        static_cast<unsigned char>(name[0]) < 0x80)
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

GuidedNotice guided_notice(const GuidedNews& news, const GuidedTargets& targets)
{
    GuidedNotice notice;
    if (!news.learned.empty()) {
        std::vector<int> shown(news.learned.begin(),
                               news.learned.begin() +
                                   std::min<std::size_t>(news.learned.size(), 8));
        notice.learned = "You have learned " + guided_list(shown) +
                         (shown.size() < news.learned.size() ? " and more." : ".");
    }
    if (news.unlocked >= 0) {
        char text[SCREEN_COLS + 1];
        std::snprintf(text, sizeof text,
                      "New key: %s. Practise it until it reaches %d wpm at %d %%.",
                      guided_key_label(news.unlocked).c_str(), targets.wpm, targets.accuracy);
        notice.unlocked = text;
    }
    return notice;
}

GuidedTargets guided_screen_targets()
{
    GuidedTargets t;
    if (g_options.guided_wpm > 0 && g_options.guided_wpm <= 300)
        t.wpm = g_options.guided_wpm;
    if (g_options.guided_accuracy > 0 && g_options.guided_accuracy <= 100)
        t.accuracy = g_options.guided_accuracy;
    return t;
}

int run_guided_practice()
{
    if (g_student.name[0] == '\0') {
        notice_box(NOTICE_NOBODY);
        return -1;
    }
    GuidedSession session;
    if (!guided_prepare(&session))
        return -1;
    DrillScreenSaved saved;
    drill_screen_save(&saved);
    select_keyboard('A');
    guided_loop(&session, saved);
    drill_screen_restore(saved);
    return 0;
}
