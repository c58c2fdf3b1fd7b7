# Data files that are missing, empty, binary garbage or huge (100 MB, sparse) are met with the
# program's own messages and never a crash: the lesson loader's notice or a lesson that does
# not start, the viewer's error box or a view of whatever the file holds, the help messages or
# a topic of whatever the help text holds; a damaged profile (short, empty, garbage, huge)
# greets the student as known and is written back whole. Every run ends with Quit and
# exit status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

# COUNT bytes of garbage into FILE from SEED: a small generator that every awk runs alike.
garbage() {
    LC_ALL=C awk -v n="$2" -v x="$3" \
        'BEGIN { for (i = 0; i < n; ++i) { x = (x * 75 + 74) % 65537; printf "%c", x % 256 } }' \
        >"$1"
}

# FILE of KIND: empty, garbage (64 KiB), or huge (4 KiB of garbage, then holes up to 100 MB).
make_file() {
    local file=$1 kind=$2 seed=$3
    case $kind in
    empty) : >"$file" ;;
    garbage) garbage "$file" 65536 "$seed" ;;
    huge)
        garbage "$file" 4096 "$seed"
        truncate -s 100M "$file"
        e2e_check "$file is sparse" test "$(du -k "$file" | cut -f1)" -lt 1024
        ;;
    esac
}

# The program in directory DIR, its exit status written to E2E_DIR/exit-status.
start_program() { e2e_start_noting_status "$1"; }

quit_program() {
    e2e_quit
    e2e_expect_noted_status 0 "$1"
    e2e_stop
}

# F1 on the bar's first entry; the help window must show TEXT; any key closes it.
help_shows() {
    e2e_press_until F1 "End of HELP, Press any key"
    e2e_check "$1: help says \"$2\"" e2e_has_text "$2"
    e2e_press_until_gone Space "End of HELP, Press any key"
}

# Bytes that process PID has read so far (FIELD rchar), the terminal's included.
io_count() { awk -v f="$2:" '$1 == f {print $2}' "/proc/$1/io"; }
has_read() { (($(io_count "$1" rchar) >= $2)); }

# The interior of the manual's window (screen rows 4 to 23).
view_rows() { e2e_screen | sed -n '5,24p'; }
view_is() { [[ "$(view_rows)" == "$1" ]]; }

# ---- nothing at all: a copy of the program with no data directory beside it ----------------
mkdir -p "$E2E_DIR/bin" "$E2E_DIR/none"
cp "$E2E_PROGRAM" "$E2E_DIR/bin/keyloom"
E2E_PROGRAM=$E2E_DIR/bin/keyloom start_program "$E2E_DIR/none"
faults_sign_in Ann "Welcome to Vantorel Keyloom"
help_shows "no help files" "Help files could not be found in current directory."
e2e_press_until Enter "Cannot find VKLM.LSN"
e2e_check "no lesson file: where it must be" \
    e2e_has_text "VKLM.LSN must be in the current directory"
e2e_press_until_gone Space "Cannot find VKLM.LSN"
e2e_press_until m "Unable to locate VKLM.DOC"
e2e_press_until_gone Space "Unable to locate VKLM.DOC"
e2e_wait_for " Select this option to run your next lesson"
quit_program "no data files"
e2e_check "no data files: the new profile written" test "$(profile_size none/Ann.pro)" = 10216

# ---- lesson file, manual and help files all of one kind, in the current directory ----------
for kind in empty garbage huge; do
    dir=$E2E_DIR/$kind
    mkdir "$dir"
    seed=1
    for name in VKLM.LSN VKLM.DOC VKLM.HDX VKLM.HLP; do
        make_file "$dir/$name" "$kind" $((seed++))
    done
    start_program "$dir"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    help_shows "$kind help files" "No help available at this point"

    # Next Lesson, by its letter from the next entry, so that the bar's move back shows that
    # it ran: the lesson file here is the one used, read to its end for a tutorial that it
    # does not hold, and no lesson starts.
    e2e_press_until Right " Select this option to choose any lesson"
    pid=$(e2e_pid) || e2e_fail "no keyloom process"
    before=$(io_count "$pid" rchar)
    e2e_press_until n " Select this option to run your next lesson"
    e2e_poll 20 has_read "$pid" $((before + $(stat -c %s "$dir/VKLM.LSN"))) ||
        e2e_fail "$kind lesson file: not read to its end"
    e2e_check "$kind lesson file: no notice" e2e_lacks_text "Cannot find"

    # The manual shows what the file holds; down and back up again gives the same first page.
    e2e_press_until m " View the Manual "
    e2e_wait_for "ESC to Exit" 20
    first=$(view_rows)
    if [[ $kind == empty ]]; then
        e2e_check "empty manual: an empty window" test -z "$(tr -d ' ║\n' <<<"$first")"
    else
        e2e_check "$kind manual: the garbage is shown" test -n "$(tr -d ' ║\n' <<<"$first")"
    fi
    for key in PageDown PageDown PageDown Down Down Right PageUp PageUp PageUp Up Up Left; do
        e2e_send "$key"
    done
    e2e_poll 20 view_is "$first" ||
        e2e_fail "$kind manual: not back at the first page"$'\n'"$first"
    e2e_press_until_gone Escape " View the Manual "
    quit_program "$kind data files"
    rm -rf "$dir"
done

# ---- the program's own help index over a help text of each kind ---------------------------
# The index points into the text at its topics' offsets, so the topic reader meets whatever is
# there: the help window opens, shows it, and closes on Esc or a key.
index=$(dirname "$E2E_PROGRAM")/data/VKLM.HDX
[[ -f $index ]] || index=$(dirname "$E2E_PROGRAM")/../share/keyloom/VKLM.HDX
e2e_check "the program's help index is found" test -f "$index"
for kind in empty garbage huge; do
    dir=$E2E_DIR/help-$kind
    mkdir "$dir"
    cp "$index" "$dir/VKLM.HDX"
    make_file "$dir/VKLM.HLP" "$kind" 5
    start_program "$dir"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    e2e_press_until F1 "═ Next Lesson ═"
    e2e_wait_for_re "PgDn to continue, ESC to Exit|End of HELP, Press any key"
    if e2e_has_text "PgDn to continue, ESC to Exit"; then
        e2e_press_until_gone Escape "═ Next Lesson ═"
    else
        e2e_press_until_gone Space "═ Next Lesson ═"
    fi
    e2e_wait_for " Select this option to run your next lesson"
    quit_program "$kind help text"
    rm -rf "$dir"
done

# ---- a damaged profile ---------------------------------------------------------------------
# Columns: what, how the profile is made, the greeting, whether lesson one is next (the last
# lesson read is the tutorial: 0 in its first two bytes).
faults_write_lessons
PROFILE=$E2E_DIR/Ann.pro
PROFILES=(
    "short|profile_make Ann.pro 0 && truncate -s 39 \"\$PROFILE\"|Jan  2, 2023 at 09:05:07 AM|yes"
    "empty|: >\"\$PROFILE\"|Welcome back Ann.|yes"
    "garbage|garbage \"\$PROFILE\" 65536 7|Welcome back Ann.|no"
    "huge|truncate -s 100M \"\$PROFILE\"|Welcome back Ann.|yes"
)
for row in "${PROFILES[@]}"; do
    IFS='|' read -r what make greeting lesson_one <<<"$row"
    eval "$make"
    start_program "$E2E_DIR"
    faults_sign_in Ann "$greeting"
    e2e_press_until Right " Select this option to choose any lesson"
    e2e_press_until Right " Select this option to view lesson statistics"
    e2e_press_until Enter "D I S P L A Y   S T A T I S T I C S"
    e2e_press_until_gone Enter "D I S P L A Y   S T A T I S T I C S"
    e2e_wait_for " Select this option to run your next lesson"
    if [[ $lesson_one == yes ]]; then
        faults_run_lesson_one
        e2e_wait_for " Select this option to run your next lesson"
    fi
    quit_program "$what profile"
    e2e_check "$what profile: written back whole" test "$(profile_size Ann.pro)" = 10216
    if [[ $lesson_one == yes ]]; then
        e2e_check "$what profile: lesson one recorded" test "$(profile_lesson Ann.pro)" = 1
    fi
    rm -f "$PROFILE"
done

e2e_pass
