#!/usr/bin/env bash
# Guided practice in a real terminal: a new student signs in, F4 at the menu bar opens guided
# practice on the PC keyboard with the word list from the data directory, a line is typed from
# the pane, and the pause (no statistics box) shows the line's figures and every key
# let in with its bar; Esc there gives the menu bar back with its hints. Then F1 at the pause
# shows the screen's help, a line left with Esc does not count, and after Quit the state file
# and the history's two guided lines (one ended, one left) are on disk.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

HINTS="F4 Guided practice  F3 Options"
PAUSE="Enter Next line   Esc Back   F1 Help"
PATIENCE=5

# Row ROW (from 0) of the pane, trailing blanks removed.
pane_row() { e2e_screen | sed -n "$(($1 + 1))p" | sed 's/ *$//'; }

# The line to type is on row 3 and the pause's keys are gone.
line_shown() { [[ -n "$(pane_row 3)" ]] && e2e_lacks_text "$PAUSE"; }

# Leaves the pause with Enter and waits for the next line; prints it.
next_line() {
    e2e_press_until_gone Enter "$PAUSE" "$PATIENCE"
    e2e_poll 10 line_shown || e2e_fail "no line appeared"
    pane_row 3
}

e2e_write_small_course
e2e_start_noting_status
e2e_sign_in Ann "Welcome to Vantorel Keyloom"
e2e_check "the bar's hints on the bottom row" e2e_has_text "$HINTS"

e2e_press_until F4 "GUIDED PRACTICE"
e2e_check "the targets" e2e_has_text "Targets 35 wpm at 97 %"
e2e_wait_for "$PAUSE"
e2e_check "the first pause tells what to do" e2e_has_text "New keys come in one at a time"

line=$(next_line)
e2e_check "the line is words of small letters: \"$line\"" \
    grep -qxE "[a-z]+( [a-z]+)*" <<<"$line"
e2e_check "the keyboard is drawn under it" e2e_has_text "S P A C E    B A R"
e2e_send_text "$line"
e2e_wait_for "$PAUSE"
e2e_check "no statistics box: the pause has the figures" e2e_lacks_text " Drill Statistics "
e2e_check "the line's figures" e2e_has_re "^Line 1: [0-9]+\.[0-9] wpm, 100\.0 % accuracy"
e2e_check "the bars' heading" e2e_has_text "Each key's way to the targets"
e2e_check "the bar of F, the first key" e2e_has_re "^ .?F {5}.{12} +[0-9]+%"

e2e_send F1
e2e_wait_for " Guided Practice "
e2e_press_until_gone Escape " Guided Practice " "$PATIENCE"
e2e_wait_for "$PAUSE"

# A line left with Esc: the pause says it does not count.
next_line >/dev/null
e2e_send_text "a"
e2e_send Escape
e2e_wait_for "it does not count"

e2e_press_until_gone Escape "GUIDED PRACTICE" "$PATIENCE"
e2e_wait_for " Select this option to run your next lesson"
e2e_check "the hints are back" e2e_has_text "$HINTS"

e2e_quit
e2e_expect_noted_status 0

e2e_check "the state file is written" test -f "$E2E_DIR/Ann.gdp"
e2e_check "its header" \
    test "$(head -n 1 "$E2E_DIR/Ann.gdp" | tr -d '\r')" = "Vantorel Keyloom guided practice, format 1"
e2e_check "only the line typed to its end counts" \
    test "$(tr -d '\r' <"$E2E_DIR/Ann.gdp" | grep '^lines ')" = "lines 1"
history="$E2E_DIR/Ann.csv"
e2e_check "two guided lines in the history" test "$(grep -c ',guided,GUIDED,' "$history")" = 2
e2e_check "the first ended, the second left" \
    test "$(grep ',guided,GUIDED,' "$history" | cut -d, -f11 | tr -d '\r' | tr '\n' ' ')" = "end left "
e2e_pass
