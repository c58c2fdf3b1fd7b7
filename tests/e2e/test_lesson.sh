# A new student's first lesson in a real terminal, and the return visit: sign in, Next Lesson
# plays the tutorial of a small lesson file, its drill is typed, the drill statistics box shows
# the figures, and Quit leaves a 10216-byte profile with last lesson 0 and the drill's
# keystrokes in slot 0. Started again, the same name in other letter case finds that profile
# and the greeting shows the last access saved in it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Bytes of the profile: COUNT bytes from OFFSET as unsigned decimals, or as text.
profile_bytes() { od -An -tu1 -j "$2" -N "$3" "$E2E_DIR/$1" | tr -s ' ' | sed 's/^ //; s/ $//'; }
profile_text() { dd if="$E2E_DIR/$1" bs=1 skip="$2" count="$3" 2>/dev/null | tr -d '\0'; }

start_program() { e2e_start_noting_status; }

quit_program() {
    e2e_quit
    e2e_expect_noted_status 0
}

e2e_write_small_course

start_program
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "Ann"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"

e2e_press_until Enter "Welcome to the tutorial"
e2e_check "the drill line is shown" test "$(e2e_screen | sed -n 3p | sed 's/ *$//')" = "abc"
e2e_send_text "abc"
e2e_wait_for " Drill Statistics "
e2e_check "three characters" e2e_has_text "Number of characters   3"
e2e_check "no errors" e2e_has_text "Number of errors       0"
e2e_check "full accuracy" e2e_has_text "Accuracy rating    100.0%"
e2e_send Enter
e2e_wait_gone " Drill Statistics "
e2e_wait_for " Select this option to run your next lesson"
quit_program

e2e_check "the profile is written" test -f "$E2E_DIR/Ann.pro"
e2e_check "the profile is 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216
e2e_check "last lesson 0" test "$(profile_bytes Ann.pro 0 2)" = "0 0"
# Slot 0 at offset 39; the key record of "a" (entry 19) holds one unshifted stroke.
e2e_check "the drill's a is in slot 0" test "$(profile_bytes Ann.pro $((39 + 19 * 16 + 4)) 2)" = "1 0"
e2e_check "no temporary file is left" test ! -e "$E2E_DIR/Ann.\$\$\$"
date_text=$(profile_text Ann.pro 2 15)
weekday_text=$(profile_text Ann.pro 17 10)
time_text=$(profile_text Ann.pro 27 9)
ampm_text=$(profile_text Ann.pro 36 3)
e2e_check "a date is stamped" test -n "$date_text"

# The return visit, with the name in other letter case.
start_program
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "aNN"
e2e_send Enter
e2e_wait_for "Welcome back Ann."
e2e_check "the weekday saved" e2e_has_text "Last access was on $weekday_text"
e2e_check "the date and time saved" e2e_has_text "$date_text at $time_text $ampm_text"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"
quit_program

e2e_check "still one profile" test "$(ls "$E2E_DIR" | grep -ci '\.pro$')" = 1
e2e_check "the profile is still 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216
e2e_check "still last lesson 0" test "$(profile_bytes Ann.pro 0 2)" = "0 0"
e2e_pass
