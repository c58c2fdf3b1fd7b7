# End-to-end test helpers: run the real keyloom in tmux on a private server, send keys, and poll
# the pane for what must appear (never a fixed sleep). Every test script is run by CTest as
#     bash tests/e2e/test_<what>.sh <path-to-keyloom>
# from the build directory, and starts with
#     source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#     e2e_init "$@"
#
# What e2e_init sets up: E2E_PROGRAM (absolute path of keyloom), E2E_DIR (a fresh temporary
# directory, the program's working directory), a private tmux server (socket name E2E_SOCKET,
# config E2E_DIR/.tmux.conf: no status line, so the pane is exactly 80 x 25; escape-time 10 ms;
# remain-on-exit, so the exit status can be read), and a trap that kills the server and removes
# the directory on every way out.
#
# Functions (all fail the test with the screen printed when something does not turn up):
#   e2e_init PROGRAM                 set up as above; skips (see e2e_skip) without tmux
#   e2e_start [ARG...]               start keyloom ARG... in a new 80 x 25 session; the pane's
#                                    process is the program itself. Environment: E2E_TERM (TERM,
#                                    default xterm-256color; set empty for an empty TERM),
#                                    E2E_LANG (default C.UTF-8),
#                                    E2E_WIDTH / E2E_HEIGHT (default 80 / 25), E2E_ENV (extra
#                                    "NAME=value" words for env)
#   e2e_start_shell COMMAND          the same with a shell command instead; "$KEYLOOM" in it is
#                                    the program
#   e2e_stop                         end the session (the next e2e_start makes a new one)
#   e2e_send KEY...                  tmux send-keys with tmux key names (Enter Escape F1 C-Home
#                                    BTab KP0 …); e2e_send_text TEXT sends literal text;
#                                    e2e_send_hex XX… sends raw bytes
#   e2e_screen                       print the pane as plain text
#   e2e_wait_for TEXT [SECONDS]      wait until the pane holds TEXT (a fixed string; default 10 s)
#   e2e_wait_for_re REGEX [SECONDS]  the same with an extended regular expression
#   e2e_wait_gone TEXT [SECONDS]     wait until TEXT has left the pane
#   e2e_press_until KEY TEXT         send KEY until TEXT shows (up to five times, a second
#                                    each): screens that drain type-ahead as they come up (the
#                                    menu bar, fields, boxes) may drop a key sent too early
#   e2e_press_until_gone KEY TEXT [SECONDS]
#                                    send KEY until TEXT has gone, SECONDS (default 1) each
#   e2e_pane FORMAT                  a tmux format of the pane (#{cursor_flag}, #{alternate_on} …)
#   e2e_pid                          pid of the program (the pane's process, or its child named
#                                    keyloom under e2e_start_shell)
#   e2e_wait_exit [SECONDS]          wait until the program has ended; prints its exit status
#                                    ("signal N" when a signal killed it)
#   e2e_expect_exit STATUS [SECONDS] wait for the end and check the status
#   e2e_start_noting_status [DIR]    start keyloom (in DIR, a path, when given) under a shell
#                                    that writes its exit status to E2E_DIR/exit-status: tmux
#                                    now and then leaves a finished pane unreaped and never
#                                    learns the status itself
#   e2e_expect_noted_status STATUS [WHAT]
#                                    wait for that file and check the status in it
#   e2e_sign_in NAME GREETING        sign NAME in at the name field, wait for GREETING, close
#                                    it and wait for the menu bar
#   e2e_second_start COMMAND         a second copy beside the first: the shell COMMAND ("$E2E_PROGRAM"
#                                    in it is the program) in a session of its own, "second",
#                                    80 x 25, in E2E_DIR; e2e_second_screen, e2e_second_has_text
#                                    TEXT, e2e_second_wait_for TEXT [SECONDS], e2e_second_send
#                                    KEY... and e2e_second_stop work on it as the ones above do
#   e2e_quit                         Quit from the menu bar, the question answered y
#   e2e_check WHAT COMMAND...        run a check; on failure report WHAT and fail
#   e2e_fail MESSAGE                 print MESSAGE and the screen, exit 1
#   e2e_pass                         print "PASS <script>" and exit 0; or 77 after e2e_skip_part
#   e2e_skip REASON                  print "SKIP <script>: REASON" and exit 77, which CTest
#                                    reports as skipped (SKIP_RETURN_CODE): never a silent pass
#   e2e_skip_part REASON             say that a part of the script cannot run here and go on
#                                    with the rest; e2e_pass then ends with 77 too

E2E_SOCKET=""
E2E_DIR=""
E2E_PROGRAM=""
E2E_STARTED=0
E2E_PANE_PID=""
E2E_SKIPPED_PARTS=0
E2E_SCRIPT=$(basename "$0")

e2e_cleanup() {
    local pids="" _
    if [[ -n "$E2E_SOCKET" ]]; then
        # A program still running saves its profile when tmux hangs up on it: let it finish
        # before its directory goes, or the save races the removal.
        pids=$(pgrep -x keyloom 2>/dev/null | while read -r pid; do
            [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == "$E2E_DIR"* ]] && echo "$pid"
        done)
        tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
        for _ in $(seq 50); do
            [[ -z "$pids" ]] && break
            # shellcheck disable=SC2086 # one word a process
            kill -0 $pids 2>/dev/null || break
            sleep 0.1
        done
    fi
    if [[ -n "$E2E_DIR" && -d "$E2E_DIR" ]]; then
        rm -rf "${E2E_DIR:?}"
    fi
}

e2e_init() {
    if [[ $# -lt 1 || ! -x "$1" ]]; then
        echo "usage: bash $E2E_SCRIPT <path-to-keyloom>" >&2
        exit 2
    fi
    command -v tmux >/dev/null 2>&1 || e2e_skip "tmux is not installed"
    E2E_PROGRAM=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-e2e.XXXXXX")
    E2E_SOCKET="keyloom-e2e-$$-$RANDOM"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM HUP
    cat >"$E2E_DIR/.tmux.conf" <<'EOF'
set -g status off
set -g escape-time 10
set -g remain-on-exit on
set -g default-terminal tmux-256color
set -g history-limit 100
set -g exit-empty off
EOF
}

e2e_tmux() {
    tmux -L "$E2E_SOCKET" -f "$E2E_DIR/.tmux.conf" "$@"
}

e2e_stop() {
    if ((E2E_STARTED)); then
        e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
        E2E_STARTED=0
    fi
}

# Starts COMMAND (one shell command line) in a fresh session in E2E_DIR.
e2e_launch() {
    e2e_stop
    local env_words=(TERM="${E2E_TERM-xterm-256color}" LANG="${E2E_LANG:-C.UTF-8}"
                     KEYLOOM="$E2E_PROGRAM")
    # shellcheck disable=SC2206
    [[ -n "${E2E_ENV:-}" ]] && env_words+=($E2E_ENV)
    e2e_tmux new-session -d -s e2e -x "${E2E_WIDTH:-80}" -y "${E2E_HEIGHT:-25}" -c "$E2E_DIR" \
        env -u LINES -u COLUMNS -u TMUX "${env_words[@]}" sh -c "$1" ||
        e2e_fail "cannot start tmux"
    E2E_STARTED=1
    E2E_PANE_PID=$(e2e_pane '#{pane_pid}')
}

e2e_start() {
    local quoted="exec \"\$KEYLOOM\"" arg
    for arg in "$@"; do
        quoted+=" $(printf '%q' "$arg")"
    done
    e2e_launch "$quoted"
}

e2e_start_shell() {
    e2e_launch "$1"
}

e2e_send() {
    e2e_tmux send-keys -t e2e "$@"
}

e2e_send_text() {
    e2e_tmux send-keys -t e2e -l "$1"
}

e2e_send_hex() {
    e2e_tmux send-keys -t e2e -H "$@"
}

e2e_screen() {
    e2e_tmux capture-pane -p -t e2e 2>/dev/null
}

e2e_pane() {
    e2e_tmux display-message -p -t e2e "$1" 2>/dev/null
}

e2e_fail() {
    echo "FAIL $E2E_SCRIPT: $*" >&2
    if ((E2E_STARTED)); then
        echo "---- screen ----" >&2
        e2e_screen >&2
        echo "----------------" >&2
    fi
    exit 1
}

e2e_check() {
    local what=$1
    shift
    "$@" || e2e_fail "$what"
}

# Polls every 20 ms until the test command succeeds or SECONDS run out.
e2e_poll() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while ((SECONDS <= deadline)); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}

e2e_has_text() { e2e_screen | grep -qF -- "$1"; }

e2e_press_until() {
    local key=$1 text=$2 _
    for _ in 1 2 3 4 5; do
        e2e_send "$key"
        e2e_poll 1 e2e_has_text "$text" && return 0
    done
    e2e_fail "\"$text\" did not appear after $key"
}

e2e_press_until_gone() {
    local key=$1 text=$2 seconds=${3:-1} _
    for _ in 1 2 3 4 5; do
        e2e_send "$key"
        e2e_poll "$seconds" e2e_lacks_text "$text" && return 0
    done
    e2e_fail "\"$text\" did not go away after $key"
}
e2e_has_re() { e2e_screen | grep -qE -- "$1"; }
e2e_lacks_text() { ! e2e_has_text "$1"; }

e2e_wait_for() {
    e2e_poll "${2:-10}" e2e_has_text "$1" || e2e_fail "\"$1\" did not appear"
}

e2e_wait_for_re() {
    e2e_poll "${2:-10}" e2e_has_re "$1" || e2e_fail "nothing matched /$1/"
}

e2e_wait_gone() {
    e2e_poll "${2:-10}" e2e_lacks_text "$1" || e2e_fail "\"$1\" did not go away"
}

e2e_pid() {
    local shell_pid pid comm
    shell_pid=$(e2e_pane '#{pane_pid}')
    [[ -n "$shell_pid" ]] || return 1
    if [[ "$(cat "/proc/$shell_pid/comm" 2>/dev/null)" == keyloom ]]; then
        echo "$shell_pid"
        return 0
    fi
    for pid in $(pgrep -P "$shell_pid" 2>/dev/null); do
        comm=$(cat "/proc/$pid/comm" 2>/dev/null)
        if [[ "$comm" == keyloom ]]; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}

# How the pane's process ended ("N" for an exit status, "signal N"); fails while it runs. The
# status is read from the kernel while the process waits to be reaped (tmux is sometimes slow
# to reap it, and until then knows no status), from tmux once it is reaped.
e2e_exit_state() {
    local stat rest code
    stat=$(cat "/proc/$E2E_PANE_PID/stat" 2>/dev/null)
    if [[ -n "$stat" ]]; then
        rest=${stat##*) }
        [[ "${rest%% *}" == Z ]] || return 1
        code=${rest##* }
        if ((code & 127)); then echo "signal $((code & 127))"; else echo $(((code >> 8) & 255)); fi
        return 0
    fi
    local state
    state=$(e2e_pane '#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}')
    [[ "$state" == 1:* ]] || return 1
    code=${state#1:}
    if [[ -n "${code#*:}" ]]; then echo "signal ${code#*:}"; else echo "${code%%:*}"; fi
}

e2e_is_dead() { e2e_exit_state >/dev/null; }

e2e_wait_exit() {
    e2e_poll "${1:-10}" e2e_is_dead || e2e_fail "the program did not end"
    e2e_exit_state
}

e2e_expect_exit() {
    local status
    status=$(e2e_wait_exit "${2:-10}") || exit 1
    [[ "$status" == "$1" ]] || e2e_fail "exit status $status, expected $1"
}

e2e_start_noting_status() {
    local status=$E2E_DIR/exit-status cd_part=""
    rm -f "$status"
    [[ $# -gt 0 ]] && cd_part="cd $(printf %q "$1") && "
    e2e_start_shell "$cd_part\"\$KEYLOOM\"; echo \$? >$(printf %q "$status")"
}

e2e_has_noted_status() { test -s "$E2E_DIR/exit-status"; }

e2e_expect_noted_status() {
    local what=${2:+$2: }
    e2e_poll 10 e2e_has_noted_status || e2e_fail "${what}the program did not end"
    e2e_check "${what}exit status $1" test "$(cat "$E2E_DIR/exit-status")" = "$1"
}

# Writes a small course into the working directory, where it comes before the shipped one:
# a tutorial whose only drill is "abc", and a lesson 1 of one line. DOS line ends, as the
# program's own lesson file has them.
e2e_write_small_course() {
    printf '%s\r\n' \
        '@@TUTORIAL' \
        'Welcome to the tutorial' \
        '>D2,2' \
        'abc' \
        '>D' \
        '>U5,6' \
        '>B' \
        '@@LESSON01' \
        'Lesson one' >"$E2E_DIR/VKLM.LSN"
}

e2e_sign_in() {
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text "$1"
    e2e_send Enter
    e2e_wait_for "$2"
    e2e_send Space
    e2e_wait_for " Select this option to run your next lesson"
}

e2e_quit() {
    e2e_press_until Left " Leave the Keyloom"
    e2e_send Enter
    e2e_wait_for "Are you sure "
    e2e_send y
}

e2e_pass() {
    if ((E2E_SKIPPED_PARTS > 0)); then
        echo "PASS $E2E_SCRIPT in part: $E2E_SKIPPED_PARTS part(s) skipped"
        exit 77
    fi
    echo "PASS $E2E_SCRIPT"
    exit 0
}

e2e_skip() {
    echo "SKIP $E2E_SCRIPT: $*"
    exit 77
}

e2e_skip_part() {
    echo "SKIP part of $E2E_SCRIPT: $*"
    E2E_SKIPPED_PARTS=$((E2E_SKIPPED_PARTS + 1))
}

# A second copy of the program, in a session of its own beside the first one's.
e2e_second_start() {
    e2e_tmux new-session -d -s second -x 80 -y 25 -c "$E2E_DIR" \
        env -u LINES -u COLUMNS -u TMUX TERM=xterm-256color LANG=C.UTF-8 \
        sh -c "$1" || e2e_fail "cannot start the second copy"
}
e2e_second_screen() { e2e_tmux capture-pane -p -t second 2>/dev/null; }
e2e_second_has_text() { e2e_second_screen | grep -qF -- "$1"; }
e2e_second_wait_for() {
    e2e_poll "${2:-10}" e2e_second_has_text "$1" || {
        e2e_second_screen >&2
        e2e_fail "second copy: \"$1\" did not appear"
    }
}
e2e_second_send() { e2e_tmux send-keys -t second "$@"; }
e2e_second_stop() { e2e_tmux kill-session -t second >/dev/null 2>&1 || true; }
