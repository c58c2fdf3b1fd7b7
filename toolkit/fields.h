// Input fields and prompts: free-text fields with a small line editor and choice fields over a
// list, defined in open windows and run together as one form.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/hooks.h (F1 help).
#pragma once

#include <cstdint>

#include "toolkit/screen.h"

constexpr int FIELD_ACCEPT = 0;  // F2
constexpr int FIELD_PREV = 1;    // go to the previous field
constexpr int FIELD_NEXT = 2;    // go to the next field, or done with this one
constexpr int FIELD_CANCEL = -1; // Esc
constexpr int FIELD_MAX = 25;

// An ordered list of texts ended by an empty text.
using ChoiceList = const char* const*;

extern const char* const YES_NO_CHOICES[];  // "No ", "Yes", ""
extern const char* const PRINTER_CHOICES[]; // "lpt1", "lpt2", "com1", "com2", ""

struct Window;
struct FieldDef;

// What a choice field's owner does beside the editor: keys the editor has no use for (F4 ...)
// and the choice changing. Either may be left out; data is the owner's own.
struct FieldHooks {
    // True when it took the key; it may step the choice (field_select_choice) or draw over
    // the screen, as long as it puts the screen back.
    bool (*key)(FieldDef& field, KeyCode key) = nullptr;
    // The choice shown has changed (Space, or a letter).
    void (*changed)(const FieldDef& field) = nullptr;
    void* data = nullptr;
};

// One defined field.
struct FieldDef {
    Window* window = nullptr;
    std::int16_t row = 0, col = 0;
    char* buffer = nullptr; // caller-owned, room for length + 1
    std::int16_t length = 0;
    std::uint16_t attr = 0;
    std::int16_t width = 0; // display width
    const char* help_key = nullptr;
    ChoiceList choices = nullptr;
    std::int16_t choice = 0;
    bool extended = false; // takes code-page-437 characters beyond ASCII (field_take_extended)
    const FieldHooks* hooks = nullptr; // a choice field's owner's part (field_set_hooks)
};

// The form: the fields defined since the last run.
struct Form {
    FieldDef fields[FIELD_MAX];
    int count = 0;
};

extern Form g_form;

// Forgets every definition (tests).
void fields_reset();
// Defines a free-text field; 0, or 5 for an unknown window name.
int field_define(const char* window, int row, int col, char* buffer, int length);
// Writes the prompt at (row, col) and defines the field right after it.
int field_define_prompted(const char* window, int row, int col, const char* prompt, char* buffer,
                          int length, const char* help_key, ChoiceList choices);
// Lets the free-text field defined last take the code-page-437 characters beyond ASCII too,
// those whose codes no key of the editor shares: 0x80 to 0xC7 and 0xE0 to 0xFF (0xFF is also
// what a character the code page lacks arrives as). Returns -1 when no field is defined.
int field_take_extended();
// Gives the choice field defined last its owner's hooks, which must outlive the run; -1 when
// no field is defined.
int field_set_hooks(const FieldHooks* hooks);
// Shows choice index of a choice field, as Space would (no hook is called).
void field_select_choice(FieldDef& field, int index);
// Runs the defined fields as one form; returns the result of the last editor.
int fields_run();
