# The class report from the command line, no terminal needed: a folder with a good profile and
# its history, a damaged profile, a foreign history, a pipe and a link to a device at profile
# names. Each case must end at once with its status; nothing in the folder may change.
# Run by CTest from the build directory as  bash tests/e2e/test_report.sh <path-to-keyloom>
set -u

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-report.XXXXXX")
trap 'rm -rf "${work:?}"' EXIT
class=$work/class
mkdir "$class"

failed=0
fail() { echo "FAIL $(basename "$0"): $*" >&2; failed=1; }

# Ann: last lesson 2, last access Jan  2, 2023 at 09:05:07 AM, slot 0 struck on every key.
{
    printf '\1\0Jan  2, 2023\0\0\0Monday\0\0\0\0'
    printf '09:05:07\0AM\0'
    for ((i = 0; i < 53; ++i)); do printf '\1\0\2\0\3\0\4\0\0\0\5\0\0\0\6\0'; done
    head -c $((10216 - 39 - 53 * 16)) /dev/zero
} >"$class/Ann.pro"
printf 'Vantorel Keyloom history format 1\r\n%s\r\n' \
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys" >"$class/Ann.csv"
printf '%s\r\n' \
    '2026-03-05T13:05:07,drill,LESSON01,1,100,4,96.0,60.00,20.0,"37:10:5:300 23:10:0:200 19:10:0:200 22:10:0:200"' \
    '2026-03-06T13:05:07,timed,LESSON01,1,200,2,99.0,60.00,40.0,""' \
    '2026-03-07T13:05:07,drill,LESSON02,1,150,3,98.0,60.00,30.5,""' >>"$class/Ann.csv"
head -c 500 /dev/zero >"$class/bob.PRO"
cp "$class/Ann.pro" "$class/Cy.pro"
printf 'name,score\r\nCy,1\r\n' >"$class/Cy.csv"
mkfifo "$class/Dee.pro"
ln -s /dev/zero "$class/Eve.pro"
before=$(cd "$class" && ls -l --time-style=+%s && cksum -- *.csv Ann.pro Cy.pro bob.PRO)

# Runs keyloom with the arguments given, under a time limit; sets status, out and err.
run() {
    (cd "$work" && exec timeout 5 "$program" "$@" </dev/null >"$work/out" 2>"$work/err")
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --report class
[[ $status == 0 ]] || fail "--report: exit status $status: $err"
[[ -z "$err" ]] || fail "--report: standard error: $err"
names=$(tail -n +2 "$work/out" | cut -d' ' -f1 | tr '\n' ' ')
[[ "$names" == "Ann bob Cy Dee Eve " ]] || fail "--report: the lines are of $names"
expect_line() {
    grep -q -E "^$1" "$work/out" || fail "--report: no line like \"$1\" in:"$'\n'"$out"
}
expect_line 'Ann +2 +Jan  2, 2023 09:05:07 AM +1 +30\.5 / 98\.0% +40\.0 / 99\.0% +q a d$'
expect_line 'bob .*damaged profile \(500 bytes, not 10216\)$'
expect_line 'Cy +2 +.*foreign history file$'
expect_line 'Dee .*unreadable profile \(not a regular file\)$'
expect_line 'Eve .*unreadable profile \(not a regular file\)$'

run --report --csv class
[[ $status == 0 ]] || fail "--report --csv: exit status $status"
[[ "$(head -n 1 "$work/out")" == $'name,last lesson,last access,lessons,results,latest wpm,latest accuracy,best wpm,best accuracy,weak keys,note\r' ]] ||
    fail "--report --csv: header $(head -n 1 "$work/out")"
[[ $(grep -c $'\r$' "$work/out") == 6 && $(wc -l <"$work/out") == 6 ]] ||
    fail "--report --csv: not six CR LF rows"
grep -q -x $'Ann,2,"Jan  2, 2023 09:05:07 AM",1,3,30.5,98.0,40.0,99.0,q a d,\r' "$work/out" ||
    fail "--report --csv: Ann's row in:"$'\n'"$out"

# --dir names the folder as DIR does; the order of the arguments does not matter.
run --report class
by_dir=$out
run --dir class --report
[[ $status == 0 && "$out" == "$by_dir" ]] || fail "--dir class --report differs from --report class"
run --report class --csv
[[ $status == 0 && "$(head -c 5 "$work/out")" == "name," ]] || fail "--report class --csv is not CSV"

# Columns: arguments | status | what standard error begins with
CASES=(
    "--report missing|2|keyloom: cannot report on missing: "
    "--report class/Ann.pro|2|keyloom: cannot report on class/Ann.pro: "
    "--report --frobnicate|2|keyloom: unknown option --frobnicate"
)
for row in "${CASES[@]}"; do
    IFS='|' read -r args want begins <<<"$row"
    # shellcheck disable=SC2086
    run $args
    [[ $status == "$want" ]] || fail "$args: exit status $status, expected $want"
    [[ -z "$out" ]] || fail "$args: standard output: $out"
    [[ "${err:0:${#begins}}" == "$begins" ]] || fail "$args: standard error: $err"
done

after=$(cd "$class" && ls -l --time-style=+%s && cksum -- *.csv Ann.pro Cy.pro bob.PRO)
[[ "$before" == "$after" ]] || fail "the folder changed"
[[ -z "$(ls -A "$work" | grep -v -x -e out -e err -e class)" ]] || fail "files were left: $(ls -A "$work")"
((failed == 0)) || exit 1
echo "PASS $(basename "$0")"
