# The terminal made smaller than 80 x 25 in the middle of a drill: the program asks for a larger
# window; made 80 x 25 again, it shows the screen exactly as it was (drill text, what was typed,
# the keyboard diagram), and the drill goes on from where the typing stopped. Started in a window
# too narrow for the request's lines, the request is broken between whole words; LINES and
# COLUMNS left in the environment do not make an 80 x 25 window look too small.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

faults_write_lessons
resize() { e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }
pane_size() { [[ "$(e2e_pane '#{pane_width}x#{pane_height}')" == "$1x$2" ]]; }
screen_is() { [[ "$(e2e_screen)" == "$1" ]]; }

e2e_start_shell '"$KEYLOOM"; echo $? >exit-status'
faults_sign_in Ann "Welcome to Vantorel Keyloom"
faults_run_tutorial
faults_start_lesson_one
e2e_send_text "sad l"
e2e_poll 5 e2e_has_re '^sad l *$' || e2e_fail "the typed text is not echoed"
before=$(e2e_screen)
cursor=$(e2e_pane '#{cursor_flag} #{cursor_x},#{cursor_y}')

# Columns: width, height (each too small in one way or both).
for size in "60 20" "79 25" "80 24"; do
    read -r w h <<<"$size"
    resize "$w" "$h"
    e2e_poll 5 pane_size "$w" "$h" || e2e_fail "tmux did not make the pane ${w} x ${h}"
    e2e_wait_for "Please make this window larger." 5
    e2e_check "${w} x ${h}: the size it needs is named" \
        e2e_has_text "needs at least 80 columns and 25 rows"
    # A key while the window is too small is not taken: nothing can be seen to type against.
    e2e_send_text "x"
    resize 80 25
    e2e_poll 5 screen_is "$before" ||
        e2e_fail "${w} x ${h}, then 80 x 25: the screen is not as it was before"$'\n'"$before"
    e2e_check "${w} x ${h}, then 80 x 25: the cursor where it was ($cursor)" \
        test "$(e2e_pane '#{cursor_flag} #{cursor_x},#{cursor_y}')" = "$cursor"
done

# The drill goes on: the rest of both lines, and no error in all of it.
e2e_send_text "ads ask"
e2e_send_text "a fall flask"
e2e_wait_for " Drill Statistics "
e2e_check "all 24 characters counted" e2e_has_text "Number of characters  24"
e2e_check "no errors" e2e_has_text "Number of errors       0"
e2e_press_until_gone Enter " Drill Statistics "
faults_quit
e2e_poll 10 test -s "$E2E_DIR/exit-status" || e2e_fail "the program did not end"
e2e_check "exit status 0" test "$(cat "$E2E_DIR/exit-status")" = 0
e2e_check "lesson one recorded" test "$(profile_lesson Ann.pro)" = 1

# Started too narrow: the request in whole words, in order, no row wider than the window.
NOTICE="Please make this window larger. Vantorel Keyloom needs at least 80 columns and 25 rows."
notice_whole() { [[ "$(e2e_screen | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')" == "$NOTICE" ]]; }
for w in 40 12; do
    E2E_WIDTH=$w e2e_start
    e2e_wait_for "Please make" 5
    e2e_poll 5 notice_whole || e2e_fail "${w} columns: the request is not in whole words"
    widest=$(e2e_screen | awk '{ if (length > n) n = length } END { print n }')
    e2e_check "${w} columns: every row fits" test "$widest" -le "$w"
done

# LINES and COLUMNS in the environment: the window's own size counts.
E2E_ENV="LINES=10 COLUMNS=20" e2e_start
e2e_wait_for "Enter your first name or nickname" 5
e2e_check "LINES and COLUMNS set: no request for a larger window" \
    e2e_lacks_text "Please make this window larger."
e2e_pass
