# What a terminal sends besides keys never arrives as typing: mouse reports of both forms and a
# control sequence of 100 bytes at the name field type nothing (the name typed after them signs
# in as itself), and a mouse report at the menu bar opens nothing. Ctrl-C ends the program as
# the interrupt signal does: at the name field with status 130 and the terminal given back, in
# a drill with the student's record saved.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

faults_write_lessons

expect_restored() {
    local what=$1
    e2e_wait_for "modes:"
    e2e_check "$what: exit status 130" e2e_has_text "exit=130"
    e2e_check "$what: canonical input, echo and the rest back on" \
        e2e_has_text "modes: icrnl ixon opost isig icanon echo"
    e2e_check "$what: alternate screen left" [ "$(e2e_pane '#{alternate_on}')" = 0 ]
    e2e_check "$what: cursor shown again" [ "$(e2e_pane '#{cursor_flag}')" = 1 ]
}

# ESC [ < 0;10;10M, ESC [ M and three bytes, ESC [ followed by 97 parameter bytes and m.
SGR_MOUSE=(1b 5b 3c 30 3b 31 30 3b 31 30 4d)
OLD_MOUSE=(1b 5b 4d 20 2a 2a)
LONG_CSI=(1b 5b $(printf '31 %.0s' $(seq 97)) 6d)

for term in xterm-256color screen; do
    rm -f "$E2E_DIR"/*.pro
    E2E_TERM=$term e2e_start
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_hex "${SGR_MOUSE[@]}"
    e2e_send_hex "${OLD_MOUSE[@]}"
    e2e_send_hex "${LONG_CSI[@]}"
    e2e_send_text "Ann"
    e2e_poll 5 e2e_has_re '^ .* Ann +.*$' || e2e_fail "TERM=$term: the name is not echoed"
    e2e_check "TERM=$term: nothing of the sequences in the field" e2e_lacks_text "10;10M"
    e2e_check "TERM=$term: nothing of the long sequence in the field" e2e_lacks_text "1111"
    e2e_send Enter
    e2e_wait_for "Welcome to Vantorel Keyloom"
    e2e_send Space
    e2e_wait_for " Select this option to run your next lesson"

    # At the menu bar the letters of a mouse report would choose items: none is chosen.
    e2e_send_hex "${SGR_MOUSE[@]}"
    e2e_send_hex "${OLD_MOUSE[@]}"
    e2e_send_hex 1b 5b 3c 30 3b 31 30 3b 31 30 6d
    sleep 0.3
    e2e_check "TERM=$term: the menu bar still has the first item" \
        e2e_has_text " Select this option to run your next lesson"

    # The tutorial records the student under the name typed, and under no other.
    faults_run_tutorial
    e2e_check "TERM=$term: the student is Ann and nobody else" \
        test "$(cd "$E2E_DIR" && echo *.pro)" = "Ann.pro"
    e2e_stop
done

# Ctrl-C at the name field, with part of a name typed: status 130, the terminal as it was.
rm -f "$E2E_DIR"/*.pro
e2e_start_shell "$FAULTS_WRAPPER"
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "Bo"
e2e_poll 5 e2e_has_re '^ .* Bo +.*$' || e2e_fail "the name is not echoed"
e2e_send C-c
expect_restored "Ctrl-C at the name field"
e2e_check "Ctrl-C at the name field: nobody signed in" test ! -e "$E2E_DIR/Bo.pro"

# Ctrl-C in a drill of lesson one, the tutorial recorded before it: status 130, and the record
# saved as it stood (10216 bytes, last lesson still the tutorial).
e2e_start_shell "$FAULTS_WRAPPER"
faults_sign_in Ann "Welcome to Vantorel Keyloom"
faults_run_tutorial
rm -f "$E2E_DIR/Ann.pro"
faults_start_lesson_one
e2e_send_text "sad l"
e2e_poll 5 e2e_has_re '^sad l *$' || e2e_fail "the typed text is not echoed"
e2e_send C-c
expect_restored "Ctrl-C in a drill"
e2e_check "Ctrl-C in a drill: the record is saved" test -e "$E2E_DIR/Ann.pro"
e2e_check "Ctrl-C in a drill: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
e2e_check "Ctrl-C in a drill: last lesson the tutorial" test "$(profile_lesson Ann.pro)" = 0

e2e_pass
