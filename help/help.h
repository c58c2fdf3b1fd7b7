// Context help: finds and indexes the help files at start-up and shows a topic, re-flowed to
// its window and paged with PgDn and Esc, or one of the help messages.
// Layer: help. Uses toolkit/windows.h, toolkit/screen.h, platform/files.h, help/paths.h.
#pragma once

#include <cstdint>
#include <string>

constexpr int HELP_MAX_TOPICS = 124;
constexpr int HELP_LINE_MAX = 511;    // bytes of one index line
constexpr int HELP_PIECE_MAX = 79;    // bytes of the text file read at a time
constexpr int HELP_TEXT_BUFFER = 256; // the re-flow buffer

enum class HelpState { READY, TEXT_MISSING, INDEX_MISSING };

// One topic of the index.
struct HelpTopic {
    char* key = nullptr;
    char* title = nullptr;
    char* window = nullptr;
    std::int32_t offset = 0;
};

// The index and where the files are.
struct HelpIndex {
    std::int16_t count = 0;                     // the header's record count
    int loaded = 0;                             // slots filled
    HelpTopic topics[HELP_MAX_TOPICS + 1] = {}; // numbered 1 to 124; 0 = none
    HelpState state = HelpState::READY;
    std::string text_path; // the text file, as long as the host allows
};

extern HelpIndex g_help;

struct DosFile; // platform/files.h

// What writing one laid-out line tells the topic loop.
enum class HelpPage {
    CONTINUE,
    ENDED, // the end mark "@@" was reached
    QUIT,  // Esc at the page prompt
};

// Receives each laid-out line of a topic.
using HelpLineSink = HelpPage (*)(void* context, const char* line);

// The re-flow of one topic: the text buffer and the width of the window it is laid out for.
struct HelpLayout {
    char text[HELP_TEXT_BUFFER] = {};
    int length = 0;
    int width = 0;
    int hard_cuts = 0; // words cut because they were longer than the window allows
    HelpPage state = HelpPage::CONTINUE;
    HelpLineSink sink = nullptr;
    void* context = nullptr;
};

// Where page_help_line writes: the window, its interior height and the next row.
struct HelpPager {
    const char* window = "HELP01";
    int height = 0;
    int row = 0;
};

// The message lists, each ended by nullptr (the empty texts are blank rows).
extern const char* const HELP_FLOPPY_MESSAGE[];
extern const char* const HELP_DIRECTORY_MESSAGE[];
extern const char* const HELP_NO_HELP_MESSAGE[];

// Frees the index and puts the help state back to ready (tests).
void help_reset();
// Finds the help files and reads the index; called once at start-up.
void locate_help_files();
// Shows help for key in window (nullptr: the topic's own window or "HELP01").
void show_help(const char* key, const char* window);
// Hands the toolkit what it shows of help: this help on F1 in fields and menus, and the
// critical-error text in the error box. Called once at start-up.
void help_hooks_install();
// Tests: search this directory last instead of the program's data directory ("" none,
// nullptr the program's own).
void help_set_data_directory(const char* dir);

// Reads the whole index from an open index file into g_help.
void read_help_index(DosFile* file);
// Takes the header line of the index (length bytes, NUL bytes included): the record count.
void help_index_header(const char* line, int length);
// Takes one record line of the index into the next slot (the last slot once all are used).
void help_index_record(const char* line, int length);
// The topic number of a key (letters a to z count as upper case), 0 when none.
int help_topic_number(const char* key);
// The topic number of a key with the text file positioned at its text; 0 when none.
int find_help_topic(const char* key, DosFile* file);
// Shows a topic read from the text file, in its own window, the caller's or "HELP01".
void show_help_topic(const char* window, int topic, DosFile* file);
// Writes one laid-out line and pages when the window is full.
HelpPage page_help_line(HelpPager* pager, const char* line);
// Shows a message list in the window (nullptr: "HELP01") until a key is pressed.
void show_help_message(const char* const* list, const char* window);

// Starts the re-flow of a topic for a window of the given inner width.
void help_layout_start(HelpLayout* layout, int width, HelpLineSink sink, void* context);
// Adds the next piece of the text file (at most 79 bytes, ending after a line feed if one
// came first) and hands every complete line to the sink.
HelpPage help_layout_piece(HelpLayout* layout, const char* piece, int length);
// The end of the file came before the end mark: hands over what is left.
HelpPage help_layout_finish(HelpLayout* layout);
