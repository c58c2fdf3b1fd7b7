# Printing the manual (keyloom -u) on spoolers that misbehave, a stand-in named lp first on
# PATH: one that takes the job but never ends, one that never reads it (a manual far larger
# than a pipe holds keeps the print waiting on it), one that ends at once. Esc cancels within a
# second and the program then ends with status 0; SIGTERM while the print waits ends it within
# a second with the terminal given back; a spooler gone is a failed print, not the program's
# end. No stand-in is left running.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

[[ -e /dev/lp0 ]] && e2e_skip "this host has a parallel port; nothing is sent to it"

mkdir "$E2E_DIR/bin"
E2E_ENV="PATH=$E2E_DIR/bin:$PATH"

# The stand-in spooler: notes its process id, then runs BODY.
spooler() {
    rm -f "$E2E_DIR/spooler.pid"
    printf '#!/bin/sh\necho $$ > "%s/spooler.pid"\n%s\n' "$E2E_DIR" "$1" >"$E2E_DIR/bin/lp"
    chmod +x "$E2E_DIR/bin/lp"
}
spooler_started() { [[ -s "$E2E_DIR/spooler.pid" ]]; }
spooler_gone() { ! kill -0 "$(cat "$E2E_DIR/spooler.pid")" 2>/dev/null; }

# A manual of about a megabyte in the working directory, where the program looks first.
big_manual() {
    local line
    line=$(printf 'x%.0s' $(seq 60))
    yes "$line" | head -n 20000 >"$E2E_DIR/VKLM.DOC"
}

# Starts the print (the port field drops type-ahead: Enter again until the spooler runs) and
# waits for TEXT (default: the printing notice).
start_print() {
    e2e_wait_for "Printer Port  lpt1"
    for _ in 1 2 3 4 5; do
        e2e_send Enter
        e2e_poll 2 spooler_started && break
    done
    spooler_started || e2e_fail "$1: the spooler was not started"
    e2e_wait_for "${2:-Printing...press Esc to abort}"
}

now_ms() { date +%s%3N; }

# Esc while the print waits on the spooler. Columns: spooler body, manual, what.
ROWS=(
    "cat >/dev/null; exec sleep 600|delivered|the spooler never ends"
    "exec sleep 600|big|the spooler never reads"
)
for row in "${ROWS[@]}"; do
    IFS='|' read -r body manual what <<<"$row"
    rm -f "$E2E_DIR/VKLM.DOC"
    [[ $manual == big ]] && big_manual
    spooler "$body"
    e2e_start -u
    start_print "$what"
    sleep 0.3 # the print is now waiting on the spooler
    start=$(now_ms)
    e2e_send Escape
    e2e_wait_for "Printing canceled" 2
    took=$(($(now_ms) - start))
    e2e_check "$what: Esc cancels within a second (took $took ms)" test "$took" -lt 1000
    e2e_check "$what: no success claimed" e2e_lacks_text "successfully completed"
    e2e_send Space
    e2e_expect_exit 0 5
    e2e_poll 2 spooler_gone || e2e_fail "$what: the spooler is still running"
done

# SIGTERM while the print waits on a spooler that never reads: the program ends at once.
big_manual
spooler "exec sleep 600"
e2e_start_shell "${FAULTS_WRAPPER/\"\$KEYLOOM\"/\"\$KEYLOOM\" -u}"
start_print "SIGTERM"
sleep 0.3
start=$(now_ms)
kill -TERM "$(e2e_pid)"
e2e_wait_for "modes:" 2
took=$(($(now_ms) - start))
e2e_check "SIGTERM while printing: ended within a second (took $took ms)" test "$took" -lt 1000
expect_restored "SIGTERM while printing" 143
e2e_poll 2 spooler_gone || e2e_fail "SIGTERM while printing: the spooler is still running"
e2e_stop

# A spooler that ends at once: the write fails with a broken pipe, shown as a failed print, and
# the program goes on to end with status 0.
spooler "exit 0"
e2e_start -u
start_print "a spooler gone" "Broken pipe"
e2e_check "a spooler gone: no success claimed" e2e_lacks_text "successfully completed"
e2e_send Space
e2e_expect_exit 0 10

e2e_pass
