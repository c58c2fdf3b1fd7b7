// Menus: the bar engine draws a bar array, moves along its selectable items, opens the
// pull-down window under an item that names one and returns the code of the item chosen; the
// pull-down engine runs the item array of a named window. Codes are doubles: > 0 selectable,
// 0 a decoration (bar) or an item that arrow keys pass over (pull-down), negative the end.
// Neither engine keeps state between calls. The bar may hand a few keys of the caller's own to
// routines of the caller's (the options window, a screen), whose hints it keeps on the bottom
// row while the bar waits for keys: a pull-down or a routine's own window or screen, where the
// keys do nothing, takes the hints away until the bar is back.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/hooks.h (F1 help).
#include "toolkit/menus.h"

#include <cctype>
#include <cstring>
#include <string>

#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

MenuBarKey g_menu_bar_keys[MENU_BAR_KEYS];

namespace {

constexpr int MENU_HINT_ROW = 24;
constexpr const char* MENU_HINT = "Press Esc to backup";
constexpr const char* MENU_HINT_BLANK = "                   "; // as wide as the hint
constexpr int MENU_WORK_TOP = 4;                               // rows 4-24 are the work area

int menu_attr(const std::uint16_t* attr)
{
    return attr != nullptr ? *attr : 0;
}

bool menu_is_letter(KeyCode key)
{
    return key < 128 && std::isalpha(key);
}

// The first non-blank character of a label, in upper case.
char menu_initial(const char* label)
{
    while (*label == ' ')
        ++label;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(*label)));
}

void menu_copy(char* dest, std::size_t room, const char* text)
{
    std::size_t n = std::strlen(text);
    if (n >= room)
        n = room - 1;
    std::memcpy(dest, text, n);
    dest[n] = '\0';
}

// Drops the type-ahead already waiting, without waiting for more.
void menu_drain()
{
    while (key_poll_now() != KEY_NONE) {
    }
}

// ---- the bar ----

// The bar's selectable stretch: from the first item with a positive code to the item just
// before the end marker.
struct BarRange {
    int first = -1;
    int last = -1;
};

BarRange bar_range(const BarItem* items)
{
    BarRange r;
    for (int i = 0; items[i].code >= 0; ++i) {
        if (r.first < 0 && items[i].code > 0)
            r.first = i;
        r.last = i;
    }
    return r;
}

void bar_draw(const BarItem& item, bool selected)
{
    text_put(item.row, item.col, menu_attr(selected ? item.selected_attr : item.normal_attr),
             item.label);
}

void bar_describe(const BarItem& item)
{
    if (item.desc_row >= 0)
        status_line_put(item.desc_row, item.desc_col, menu_attr(item.desc_attr), item.description);
}

// Moves the highlight from one item to another and shows the new description.
void bar_move(const BarItem* items, int from, int to)
{
    bar_draw(items[from], false);
    bar_draw(items[to], true);
    bar_describe(items[to]);
}

int bar_preselected(const BarItem* items, const BarRange& r, int preselect)
{
    int chosen = r.first;
    if (preselect > 0)
        for (int i = r.first; i <= r.last; ++i)
            if (static_cast<int>(items[i].code) == preselect)
                chosen = i;
    return chosen;
}

int bar_next(const BarRange& r, int i)
{
    return i >= r.last ? r.first : i + 1;
}

int bar_previous(const BarRange& r, int i)
{
    return i <= r.first ? r.last : i - 1;
}

// The item from i onwards, round the bar, whose label starts with the letter; -1 for none.
int bar_find_letter(const BarItem* items, const BarRange& r, int i, KeyCode letter)
{
    char wanted = static_cast<char>(std::toupper(letter));
    int at = i;
    do {
        if (menu_initial(items[at].label) == wanted)
            return at;
        at = bar_next(r, at);
    } while (at != i);
    return -1;
}

void bar_draw_key_hint()
{
    for (const MenuBarKey& k : g_menu_bar_keys)
        if (k.key != 0 && k.hint[0] != '\0')
            text_put(MENU_HINT_ROW, k.hint_col, menu_attr(k.hint_attr), k.hint);
}

// Blanks the hints in the work area's grey on black.
void bar_erase_key_hint()
{
    for (const MenuBarKey& k : g_menu_bar_keys)
        if (k.key != 0)
            text_put(MENU_HINT_ROW, k.hint_col, 7, std::string(std::strlen(k.hint), ' ').c_str());
}

// The caller's own key, nullptr for none; a character byte of the same code (an accented
// letter) is not the key.
const MenuBarKey* bar_own_key(KeyCode key)
{
    if (key_last_was_character())
        return nullptr;
    for (const MenuBarKey& k : g_menu_bar_keys)
        if (k.key != 0 && key == k.key && k.run != nullptr)
            return &k;
    return nullptr;
}

// Rows 4-24 go back to blank grey on black once a pull-down has closed.
void bar_clear_work_area()
{
    g_video.fill_attr = 7;
    cursor_move(MENU_WORK_TOP, 0);
    screen_clear_below();
    bar_draw_key_hint();
}

// Activates the selected item: returns true when the bar is done (the outcome is filled).
// Left and Right out of a pull-down walk the bar, opening the pull-down of every item that
// has one on the way.
bool bar_activate(const BarItem* items, const BarRange& r, int* selected, int open_flag,
                  MenuOutcome* outcome)
{
    for (;;) {
        const BarItem& item = items[*selected];
        if (item.submenu == nullptr || item.submenu[0] == '\0') {
            outcome->code = item.code;
            menu_copy(outcome->label, sizeof outcome->label, item.label);
            menu_copy(outcome->description, sizeof outcome->description, item.description);
            return true;
        }
        text_put(MENU_HINT_ROW, 0, 7, MENU_HINT);
        bar_erase_key_hint();
        int result = menu_open_run(item.submenu, open_flag, outcome);
        if (result == MENU_CHOSEN)
            return true; // the pull-down stays open until the caller closes all windows
        win_close(item.submenu);
        if (result != MENU_LEFT && result != MENU_RIGHT) {
            bar_describe(item);
            bar_clear_work_area();
            return false;
        }
        int to = result == MENU_LEFT ? bar_previous(r, *selected) : bar_next(r, *selected);
        bar_move(items, *selected, to);
        *selected = to;
        bar_clear_work_area();
        const char* next_submenu = items[to].submenu;
        if (next_submenu == nullptr || next_submenu[0] == '\0')
            return false;
    }
}

// ---- the pull-down ----

struct PullDown {
    Window* window;
    const MenuItem* items;
    int flags;
    int home = 0;
    int last = 0;
};

void pull_draw(const PullDown& m, int i, bool selected)
{
    const MenuItem& item = m.items[i];
    int attr = selected ? m.window->highlight_attr : menu_attr(item.normal_attr);
    window_put_text(m.window, item.row, item.col, attr, item.label);
}

bool pull_has_description(const PullDown& m)
{
    return m.window->desc_row >= 0;
}

void pull_describe(const PullDown& m, int i)
{
    if (pull_has_description(m))
        status_line_put(m.window->desc_row, m.window->desc_col, m.window->desc_attr,
                        m.items[i].description);
}

void pull_clear(const PullDown& m, MenuOutcome* outcome)
{
    outcome->code = 0;
    outcome->label[0] = '\0';
    if (pull_has_description(m))
        outcome->description[0] = '\0';
}

int pull_choose(const PullDown& m, int i, MenuOutcome* outcome)
{
    const MenuItem& item = m.items[i];
    outcome->code = item.code;
    menu_copy(outcome->label, sizeof outcome->label, item.label);
    if (pull_has_description(m))
        menu_copy(outcome->description, sizeof outcome->description, item.description);
    return MENU_CHOSEN;
}

int pull_next(const PullDown& m, int i)
{
    return i >= m.last ? m.home : i + 1;
}

// The item from i onwards (after the last, the home item) whose label starts with the
// letter; items with code 0 cannot be chosen and are passed over. -1 for none.
int pull_find_letter(const PullDown& m, int i, KeyCode letter)
{
    char wanted = static_cast<char>(std::toupper(letter));
    int at = i;
    // The walk wraps to the home item, not the first entry, so it is bounded by the count
    // rather than by coming back to the start.
    for (int steps = 0; steps <= m.last; ++steps) {
        if (m.items[at].code > 0 && menu_initial(m.items[at].label) == wanted)
            return at;
        at = pull_next(m, at);
    }
    return -1;
}

enum class PullStep { MOVE, STAY, BACK, LEFT, RIGHT };

// Where one arrow key takes the selection from item i.
PullStep pull_step(const PullDown& m, KeyCode key, int i, int* to)
{
    *to = i;
    switch (key) {
    case KEY_DOWN:
        *to = pull_next(m, i);
        return PullStep::MOVE;
    case KEY_CTRL_HOME:
        *to = m.home;
        return PullStep::MOVE;
    case KEY_CTRL_END:
        *to = m.last;
        return PullStep::MOVE;
    case KEY_UP:
        if (i == m.home && (m.flags & 2) != 0)
            return PullStep::BACK;
        // Above the home item (or the first entry) the selection wraps to the last.
        *to = i == m.home || i == 0 ? m.last : i - 1;
        return PullStep::MOVE;
    case KEY_LEFT:
    case KEY_RIGHT: {
        int neighbour = key == KEY_LEFT ? m.items[i].left : m.items[i].right;
        if (neighbour >= 0 && neighbour <= m.last) {
            *to = neighbour;
            return PullStep::MOVE;
        }
        if ((m.flags & 1) == 0)
            return PullStep::STAY;
        return key == KEY_LEFT ? PullStep::LEFT : PullStep::RIGHT;
    }
    default:
        return PullStep::STAY;
    }
}

// Applies an arrow key, again from every item with code 0 it lands on; returns the result
// when the key leaves the menu, else 1 with the new selection in *selected.
int pull_arrow(const PullDown& m, KeyCode key, int* selected, MenuOutcome* outcome)
{
    int at = *selected;
    for (int steps = 0; steps <= m.last; ++steps) {
        int to = at;
        PullStep step = pull_step(m, key, at, &to);
        if (step == PullStep::BACK || step == PullStep::LEFT || step == PullStep::RIGHT) {
            pull_clear(m, outcome);
            return step == PullStep::BACK   ? MENU_BACK
                   : step == PullStep::LEFT ? MENU_LEFT
                                            : MENU_RIGHT;
        }
        at = to;
        if (step == PullStep::STAY || m.items[at].code != 0)
            break;
    }
    if (m.items[at].code == 0)
        at = *selected; // nothing but skipped items that way
    if (at != *selected) {
        pull_draw(m, *selected, false);
        pull_draw(m, at, true);
        pull_describe(m, at);
        *selected = at;
    }
    return 1;
}

bool pull_is_arrow(KeyCode key)
{
    return key == KEY_DOWN || key == KEY_UP || key == KEY_LEFT || key == KEY_RIGHT ||
           key == KEY_CTRL_HOME || key == KEY_CTRL_END;
}

} // namespace

int menu_bar_run(const BarItem* items, int preselect, int open_flag, MenuOutcome* outcome)
{
    cursor_hide();
    text_put(MENU_HINT_ROW, 0, 7, MENU_HINT_BLANK);
    if (open_flag == 0)
        bar_draw_key_hint(); // else a pull-down opens at once
    for (int i = 0; items[i].code >= 0; ++i)
        bar_draw(items[i], false);
    BarRange r = bar_range(items);
    if (r.first < 0)
        return 0; // nothing to choose: bar data without a selectable item
    int selected = bar_preselected(items, r, preselect);
    bar_draw(items[selected], true);
    bar_describe(items[selected]);
    menu_drain();

    for (;;) {
        KeyCode key = key_poll();
        if (open_flag != 0)
            key = KEY_DOWN; // the key read is discarded: the item opens at once
        int to = selected;
        switch (key) {
        case KEY_ENTER:
        case KEY_DOWN:
            if (bar_activate(items, r, &selected, open_flag, outcome)) {
                menu_drain();
                return 0;
            }
            open_flag = 0;
            continue;
        case KEY_RIGHT:
            to = bar_next(r, selected);
            break;
        case KEY_LEFT:
            to = bar_previous(r, selected);
            break;
        case KEY_CTRL_HOME:
            to = r.first;
            break;
        case KEY_CTRL_END:
            to = r.last;
            break;
        case KEY_F1:
            if (items[selected].help_key[0] != '\0') {
                const char* window = items[selected].help_window;
                toolkit_help(items[selected].help_key, window[0] != '\0' ? window : nullptr);
            }
            continue;
        default:
            if (const MenuBarKey* own = bar_own_key(key)) {
                bar_erase_key_hint();
                own->run();
                bar_draw_key_hint();
                cursor_hide();
                menu_drain();
                continue;
            }
            if (menu_is_letter(key)) {
                int found = bar_find_letter(items, r, selected, key);
                if (found >= 0) {
                    bar_move(items, selected, found);
                    selected = found;
                    open_flag = 1; // activated on the next round
                }
            }
            continue;
        }
        open_flag = 0;
        bar_move(items, selected, to);
        selected = to;
    }
}

void menus_set_bar_keys(const MenuBarKey* keys, int count)
{
    for (int i = 0; i < MENU_BAR_KEYS; ++i)
        g_menu_bar_keys[i] = i < count ? keys[i] : MenuBarKey{};
}

void menus_reset()
{
    menus_set_bar_keys(nullptr, 0);
}

int menu_open_run(const char* window, int preselect, MenuOutcome* outcome)
{
    outcome->code = 0;
    outcome->label[0] = '\0';
    outcome->description[0] = '\0';
    WindowDef* def = win_find(window);
    if (def == nullptr)
        return WIN_UNKNOWN;
    if (def->open == nullptr)
        win_open(window);
    // A window that could not be created, or one without items, has no menu to run: the
    // caller backs out as from Esc.
    if (def->open == nullptr || def->items == nullptr)
        return MENU_BACK;
    return menu_pulldown_run(def->open, def->items, preselect, def->flags, outcome);
}

int menu_pulldown_run(Window* window, const MenuItem* items, int preselect, int flags,
                      MenuOutcome* outcome)
{
    cursor_hide();
    PullDown m{window, items, flags};
    int count = 0;
    while (items[count].code >= 0)
        pull_draw(m, count++, false);
    if (count == 0) {
        pull_clear(m, outcome);
        return MENU_BACK;
    }
    m.last = count - 1;
    // The end marker's magnitude is the 1-based position of the home item.
    double magnitude = -items[count].code;
    int home = static_cast<int>(magnitude) - 1;
    m.home = home < 0 || home > m.last ? 0 : home;

    int selected = m.home;
    if (preselect > 0)
        for (int i = 0; i <= m.last; ++i)
            if (items[i].code == preselect)
                selected = i;
    pull_draw(m, selected, true);
    pull_describe(m, selected);
    menu_drain();

    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_NONE)
            continue;
        if (key == KEY_ENTER) {
            menu_drain();
            return pull_choose(m, selected, outcome);
        }
        if (key == KEY_ESC) {
            pull_clear(m, outcome);
            return MENU_BACK;
        }
        if (key == KEY_F1) {
            if (items[selected].help_key[0] != '\0')
                toolkit_help(items[selected].help_key, nullptr);
            continue;
        }
        if (pull_is_arrow(key)) {
            int result = pull_arrow(m, key, &selected, outcome);
            if (result != 1)
                return result;
            continue;
        }
        if (menu_is_letter(key)) {
            int found = pull_find_letter(m, selected, key);
            if (found >= 0) {
                pull_draw(m, selected, false);
                pull_draw(m, found, true);
                pull_describe(m, found);
                menu_drain();
                return pull_choose(m, found, outcome);
            }
        }
    }
}
