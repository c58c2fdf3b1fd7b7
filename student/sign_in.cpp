// The opening screen and sign-in: the record is prepared, the colour scheme chosen by the video
// mode, the title window shown and the student's first name taken. The name becomes the
// profile file "<name>.pro" in the current directory, so a name that could reach elsewhere
// (a path, a drive, a hidden file) or name a DOS device is refused and the field offered again.
// A returning student is greeted with the last access, a new one pointed at the tutorial.
#include "student/sign_in.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "keyboard/diagram.h"
#include "shell/settings.h"
#include "student/colour_scheme.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"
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

// Offers the name field until a usable name is accepted; leaves it in g_student.name.
void sign_in_take_name()
{
    char name[NAME_LENGTH + 1] = {};
    for (;;) {
        field_define("OPEN01", NAME_ROW, NAME_COL, name, NAME_LENGTH);
        name[0] = '\0'; // the field always starts empty
        if (fields_run() == FIELD_CANCEL)
            name[0] = '\0';
        if (name[0] == '\0')
            continue; // Esc, or nothing typed: the field is offered again
        if (sign_in_name_allowed(name))
            break;
        error_box(NAME_REFUSED);
    }
    std::snprintf(g_student.name, sizeof g_student.name, "%s", name);
}

void sign_in_greet(const std::uint8_t* record, bool found)
{
    if (!found) {
        notice_box(WELCOME_NEW);
        return;
    }
    // "ANN" and "ann" are both greeted as "Ann"; the file name keeps the letters as typed.
    char shown[sizeof g_student.name];
    std::snprintf(shown, sizeof shown, "%s", g_student.name);
    for (char& c : shown)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::isalpha(static_cast<unsigned char>(shown[0])))
        shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    char text[160];
    std::snprintf(
        text, sizeof text, WELCOME_BACK, shown, record_text(record, RECORD_WEEKDAY).c_str(),
        record_text(record, RECORD_DATE).c_str(), record_text(record, RECORD_TIME).c_str(),
        record_text(record, RECORD_AMPM).c_str());
    notice_box(text);
}

} // namespace

bool sign_in_name_allowed(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '.')
        return false;
    for (const char* c = name; *c != '\0'; ++c) {
        auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F || *c == '/' || *c == '\\' || *c == ':')
            return false;
    }
    return !sign_in_device_name(name);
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
    return 0;
}
