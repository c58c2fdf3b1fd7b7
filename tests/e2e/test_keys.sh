# The keys of the translation table, the numeric keypad and the control keys arrive with the
# right key code, character and scan code on the --keys screen, under the terminal types most
# users have; an unknown escape sequence is one key 255; a lone Esc is Esc at once, and two make
# the screen end with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Columns: tmux key name, key code, character byte, scan code.
KEYS=(
    "F1 210 0 59"       "F2 211 0 60"       "F10 219 0 68"      "S-F1 220 0 84"
    "C-F1 230 0 94"     "M-F1 240 0 104"    "S-F10 229 0 93"    "C-F5 234 0 98"
    "Up 30 0 72"        "Down 31 0 80"      "Left 29 0 75"      "Right 28 0 77"
    "Home 200 0 71"     "End 201 0 79"      "PPage 202 0 73"    "NPage 203 0 81"
    "IC 206 0 82"       "DC 207 0 83"       "C-Home 204 0 119"  "C-End 205 0 117"
    "C-Right 208 0 116" "C-Left 209 0 115"  "BTab 25 0 15"      "C-PPage 255 0 132"
    "KP0 48 48 82"      "KP1 49 49 79"      "KP2 50 50 80"      "KP3 51 51 81"
    "KP4 52 52 75"      "KP5 53 53 76"      "KP6 54 54 77"      "KP7 55 55 71"
    "KP8 56 56 72"      "KP9 57 57 73"      "KP. 46 46 83"      "KP+ 43 43 78"
    "KP- 45 45 74"      "KP* 42 42 55"      "KP/ 47 47 53"      "KPEnter 13 13 28"
    "Enter 13 13 28"    "Tab 9 9 15"        "BSpace 8 8 14"     "Space 32 32 57"
    "C-a 1 1 30"        "C-s 19 19 31"      "C-q 17 17 16"      "C-z 26 26 44"
    "a 97 97 30"        "M-a 255 0 30"
)

# The line of the key-code screen for key number N: number, key code, character, scan code.
key_line() {
    printf '%6u   %8u   %9u   %9u   ' "$1" "$2" "$3" "$4"
}

run_keys() {
    E2E_TERM=$1 e2e_start --keys
    e2e_wait_for "key code   character   scan code"
    local n=0 row name code ch scan
    for row in "${KEYS[@]}"; do
        read -r name code ch scan <<<"$row"
        n=$((n + 1))
        e2e_send "$name"
        e2e_poll 5 e2e_has_text "$(key_line "$n" "$code" "$ch" "$scan")" ||
            e2e_fail "TERM=$1: $name should arrive as key $code (character $ch, scan $scan)"
    done

    # An escape sequence no terminal description knows is one key 255 with no stray
    # characters after it: the next key pressed is the very next entry.
    e2e_send_hex 1b 5b 39 39 3b 39 7e
    n=$((n + 1))
    e2e_poll 5 e2e_has_text "$(key_line "$n" 255 0 0)" ||
        e2e_fail "TERM=$1: ESC [ 9 9 ; 9 ~ should be one key 255"
    e2e_send x
    n=$((n + 1))
    e2e_poll 5 e2e_has_text "$(key_line "$n" 120 120 45)" ||
        e2e_fail "TERM=$1: stray characters after an unknown sequence"

    # A lone Esc is Esc, and does not swallow a key that follows 0.2 s later (as Alt-key);
    # then a second Esc right after it ends the screen.
    e2e_send Escape
    n=$((n + 1))
    e2e_poll 5 e2e_has_text "$(key_line "$n" 27 27 1)" || e2e_fail "TERM=$1: Esc did not arrive"
    sleep 0.2
    e2e_send y
    n=$((n + 1))
    e2e_poll 5 e2e_has_text "$(key_line "$n" 121 121 21)" ||
        e2e_fail "TERM=$1: the key after a lone Esc was taken for Alt and that key"
    e2e_send Escape
    e2e_wait_for "Press Esc once more to end."
    e2e_send Escape
    e2e_expect_exit 0
}

for term in xterm-256color tmux-256color screen; do
    run_keys "$term"
done

# How long a lone Esc takes to show, as a figure for the log (the terminal's own polling is in
# it too); not a pass/fail criterion.
E2E_TERM=xterm-256color e2e_start --keys
e2e_wait_for "key code   character   scan code"
start=$(date +%s%N)
e2e_send Escape
e2e_poll 5 e2e_has_text "$(key_line 1 27 27 1)" || e2e_fail "Esc did not arrive"
echo "a lone Esc showed after $((($(date +%s%N) - start) / 1000000)) ms"

e2e_pass
