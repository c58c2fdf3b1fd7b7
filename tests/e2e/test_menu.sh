# The main menu in a real terminal: after sign-in the bar and the description of Next Lesson
# appear, the arrows move the highlight and its description, the lesson pull-down opens under
# Choose Lesson and Esc backs out of it, F1 shows help for a bar entry and for a pull-down
# entry, and Quit asks first: No stays in the menu, Yes ends the program with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

BAR=" Keyloom :        Next Lesson  Choose Lesson  Statistics  Practice  Manual  Quit"

# Closes the help window that shows TEXT: Esc at a page prompt, any key at the end prompt.
close_help() {
    e2e_wait_for_re "PgDn to continue, ESC to Exit|End of HELP, Press any key"
    if e2e_has_text "PgDn to continue, ESC to Exit"; then
        e2e_send Escape
    else
        e2e_send Space
    fi
    e2e_wait_gone "$1"
}

# Row ROW (from 0) of the pane, trailing blanks removed.
pane_row() { e2e_screen | sed -n "$(($1 + 1))p" | sed 's/ *$//'; }

# The description line: row 0 after the key legend, which ends at column 23 (the arrows are
# one cell but several bytes each, so the legend is cut off by its text).
description() { pane_row 0 | sed 's/^.*F1  Help //'; }

e2e_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "Ann"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"
e2e_check "the bar is on row 2" test "$(pane_row 2)" = "$BAR"
e2e_check "the legend, and the description from column 24" test "$(pane_row 0)" = \
    "→ ← ↓ ↑        F1  Help  Select this option to run your next lesson"

# The arrows walk the bar; Left from Next Lesson wraps round to Quit.
e2e_press_until Right " Select this option to choose any lesson"
e2e_press_until Right " Select this option to view lesson statistics"
e2e_press_until Left " Select this option to choose any lesson"
e2e_press_until Left " Select this option to run your next lesson"
e2e_press_until Left " Leave the Keyloom"
e2e_press_until Right " Select this option to run your next lesson"

# The lesson pull-down, help on its first entry, and back out with Esc.
e2e_press_until Right " Select this option to choose any lesson"
e2e_press_until Down "Press Esc to backup"
e2e_check "the tutorial entry" e2e_has_text "KEYLOOM ELECTRONIC TUTORIAL"
e2e_check "the last lesson entry" e2e_has_text "LESSON #11 DEVELOPING ENDURANCE"
e2e_check "the tutorial's description" test "$(description)" = \
    "Select this option to view the tutorial"
e2e_send F1
e2e_wait_for "The electronic tutorial is the place to start"
e2e_check "the topic's title" e2e_has_text " Electronic Tutorial "
close_help "The electronic tutorial is the place to start"
e2e_check "the pull-down is back" e2e_has_text "KEYLOOM ELECTRONIC TUTORIAL"
e2e_press_until Escape " Select this option to choose any lesson"
e2e_wait_gone "KEYLOOM ELECTRONIC TUTORIAL"
e2e_check "the hint has gone" e2e_lacks_text "Press Esc to backup"

# Help on a bar entry, in the help window with the topic's title.
e2e_press_until Left " Select this option to run your next lesson"
e2e_send F1
e2e_wait_for "Next Lesson takes you to the next step"
e2e_check "the topic's title" e2e_has_text " Next Lesson "
close_help "Next Lesson takes you to the next step"
e2e_check "the bar is intact after help" test "$(pane_row 2)" = "$BAR"

# Quit: No stays, Yes ends.
e2e_press_until Left " Leave the Keyloom"
e2e_send Enter
e2e_wait_for "Exiting Keyloom"
e2e_wait_for "Are you sure No"
e2e_check "the yes/no hint" e2e_has_text "<SPACE to Select, F2 to Accept>"
e2e_send n
e2e_wait_gone "Exiting Keyloom"
e2e_wait_for " Select this option to run your next lesson"
e2e_press_until Left " Leave the Keyloom"
e2e_send Enter
e2e_wait_for "Are you sure No"
e2e_send y
e2e_expect_exit 0

e2e_pass
