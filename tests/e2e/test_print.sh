# Printing the manual from the command line in a real terminal: "keyloom -u" asks for the
# printer port, and with no parallel port on the host lpt1 goes to the print spooler found first
# on PATH, here a stand-in named lp that keeps what it is given. The whole manual must arrive as
# the printer gets it (every line with its CR LF, the page breaks as form feeds, a form feed at
# the end), the success notice must show, and the program must end with status 0. A second run
# leaves the port question with Esc: nothing is printed and the status is 0 as well.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

[[ -e /dev/lp0 ]] && e2e_skip "this host has a parallel port; nothing is sent to it"

MANUAL=$(dirname "$E2E_PROGRAM")/data/VKLM.DOC
[[ -f "$MANUAL" ]] || e2e_fail "no manual beside the program: $MANUAL"

mkdir "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/lp" <<'SPOOLER'
#!/bin/sh
cat > "$(dirname "$0")/../printed.out"
SPOOLER
chmod +x "$E2E_DIR/bin/lp"
E2E_ENV="PATH=$E2E_DIR/bin:$PATH"

# What the printer must receive: each line of the manual as a piece of text and one blank (its
# line feed prints as a blank, trailing blanks beyond it are dropped), a form-feed line as the
# form feed alone, every line ended by CR LF, and a form feed after the last page.
tr -d '\r' <"$MANUAL" | awk '{
    if ($0 == "\f") printf "\f\r\n"; else { sub(/ +$/, ""); printf "%s \r\n", $0 }
} END { printf "\f" }' >"$E2E_DIR/expected.out"

# The port field drops type-ahead when it starts, so Enter is sent again until the job has
# reached the spooler (its file appears) or the success notice shows.
printing_started() { [[ -e "$E2E_DIR/printed.out" ]] || e2e_has_text "successfully completed"; }

e2e_start -u
e2e_wait_for " Print VKLM User Manual "
e2e_wait_for "Select printer name from list in window"
e2e_wait_for "Printer Port  lpt1"
for _ in 1 2 3 4 5; do
    e2e_send Enter
    e2e_poll 2 printing_started && break
done
e2e_wait_for "Printing  successfully completed"
e2e_send Space
e2e_expect_exit 0

[[ -f "$E2E_DIR/printed.out" ]] || e2e_fail "the spooler received nothing"
cmp -s "$E2E_DIR/expected.out" "$E2E_DIR/printed.out" ||
    e2e_fail "the printed manual differs: $(cmp "$E2E_DIR/expected.out" "$E2E_DIR/printed.out")"
pages=$(tr -cd '\f' <"$E2E_DIR/printed.out" | wc -c)
breaks=$(tr -cd '\f' <"$MANUAL" | wc -c)
e2e_check "a form feed for every page break and one at the end" test "$pages" -eq $((breaks + 1))
e2e_check "the manual has 10 to 20 pages" test "$pages" -ge 10 -a "$pages" -le 20

# Esc at the port question prints nothing and still ends with status 0.
rm -f "$E2E_DIR/printed.out"
e2e_start -u
e2e_wait_for "Printer Port  lpt1"
for _ in 1 2 3 4 5; do
    e2e_send Escape
    e2e_poll 1 e2e_is_dead && break
done
e2e_expect_exit 0
e2e_check "nothing was printed after Esc" test ! -e "$E2E_DIR/printed.out"
e2e_pass
