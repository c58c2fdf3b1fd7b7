# FIFOs and devices where the program expects its files: a FIFO, a link to /dev/zero and a
# link to /dev/urandom as the profile, the lesson file, the manual, both help files and the
# temporary names of a save. None is waited on or read: sign-in goes on as for a new student,
# the lesson file, the manual and help are missing as far as the program is concerned (its own
# messages), and the save puts a regular profile in place. With the data directory beside the
# program, the files in the current directory that are no regular files give way to its own.
# Every wait is bounded, so a hang or an endless read fails the test instead of hanging it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

fixed_random=$(faults_fixed_random_env) || e2e_fail "the fixed_random preload was not built"
NAMES=(Ann.pro VKLM.LSN VKLM.DOC VKLM.HLP VKLM.HDX "$FIXED_TEMP" 'Ann.$$$')

# NAME in DIR made of KIND: fifo, zero (a link to /dev/zero) or urandom (to /dev/urandom).
plant() {
    case $3 in
    fifo) mkfifo "$1/$2" ;;
    zero) ln -s /dev/zero "$1/$2" ;;
    urandom) ln -s /dev/urandom "$1/$2" ;;
    esac
}

# The program (PROGRAM) in DIR, its exit status written to E2E_DIR/exit-status.
start_program() { E2E_ENV=$fixed_random e2e_start_noting_status "$1"; }

quit_program() {
    e2e_quit
    e2e_expect_noted_status 0 "$1"
    e2e_stop
}

# ---- a copy of the program without a data directory: the files are as good as missing ------
mkdir -p "$E2E_DIR/bin"
cp "$E2E_PROGRAM" "$E2E_DIR/bin/keyloom"
for kind in fifo zero urandom; do
    dir=$E2E_DIR/$kind
    mkdir "$dir"
    for name in "${NAMES[@]}"; do
        plant "$dir" "$name" "$kind"
    done
    E2E_PROGRAM=$E2E_DIR/bin/keyloom start_program "$dir"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    e2e_press_until F1 "Help files could not be found in current directory."
    e2e_press_until_gone Space "Help files could not be found in current directory."
    e2e_press_until Enter "Cannot find VKLM.LSN"
    e2e_press_until_gone Space "Cannot find VKLM.LSN"
    e2e_press_until m "Unable to locate VKLM.DOC"
    e2e_press_until_gone Space "Unable to locate VKLM.DOC"
    e2e_wait_for " Select this option to run your next lesson"
    quit_program "$kind"
    e2e_check "$kind: Ann.pro is now a regular file" test -f "$dir/Ann.pro" -a ! -L "$dir/Ann.pro"
    e2e_check "$kind: Ann.pro holds 10216 bytes" test "$(stat -c %s "$dir/Ann.pro")" = 10216
    for name in "${NAMES[@]:1}"; do
        if [[ $kind == fifo ]]; then
            e2e_check "$kind: $name left as it was" test -p "$dir/$name"
        else
            e2e_check "$kind: $name left as it was" test -L "$dir/$name"
        fi
    done
done

# ---- the program with its data directory: the current directory's unusable files give way --
for kind in fifo zero; do
    dir=$E2E_DIR/data-$kind
    mkdir "$dir"
    for name in VKLM.LSN VKLM.DOC VKLM.HLP VKLM.HDX; do
        plant "$dir" "$name" "$kind"
    done
    start_program "$dir"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    e2e_press_until F1 "═ Next Lesson ═"
    e2e_wait_for_re "PgDn to continue, ESC to Exit|End of HELP, Press any key"
    e2e_press_until_gone Escape "═ Next Lesson ═"
    e2e_press_until m " View the Manual "
    e2e_wait_for "V A N T O R E L   K E Y L O O M"
    e2e_press_until_gone Escape " View the Manual "
    e2e_wait_for " Select this option to run your next lesson"
    e2e_press_until Enter "KEYLOOM ELECTRONIC TUTORIAL"
    e2e_stop
done

e2e_pass
