# Start-up at the terminal: --version and --help work without one; the program refuses clearly
# where it cannot run (no terminal, no or an unknown terminal type, one that cannot place the
# cursor); a window smaller than 80 x 25 shows a request and takes no keys until it is large
# enough; a larger one has the grid at the top left; colours, NO_COLOR and code-page-437 glyphs.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# --- without a terminal ----------------------------------------------------------------------
out=$("$E2E_PROGRAM" --version </dev/null 2>&1)
e2e_check "--version exits 0" [ $? = 0 ]
e2e_check "--version prints the version first, not \"$out\"" [ "${out%%$'\n'*}" = "Vantorel Keyloom 1.3" ]
e2e_check "--version names the licence" grep -q "^License GPLv3+: GNU GPL version 3 or later" <<<"$out"

out=$("$E2E_PROGRAM" --help </dev/null 2>/dev/null)
e2e_check "--help exits 0" [ $? = 0 ]
e2e_check "--help prints the usage" grep -q "^Usage: keyloom" <<<"$out"

"$E2E_PROGRAM" --keys </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status=$?
e2e_check "no terminal: exit 1, not $status" [ $status = 1 ]
e2e_check "no terminal: one clear line" \
    grep -qx "keyloom: standard input and output must be a terminal" "$E2E_DIR/err"
e2e_check "no terminal: nothing on standard output" [ ! -s "$E2E_DIR/out" ]

# --- terminal types it cannot use ------------------------------------------------------------
# Columns: TERM, what the program must say.
CASES=(
    "nonexistent-term|keyloom: unknown terminal type nonexistent-term"
    "dumb|keyloom: this terminal cannot place the cursor: dumb"
    "|keyloom: TERM is not set; set it to the type of this terminal"
)
for row in "${CASES[@]}"; do
    E2E_TERM=${row%%|*} e2e_start_shell '"$KEYLOOM" --keys; echo "exit=$?"; exec sleep 600'
    e2e_wait_for "${row#*|}"
    e2e_wait_for "exit=1"
done

# --- window size -----------------------------------------------------------------------------
E2E_WIDTH=60 E2E_HEIGHT=20 e2e_start --keys
e2e_wait_for "Please make this window larger."
e2e_wait_for "needs at least 80 columns and 25 rows"
e2e_send a # not taken while the window is too small
sleep 0.3
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "key code   character   scan code"
e2e_check "the request is gone" e2e_lacks_text "Please make this window larger."
e2e_send b
e2e_wait_for "     1         98          98          48   'b'"
# Shrinking again hides the grid; growing back draws all of it again.
e2e_tmux resize-window -t e2e -x 79 -y 25
e2e_wait_for "Please make this window larger."
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "     1         98          98          48   'b'"
e2e_wait_for " Vantorel Keyloom - key codes"

E2E_WIDTH=100 E2E_HEIGHT=30 e2e_start --keys
e2e_wait_for "key code   character   scan code"
e2e_check "a larger window has the grid at the top left" \
    [ "$(e2e_screen | head -1)" = " Vantorel Keyloom - key codes" ]

# --- colours, black and white, glyphs --------------------------------------------------------
# The title is black on grey (0x70): in colour black and white, without colours in reverse.
e2e_start --keys
e2e_wait_for "key code   character   scan code"
title=$(e2e_tmux capture-pane -p -e -t e2e | head -1)
e2e_check "colour title: black foreground" grep -qF $'\e[30m' <<<"$title"
e2e_check "colour title: grey background" grep -qF $'\e[47m' <<<"$title"

E2E_ENV="NO_COLOR=1" e2e_start --keys
e2e_wait_for "key code   character   scan code"
title=$(e2e_tmux capture-pane -p -e -t e2e | head -1)
e2e_check "NO_COLOR title: reverse video" grep -qF $'\e[7m' <<<"$title"
e2e_check "NO_COLOR title: no colours" bash -c '! grep -qF $'"'"'\e[47m'"'"' <<<"$1"' _ "$title"

# A character typed in UTF-8 arrives as its code-page-437 byte and is drawn back as itself.
e2e_start --keys
e2e_wait_for "key code   character   scan code"
e2e_send_text "é"
e2e_wait_for "     1        130         130           0   'é'"

e2e_pass
