// The student's options file, beside the profile and named after it:
//
//   Vantorel Keyloom options, format 1
//   show_errors=on
//   enter_after_line=off
//   guided_wpm=40
//   keyboard=us-dvorak
//
// The header comes first and alone on its line; then one key=value line an option, values "on"
// and "off" (for a target a whole number within its bounds, the line left out at the default;
// for the keyboard a keyboard's name, the line left out while none was chosen),
// blanks around either side dropped, CR LF or LF, the last of a key winning. A key this
// version does not know is kept and written back, so that a later version's options outlive a
// session here. Anything else (no header, another header, a line without '=', a value that
// is neither on nor off, a target out of its bounds, an empty keyboard, a zero byte, more
// than OPTIONS_MAX_BYTES) gives the defaults and one note, never a crash. A file that does
// not begin with our header is never written over, nor anything at the name that is no plain
// file (a FIFO, a device, a link to nothing: the student is told once); ours is replaced as
// the profile is, through a new temporary file. What is written is never more than the reader
// takes: the oldest keys this version does not know give way first, and the student is told.
// Layer: student. Uses platform/files.h, platform/text_lines.h, student/record.h.
#include "student/options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/files.h"
#include "platform/text_lines.h"
#include "student/record.h"

StudentOptions g_options;

namespace {

constexpr const char* OPTIONS_EXTENSION = ".opt";
constexpr const char* KEYBOARD_KEY = "keyboard";

// Columns: key in the file, the option it sets, whether its line is written while it is off.
// An option that came later is written only when on, so the file of a student who never
// turned it on stays as it was.
struct OptionKey {
    const char* key;
    bool StudentOptions::*option;
    bool written_off = true;
};

constexpr OptionKey OPTION_KEYS[] = {
    {"show_errors",      &StudentOptions::show_errors,      true },
    {"error_bell",       &StudentOptions::error_bell,       true },
    {"enter_after_line", &StudentOptions::enter_after_line, true },
    {"keep_key_states",  &StudentOptions::keep_key_states,  true },
    {"live_figures",     &StudentOptions::live_figures,     false},
    {"course_mastery",   &StudentOptions::course_mastery,   false},
};

// Columns: key in the file, the number it sets, the lowest and highest value read, the
// default (the line is written only when the number is another).
struct NumberKey {
    const char* key;
    int StudentOptions::*option;
    int low;
    int high;
    int fallback;
};

constexpr NumberKey NUMBER_KEYS[] = {
    {"guided_wpm",      &StudentOptions::guided_wpm,      OPTIONS_GUIDED_WPM_LOW,
     OPTIONS_GUIDED_WPM_HIGH,      OPTIONS_GUIDED_WPM_DEFAULT},
    {"guided_accuracy", &StudentOptions::guided_accuracy, OPTIONS_GUIDED_ACCURACY_LOW,
     OPTIONS_GUIDED_ACCURACY_HIGH, OPTIONS_GUIDED_ACCURACY_DEFAULT},
};
constexpr std::size_t NUMBER_DIGITS_MAX = 3;

constexpr const char* NOTE_DAMAGED =
    "Your options file %s could not be read;;The default options are used";
constexpr const char* NOTE_LATER =
    "Your options file %s is from a later Keyloom;;The default options are used;"
    "and the file is left as it is";
constexpr const char* NOTE_FOREIGN =
    "%s is not an options file of Keyloom;;The default options are used;"
    "and the file is left as it is";
constexpr const char* NOTE_NOT_PLAIN =
    "%s is not a plain file:;your options cannot be kept in it;;"
    "The default options are used, and options;you change hold for this run only;"
    "Remove or rename it to keep your options";
constexpr const char* NOTE_LEFT_OUT = "Your options file %s is full;;%d lines Keyloom does not use;"
                                      "were left out of it, the oldest first";
constexpr const char* WHY_NOT_OURS = "Keyloom does not write over %s";
constexpr const char* WHY_NOT_PLAIN = "%s is not a plain file: options not kept";
constexpr const char* WHY_UNSAVED = "Unable to save %s";

std::string options_trim(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The lines of text, each without its LF and the CR before it.
std::vector<std::string> options_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (TextLine line; text_next_line(text, &at, &line);)
        lines.emplace_back(line.text);
    return lines;
}

// A whole number of at most three digits, nothing else, from low to high; false otherwise.
bool options_take_number(const std::string& value, int low, int high, int* number)
{
    if (value.empty() || value.size() > NUMBER_DIGITS_MAX)
        return false;
    int read = 0;
    for (char ch : value) {
        if (ch < '0' || ch > '9')
            return false;
        read = read * 10 + (ch - '0');
    }
    if (read < low || read > high)
        return false;
    *number = read;
    return true;
}

// Takes one key=value line; false when it cannot be read.
bool options_take_line(const std::string& line, StudentOptions* options)
{
    std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    std::string key = options_trim(line.substr(0, equals));
    std::string value = options_trim(line.substr(equals + 1));
    if (key.empty())
        return false;
    if (key == KEYBOARD_KEY) {
        options->keyboard = value;
        return !value.empty();
    }
    for (const OptionKey& k : OPTION_KEYS) {
        if (key != k.key)
            continue;
        if (value != "on" && value != "off")
            return false;
        options->*k.option = value == "on";
        return true;
    }
    for (const NumberKey& k : NUMBER_KEYS)
        if (key == k.key)
            return options_take_number(value, k.low, k.high, &(options->*k.option));
    options->kept.push_back(key + "=" + value);
    return true;
}

// The first bytes of a file, at most one more than an options file may hold; false when it
// cannot be opened (errno tells why).
bool options_read_file(const std::string& path, std::string* text)
{
    DosFile* file = dos_open(path.c_str(), DosMode::READ_BINARY);
    if (file == nullptr)
        return false;
    dos_read_small(file, OPTIONS_MAX_BYTES + 1, text);
    return true;
}

// The options file of the student signed in, in the profile folder.
std::string options_path()
{
    return student_path(options_file_name(g_student.name).c_str());
}

std::string options_note(const char* format, const std::string& file_name)
{
    char note[256];
    std::snprintf(note, sizeof note, format, file_name.c_str());
    return note;
}

bool options_begins_with(const std::string& text, const char* start)
{
    return text.compare(0, std::strlen(start), start) == 0;
}

// True when the first line of text is our header of this format.
bool options_is_ours(const std::string& text)
{
    std::vector<std::string> lines = options_lines(text.substr(0, text.find('\n')));
    return !lines.empty() && lines[0] == OPTIONS_HEADER;
}

// Leaves out the oldest lines of keys this version does not know until the file fits the
// bound the reader holds it to, and a keyboard line longer than any keyboard's name if that is
// not enough; the number of lines left out.
int options_fit(StudentOptions* options)
{
    int left_out = 0;
    std::size_t size = options_format(*options).size();
    while (size > OPTIONS_MAX_BYTES && !options->kept.empty()) {
        size -= options->kept.front().size() + 1;
        options->kept.erase(options->kept.begin());
        ++left_out;
    }
    if (size > OPTIONS_MAX_BYTES) {
        options->keyboard.clear();
        ++left_out;
    }
    return left_out;
}

// Refuses a save over something that is no regular file: the student is told once, at the
// sign-in or at the first save, and then the save fails without a word.
int options_refuse_not_plain(const std::string& file_name, std::string* why)
{
    *why = g_options.not_plain_told ? "" : options_note(WHY_NOT_PLAIN, file_name);
    g_options.not_plain_told = true;
    g_options.writable = false;
    return -1;
}

} // namespace

void options_reset()
{
    g_options = StudentOptions{};
}

std::string options_file_name(const char* name)
{
    return std::string(name) + OPTIONS_EXTENSION;
}

std::string options_keyboard_at(const std::string& path)
{
    std::string text;
    StudentOptions read;
    if (!options_read_file(path, &text) || options_parse(text, &read) != OptionsRead::READ) {
        errno = 0;
        return "";
    }
    return read.keyboard;
}

OptionsRead options_parse(const std::string& text, StudentOptions* options)
{
    *options = StudentOptions{};
    std::vector<std::string> lines = options_lines(text);
    if (lines.empty() || !options_begins_with(lines[0], OPTIONS_HEADER_STEM)) {
        options->writable = false;
        return OptionsRead::FOREIGN;
    }
    if (lines[0] != OPTIONS_HEADER) {
        options->writable = false;
        return OptionsRead::LATER;
    }
    StudentOptions read;
    bool whole = text.size() <= OPTIONS_MAX_BYTES && text.find('\0') == std::string::npos;
    for (std::size_t i = 1; whole && i < lines.size(); ++i)
        whole = options_trim(lines[i]).empty() || options_take_line(lines[i], &read);
    if (!whole)
        return OptionsRead::DAMAGED;
    *options = read;
    return OptionsRead::READ;
}

std::string options_format(const StudentOptions& options)
{
    std::string text = std::string(OPTIONS_HEADER) + "\n";
    for (const OptionKey& k : OPTION_KEYS)
        if (options.*k.option || k.written_off)
            text += std::string(k.key) + "=" + (options.*k.option ? "on" : "off") + "\n";
    for (const NumberKey& k : NUMBER_KEYS)
        if (options.*k.option != k.fallback)
            text += std::string(k.key) + "=" + std::to_string(options.*k.option) + "\n";
    if (!options.keyboard.empty())
        text += std::string(KEYBOARD_KEY) + "=" + options.keyboard + "\n";
    for (const std::string& line : options.kept)
        text += line + "\n";
    return text;
}

std::string options_load()
{
    options_reset();
    std::string file_name = options_file_name(g_student.name);
    std::string text;
    if (dos_exists_not_regular(options_path().c_str())) {
        g_options.writable = false;
        g_options.not_plain_told = true;
        return options_note(NOTE_NOT_PLAIN, file_name);
    }
    if (!options_read_file(options_path(), &text)) {
        if (errno == ENOENT)
            return "";              // a student who never changed an option
        g_options.writable = false; // what cannot be read cannot be known to be ours
        errno = 0;
        return options_note(NOTE_DAMAGED, file_name);
    }
    switch (options_parse(text, &g_options)) {
    case OptionsRead::READ:
        return "";
    case OptionsRead::DAMAGED:
        return options_note(NOTE_DAMAGED, file_name);
    case OptionsRead::LATER:
        return options_note(NOTE_LATER, file_name);
    case OptionsRead::FOREIGN:
        break;
    }
    return options_note(NOTE_FOREIGN, file_name);
}

int options_save(std::string* why)
{
    std::string file_name = options_file_name(g_student.name);
    std::string path = options_path();
    // Looked at again now: the file may have been put there since the sign-in.
    why->clear();
    if (dos_exists_not_regular(path.c_str()))
        return options_refuse_not_plain(file_name, why);
    std::string text;
    bool ours = g_options.writable;
    if (ours && options_read_file(path, &text))
        ours = options_is_ours(text);
    else if (ours && errno != ENOENT)
        ours = false;
    errno = 0;
    if (!ours) {
        *why = options_note(WHY_NOT_OURS, file_name);
        return -1;
    }
    StudentOptions fitted = g_options;
    int left_out = options_fit(&fitted);
    if (!dos_replace_whole(path.c_str(), options_format(fitted))) {
        *why = options_note(WHY_UNSAVED, file_name);
        return -1;
    }
    g_options = fitted; // what the file now says
    if (left_out > 0) {
        char note[160];
        std::snprintf(note, sizeof note, NOTE_LEFT_OUT, file_name.c_str(), left_out);
        *why = note;
    }
    return 0;
}
