# The coach in a real terminal: a new student takes the tutorial through Next Lesson, and the
# Statistics screen shows the coach's hint on row 23 over a screen otherwise exactly as it was
# without the coach. P shows the progress chart, K the key heat map, and W from there a
# weak-key drill made of words.en from the data directory on the keys taught so far; two drills
# are typed from the pane. Back at Statistics the figures are untouched, and after Quit the
# history holds the tutorial's drill and both coach drills while the profile keeps only the
# tutorial's strokes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

HINT="P Progress chart    K Key heat map    W Weak-key drill"
PAUSE_FIRST="Press Enter to start the drill, Esc to go back."
PAUSE_AGAIN="Press Enter for another drill on these keys, Esc to go back."
# A key sent twice does harm here (a second Enter types into the drill, a second Esc leaves
# Statistics), so a key that changes the screen is sent again only after this many seconds.
PATIENCE=5

# The Statistics screen after the tutorial's "abc" as it is without the coach: its row 23 is
# blank. Rows as the pane shows them, trailing blanks removed.
STATISTICS_ROWS=$(cat <<'EOF'
                                                                      F3 Options

                      D I S P L A Y   S T A T I S T I C S

                                 TUTORIAL

                      LEFT HAND                             RIGHT HAND

            Fourth  Third  Second  First   Thumbs   First  Second  Third  Fourth

Strokes         1      0      1       1        0       0       0      0       0
 W.P.M.       0.0    0.0    0.0     0.0      0.0     0.0     0.0    0.0     0.0
Accuracy    100.0  100.0  100.0   100.0    100.0   100.0   100.0  100.0   100.0

                              PRIOR LESSON AVERAGES

                            NO STATISTICS AVAILABLE







                            PRESS ENTER TO CONTINUE
EOF
)

# Row ROW (from 0) of the pane, trailing blanks removed.
pane_row() { e2e_screen | sed -n "$(($1 + 1))p" | sed 's/ *$//'; }

# Checks the Statistics screen: the hint centred on row 23 and every other row as without it.
check_statistics() {
    e2e_wait_for "PRESS ENTER TO CONTINUE"
    e2e_check "$1: the hint on row 23" test "$(pane_row 23)" = "             $HINT"
    local shown
    shown=$(e2e_screen | sed 's/ *$//; 24s/.*//')
    [[ "$shown" == "$STATISTICS_ROWS" ]] ||
        e2e_fail "$1: the Statistics screen differs:"$'\n'"$(diff <(echo "$STATISTICS_ROWS") \
            <(echo "$shown"))"
}

# The drill is on the pane: its three lines on rows 0 to 2, the pause's text gone.
drill_shown() { [[ -n "$(pane_row 2)" ]] && e2e_lacks_text "WEAK-KEY DRILL"; }

# Leaves the pause that shows TEXT with Enter and types the drill from its three lines on the
# pane; adds the drill's text to DRILLS.
type_weak_drill() {
    e2e_wait_for "$1"
    e2e_press_until_gone Enter "$1" "$PATIENCE"
    e2e_poll 10 drill_shown || e2e_fail "the drill did not appear"
    local row line text=""
    for row in 0 1 2; do
        line=$(pane_row "$row")
        e2e_check "drill line $row is words on the taught keys: \"$line\"" \
            grep -qxE '[abcdfjkls]+( [abcdfjkls]+)*' <<<"$line"
        e2e_send_text "$line"
        text+=$line
    done
    DRILLS+=("$text")
    e2e_wait_for " Drill Statistics "
    e2e_check "every character counted" \
        e2e_has_text "$(printf 'Number of characters %3d' "${#text}")"
    e2e_check "no errors" e2e_has_text "Number of errors       0"
    e2e_press_until_gone Enter " Drill Statistics " "$PATIENCE"
    e2e_wait_for "$PAUSE_AGAIN"
}

# The strokes of a history line's keys ("index:strokes:errors:hundredths ...") added up.
key_strokes() { sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"$1" | tr ' ' '\n' | awk -F: '{n += $2} END {print n}'; }
# The attempts of the coach's figures of a history line, and its misses.
key_attempts() { sed -E 's/.*,"([^"]*)","[^"]*"$/\1/' <<<"$1" | tr ' ' '\n' | awk -F: '{n += $2} END {print n}'; }
key_misses() { sed -E 's/.*,"([^"]*)","[^"]*"$/\1/' <<<"$1" | tr ' ' '\n' | awk -F: '{n += $3} END {print n}'; }

# Bytes of the profile: COUNT bytes from OFFSET as unsigned decimals.
profile_bytes() { od -An -tu1 -j "$2" -N "$3" "$E2E_DIR/$1" | tr -s ' ' | sed 's/^ //; s/ $//'; }

# The data directory beside the program supplies words.en; the small course comes first.
e2e_write_small_course

e2e_start_noting_status
e2e_sign_in Ann "Welcome to Vantorel Keyloom"
e2e_press_until Enter "Welcome to the tutorial"
e2e_send_text "abc"
e2e_wait_for " Drill Statistics "
e2e_press_until_gone Enter " Drill Statistics "
e2e_wait_for " Select this option to run your next lesson"

e2e_press_until Right " Select this option to choose any lesson"
e2e_press_until Right " Select this option to view lesson statistics"
e2e_press_until Enter "PRESS ENTER TO CONTINUE"
check_statistics "first look"

e2e_press_until P "P R O G R E S S   C H A R T"
e2e_check "the chart counts the tutorial's drill" e2e_has_text "1 result, "
e2e_check "the chart's prompt" e2e_has_text "PRESS ENTER OR ESC TO RETURN"
e2e_press_until_gone Escape "P R O G R E S S   C H A R T" "$PATIENCE"
check_statistics "after the chart"

e2e_press_until K "K E Y   H E A T   M A P"
e2e_check "too few strokes for a map" e2e_has_text "No key has been typed 5 times yet"
e2e_check "the keyboard is drawn" e2e_has_text "S P A C E    B A R"
e2e_press_until W "WEAK-KEY DRILL"
DRILLS=()
type_weak_drill "$PAUSE_FIRST"
type_weak_drill "$PAUSE_AGAIN"
e2e_press_until_gone Escape "WEAK-KEY DRILL" "$PATIENCE"
check_statistics "after the drills"

e2e_press_until_gone Enter "PRESS ENTER TO CONTINUE" "$PATIENCE"
e2e_wait_for " Keyloom :"
e2e_quit
e2e_expect_noted_status 0

history="$E2E_DIR/Ann.csv"
e2e_check "the history is written" test -f "$history"
e2e_check "the header, the tutorial and two coach lines" test "$(wc -l <"$history")" = 5
e2e_check "the tutorial's drill" \
    grep -qF ',drill,TUTORIAL,1,3,0,100.0,' <<<"$(sed -n 3p "$history")"
for n in 1 2; do
    drill=${DRILLS[n - 1]}
    line=$(sed -n "$((n + 3))p" "$history" | tr -d '\r')
    e2e_check "coach drill $n: kind, section, number, characters, no errors" \
        grep -qF ",coach,WEAKKEYS,$n,${#drill},0,100.0," <<<"$line"
    e2e_check "coach drill $n: a stroke for every character" \
        test "$(key_strokes "$line")" = "${#drill}"
    e2e_check "coach drill $n: an attempt for every character, none missed" \
        test "$(key_attempts "$line") $(key_misses "$line")" = "${#drill} 0"
done
e2e_check "the profile is 10216 bytes" test "$(stat -c %s "$E2E_DIR/Ann.pro")" = 10216
# Slot 0 at offset 39; the key record of a holds the tutorial's one stroke, none of the coach's.
e2e_check "the coach's strokes stay out of the profile" \
    test "$(profile_bytes Ann.pro $((39 + 19 * 16 + 4)) 2)" = "1 0"
e2e_pass
