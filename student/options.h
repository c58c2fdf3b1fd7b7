// The student's options and their file beside the profile: "<name>.opt", a header line naming
// the program and the format, then key=value lines. Every option is off unless the file says
// otherwise, so a student without the file gets the program as it always was.
// Layer: student. Uses platform/files.h, student/record.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The header line of an options file of this format; a file that begins otherwise is not ours.
constexpr const char* OPTIONS_HEADER = "Vantorel Keyloom options, format 1";
// What every options file of any format begins with.
constexpr const char* OPTIONS_HEADER_STEM = "Vantorel Keyloom options, format ";
// An options file is a few lines; anything longer is damaged.
constexpr std::size_t OPTIONS_MAX_BYTES = 4096;
// The guided practice targets: their defaults and the bounds a file's value is read within.
constexpr int OPTIONS_GUIDED_WPM_DEFAULT = 35;
constexpr int OPTIONS_GUIDED_WPM_LOW = 10;
constexpr int OPTIONS_GUIDED_WPM_HIGH = 150;
constexpr int OPTIONS_GUIDED_ACCURACY_DEFAULT = 97; // per cent
constexpr int OPTIONS_GUIDED_ACCURACY_LOW = 80;
constexpr int OPTIONS_GUIDED_ACCURACY_HIGH = 100;

// The options of the student signed in.
struct StudentOptions {
    bool show_errors = false;      // a wrong character is echoed in the error colour
    bool error_bell = false;       // ... and the bell rings with it
    bool enter_after_line = false; // an Enter right after a line ended by itself is dropped
    bool keep_key_states = false;  // a struck key falls back to the look it had
    bool live_figures = false;     // speed, accuracy and time left shown while typing
    // Guided practice learns a key at these targets; with course_mastery on, a lesson whose
    // drills stayed under the accuracy target is offered again by Next Lesson.
    int guided_wpm = OPTIONS_GUIDED_WPM_DEFAULT;
    int guided_accuracy = OPTIONS_GUIDED_ACCURACY_DEFAULT; // per cent
    bool course_mastery = false;
    // The keyboard learnt on, as the file names it; empty when never chosen (the PC keyboard).
    // Whether there is such a keyboard is for the sign-in to find out.
    std::string keyboard;
    // Lines of keys this version does not know (a later version's), written back as they were.
    std::vector<std::string> kept;
    // False when the file there is not ours to write over (foreign, later, unreadable, or no
    // plain file at all).
    bool writable = true;
    // True once the student was told that the name is taken by something that is no plain file.
    bool not_plain_told = false;
};

// How the text of an options file was taken.
enum class OptionsRead {
    READ,    // ours and whole
    DAMAGED, // ours, but a line could not be read: the defaults
    LATER,   // ours, of a later format: the defaults, and the file is left alone
    FOREIGN, // not ours (or not readable): the defaults, and the file is left alone
};

extern StudentOptions g_options;

// Puts the options back to the defaults (tests and each sign-in).
void options_reset();
// The options file's name for a student's name: "Ann" gives "Ann.opt".
std::string options_file_name(const char* name);
// Reads the text of an options file into options (the defaults unless READ).
OptionsRead options_parse(const std::string& text, StudentOptions* options);
// The text of an options file holding options.
std::string options_format(const StudentOptions& options);
// The keyboard the options file at path names, for readers other than the student's own
// session (the class report); empty when it names none or is not an options file of ours.
std::string options_keyboard_at(const std::string& path);
// Reads the options file of the student signed in into g_options; returns the note the
// student is to see, or an empty text when there is nothing to tell.
std::string options_load();
// Writes g_options to the options file of the student signed in, crash-safely; 0, or -1 with
// a text saying why in *why (a file there that is not ours is never written over). *why is
// empty when there is nothing to tell: a failure the student was told of already, or a save
// that wrote everything; after a save that had to leave out lines to stay within
// OPTIONS_MAX_BYTES it is the note telling so.
int options_save(std::string* why);
