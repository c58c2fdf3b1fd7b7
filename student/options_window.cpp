// The options window "OPTION": one Yes/No field an option, each with its help topic, and a row
// for the keyboard, which has no other choice yet. F2 takes what the fields show and writes it
// to the options file when anything changed; Esc leaves every option as it was. The window
// restores the screen under it, so it opens over the menu bar and the statistics screen alike.
// Layer: student. Uses toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, student/options.h.
#include "student/options_window.h"

#include <cstring>
#include <iterator>
#include <string>

#include "student/options.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"
#include "toolkit/windows.h"

namespace {

constexpr const char* OPTIONS_WINDOW = "OPTION";
constexpr int OPTIONS_COL = 2;
constexpr int ANSWER_LENGTH = 3;

// Columns: row in the window, prompt (all of one width), the option, help key.
struct OptionRow {
    int row;
    const char* prompt;
    bool StudentOptions::*option;
    const char* help_key;
};

constexpr OptionRow OPTION_ROWS[] = {
    {1, "Show errors as you type ............ ", &StudentOptions::show_errors,      "OPT.ERRORS"},
    {2, "Ring the bell at each error ........ ", &StudentOptions::error_bell,       "OPT.BELL"  },
    {3, "Ignore Enter after a finished line . ", &StudentOptions::enter_after_line, "OPT.ENTER" },
    {4, "Keep struck keys as they were ...... ", &StudentOptions::keep_key_states,  "OPT.KEYS"  },
};

constexpr int KEYBOARD_ROW = 6;
constexpr const char* KEYBOARD_TEXT = "Keyboard ........................... PC";
constexpr int LEGEND_ROW = 8;
constexpr const char* LEGEND_TEXT = "F1 Help   Space Yes/No   F2 Accept   Esc Cancel";

// Defines the fields over answers, one a row, showing the options as they are.
void options_define(char (*answers)[ANSWER_LENGTH + 1])
{
    for (std::size_t i = 0; i < std::size(OPTION_ROWS); ++i) {
        const OptionRow& r = OPTION_ROWS[i];
        std::strcpy(answers[i], g_options.*r.option ? "Yes" : "No ");
        field_define_prompted(OPTIONS_WINDOW, r.row, OPTIONS_COL, r.prompt, answers[i],
                              ANSWER_LENGTH, r.help_key, YES_NO_CHOICES);
    }
}

// Takes the answers into the options; true when any of them changed.
bool options_take(const char (*answers)[ANSWER_LENGTH + 1])
{
    bool changed = false;
    for (std::size_t i = 0; i < std::size(OPTION_ROWS); ++i) {
        bool on = answers[i][0] == 'Y';
        changed = changed || g_options.*OPTION_ROWS[i].option != on;
        g_options.*OPTION_ROWS[i].option = on;
    }
    return changed;
}

} // namespace

void run_options_window()
{
    char answers[std::size(OPTION_ROWS)][ANSWER_LENGTH + 1] = {};
    win_open(OPTIONS_WINDOW);
    options_define(answers);
    win_print_at(OPTIONS_WINDOW, KEYBOARD_ROW, OPTIONS_COL, KEYBOARD_TEXT);
    win_print_at(OPTIONS_WINDOW, LEGEND_ROW, OPTIONS_COL, LEGEND_TEXT);
    int result = fields_run();
    std::string why;
    if (result != FIELD_CANCEL && options_take(answers) && options_save(&why) != 0)
        error_box(why.c_str());
    win_close(OPTIONS_WINDOW);
}
