# The history in a real terminal: a new student takes the tutorial through Next Lesson, and
# Ann.csv beside the profile holds the header and the drill's line with its figures and keys,
# and the coach's figures of its keystrokes.
# A second student whose CSV of that name is not ours is told so at the drill's end, once, and
# the file is left byte for byte as it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

start_program() { e2e_start_noting_status; }

quit_program() {
    e2e_quit
    e2e_expect_noted_status 0
}

# Signs NAME in as a new student and types the tutorial's drill "abc" with one slip in it.
take_tutorial() {
    start_program
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "$1"
    e2e_send Enter
    e2e_wait_for "Welcome to Vantorel Keyloom"
    e2e_send Space
    e2e_wait_for " Select this option to run your next lesson"
    e2e_press_until Enter "Welcome to the tutorial"
    e2e_send_text "abx"
    e2e_wait_for " Drill Statistics "
    e2e_send Enter
    e2e_wait_gone " Drill Statistics "
}

e2e_write_small_course

take_tutorial Ann
e2e_wait_for " Select this option to run your next lesson"
quit_program

history="$E2E_DIR/Ann.csv"
e2e_check "the history is written" test -f "$history"
e2e_check "three lines" test "$(wc -l <"$history")" = 3
e2e_check "lines end in CR LF" test "$(grep -c $'\r$' "$history")" = 3
e2e_check "the title line" test "$(sed -n 1p "$history" | tr -d '\r')" = "Vantorel Keyloom history format 2"
e2e_check "the column names" test "$(sed -n 2p "$history" | tr -d '\r')" = \
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys,ended,figures,confusions"
line=$(sed -n 3p "$history" | tr -d '\r')
e2e_check "local time from the clock" grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2},' <<<"$line"
e2e_check "the drill of the tutorial, 3 characters, 1 error, 66.7%" \
    grep -qF ',drill,TUTORIAL,1,3,1,66.7,' <<<"$line"
# Keys of the main table: a is entry 19, c 21, x 44; c was charged the error.
keys=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"$line")
e2e_check "a struck once" grep -qE '(^| )19:1:0:[0-9]+( |$)' <<<"$keys"
e2e_check "c charged the error" grep -qE '(^| )21:0:1:0( |$)' <<<"$keys"
e2e_check "x struck once" grep -qE '(^| )44:1:0:[0-9]+( |$)' <<<"$keys"
# The coach's figures, keystroke by keystroke: a hit first (not timed), b hit and timed, c
# missed with x struck in its place.
coach=$(sed -E 's/^[^"]*"[^"]*",//' <<<"$line")
e2e_check "the drill ran to its end" grep -qE '^end,' <<<"$coach"
e2e_check "a, b and c attempted once each" \
    grep -qE '^end,"19:1:0:0:0 20:1:0:1:[0-9]+ 21:1:1:0:0","21:44:1"$' <<<"$coach"
e2e_check "the profile is still 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216

printf 'name,score\r\nBob,3\r\n' >"$E2E_DIR/Bob.csv"
cp "$E2E_DIR/Bob.csv" "$E2E_DIR/foreign.copy"
take_tutorial Bob
e2e_wait_for "Bob.csv is not a history file of Keyloom"
e2e_send Enter
e2e_wait_gone "Bob.csv is not a history file of Keyloom"
e2e_wait_for " Select this option to run your next lesson"
quit_program
e2e_check "the foreign file is left as it was" cmp -s "$E2E_DIR/Bob.csv" "$E2E_DIR/foreign.copy"
e2e_check "Bob's profile is written all the same" test "$(stat -c %s "$E2E_DIR/Bob.pro")" = 10216
e2e_pass
