# The profile on disk survives a save that cannot finish. A kill -9 while the save is under way
# (the temporary file just created, half written, or complete but not yet moved) leaves the old
# profile byte for byte, and the temporary file it leaves behind does not get in the way of the
# next run. A file-size limit, a full file system and a read-only directory make the save fail
# with the error box; the old profile stays whole and the program goes on and quits with 0.
# Every save, of the profile and of the options file, puts the new file on the disk before it
# moves it over the name, and the folder after.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

faults_write_lessons
# Under strace the program is preloaded so that its temporary file has a name known in advance.
TEMP=$FIXED_TEMP
temp_files() { compgen -G "$1/Ann.\$\$\$*" || true; }

# ---- kill -9 during a save -----------------------------------------------------------------
# The program runs under strace, which stops it (SIGSTOP) at one step of the save of lesson
# one's recording; the test looks at the files and then kills it with SIGKILL. The stop is known
# from strace's own log: the process state alone cannot tell it from the short stop strace makes
# at every system call.

# Columns: what, the syscalls to stop at and how (strace's inject syntax). The move is kept
# from happening (error=EINTR) and the stop comes instead; the other calls are made first.
KILL_POINTS=(
    "the temporary file created|openat:signal=SIGSTOP:when=1"
    "the temporary file complete, not moved|rename,renameat,renameat2:error=EINTR:signal=SIGSTOP"
    "the temporary file half written|write:signal=SIGSTOP:when=1"
)

process_state() { awk '/^State:/ {print $2}' "/proc/$1/status" 2>/dev/null; }
stopped() { [[ "$(process_state "$1")" == [tT] ]]; }
gone() { [[ ! -d /proc/$1 || "$(process_state "$1")" == Z ]]; }
STRACE_LOG="$E2E_DIR/strace.log"
save_stopped() { grep -qF -- '--- stopped by SIGSTOP ---' "$STRACE_LOG" 2>/dev/null; }

# ---- the order of a save's calls -----------------------------------------------------------
# A save is durable only in this order: the temporary file written whole and put on the disk,
# then moved over the name, then the folder put on the disk so that the move is there too. A new
# student on Dvorak has the options file saved at sign-in and the profile at the end; strace
# records both.
if ! command -v strace >/dev/null 2>&1; then
    e2e_skip_part "the order of a save's calls needs strace"
else
    sync_log=$E2E_DIR/sync.log
    rm -f "$E2E_DIR/Ann.pro" "$E2E_DIR/Ann.opt"
    # The leak check of a sanitized build cannot run under ptrace: it is left to the other runs.
    E2E_ENV="ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        e2e_start_shell "exec strace -f -y -qq -o $(printf %q "$sync_log") \
            -e trace=openat,write,fsync,fdatasync,rename,renameat,renameat2 \"\$KEYLOOM\" --keyboard us-dvorak"
    faults_sign_in Ann "Welcome to Vantorel Keyloom"
    faults_quit
    e2e_expect_exit 0
    steps=$(awk -v folder="$(realpath "$E2E_DIR")" \
        -f "$(dirname "${BASH_SOURCE[0]}")/fixtures/save_steps.awk" "$sync_log")
    for file in Ann.opt Ann.pro; do
        e2e_check "$file: written, put on the disk, moved, the folder put on the disk (got: $steps)" \
            grep -qxF "$file: create write fsync rename dirsync ($(profile_size "$file") bytes)" \
            <<<"$steps"
        e2e_check "$file: every save of it so" \
            test -z "$(grep "^$file:" <<<"$steps" | grep -v " create write fsync rename dirsync (")"
    done
    e2e_check "the profile written whole: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
    e2e_stop
    rm -f "$E2E_DIR/Ann.opt" # the rest runs on the PC keyboard
fi

if ! command -v strace >/dev/null 2>&1; then
    e2e_skip_part "kill -9 during a save needs strace"
elif ! fixed_random=$(faults_fixed_random_env); then
    e2e_skip_part "kill -9 during a save needs the fixed_random preload"
else
    for row in "${KILL_POINTS[@]}"; do
        what=${row%%|*}
        inject=${row#*|}
        rm -f "$E2E_DIR/$TEMP" "$STRACE_LOG"
        profile_make Ann.pro 0
        cp "$E2E_DIR/Ann.pro" "$E2E_DIR/old"
        E2E_ENV=$fixed_random e2e_start_shell "exec strace -f -o $(printf %q "$STRACE_LOG") \
            -P $(printf %q "$TEMP") -P $(printf %q "$E2E_DIR/$TEMP") -e inject=$inject \"\$KEYLOOM\""
        faults_sign_in Ann "Welcome back Ann."
        faults_start_lesson_one
        e2e_send_text "sad lads ask"
        e2e_send_text "a fall flask"
        e2e_wait_for " Drill Statistics "
        pid=$(e2e_pid) || e2e_fail "$what: no keyloom process"
        # Enter closes the box and the section ends; the screen keeps the box while the save is
        # stopped. The box may drop a key that comes too early, so Enter goes until it stops.
        for _ in 1 2 3 4 5; do
            e2e_send Enter
            e2e_poll 2 save_stopped && break
        done
        save_stopped && stopped "$pid" || e2e_fail "$what: the save was not stopped"
        e2e_check "$what: the temporary file is there" test -f "$E2E_DIR/$TEMP"
        if [[ $what == *complete* ]]; then
            e2e_check "$what: 10216 bytes in it" test "$(profile_size "$TEMP")" = 10216
        fi
        e2e_check "$what: the old profile not yet touched" cmp -s "$E2E_DIR/Ann.pro" "$E2E_DIR/old"
        kill -KILL "$pid"
        e2e_poll 5 gone "$pid" || e2e_fail "$what: SIGKILL did not end the program"
        e2e_check "$what, killed: the old profile byte for byte" \
            cmp -s "$E2E_DIR/Ann.pro" "$E2E_DIR/old"
        e2e_stop
    done

    # The last kill left a half-written temporary file; beside it lies the one of the fixed name
    # an earlier version's interrupted save left. The next run reads the old profile, records
    # lesson one over it and quits; both leftovers are gone.
    e2e_check "a half-written temporary file is left" test "$(profile_size "$TEMP")" -lt 10216
    head -c 4096 "$E2E_DIR/old" >"$E2E_DIR/Ann.\$\$\$"
    e2e_start_shell '"$KEYLOOM"; echo $? >exit-status'
    faults_sign_in Ann "Jan  2, 2023 at 09:05:07 AM"
    faults_run_lesson_one
    e2e_wait_for " Select this option to run your next lesson"
    e2e_check "lesson one recorded over the old profile" test "$(profile_lesson Ann.pro)" = 1
    faults_quit
    e2e_poll 10 test -s "$E2E_DIR/exit-status" || e2e_fail "the program did not end"
    e2e_check "after a leftover: exit status 0" test "$(cat "$E2E_DIR/exit-status")" = 0
    e2e_check "after a leftover: 10216 bytes" test "$(profile_size Ann.pro)" = 10216
    e2e_check "after a leftover: still lesson one" test "$(profile_lesson Ann.pro)" = 1
    e2e_check "after a leftover: no temporary file left" test -z "$(temp_files "$E2E_DIR")"
    e2e_stop
fi

# ---- saves that fail ---------------------------------------------------------------------
# Each case runs the program in the directory "disk" of E2E_DIR, in a subshell that first
# prepares it (a limit, a mount). Mounts are made in a mount namespace of the case's own, which
# ends with it; so the shell copies what is in "disk" to "after" when the program has ended.

UNSHARE=(unshare -m)
[[ $(id -u) -eq 0 ]] || UNSHARE=(unshare -rm)
probe=$(mktemp -d "$E2E_DIR/probe.XXXXXX")
can_mount=0
"${UNSHARE[@]}" sh -c "mount -t tmpfs -o size=16k tmpfs $(printf %q "$probe")" 2>/dev/null &&
    can_mount=1
rmdir "$probe"

# Columns: what, in a mount namespace (ns) or not (-), the preparation, a further line of the
# error box (the pending critical-error text, for a write-protected medium).
SAVE_FAULTS=(
    "a file-size limit|-|ulimit -f 16|"
)
if ((can_mount)); then
    # 16 KiB hold the lesson file (one 4 KiB page) and the old profile (three), no more.
    full="mount -t tmpfs -o size=16k tmpfs . && cd ../disk && cp ../VKLM.LSN ../Ann.pro ."
    read_only="mount --bind . . && cd ../disk && mount -o remount,bind,ro . ."
    SAVE_FAULTS+=(
        "a full file system|ns|$full|"
        "a read-only directory|ns|$read_only|Disk in drive C is write protected"
    )
else
    e2e_skip_part "no mount namespace here for the full and the read-only file system"
fi

for row in "${SAVE_FAULTS[@]}"; do
    IFS='|' read -r what ns prepare also <<<"$row"
    rm -rf "$E2E_DIR/disk" "$E2E_DIR/after" "$E2E_DIR/exit-status"
    mkdir "$E2E_DIR/disk" "$E2E_DIR/after"
    profile_make Ann.pro 0
    cp "$E2E_DIR/Ann.pro" "$E2E_DIR/old"
    cp "$E2E_DIR/Ann.pro" "$E2E_DIR/VKLM.LSN" "$E2E_DIR/disk/"
    run="cd disk && { ( $prepare && exec \"\$KEYLOOM\" ); echo \$? >../exit-status;"
    run+=" cd ../disk && cp -a . ../after/; }"
    prefix=""
    [[ $ns == ns ]] && prefix="${UNSHARE[*]}"
    e2e_start_shell "exec $prefix sh -c $(printf %q "$run")"
    faults_sign_in Ann "Welcome back Ann."
    faults_run_lesson_one
    e2e_wait_for "Unable to save Ann.pro"
    [[ -z $also ]] || e2e_check "$what: the box says \"$also\"" e2e_has_text "$also"
    e2e_press_until_gone Space "Unable to save Ann.pro"
    e2e_wait_for " Select this option to run your next lesson"
    faults_quit
    e2e_wait_for "Unable to save Ann.pro"
    e2e_send Space
    e2e_poll 10 test -s "$E2E_DIR/exit-status" || e2e_fail "$what: the program did not end"
    e2e_check "$what: exit status 0" test "$(cat "$E2E_DIR/exit-status")" = 0
    e2e_check "$what: the old profile byte for byte" cmp -s "$E2E_DIR/after/Ann.pro" "$E2E_DIR/old"
    e2e_check "$what: no temporary file left" test -z "$(temp_files "$E2E_DIR/after")"
    e2e_stop
done

e2e_pass
