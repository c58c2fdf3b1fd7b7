# Practice from the main menu in a real terminal: the whole keyboard is drawn under the title,
# a typed line is echoed, Esc brings the statistics box with the figures of what was typed, and
# Enter returns to the main menu, from which the program quits with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

e2e_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "ann"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"

# Next Lesson, Choose Lesson, Statistics, then Practice.
e2e_press_until Right " Select this option to choose any lesson"
e2e_press_until Right " Select this option to view lesson statistics"
e2e_press_until Right " Select this option to run a practice session"
e2e_send Enter
e2e_wait_for "PRACTICE SESSION - Type any words or characters then press ESC"
e2e_wait_for "S P A C E    B A R"
e2e_check "the diagram shows the keys" e2e_has_re "TAB.*q.*w.*e.*r.*t.*y"

e2e_send_text "hello world"
e2e_wait_for "hello world"
e2e_check "the line is echoed on row 1" \
    test "$(e2e_screen | sed -n 2p | sed 's/ *$//')" = "hello world"
e2e_send Enter
e2e_send Escape

# "hello world" and its line break: 12 characters, 3 words, no errors.
e2e_wait_for " Practice Statistics "
e2e_wait_for "Number of characters  12"
e2e_check "no errors" e2e_has_text "Number of errors       0"
e2e_check "full accuracy" e2e_has_text "Accuracy rating    100.0%"
e2e_check "three words" e2e_has_text "Number of words        3"
e2e_check "elapsed seconds shown" e2e_has_re "Elapsed seconds +[0-9]+\.[0-9]"
e2e_check "words per minute shown" e2e_has_re "Words per minute +[0-9]+\.[0-9]"

e2e_send Enter
e2e_wait_gone " Practice Statistics "
e2e_wait_for " Select this option to run your next lesson"
e2e_check "the practice screen is gone" e2e_lacks_text "PRACTICE SESSION"

# Quit: Next Lesson wraps round to Quit on the left.
e2e_press_until Left " Leave the Keyloom"
e2e_send Enter
e2e_wait_for "Are you sure "
e2e_send y
e2e_expect_exit 0
e2e_pass
