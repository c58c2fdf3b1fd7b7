// The key-code screen of "--keys": every key pressed is listed with the key code the program
// sees, and the character byte and scan code it arrived as, newest at the bottom, until Esc is
// pressed twice in a row. Users whose terminal sends unusual sequences can see what arrives,
// and the end-to-end tests drive the real terminal through it.
// Layer: shell. Uses toolkit/screen.h, platform/machine.h.
#include "shell/key_codes.h"

#include <cstdio>
#include <iterator>

#include "platform/machine.h"
#include "toolkit/screen.h"

namespace {

constexpr int KEYS_TITLE_ROW = 0;
constexpr int KEYS_HELP_ROW = 1;
constexpr int KEYS_HEAD_ROW = 3;
constexpr int KEYS_FIRST_ROW = 4; // the list of keys, scrolled up as keys arrive
constexpr int KEYS_LAST_ROW = 23;
constexpr int KEYS_STATUS_ROW = 24;
constexpr int KEYS_TEXT_ATTR = 0x07;
constexpr int KEYS_TITLE_ATTR = 0x70;
constexpr int KEYS_HEAD_ATTR = 0x0F;

constexpr const char* KEYS_TITLE = " Vantorel Keyloom - key codes";
constexpr const char* KEYS_HELP =
    " Press any key to see what the program receives. Esc twice in a row ends.";
constexpr const char* KEYS_HEAD = "     #   key code   character   scan code   key";
constexpr const char* KEYS_ESC_AGAIN = " Press Esc once more to end.";

struct KeyName {
    KeyCode code;
    const char* name;
};

// Columns: key code of an extended key, its name (the function keys are named by number).
constexpr KeyName KEYS_EXTENDED_NAMES[] = {
    {KEY_SHIFT_TAB,  "Shift-Tab"         },
    {KEY_RIGHT,      "Right"             },
    {KEY_LEFT,       "Left"              },
    {KEY_UP,         "Up"                },
    {KEY_DOWN,       "Down"              },
    {KEY_HOME,       "Home"              },
    {KEY_END,        "End"               },
    {KEY_PGUP,       "PgUp"              },
    {KEY_PGDN,       "PgDn"              },
    {KEY_CTRL_HOME,  "Ctrl-Home"         },
    {KEY_CTRL_END,   "Ctrl-End"          },
    {KEY_INS,        "Ins"               },
    {KEY_DEL,        "Del"               },
    {KEY_CTRL_RIGHT, "Ctrl-Right"        },
    {KEY_CTRL_LEFT,  "Ctrl-Left"         },
    {KEY_OTHER,      "other extended key"},
};

// Columns: character byte, name: the control characters that are keys of their own.
constexpr KeyName KEYS_CHAR_NAMES[] = {
    {KEY_BACKSPACE, "Backspace"},
    {KEY_TAB,       "Tab"      },
    {KEY_ENTER,     "Enter"    },
    {KEY_ESC,       "Esc"      },
    {KEY_SPACE,     "Space"    },
};

// Writes a readable name of the key into name (size bytes).
void keys_name(MachineKey key, KeyCode code, char* name, std::size_t size)
{
    const KeyName* table = key.ch == 0 ? KEYS_EXTENDED_NAMES : KEYS_CHAR_NAMES;
    std::size_t count = key.ch == 0 ? std::size(KEYS_EXTENDED_NAMES) : std::size(KEYS_CHAR_NAMES);
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].code == code) {
            std::snprintf(name, size, "%s", table[i].name);
            return;
        }
    }
    if (key.ch == 0) {
        static constexpr const char* PREFIXES[] = {"", "Shift-", "Ctrl-", "Alt-"};
        int n = code - KEY_F1; // F1-F10, then with Shift, Ctrl and Alt
        if (n >= 0 && n < 40)
            std::snprintf(name, size, "%sF%d", PREFIXES[n / 10], n % 10 + 1);
        else
            std::snprintf(name, size, "extended key");
    } else if (code < 32) {
        std::snprintf(name, size, "Ctrl-%c", code + '@');
    } else {
        std::snprintf(name, size, "'%c'", static_cast<char>(code)); // the code-page-437 glyph
    }
}

// Adds one key at the bottom of the list.
void keys_show(unsigned number, MachineKey key, KeyCode code)
{
    g_video.fill_attr = KEYS_TEXT_ATTR;
    rect_scroll_up(1, KEYS_FIRST_ROW, 0, KEYS_LAST_ROW, MACHINE_COLS - 1);
    char name[32];
    keys_name(key, code, name, sizeof name);
    char line[81];
    std::snprintf(line, sizeof line, "%6u   %8u   %9u   %9u   %s", number, code, key.ch, key.scan,
                  name);
    text_put(KEYS_LAST_ROW, 0, KEYS_TEXT_ATTR, line);
    status_line_put(KEYS_STATUS_ROW, 0, KEYS_TEXT_ATTR, code == KEY_ESC ? KEYS_ESC_AGAIN : "");
}

} // namespace

int show_key_codes()
{
    g_video.fill_attr = KEYS_TEXT_ATTR;
    screen_clear();
    status_line_put(KEYS_TITLE_ROW, 0, KEYS_TITLE_ATTR, KEYS_TITLE);
    status_line_put(KEYS_HELP_ROW, 0, KEYS_TEXT_ATTR, KEYS_HELP);
    status_line_put(KEYS_HEAD_ROW, 0, KEYS_HEAD_ATTR, KEYS_HEAD);
    KeyCode previous = KEY_NONE;
    for (unsigned number = 1;; ++number) {
        MachineKey key = machine_key_read();
        KeyCode code = key_translate(key.ch, key.scan);
        keys_show(number, key, code);
        if (code == KEY_ESC && previous == KEY_ESC)
            break;
        previous = code;
    }
    g_video.fill_attr = KEYS_TEXT_ATTR;
    screen_clear();
    return 0;
}
