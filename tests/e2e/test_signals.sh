# Every way out gives the terminal back as it was: the signals that ask the program to end
# (exit 128 + signal), a crash signal (restored, then the signal does its work), and a terminal
# that goes away under the program (it ends instead of spinning).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# After the program the shell reports its status and the terminal modes a shell relies on.
WRAPPER='"$KEYLOOM" --keys; echo "exit=$?"; echo "modes: $(stty -a | tr " ;" "\n\n" |
    grep -xE -e "-?(icanon|echo|icrnl|isig|ixon|opost)" | tr "\n" " ")";
    exec sleep 600'

expect_restored() {
    local what=$1
    e2e_wait_for "modes:"
    e2e_check "$what: canonical input, echo and the rest back on" \
        e2e_has_text "modes: icrnl ixon opost isig icanon echo"
    e2e_check "$what: alternate screen left" [ "$(e2e_pane '#{alternate_on}')" = 0 ]
    e2e_check "$what: cursor shown again" [ "$(e2e_pane '#{cursor_flag}')" = 1 ]
    e2e_check "$what: keypad back in numeric mode" [ "$(e2e_pane '#{keypad_flag}')" = 0 ]
    e2e_check "$what: cursor keys back in normal mode" \
        [ "$(e2e_pane '#{keypad_cursor_flag}')" = 0 ]
}

# Columns: signal, exit status.
for row in "TERM 143" "INT 130" "HUP 129" "QUIT 131"; do
    read -r sig status <<<"$row"
    e2e_start_shell "$WRAPPER"
    e2e_wait_for "key code   character   scan code"
    e2e_poll 5 e2e_pid >/dev/null || e2e_fail "no keyloom process"
    kill -"$sig" "$(e2e_pid)"
    e2e_wait_for "exit=$status"
    expect_restored "SIG$sig"
done

# A crash: the terminal is restored and the signal still ends the program (the shell reports
# 128 + 11).
e2e_start_shell "$WRAPPER"
e2e_wait_for "key code   character   scan code"
e2e_poll 5 e2e_pid >/dev/null || e2e_fail "no keyloom process"
kill -SEGV "$(e2e_pid)"
e2e_wait_for "exit=139"
expect_restored "SIGSEGV"

# Keys typed after a shutdown request are not needed for the program to end: a signal while it
# waits for a key ends it within its short wait, without a key.
E2E_TERM=screen e2e_start --keys
e2e_wait_for "key code   character   scan code"
kill -TERM "$E2E_PANE_PID"
e2e_expect_exit 143 5

# The terminal goes away: the program ends on its own (hung up) instead of spinning.
e2e_start --keys
e2e_wait_for "key code   character   scan code"
pid=$E2E_PANE_PID
e2e_tmux kill-session -t e2e
E2E_STARTED=0
gone() { [[ ! -d /proc/$pid ]] || [[ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" == Z ]]; }
e2e_poll 5 gone || e2e_fail "the program kept running after its terminal was closed"

e2e_pass
