// Watching the screen while the program waits for keys: boxes that close by themselves (the
// error box, notices, greetings) are gone by the time a flow ends, so the watch keeps every
// distinct screen seen at a key wait and lets a test ask whether a text was ever shown.
// Layer: tests. Uses platform/virtual_backend.h.
#pragma once

#include <string>
#include <vector>

// Attaches a backend that wraps the virtual one and records the screen at each key wait
// (call after reset_program_state; the grid is blanked as on every attach).
void screen_watch_start();
// The distinct screens seen so far, oldest first, rows joined by '\n'.
const std::vector<std::string>& screen_watch_screens();
// True when some screen seen at a key wait held text.
bool screen_watch_saw(const std::string& text);
