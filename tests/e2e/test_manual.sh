# The Manual command in a real terminal: the manual opens in its window at the top, PgDn moves
# on by a page (the last row of the page becomes the first), PgUp comes back, Down scrolls by a
# line, Esc returns to the main menu, and the program quits with status 0. The manual comes from
# the program's data directory, since the working directory holds none.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Line N of the delivered manual, without its CR LF and trailing blanks.
manual_line() {
    sed -n "$1p" "$MANUAL" | tr -d '\r' | sed 's/ *$//'
}

# The first line of lines FROM..TO of the manual that is not empty and appears nowhere in lines
# 1..BEFORE, so that seeing it proves the page moved.
distinct_line() {
    local from=$1 to=$2 before=$3 n text
    for ((n = from; n <= to; n++)); do
        text=$(manual_line "$n")
        [[ -z "${text// /}" || "$text" == $'\f' ]] && continue
        if ! head -n "$before" "$MANUAL" | tr -d '\r' | grep -qF -- "$text"; then
            echo "$text"
            return 0
        fi
    done
    return 1
}

# Interior row R (0 = the first) of the "VIEW" window: screen row 4 + R, columns 1 to 78.
view_row() {
    e2e_screen | sed -n "$((5 + $1))p" | sed -e 's/^║//' -e 's/║$//' -e 's/ *$//'
}

MANUAL=$(dirname "$E2E_PROGRAM")/data/VKLM.DOC
[[ -f "$MANUAL" ]] || e2e_fail "no manual beside the program: $MANUAL"
[[ ! -e "$E2E_DIR/VKLM.DOC" ]] || e2e_fail "the working directory must not hold a manual"

e2e_start
e2e_wait_for "Enter your first name or nickname"
e2e_send_text "ann"
e2e_send Enter
e2e_wait_for "Welcome to Vantorel Keyloom"
e2e_send Space
e2e_wait_for " Select this option to run your next lesson"

# M runs the Manual command at once.
e2e_press_until m " View the Manual "
e2e_wait_for "ESC to Exit"
first=$(manual_line 3)
e2e_check "the window opens on the manual's first page" \
    test "$(view_row 2 | sed 's/^ *//')" = "$(echo "$first" | sed 's/^ *//')"

# PgDn: row 20 of the page becomes the first row.
page2=$(distinct_line 21 39 20) || e2e_fail "the manual has no distinct second page"
e2e_send PageDown
e2e_wait_for "$page2"
e2e_check "the last row of the page is now the first" \
    test "$(view_row 0)" = "$(manual_line 20)"
e2e_check "the first page has gone" e2e_lacks_text "$first"

# PgUp back to the first page, then Down by one line.
e2e_send PageUp
e2e_wait_for "$first"
e2e_send Down
e2e_poll 5 eval 'test "$(view_row 0)" = "$(manual_line 2)"' ||
    e2e_fail "Down did not move the page by one line"
e2e_check "the next line came in at the bottom" \
    test "$(view_row 19)" = "$(manual_line 21)"

# Far down the manual a page break shows as a rule across the window.
for _ in 1 2 3; do e2e_send PageDown; done
e2e_wait_for_re "─{78}"

e2e_send Escape
e2e_wait_gone " View the Manual "
e2e_wait_for " Select this option to run your next lesson"

e2e_press_until Left " Leave the Keyloom"
e2e_send Enter
e2e_wait_for "Are you sure "
e2e_send y
e2e_expect_exit 0
e2e_pass
