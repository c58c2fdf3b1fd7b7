// Context help: finds and indexes the help files at start-up and shows a topic, re-flowed to
// its window and paged with PgDn and Esc, or one of the help messages.
// Layer: help. Uses toolkit/windows.h, toolkit/screen.h, platform/files.h, help/paths.h.
#pragma once

#include <cstdint>

constexpr int HELP_MAX_TOPICS = 124;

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
    std::int16_t count = 0;                    // the header's record count
    int loaded = 0;                            // slots filled
    HelpTopic topics[HELP_MAX_TOPICS + 1] = {}; // numbered 1 to 124; 0 = none
    HelpState state = HelpState::READY;
    char text_path[80] = {};
};

extern HelpIndex g_help;

// Frees the index and puts the help state back to ready (tests).
void help_reset();
// Finds the help files and reads the index; called once at start-up.
void locate_help_files();
// Shows help for key in window (nullptr: the topic's own window or "HELP01").
void show_help(const char* key, const char* window);
