# The profile folder in a real terminal: --dir (a folder whose name has blanks and shell
# syntax in it) and KEYLOOM_DIR put the profile, the lock file and the options file there and
# nothing in the working directory; the options chosen with F3 are there again at the next
# start; a folder that does not exist ends the program with one line and status 2 before the
# screen is taken.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

CLASS='class room $(touch made)'
mkdir "$E2E_DIR/$CLASS" "$E2E_DIR/shared"

# Signs in as NAME, waits for the greeting (GREETING, a new student's by default), then the bar.
sign_in() {
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "$1"
    e2e_send Enter
    e2e_wait_for "${2:-Welcome to Vantorel Keyloom}"
    e2e_send Space
    e2e_wait_for " Select this option to run your next lesson"
}

# Quits from the bar and waits for status 0.
quit() {
    e2e_press_until Left " Leave the Keyloom"
    e2e_send Enter
    e2e_wait_for "Are you sure No"
    e2e_send y
    e2e_expect_exit 0
    e2e_stop
}

# The working directory holds nothing but the two folders (and tmux's configuration).
only_folders() {
    test "$(cd "$E2E_DIR" && ls -A | grep -v '^\.tmux\.conf$' | sort | tr '\n' '|')" = \
        "$CLASS|shared|"
}

# --dir: sign in, turn the first option on with F3, quit.
e2e_start --dir "$CLASS"
sign_in Ann
e2e_check "the hint of F3" e2e_has_text "F3 Options"
e2e_send F3
e2e_wait_for "Show errors as you type ............ No"
e2e_press_until Space "Show errors as you type ............ Yes"
e2e_send F2
e2e_wait_gone "Show errors as you type"
quit
e2e_check "the profile is in the folder" test "$(stat -c %s "$E2E_DIR/$CLASS/Ann.pro")" = 10216
e2e_check "the lock file is in the folder" test -f "$E2E_DIR/$CLASS/VKLM.LCK"
e2e_check "the options file is in the folder" grep -qx "show_errors=on" "$E2E_DIR/$CLASS/Ann.opt"
e2e_check "its header" grep -qx "Vantorel Keyloom options, format 1" "$E2E_DIR/$CLASS/Ann.opt"
e2e_check "nothing in the working directory" only_folders
e2e_check "the folder's name ran nothing" test ! -e "$E2E_DIR/made"

# The next start finds the options again.
e2e_start "--dir=$CLASS"
sign_in Ann "Welcome back Ann."
e2e_send F3
e2e_wait_for "Show errors as you type ............ Yes"
e2e_send Escape
e2e_wait_gone "Show errors as you type"
quit

# KEYLOOM_DIR, and --dir before it.
E2E_ENV="KEYLOOM_DIR=$E2E_DIR/shared"
e2e_start
sign_in Bob
quit
e2e_check "the variable's folder" test "$(stat -c %s "$E2E_DIR/shared/Bob.pro")" = 10216
e2e_check "its lock file" test -f "$E2E_DIR/shared/VKLM.LCK"
e2e_start --dir "$CLASS"
sign_in Cy
quit
e2e_check "--dir wins over the variable" test -f "$E2E_DIR/$CLASS/Cy.pro"
e2e_check "not in the variable's folder" test ! -e "$E2E_DIR/shared/Cy.pro"
e2e_check "still nothing in the working directory" only_folders

# A folder that cannot be used: one line on standard error (kept in a file: the pane may close
# before tmux shows it), status 2, and the terminal never taken.
E2E_ENV=""
e2e_start_shell 'exec "$KEYLOOM" --dir missing 2>err'
e2e_expect_exit 2
e2e_check "the reason" test "$(cat "$E2E_DIR/err")" = \
    "keyloom: cannot keep profiles in missing (--dir): No such file or directory"
e2e_check "the screen was never taken" test "$(e2e_pane '#{alternate_on}')" = 0
E2E_ENV="KEYLOOM_DIR=$E2E_DIR/shared/Bob.pro"
e2e_start_shell 'exec "$KEYLOOM" 2>err'
e2e_expect_exit 2
e2e_check "the variable's reason" grep -q "(KEYLOOM_DIR): Not a directory" "$E2E_DIR/err"
e2e_stop
rm -f "$E2E_DIR/err"
e2e_check "nothing was made for a folder that cannot be used" only_folders

e2e_pass
