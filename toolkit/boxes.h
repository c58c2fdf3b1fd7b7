// Message boxes: the error box (with the pending critical-error text and the run-time error
// indicator), the notice boxes with ';' line breaks, and the wait for a key or a few seconds.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/settings.h, toolkit/hooks.h.
#pragma once

// Shows an error in "ERROR" with a bell; nullptr for no message of the caller's own.
void error_box(const char* message);
// Shows a notice in "MSG02"; ';' starts a new line, at most 10 lines.
void notice_box(const char* message);
// Shows ";<name> successfully completed".
void notice_done(const char* name);
// Shows a ';'-separated text of at most four lines in "ERROR" for five seconds or a key.
void show_notice(const char* text);
// Returns when a key is pressed (consumed) or more than seconds whole seconds have passed.
void wait_key_or_seconds(int seconds);
