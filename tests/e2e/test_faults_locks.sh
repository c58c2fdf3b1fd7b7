# The one-copy lock of a shared class folder against links and separate accounts, in a real
# terminal. Links to VKLM.LCK, symbolic and hard, lie at Ann.pro, Ann.opt, Ann.csv and Bob.pro:
# Ann signs in as a new student, takes the tutorial's drill and opens her progress chart, and a
# second copy still finds her signed in; after Quit her profile is a file of its own and the
# lock file is still the empty file it was. Then (as root, under two other accounts) the lock
# file one account made under umask 022 is writable by the other, whose copy finds Ann signed
# in and signs Bob in; a lock file the other account may not write
# is named once, with what the teacher can do about it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

NAMES=(Ann.pro Ann.opt Ann.csv Bob.pro)
READ_ONLY_TEXT="may not write the lock file VKLM.LCK"

# A second copy: FOLDER, and a setpriv prefix or nothing.
second_start() { e2e_second_start "umask 022; ${2:-} \"$E2E_PROGRAM\" --dir $1"; }
second_name() { # NAME: typed at the name field once it shows
    e2e_second_wait_for "Enter your first name or nickname"
    e2e_second_send -l "$1"
    e2e_second_send Enter
}

e2e_write_small_course

# ---- links to the lock file at every name of a student's files ----------------------------------
for kind in soft hard; do
    class=class-$kind
    mkdir "$E2E_DIR/$class"
    : >"$E2E_DIR/$class/VKLM.LCK"
    for name in "${NAMES[@]}"; do
        if [[ $kind == soft ]]; then
            ln -s VKLM.LCK "$E2E_DIR/$class/$name"
        else
            ln "$E2E_DIR/$class/VKLM.LCK" "$E2E_DIR/$class/$name"
        fi
    done
    rm -f "$E2E_DIR/exit-status"
    e2e_start_shell "\"\$KEYLOOM\" --dir $class; echo \$? >exit-status"
    e2e_sign_in Ann "Welcome to Vantorel Keyloom"
    e2e_press_until Enter "Welcome to the tutorial"
    e2e_send_text "abc"
    e2e_wait_for " Drill Statistics "
    e2e_press_until_gone Enter " Drill Statistics "
    e2e_wait_for " Select this option to run your next lesson"
    e2e_press_until Right " Select this option to choose any lesson"
    e2e_press_until Right " Select this option to view lesson statistics"
    e2e_press_until Enter "PRESS ENTER TO CONTINUE"
    e2e_press_until P "P R O G R E S S   C H A R T"

    second_start "$class"
    second_name Ann
    e2e_second_wait_for "Ann is already signed in"
    e2e_second_stop

    e2e_press_until_gone Escape "P R O G R E S S   C H A R T" 2
    e2e_press_until_gone Enter "PRESS ENTER TO CONTINUE" 2
    e2e_wait_for " Keyloom :"
    second_start "$class"
    second_name ANN
    e2e_second_wait_for "Ann is already signed in"
    e2e_second_stop
    e2e_quit
    e2e_expect_noted_status 0 "$kind links"

    dir=$E2E_DIR/$class
    e2e_check "$kind links: Ann.pro is a profile of its own" \
        test -f "$dir/Ann.pro" -a ! -L "$dir/Ann.pro" -a "$(stat -c %s "$dir/Ann.pro")" = 10216
    e2e_check "$kind links: the lock file is still an empty file" \
        test -f "$dir/VKLM.LCK" -a ! -L "$dir/VKLM.LCK" -a ! -s "$dir/VKLM.LCK"
    e2e_check "$kind links: the other student's name is left as it was" \
        test "$(stat -c %i "$dir/Bob.pro")" = "$(stat -L -c %i "$dir/VKLM.LCK")" -o -L "$dir/Bob.pro"
done

# ---- two accounts in one class folder ----------------------------------------------------------
if [[ $(id -u) -ne 0 ]] || ! command -v setpriv >/dev/null 2>&1; then
    e2e_skip_part "two accounts need root and setpriv"
    e2e_pass
fi
FIRST="setpriv --reuid=4101 --regid=4101 --clear-groups"
SECOND="setpriv --reuid=4102 --regid=4102 --clear-groups"
chmod 755 "$E2E_DIR"
mkdir -m 1777 "$E2E_DIR/shared"

rm -f "$E2E_DIR/exit-status"
e2e_start_shell "umask 022; $FIRST \"\$KEYLOOM\" --dir shared; echo \$? >exit-status"
e2e_sign_in Ann "Welcome to Vantorel Keyloom"
lock=$E2E_DIR/shared/VKLM.LCK
e2e_check "the first account made the lock file" test "$(stat -c %u "$lock")" = 4101
e2e_check "the lock file is writable by every account" test "$(stat -c %a "$lock")" = 666

second_start shared "$SECOND"
second_name Ann
e2e_second_wait_for "Ann is already signed in"
e2e_tmux send-keys -t second Space
second_name Bob
e2e_second_wait_for "Welcome to Vantorel Keyloom"
e2e_second_stop
e2e_quit
e2e_expect_noted_status 0 "two accounts"

# The lock file as an older copy left it, writable by its owner alone.
chmod 644 "$lock"
second_start shared "$SECOND"
second_name Carl
e2e_second_wait_for "$READ_ONLY_TEXT"
e2e_second_wait_for "A teacher can fix it: chmod 666 VKLM.LCK"
e2e_tmux send-keys -t second Space
e2e_second_wait_for "Welcome to Vantorel Keyloom"
e2e_second_stop
e2e_check "the other account's lock file keeps its mode" test "$(stat -c %a "$lock")" = 644

e2e_pass
