# Choosing the keyboard from outside, in a real terminal: --keyboards lists the keyboards with
# their descriptions in UTF-8; a keyboard that cannot be had (an unknown name, none at all, a
# damaged file in a data directory) ends the program with one line and status 2 before the
# screen is taken. Started with --keyboard dvorak, a new student's lesson 1 (Choose Lesson)
# shows the Dvorak keyboard with its home row lit; started again without the option, the
# student is still on Dvorak: the options window says so and lesson 1 shows it again.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

out=$E2E_DIR/out
err=$E2E_DIR/err

# Runs keyloom ARG... outside the terminal (standard input is not one) in the directory.
run_outside() { (cd "$E2E_DIR" && exec "$E2E_PROGRAM" "$@" </dev/null >"$out" 2>"$err"); }

# --- the list -------------------------------------------------------------------------------
run_outside --keyboards
e2e_check "--keyboards ends with 0" test $? = 0
e2e_check "ten keyboards" test "$(wc -l <"$out")" = 10
e2e_check "the PC keyboard first" test "$(head -1 "$out")" = \
    "pc          The PC keyboard: backslash left of Z, a tall Enter"
e2e_check "the German keyboard in UTF-8" grep -qx "de          German QWERTZ: ä ö ü ß, Z and Y swapped" "$out"
e2e_check "Dvorak" grep -q "^us-dvorak   Dvorak on the US keyboard" "$out"
e2e_check "nothing on standard error" test ! -s "$err"

# --- keyboards that cannot be had -------------------------------------------------------------
LIST="the keyboards are pc, de, es, fr, it, sv, uk, us, us-colemak, us-dvorak"
# Columns: the environment's KEYLOOM_KEYBOARD (- for none) | arguments | the line on stderr
CASES=(
    "-|--keyboard nonesuch|keyloom: --keyboard nonesuch: no keyboard of that name; $LIST"
    "-|--keyboard|keyloom: --keyboard needs the name of a keyboard"
    "-|b --keyboard=|keyloom: --keyboard needs the name of a keyboard"
    "xx|b|keyloom: KEYLOOM_KEYBOARD=xx: no keyboard of that name; $LIST"
)
for row in "${CASES[@]}"; do
    IFS='|' read -r env args line <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words
    if [[ "$env" == - ]]; then
        run_outside $args
    else
        KEYLOOM_KEYBOARD=$env run_outside $args
    fi
    status=$?
    e2e_check "$args: status 2 (got $status)" test "$status" = 2
    e2e_check "$args: the line" test "$(cat "$err")" = "$line"
    e2e_check "$args: nothing on standard output" test ! -s "$out"
done
e2e_check "no profile, lock or options file was made" \
    test -z "$(cd "$E2E_DIR" && ls -A | grep -v -x -e out -e err -e .tmux.conf)"

# A copy of the program beside a data directory whose Dvorak keyboard is damaged.
copy=$E2E_DIR/copy
mkdir -p "$copy/bin"
cp "$E2E_PROGRAM" "$copy/bin/keyloom"
data=$(dirname "$E2E_PROGRAM")/data
if [[ -d "$data/keyboards" ]]; then
    cp -r "$data" "$copy/bin/data"
    printf 'Vantorel Keyloom keyboard format 1\nname us-dvorak\n' >"$copy/bin/data/keyboards/us-dvorak.kbd"
    (cd "$E2E_DIR" && exec "$copy/bin/keyloom" --keyboard dvorak </dev/null >"$out" 2>"$err")
    e2e_check "a damaged keyboard: status 2" test $? = 2
    e2e_check "a damaged keyboard: its file and why" \
        grep -q "^keyloom: --keyboard dvorak: us-dvorak.kbd" "$err"
    e2e_check "a damaged keyboard: one line" test "$(wc -l <"$err")" = 1
    (cd "$E2E_DIR" && exec "$copy/bin/keyloom" --keyboards </dev/null >"$out" 2>"$err")
    e2e_check "the list leaves it out" bash -c '! grep -q "^us-dvorak " "$1"' _ "$out"
    e2e_check "and says so" grep -q "^keyloom: not listed: us-dvorak.kbd" "$err"
else
    e2e_skip_part "no data directory beside the program"
fi
rm -rf "${copy:?}" "${out:?}" "${err:?}"

# --- Dvorak in the terminal -------------------------------------------------------------------
# The home row of the Dvorak picture: the row of unshifted labels, and its escapes.
HOME_ROW="│ a ││ o ││ e ││ u ││ i ││ d ││ h ││ t ││ n ││ s │"
home_row_number() { e2e_screen | grep -nF -- "$HOME_ROW" | head -1 | cut -d: -f1; }
home_row_escapes() { e2e_tmux capture-pane -p -e -t e2e | sed -n "$(home_row_number)p"; }

# Lesson 1 from Choose Lesson: its first pause, then the picture with the home row lit; Esc
# and y leave the lesson, Esc closes the pull-down.
lesson_one_picture() {
    e2e_press_until Right " Select this option to choose any lesson"
    e2e_press_until Down "LESSON #1  HOME ROW KEYS"
    e2e_press_until Down " Select this lesson to learn the HOME row keys"
    e2e_send Enter
    e2e_wait_for "In this lesson you learn the home row"
    e2e_send Enter
    e2e_wait_for "The lit keys are the home row"
    e2e_wait_for "$HOME_ROW"
    local escapes key
    escapes=$(home_row_escapes)
    for key in a o e u h t n s; do
        e2e_check "$key is lit (black on cyan)" grep -qF $'\e[46m '"$key"' ' <<<"$escapes"
    done
    e2e_check "QWERTY's home row is not there" e2e_lacks_text "│ s ││ d ││ f │"
    e2e_send Escape
    e2e_wait_for "Exiting Current Lesson"
    e2e_send y
    e2e_wait_gone "Exiting Current Lesson"
    e2e_press_until Escape " Select this option to choose any lesson"
}

e2e_start --keyboard dvorak
e2e_sign_in Ann "Welcome to Vantorel Keyloom"
lesson_one_picture
e2e_quit
e2e_expect_exit 0
e2e_check "the choice is kept beside the profile" grep -qx "keyboard=us-dvorak" "$E2E_DIR/Ann.opt"
e2e_check "the profile is 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216

# The next start, without the option.
e2e_start
e2e_sign_in Ann "Welcome back Ann."
e2e_send F3
e2e_wait_for "Keyboard ........................... us-dvorak"
e2e_check "its description" e2e_has_text "Dvorak on the US keyboard: the vowels under the left hand"
e2e_send Escape
e2e_wait_gone "Keyboard ........................... us-dvorak"
lesson_one_picture
e2e_quit
e2e_expect_exit 0
e2e_pass
