# SIGTERM and SIGHUP end the program with 128 + signal, give the terminal back and keep every
# recorded lesson: killed in the middle of a drill of lesson one (the tutorial recorded before
# it), the profile still says the tutorial and holds its statistics; killed at the name field,
# nothing is written; killed while a known student's greeting shows, the record on disk keeps
# its lesson and statistics.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

faults_write_lessons

# The profile without its last-access stamp (bytes 2 to 38): last lesson and statistics.
profile_body() { { head -c 2 "$1"; tail -c +40 "$1"; } | od -An -tx1; }
same_body() { [[ "$(profile_body "$E2E_DIR/$1")" == "$(profile_body "$E2E_DIR/$2")" ]]; }
no_leftover() { ! compgen -G "$E2E_DIR/*.\$\$\$" >/dev/null; }

# Columns: signal, exit status.
for row in "TERM 143" "HUP 129"; do
    read -r sig status <<<"$row"
    rm -f "$E2E_DIR"/*.pro

    # The tutorial is recorded; lesson one is started and killed after a few keys.
    e2e_start_shell "$FAULTS_WRAPPER"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    faults_run_tutorial
    e2e_check "SIG$sig: the tutorial is recorded" test "$(profile_lesson Ann.pro)" = 0
    cp "$E2E_DIR/Ann.pro" "$E2E_DIR/recorded"
    faults_start_lesson_one
    e2e_send_text "sad l"
    e2e_poll 5 e2e_has_re '^sad l *$' || e2e_fail "SIG$sig: the typed text is not echoed"
    kill -"$sig" "$(e2e_pid)"
    expect_restored "SIG$sig during a drill" "$status"
    e2e_check "SIG$sig during a drill: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
    e2e_check "SIG$sig during a drill: last lesson still the tutorial" \
        test "$(profile_lesson Ann.pro)" = 0
    e2e_check "SIG$sig during a drill: the tutorial's statistics kept" same_body Ann.pro recorded
    e2e_check "SIG$sig during a drill: no temporary file left" no_leftover
    cp "$E2E_DIR/Ann.pro" "$E2E_DIR/after-drill"

    # Killed at the name field, with part of a name typed: nobody is signed in, nothing written.
    e2e_start_shell "$FAULTS_WRAPPER"
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "Bo"
    e2e_poll 5 e2e_has_re '^ .* Bo +.*$' || e2e_fail "SIG$sig: the name is not echoed"
    kill -"$sig" "$(e2e_pid)"
    expect_restored "SIG$sig at the name field" "$status"
    e2e_check "SIG$sig at the name field: no profile for the half-typed name" \
        test ! -e "$E2E_DIR/Bo.pro"
    e2e_check "SIG$sig at the name field: the other profile untouched" \
        cmp -s "$E2E_DIR/Ann.pro" "$E2E_DIR/after-drill"

    # Killed while the greeting of a known student shows: the record read is saved unchanged.
    e2e_start_shell "$FAULTS_WRAPPER"
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "Ann"
    e2e_send Enter
    e2e_wait_for "Welcome back Ann."
    kill -"$sig" "$(e2e_pid)"
    expect_restored "SIG$sig at the greeting" "$status"
    e2e_check "SIG$sig at the greeting: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
    e2e_check "SIG$sig at the greeting: last lesson still the tutorial" \
        test "$(profile_lesson Ann.pro)" = 0
    e2e_check "SIG$sig at the greeting: the statistics kept" same_body Ann.pro recorded
    e2e_check "SIG$sig at the greeting: no temporary file left" no_leftover
done

e2e_pass
