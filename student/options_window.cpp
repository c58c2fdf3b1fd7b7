// The options window "OPTION": one Yes/No field an option, each with its help topic, the
// keyboard as a field over the keyboards there are, its description under it and F4 for its
// picture, and below them guided practice's targets as fields stepping through round values
// (a digit goes to the next value it begins, - and + step down and up) with the course's
// mastery. F2 takes what the fields show, makes the keyboard shown current when it is another
// than the one in use and writes the options file when anything changed (a remembered keyboard
// is only replaced by one chosen here); Esc leaves every option and the keyboard as they were.
// The window restores the screen under it, so it opens over the menu bar and the statistics
// screen alike.
// Layer: student. Uses toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, student/options.h,
// keyboard/keyboards.h, keyboard/keys.h, student/keyboard_picture.h.
#include "student/options_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "student/keyboard_picture.h"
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
    {5, "Show your figures as you type ...... ", &StudentOptions::live_figures,     "OPT.LIVE"  },
};

constexpr int KEYBOARD_ROW = 6;
constexpr const char* KEYBOARD_PROMPT = "Keyboard ........................... ";
constexpr const char* KEYBOARD_HELP = "OPT.KEYBOARD";
constexpr int DESCRIPTION_ROW = 7;

// Columns: row in the window, prompt (of the width above), the target, its values in order,
// help key. A value the options file holds that is not among them is offered in its place.
struct TargetRow {
    int row;
    const char* prompt;
    int StudentOptions::*option;
    const int* values;
    std::size_t count;
    const char* help_key;
};

constexpr int SPEED_VALUES[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 150};
constexpr int ACCURACY_VALUES[] = {80, 85, 90, 92, 94, 95, 96, 97, 98, 99, 100};

constexpr TargetRow TARGET_ROWS[] = {
    {9,  "Guided practice target speed, wpm .. ", &StudentOptions::guided_wpm,
     SPEED_VALUES,    std::size(SPEED_VALUES),    "OPT.SPEED"   },
    {10, "Guided practice target accuracy, % . ", &StudentOptions::guided_accuracy,
     ACCURACY_VALUES, std::size(ACCURACY_VALUES), "OPT.ACCURACY"},
};

constexpr OptionRow MASTERY_ROW = {
    11, "Repeat lessons under that accuracy . ", &StudentOptions::course_mastery, "OPT.MASTERY"};
constexpr int LEGEND_ROW = 13;
constexpr const char* LEGEND_TEXT = "F1 Help  Space Change  F4 Picture  F2 Accept  Esc Cancel";

// The keyboard field while the window runs: the keyboards there are, the choice list over
// their names, the answer, and the field itself once defined.
struct KeyboardField {
    std::vector<KeyboardName> names;
    std::vector<const char*> choices; // the names, then ""
    char answer[LAYOUT_NAME_MAX + 1] = {};
    FieldDef* field = nullptr;
};

// A target's field while the window runs: its values as texts, the choice list over them, the
// answer.
struct TargetField {
    std::vector<std::string> texts;
    std::vector<const char*> choices; // the texts, then ""
    char answer[ANSWER_LENGTH + 1] = {};
};

// Defines the fields over answers, one a row, showing the options as they are.
void options_define(char (*answers)[ANSWER_LENGTH + 1], const FieldHooks* hooks)
{
    for (std::size_t i = 0; i < std::size(OPTION_ROWS); ++i) {
        const OptionRow& r = OPTION_ROWS[i];
        std::strcpy(answers[i], g_options.*r.option ? "Yes" : "No ");
        if (field_define_prompted(OPTIONS_WINDOW, r.row, OPTIONS_COL, r.prompt, answers[i],
                                  ANSWER_LENGTH, r.help_key, YES_NO_CHOICES) == 0)
            field_set_hooks(hooks);
    }
}

// Writes the description of the keyboard the field shows on the row under it.
void options_describe(const KeyboardField& k)
{
    std::size_t shown = static_cast<std::size_t>(k.field->choice);
    std::string line = shown < k.names.size() ? k.names[shown].description : "";
    line.resize(LAYOUT_DESCRIPTION_MAX, ' '); // over the longest there may have been
    win_print_at(OPTIONS_WINDOW, DESCRIPTION_ROW, OPTIONS_COL, line.c_str());
}

KeyboardField& options_keyboard(const FieldDef& field)
{
    return *static_cast<KeyboardField*>(field.hooks->data);
}

void options_keyboard_changed(const FieldDef& field)
{
    options_describe(options_keyboard(field));
}

// F4 on any field shows the picture of the keyboard the keyboard field shows; a keyboard
// stepped to there is the field's answer afterwards.
bool options_picture_key(FieldDef& field, KeyCode key)
{
    if (key != KEY_F4)
        return false;
    KeyboardField& k = options_keyboard(field);
    if (k.field == nullptr)
        return false;
    int shown = keyboard_picture_run(k.names, k.field->choice);
    if (shown != k.field->choice) {
        field_select_choice(*k.field, shown);
        options_describe(k);
    }
    return true;
}

// The keyboards to offer: every one there is, and the one in use even when its files can no
// longer be read, so that the field never shows another keyboard than the one in use.
void options_list_keyboards(KeyboardField* k)
{
    k->names = keyboard_names();
    bool listed = false;
    for (const KeyboardName& name : k->names)
        listed = listed || name.name == keyboard_current();
    if (!listed)
        k->names.push_back({keyboard_current(), g_keyboard.description});
    for (const KeyboardName& name : k->names)
        k->choices.push_back(name.name.c_str());
    k->choices.push_back("");
}

// Defines the keyboard field on the keyboard in use, with its hooks.
void options_define_keyboard(KeyboardField* k, const FieldHooks* hooks)
{
    options_list_keyboards(k);
    std::snprintf(k->answer, sizeof k->answer, "%s", keyboard_current());
    int before = g_form.count;
    field_define_prompted(OPTIONS_WINDOW, KEYBOARD_ROW, OPTIONS_COL, KEYBOARD_PROMPT, k->answer,
                          LAYOUT_NAME_MAX, KEYBOARD_HELP, k->choices.data());
    if (g_form.count == before)
        return; // not defined: the picture has no field to show
    field_set_hooks(hooks);
    k->field = &g_form.fields[g_form.count - 1];
    options_describe(*k);
}

// A digit goes to the next value round the list that begins with it, - and + step down and up
// without going round; any other key is the picture's.
bool options_target_key(FieldDef& field, KeyCode key)
{
    int count = 0;
    while (field.choices[count][0] != '\0')
        ++count;
    if (key >= '0' && key <= '9') {
        for (int i = 1; i <= count; ++i) {
            int index = (field.choice + i) % count;
            if (field.choices[index][0] == static_cast<char>(key)) {
                field_select_choice(field, index);
                break;
            }
        }
        return true;
    }
    if (key == '-' || key == '+') {
        int index = field.choice + (key == '-' ? -1 : 1);
        if (index >= 0 && index < count)
            field_select_choice(field, index);
        return true;
    }
    return options_picture_key(field, key);
}

// Defines a target's field on its values, the one the options hold among them.
void options_define_target(const TargetRow& r, TargetField* t, const FieldHooks* hooks)
{
    int held = g_options.*r.option;
    std::vector<int> values(r.values, r.values + r.count);
    if (std::find(values.begin(), values.end(), held) == values.end())
        values.insert(std::upper_bound(values.begin(), values.end(), held), held);
    for (int v : values) {
        char text[ANSWER_LENGTH + 1];
        std::snprintf(text, sizeof text, "%-3d", v);
        t->texts.emplace_back(text);
    }
    for (const std::string& text : t->texts)
        t->choices.push_back(text.c_str());
    t->choices.push_back("");
    std::snprintf(t->answer, sizeof t->answer, "%-3d", held);
    if (field_define_prompted(OPTIONS_WINDOW, r.row, OPTIONS_COL, r.prompt, t->answer,
                              ANSWER_LENGTH, r.help_key, t->choices.data()) == 0)
        field_set_hooks(hooks);
}

bool options_take_yes_no(const OptionRow& r, const char* answer)
{
    bool on = answer[0] == 'Y';
    bool changed = g_options.*r.option != on;
    g_options.*r.option = on;
    return changed;
}

// Takes the answers into the options; true when any of them changed.
bool options_take(const char (*answers)[ANSWER_LENGTH + 1], const TargetField* targets,
                  const char* mastery)
{
    bool changed = false;
    for (std::size_t i = 0; i < std::size(OPTION_ROWS); ++i)
        changed = options_take_yes_no(OPTION_ROWS[i], answers[i]) || changed;
    for (std::size_t i = 0; i < std::size(TARGET_ROWS); ++i) {
        int value = std::atoi(targets[i].answer);
        changed = changed || g_options.*TARGET_ROWS[i].option != value;
        g_options.*TARGET_ROWS[i].option = value;
    }
    return options_take_yes_no(MASTERY_ROW, mastery) || changed;
}

// Makes the keyboard the field shows current and the options' keyboard when the student
// chose another than the one in use; true when the options changed. Left as it was (or
// stepped away and back), the remembered keyboard stays, even one that cannot be had here.
// A keyboard that cannot be had is told of and the one in use stays.
bool options_take_keyboard(const KeyboardField& k)
{
    std::string shown = k.answer;
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (shown == keyboard_current())
        return false;
    std::string why;
    if (keyboard_choose(shown.c_str(), &why) != 0) {
        error_box(why.c_str());
        return false;
    }
    const char* remembered =
        g_options.keyboard.empty() ? KEYBOARD_DEFAULT : g_options.keyboard.c_str();
    if (std::strcmp(keyboard_current(), remembered) == 0)
        return false;
    g_options.keyboard = keyboard_current();
    return true;
}

// Writes the options file and shows what the save had to tell: why it failed, or what it left
// out to stay within its size.
void options_keep()
{
    std::string why;
    int saved = options_save(&why);
    if (why.empty())
        return;
    if (saved == 0)
        notice_box(why.c_str());
    else
        error_box(why.c_str());
}

} // namespace

void run_options_window()
{
    char answers[std::size(OPTION_ROWS)][ANSWER_LENGTH + 1] = {};
    KeyboardField keyboard;
    TargetField targets[std::size(TARGET_ROWS)];
    char mastery[ANSWER_LENGTH + 1] = {};
    const FieldHooks picture{.key = options_picture_key, .data = &keyboard};
    const FieldHooks own{
        .key = options_picture_key, .changed = options_keyboard_changed, .data = &keyboard};
    const FieldHooks target{.key = options_target_key, .data = &keyboard};
    win_open(OPTIONS_WINDOW);
    options_define(answers, &picture);
    options_define_keyboard(&keyboard, &own);
    for (std::size_t i = 0; i < std::size(TARGET_ROWS); ++i)
        options_define_target(TARGET_ROWS[i], &targets[i], &target);
    std::strcpy(mastery, g_options.course_mastery ? "Yes" : "No ");
    if (field_define_prompted(OPTIONS_WINDOW, MASTERY_ROW.row, OPTIONS_COL, MASTERY_ROW.prompt,
                              mastery, ANSWER_LENGTH, MASTERY_ROW.help_key, YES_NO_CHOICES) == 0)
        field_set_hooks(&picture);
    win_print_at(OPTIONS_WINDOW, LEGEND_ROW, OPTIONS_COL, LEGEND_TEXT);
    int result = fields_run();
    if (result != FIELD_CANCEL) {
        bool changed = options_take(answers, targets, mastery);
        changed = options_take_keyboard(keyboard) || changed;
        if (changed)
            options_keep();
    }
    win_close(OPTIONS_WINDOW);
}
