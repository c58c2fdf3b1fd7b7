# Two copies of the program in one directory under one name, and names beyond ASCII, in a real
# terminal. The first copy signs in as Ann; the second, as ANN, gets the error box and the
# empty name field again, signs in as Bob instead and quits; the first finishes the tutorial and
# quits, and its lesson is in Ann.pro. Once the first has ended, Ann is free again. José typed
# in UTF-8 signs in as José, is saved as José.pro and is found again as JOSÉ.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

profile_bytes() { od -An -tu1 -j "$2" -N "$3" "$E2E_DIR/$1" | tr -s ' ' | sed 's/^ //; s/ $//'; }

# The second copy, beside the first one's session; its exit status goes to exit-second.
second_start() { e2e_second_start "\"$E2E_PROGRAM\"; echo \$? >exit-second"; }
second_field() { e2e_second_screen | sed -n 19p | cut -c38-45; }
second_field_is_empty() { [[ "$(second_field)" == "        " ]]; }

# The first copy under a shell that writes down its exit status.
first_start() {
    rm -f "$E2E_DIR/exit-first"
    e2e_start_shell '"$KEYLOOM"; echo $? >exit-first'
}
first_ended() { test -s "$E2E_DIR/exit-first"; }

quit_with() { # SEND-FUNCTION HAS-TEXT-FUNCTION
    local send=$1 has=$2 _
    for _ in 1 2 3 4 5; do
        $send Left
        e2e_poll 1 "$has" " Leave the Keyloom" && break
    done
    $send Enter
    e2e_poll 5 "$has" "Are you sure " || e2e_fail "no quit question"
    $send y
}
first_send() { e2e_send "$@"; }

printf '%s\r\n' '@@TUTORIAL' 'Welcome to the tutorial' '>D2,2' 'abc' '>D' '>U5,6' '>B' \
    '@@LESSON01' 'Lesson one' >"$E2E_DIR/VKLM.LSN"

# ---- two copies, one name ----------------------------------------------------------------------
first_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "Ann"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"

second_start
e2e_second_wait_for "Enter your first name or nickname"
e2e_second_send -l "ANN"
e2e_second_send Enter
e2e_second_wait_for "Ann is already signed in"
e2e_second_send Space
e2e_poll 5 second_field_is_empty || e2e_fail "the name field is not offered empty: '$(second_field)'"
e2e_check "the second copy is still at the title" e2e_second_has_text "Enter your first name or nickname"
e2e_second_send -l "Bob"
e2e_second_send Enter
e2e_second_wait_for "Welcome to Vantorel Keyloom"
e2e_second_send Space
e2e_second_wait_for " Select this option to run your next lesson"

# The first copy takes the tutorial while the second is running.
e2e_press_until Enter "Welcome to the tutorial"
e2e_send_text "abc"
e2e_wait_for " Drill Statistics "
e2e_send Enter
e2e_wait_for " Select this option to run your next lesson"

quit_with e2e_second_send e2e_second_has_text
e2e_poll 10 test -s "$E2E_DIR/exit-second" || e2e_fail "the second copy did not end"
e2e_check "the second copy ends with 0" test "$(cat "$E2E_DIR/exit-second")" = 0
e2e_check "the second copy saved Bob" test -f "$E2E_DIR/Bob.pro"
e2e_check "the second copy left Ann alone" test "$(profile_bytes Ann.pro 0 2)" = "0 0"
e2e_second_stop

quit_with first_send e2e_has_text
e2e_poll 10 first_ended || e2e_fail "the first copy did not end"
e2e_check "the first copy ends with 0" test "$(cat "$E2E_DIR/exit-first")" = 0
e2e_check "Ann.pro is 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216
e2e_check "Ann's last lesson is the tutorial" test "$(profile_bytes Ann.pro 0 2)" = "0 0"
e2e_check "the drill's a is in slot 0" test "$(profile_bytes Ann.pro $((39 + 19 * 16 + 4)) 2)" = "1 0"

# With the first copy gone, Ann is free again.
first_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "ann"
e2e_send Enter
e2e_wait_for "Welcome back Ann."
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"
quit_with first_send e2e_has_text
e2e_poll 10 first_ended || e2e_fail "the copy signed in as ann did not end"

# ---- José in UTF-8 -------------------------------------------------------------------------------
first_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "José"
e2e_wait_for "José"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"
quit_with first_send e2e_has_text
e2e_poll 10 first_ended || e2e_fail "José's copy did not end"
e2e_check "the profile is José.pro in UTF-8" test -f "$E2E_DIR/José.pro"
e2e_check "José.pro is 10216 bytes" test "$(stat -c %s "$E2E_DIR/José.pro")" = 10216
e2e_check "no other profile for José" test "$(ls "$E2E_DIR" | grep -c '^Jos')" = 1

first_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "JOSÉ"
e2e_send Enter
e2e_wait_for "Welcome back José."
e2e_send Space
quit_with first_send e2e_has_text
e2e_poll 10 first_ended || e2e_fail "JOSÉ's copy did not end"
e2e_check "JOSÉ saved into José.pro" test "$(ls "$E2E_DIR" | grep -c '^Jos')" = 1

e2e_pass
