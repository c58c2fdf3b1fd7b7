// The opening screen and sign-in: the record is prepared, the colour scheme chosen by the video
// mode, the title window shown and the student's first name taken. The name becomes the
// profile file "<name>.pro" in the profile folder, so a name that could reach elsewhere
// (a path, a drive, a hidden file) or name a DOS device is refused and the field offered again.
// Blanks around the name are not part of it; accented letters are, as code-page-437 bytes.
// While the student is signed in, the name's lock in the directory's lock file keeps a second
// copy of the program from signing in under it: the two would save over each other's work.
// A returning student is greeted with the last access, a new one pointed at the tutorial; then
// the student's options are read, and an options file that could not be is told of, and the
// student's keyboard is made current for the rest of the run.
#include "student/sign_in.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "platform/code_page.h"
#include "platform/locks.h"
#include "student/keyboard_choice.h"
#include "student/options.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

constexpr int VERSION_MAJOR = 1;
constexpr int VERSION_MINOR = 3;
constexpr int NAME_LENGTH = 8;
constexpr int NAME_ROW = 10;
constexpr int NAME_COL = 26;

// The title window's lines from the top of its interior; nullptr rows are the version line.
constexpr const char* TITLE_LINES[] = {
    "V a n t o r e l",
    "",
    "Keyloom",
    "",
    nullptr, // "Version %d.%d"
    "A touch-typing course in twelve lessons",
    "",
    "Keys, drills and progress for one student",
    "",
    "Enter your first name or nickname (1 - 8 characters)",
};

constexpr const char* WELCOME_BACK = "Welcome back %s.;;Last access was on %s;;%s at %s %s";
constexpr const char* WELCOME_NEW =
    "Welcome to Vantorel Keyloom;;Select NEXT LESSON for the Electronic Tutorial";
constexpr const char* NAME_REFUSED = "That name cannot be used, please choose another";
constexpr const char* NAME_CHARACTER_REFUSED = "The character %c cannot be in a name";
constexpr const char* NAME_CHARACTER_UNKNOWN = "The name has a character the program lacks";
constexpr const char* NAME_IN_USE = "%s is already signed in";
constexpr const char* LOCKS_UNSUPPORTED =
    "Sign-ins cannot be locked in this directory;;Two copies of the program under one name;"
    "would each save over the other's progress";
constexpr const char* LOCK_FILE_READ_ONLY =
    "Sign-ins cannot be locked: this account;may not write the lock file VKLM.LCK;;"
    "A teacher can fix it: chmod 666 VKLM.LCK";

// The program's own file beside the profiles, whose locks say who is signed in.
constexpr const char* LOCK_FILE = "VKLM.LCK";
// The field shows 0xFF for a key it took that stands for no character of the code page.
constexpr unsigned char NAME_UNKNOWN = 0xFF;

// DOS device names; a file of that base name, whatever its extension, is the device.
constexpr const char* DEVICE_NAMES[] = {"CON", "PRN", "AUX", "NUL"};
constexpr const char* NUMBERED_DEVICES[] = {"COM", "LPT"}; // with a digit 1 to 9

void sign_in_title()
{
    win_open("OPEN01");
    for (const char* line : TITLE_LINES) {
        if (line == nullptr) {
            char version[16];
            std::snprintf(version, sizeof version, "Version %d.%d", VERSION_MAJOR, VERSION_MINOR);
            win_center("OPEN01", version);
        } else if (*line == '\0') {
            win_puts("OPEN01", "");
        } else {
            win_center("OPEN01", line);
        }
    }
}

// The base name (before the first dot, trailing blanks dropped) in upper case.
std::string sign_in_base_name(const char* name)
{
    std::string base;
    for (const char* c = name; *c != '\0' && *c != '.'; ++c)
        base += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    return base;
}

bool sign_in_device_name(const char* name)
{
    std::string base = sign_in_base_name(name);
    for (const char* device : DEVICE_NAMES)
        if (base == device)
            return true;
    for (const char* device : NUMBERED_DEVICES)
        if (base.size() == 4 && base.compare(0, 3, device) == 0 && base[3] >= '1' && base[3] <= '9')
            return true;
    return false;
}

// The name as greetings show it: "ANN" and "ann" are both "Ann", "JOSÉ" is "José".
std::string sign_in_shown_name(const char* name)
{
    std::string shown;
    for (const char* c = name; *c != '\0'; ++c)
        shown += static_cast<char>(code_page_lower(static_cast<std::uint8_t>(*c)));
    if (!shown.empty() && code_page_is_letter(static_cast<std::uint8_t>(shown[0])))
        shown[0] = static_cast<char>(code_page_upper(static_cast<std::uint8_t>(shown[0])));
    return shown;
}

// Takes the lock of the name for the rest of the run; false when another copy of the program
// has this student signed in. Where no lock can be taken the student is told once, and why
// when the lock file is there but not this account's to write; the sign-in goes on without.
bool sign_in_lock(const char* name)
{
    DosLock taken = dos_lock_name(student_path(LOCK_FILE).c_str(), name);
    switch (taken) {
    case DosLock::TAKEN:
        return true;
    case DosLock::IN_USE: {
        char message[64];
        std::snprintf(message, sizeof message, NAME_IN_USE, sign_in_shown_name(name).c_str());
        error_box(message);
        return false;
    }
    case DosLock::UNSUPPORTED:
    case DosLock::READ_ONLY:
        break;
    }
    errno = 0; // the notice tells; no later box should repeat the failure
    notice_box(taken == DosLock::READ_ONLY ? LOCK_FILE_READ_ONLY : LOCKS_UNSUPPORTED);
    return true;
}

// Offers the name field until a usable name that nobody else has signed in with is accepted;
// leaves it in g_student.name.
void sign_in_take_name()
{
    char typed[NAME_LENGTH + 1] = {};
    for (;;) {
        field_define("OPEN01", NAME_ROW, NAME_COL, typed, NAME_LENGTH);
        field_take_extended();
        typed[0] = '\0'; // the field always starts empty
        if (fields_run() == FIELD_CANCEL)
            typed[0] = '\0';
        if (typed[0] == '\0')
            continue; // Esc, or nothing typed: the field is offered again
        std::string name = sign_in_trim_name(typed);
        std::string refusal = sign_in_name_refusal(name.c_str());
        if (!refusal.empty()) {
            error_box(refusal.c_str());
            continue;
        }
        if (sign_in_lock(name.c_str())) {
            std::snprintf(g_student.name, sizeof g_student.name, "%s", name.c_str());
            return;
        }
    }
}

void sign_in_greet(const std::uint8_t* record, bool found)
{
    if (!found) {
        notice_box(WELCOME_NEW);
        return;
    }
    // The file name keeps the letters as typed.
    std::string shown = sign_in_shown_name(g_student.name);
    char text[160];
    std::snprintf(
        text, sizeof text, WELCOME_BACK, shown.c_str(), record_text(record, RECORD_WEEKDAY).c_str(),
        record_text(record, RECORD_DATE).c_str(), record_text(record, RECORD_TIME).c_str(),
        record_text(record, RECORD_AMPM).c_str());
    notice_box(text);
}

} // namespace

std::string sign_in_trim_name(const char* typed)
{
    std::string name = typed != nullptr ? typed : "";
    std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string sign_in_name_refusal(const char* typed)
{
    std::string trimmed = sign_in_trim_name(typed);
    const char* name = trimmed.c_str();
    if (name[0] == '\0' || name[0] == '.')
        return NAME_REFUSED;
    for (const char* c = name; *c != '\0'; ++c) {
        auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F || *c == '/' || *c == '\\' || *c == ':')
            return NAME_REFUSED;
    }
    if (sign_in_device_name(name))
        return NAME_REFUSED;
    char message[64];
    for (const char* c = name; *c != '\0'; ++c) {
        auto byte = static_cast<unsigned char>(*c);
        if (byte == NAME_UNKNOWN)
            return NAME_CHARACTER_UNKNOWN;
        // A ';' would break the greeting's line; beyond ASCII only letters are names.
        if (*c == ';' || (byte >= 0x80 && !code_page_is_letter(byte))) {
            std::snprintf(message, sizeof message, NAME_CHARACTER_REFUSED, *c);
            return message;
        }
    }
    return "";
}

bool sign_in_name_allowed(const char* name)
{
    return sign_in_name_refusal(name).empty();
}

int sign_in(std::uint8_t* record, std::uint8_t* stats, int video_mode)
{
    (void)stats; // the statistics table lies inside the record and is initialised with it
    init_student_record(record);
    bind_draw_routines();
    install_colour_scheme(video_mode);
    clear_screen();
    sign_in_title();
    g_student.file_name[0] = '\0';
    g_student.name[0] = '\0';
    sign_in_take_name();
    win_close("OPEN01");
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "%s.pro", g_student.name);
    bool found = load_student_record(record);
    sign_in_greet(record, found);
    std::string note = options_load();
    if (!note.empty())
        notice_box(note.c_str());
    note = keyboard_choice_at_sign_in();
    if (!note.empty())
        notice_box(note.c_str());
    return 0;
}
