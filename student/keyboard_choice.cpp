// The keyboard at sign-in. A keyboard named at start-up was found and read then, so it is
// rarely refused here (its file changed in between); one the options file names may be
// anything, from a keyboard of a later version to a hand-edited line, and then the student
// learns on the PC keyboard and is told so. Writing the choice goes through options_save, so
// a file that is not ours is never written over; the choice then holds for this run only.
// Layer: student. Uses keyboard/keyboards.h, keyboard/layout_file.h, student/options.h,
// student/record.h.
#include "student/keyboard_choice.h"

#include <cstdio>

#include "keyboard/keyboards.h"
#include "keyboard/layout_file.h"
#include "student/options.h"
#include "student/record.h"

namespace {

constexpr const char* NOTE_NOT_USED =
    "The keyboard %s of your options file;cannot be used:;%s;;The PC keyboard is used";
constexpr const char* NOTE_NO_NAME =
    "Your options file %s names no keyboard;;The PC keyboard is used";
constexpr const char* NOTE_ASKED_NOT_USED = "The keyboard %s cannot be used:;%s;;"
                                            "The PC keyboard is used";
constexpr const char* NOTE_NOT_KEPT = "Your keyboard is used for this run only:;%s";

std::string keyboard_choice_note(const char* format, const std::string& a, const std::string& b)
{
    char note[240];
    std::snprintf(note, sizeof note, format, a.c_str(), b.c_str());
    return note;
}

// The note for a remembered keyboard that cannot be had; a name that is no keyboard's name at
// all is not repeated on the screen.
std::string keyboard_choice_refused(const KeyboardWanted& wanted, const std::string& why)
{
    if (!g_student.keyboard_asked.empty())
        return keyboard_choice_note(NOTE_ASKED_NOT_USED, wanted.name, why);
    if (!layout_name_valid(wanted.name))
        return keyboard_choice_note(NOTE_NO_NAME, options_file_name(g_student.name), "");
    return keyboard_choice_note(NOTE_NOT_USED, wanted.name, why);
}

} // namespace

KeyboardWanted keyboard_choice_wanted(const std::string& asked, const std::string& remembered)
{
    const std::string& now = remembered.empty() ? KEYBOARD_DEFAULT : remembered;
    if (asked.empty())
        return {now, false};
    return {asked, asked != now};
}

std::string keyboard_choice_at_sign_in()
{
    KeyboardWanted wanted = keyboard_choice_wanted(g_student.keyboard_asked, g_options.keyboard);
    std::string why;
    if (keyboard_choose(wanted.name.c_str(), &why) != 0) {
        keyboard_choose(KEYBOARD_DEFAULT);
        return keyboard_choice_refused(wanted, why);
    }
    if (!wanted.remember)
        return "";
    std::string before = g_options.keyboard;
    g_options.keyboard = wanted.name;
    if (options_save(&why) == 0)
        return why; // a note when the save left out lines to stay within its size
    g_options.keyboard = before; // what the file still says
    if (why.empty())
        return ""; // told already that nothing is kept
    return keyboard_choice_note(NOTE_NOT_KEPT, why, "");
}
