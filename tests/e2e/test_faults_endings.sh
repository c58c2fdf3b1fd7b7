# Every signal whose default action ends the program gives the terminal back (modes, main
# screen, cursor, keypad). The ones that ask the program to end also save the record of the
# student signed in and end with 128 + the signal; the ones of a fault in the program die of
# their signal after the restore (the shell reports 128 + it) and save nothing. Each is sent on
# one of the screens a student may be on: the greeting, the menu bar, help, the manual, a drill.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

faults_write_lessons

# The last-access stamp of the profile (bytes 2 to 38) and everything else.
profile_stamp() { head -c 39 "$E2E_DIR/$1" | tail -c 37 | tr '\0' ' '; }
profile_body() { { head -c 2 "$E2E_DIR/$1"; tail -c +40 "$E2E_DIR/$1"; } | od -An -tx1; }

go_to() {
    case $1 in
    greeting) ;;
    menu) e2e_send Space && e2e_wait_for " Select this option to run your next lesson" ;;
    help)
        go_to menu
        e2e_send F1
        e2e_wait_for "Next Lesson takes you to the next step"
        ;;
    manual)
        go_to menu
        e2e_press_until m " View the Manual "
        e2e_wait_for "ESC to Exit"
        ;;
    drill)
        go_to menu
        faults_start_lesson_one
        e2e_send_text "sad"
        e2e_poll 5 e2e_has_re '^sad *$' || e2e_fail "the typed text is not echoed"
        ;;
    esac
}

# Columns: signal, what it is (end: asks the program to end; crash: a fault), screen.
ROWS=(
    "PIPE end drill" "USR1 end greeting" "USR2 end menu" "ALRM end help" "VTALRM end manual"
    "PROF end drill" "XCPU end menu" "IO end help" "PWR end greeting" "STKFLT end manual"
    "RTMIN end drill" "RTMAX end menu"
    "ABRT crash menu" "BUS crash help" "FPE crash drill" "ILL crash manual" "SYS crash menu"
    "TRAP crash greeting"
)
for row in "${ROWS[@]}"; do
    read -r sig kind screen <<<"$row"
    number=$(kill -l "$sig") || e2e_fail "no signal $sig on this host"
    what="SIG$sig on the $screen"
    profile_make Ann.pro 0
    body=$(profile_body Ann.pro)
    old_stamp=$(profile_stamp Ann.pro)

    e2e_start_shell "$FAULTS_WRAPPER"
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "Ann"
    e2e_send Enter
    e2e_wait_for "Welcome back Ann."
    go_to "$screen"
    kill -"$sig" "$(e2e_pid)"
    expect_restored "$what" $((128 + number))
    e2e_check "$what: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
    e2e_check "$what: the lesson and statistics kept" test "$(profile_body Ann.pro)" = "$body"
    if [[ $kind == end ]]; then
        e2e_check "$what: the record was saved" test "$(profile_stamp Ann.pro)" != "$old_stamp"
    else
        e2e_check "$what: nothing was saved" test "$(profile_stamp Ann.pro)" = "$old_stamp"
    fi
    e2e_check "$what: no temporary file left" \
        test -z "$(compgen -G "$E2E_DIR/*.\$\$\$*")"
    e2e_stop
done

e2e_pass
