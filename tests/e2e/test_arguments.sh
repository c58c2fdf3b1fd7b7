# The first argument from outside: each row gives an argument, the exit status, and which
# stream gets text (out, err or none besides). The informational ones write to standard output
# and end with 0; an unknown argument beginning with "--" gets the usage on standard error and
# 2; any other argument is ignored, so the program goes on to the terminal, which here is not
# one (standard input is /dev/null), and ends with 1 and its word on standard error.
# Run by CTest from the build directory as  bash tests/e2e/test_arguments.sh <path-to-keyloom>
set -u

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-arguments.XXXXXX")
trap 'rm -rf "${work:?}"' EXIT

# Columns: argument | status | stream with text | what the text begins with
CASES=(
    "--help|0|out|Usage: keyloom ["
    "-h|0|out|Usage: keyloom ["
    "--version|0|out|Vantorel Keyloom "
    "-V|0|out|Vantorel Keyloom "
    "--frobnicate|2|err|keyloom: unknown option --frobnicate"
    "--HELP|2|err|keyloom: unknown option --HELP"
    "--version=2|2|err|keyloom: unknown option --version=2"
    "--|2|err|keyloom: unknown option --"
    "-x|1|err|"
    "-v|1|err|"
    "bw|1|err|"
)

failed=0
for row in "${CASES[@]}"; do
    IFS='|' read -r arg status stream begins <<<"$row"
    (cd "$work" && exec "$program" "$arg" </dev/null >"$work/out" 2>"$work/err")
    got=$?
    other=out
    [[ "$stream" == out ]] && other=err
    problem=""
    if [[ "$got" != "$status" ]]; then
        problem="exit status $got, expected $status"
    elif [[ ! -s "$work/$stream" ]]; then
        problem="nothing on standard $stream"
    elif [[ -s "$work/$other" ]]; then
        problem="standard $other is not empty: $(head -c 200 "$work/$other")"
    elif [[ "$(head -c ${#begins} "$work/$stream")" != "$begins" ]]; then
        problem="standard $stream begins \"$(head -n 1 "$work/$stream")\""
    elif [[ "$status" == 2 ]] && ! grep -q "^Usage: keyloom \[" "$work/err"; then
        problem="no usage text on standard error"
    fi
    if [[ -n "$problem" ]]; then
        echo "FAIL $(basename "$0"): keyloom $arg: $problem" >&2
        failed=1
    fi
done
# Nothing but the informational texts: no profile, lock or other file was made.
[[ -z "$(ls -A "$work" | grep -v -x -e out -e err)" ]] || {
    echo "FAIL $(basename "$0"): files were left: $(ls -A "$work")" >&2
    failed=1
}
((failed == 0)) || exit 1
echo "PASS $(basename "$0")"
