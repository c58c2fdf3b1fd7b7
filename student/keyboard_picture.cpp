// The keyboard picture. Each keyboard is made current for the moment it is drawn, since the
// diagram draws the current tables; the tables as they were are copied aside first and put
// back at the end, so the keystroke figures gathered so far and the keyboard in use are
// exactly as before, whatever was shown. A keyboard whose files cannot be read any more (they
// changed since the list was made) shows why instead of its picture.
// Layer: student. Uses keyboard/keyboards.h, keyboard/diagram.h, keyboard/keys.h,
// toolkit/screen.h, toolkit/settings.h, keyboard/colour_scheme.h.
#include "student/keyboard_picture.h"

#include <cstdio>
#include <memory>
#include <string>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int PICTURE_COL = 3;
constexpr int TITLE_ROW = 1;
constexpr int DESCRIPTION_ROW = 2;
constexpr int LEGEND_ROW = 4;
constexpr int REFUSAL_ROW = 8;
constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_ROWS = 25;

constexpr const char* TITLE = "Keyboard %d of %d: %s";
constexpr const char* LEGEND = "Space  the next keyboard      any other key  back to the options";
constexpr const char* REFUSAL = "This keyboard cannot be shown:";

// Draws one keyboard's screen: its picture as the current keyboard, or why there is none.
void picture_draw(const std::vector<KeyboardName>& names, int shown)
{
    clear_screen();
    char title[64];
    std::snprintf(title, sizeof title, TITLE, shown + 1, static_cast<int>(names.size()),
                  names[static_cast<std::size_t>(shown)].name.c_str());
    text_put(TITLE_ROW, PICTURE_COL, g_scheme.heading, title);
    text_put(DESCRIPTION_ROW, PICTURE_COL, g_scheme.text,
             names[static_cast<std::size_t>(shown)].description.c_str());
    text_put(LEGEND_ROW, PICTURE_COL, g_scheme.text, LEGEND);
    std::string why;
    if (keyboard_choose(names[static_cast<std::size_t>(shown)].name.c_str(), &why) != 0) {
        text_put(REFUSAL_ROW, PICTURE_COL, g_scheme.warning, REFUSAL);
        text_put(REFUSAL_ROW + 1, PICTURE_COL, g_scheme.warning, why.c_str());
        return;
    }
    select_keyboard('A');
    show_whole_keyboard('I');
}

} // namespace

int keyboard_picture_run(const std::vector<KeyboardName>& names, int shown)
{
    if (names.empty())
        return shown;
    if (shown < 0 || shown >= static_cast<int>(names.size()))
        shown = 0;
    // Some kilobytes each: on the heap for the moment they are needed.
    auto tables = std::make_unique<KeyTablesCopy>();
    auto cells = std::make_unique<std::uint8_t[]>(SCREEN_COLS * SCREEN_ROWS * 2);
    keys_copy_tables(tables.get());
    rect_save(0, 0, SCREEN_COLS, SCREEN_ROWS, cells.get());
    int cursor = cursor_get(0);
    std::uint8_t fill = g_video.fill_attr;
    cursor_hide();
    picture_draw(names, shown);
    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_NONE)
            continue;
        if (key != KEY_SPACE)
            break;
        shown = (shown + 1) % static_cast<int>(names.size());
        picture_draw(names, shown);
    }
    keys_put_back_tables(*tables);
    rect_restore(0, 0, SCREEN_COLS, SCREEN_ROWS, cells.get());
    g_video.fill_attr = fill;
    cursor_move(cursor / 256, cursor % 256);
    cursor_show();
    return shown;
}
