# The class report from the command line, no terminal needed: a folder with a good profile and
# its history and guided practice, a damaged profile, a foreign history, a pipe and a link to a
# device at profile names, a pipe at a guided practice file's. Each case must end at once with its status; nothing in the folder may change.
# Run by CTest from the build directory as  bash tests/e2e/test_report.sh <path-to-keyloom>
set -u

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-report.XXXXXX")
trap 'rm -rf "${work:?}"' EXIT
class=$work/class
mkdir "$class"

failed=0
skipped=0
fail() { echo "FAIL $(basename "$0"): $*" >&2; failed=1; }

# Ann: last lesson 1, last access Jan  2, 2023 at 09:05:07 AM, slot 0 struck on every key.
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
# Ann has learned two of the PC keyboard's 26 keys of guided practice, d in focus; Cy's file is a
# pipe, which is never waited on.
printf '%s\n' 'Vantorel Keyloom guided practice, format 1' 'keyboard pc' 'order 26' 'lines 4' \
    'focus 22 d' 'second -1' 'key 19 1' 'key 20 1' 'key 22 0' >"$class/Ann.gdp"
mkfifo "$class/Cy.gdp"
ln -s /dev/zero "$class/Eve.pro"
before=$(cd "$class" && ls -l --time-style=+%s && cksum -- *.csv Ann.pro Ann.gdp Cy.pro bob.PRO)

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
names=$(tail -n +2 "$work/out" | grep -v '^ ' | cut -d' ' -f1 | tr '\n' ' ')
[[ "$names" == "Ann bob Cy Dee Eve " ]] || fail "--report: the lines are of $names"
expect_line() {
    grep -q -E "^$1" "$work/out" || fail "--report: no line like \"$1\" in:"$'\n'"$out"
}
expect_line 'Ann +1 +Jan  2, 2023 09:05:07 AM +1 +30\.5 / 98\.0% +40\.0 / 99\.0% +q a d$'
grep -A1 '^Ann ' "$work/out" | tail -n 1 |
    grep -q -x ' \{10\}guided practice: 2 of 26 keys learned, focus d' ||
    fail "--report: Ann's guided practice is not on the line after the row in:"$'\n'"$out"
expect_line 'bob .*damaged profile \(500 bytes, not 10216\)$'
expect_line 'Cy +1 +Jan  2, 2023 09:05:07 AM +1 +- = ;$'
# A note goes on the line after its row, indented; a row of nothing but the name holds it.
grep -A1 '^Cy ' "$work/out" | tail -n 1 | grep -q -x ' \{10\}foreign history file' ||
    fail "--report: Cy's note is not on the line after the row in:"$'\n'"$out"
# With a student's guided practice in the folder, its column still leaves every line at most
# 100 wide: the weak keys give it their room.
[[ $(awk 'length($0) > 100' "$work/out") == "" ]] || fail "--report: a line wider than 100 columns"
expect_line 'Dee .*unreadable profile \(not a regular file\)$'
expect_line 'Eve .*unreadable profile \(not a regular file\)$'

run --report --csv class
[[ $status == 0 ]] || fail "--report --csv: exit status $status"
[[ "$(head -n 1 "$work/out")" == $'name,last lesson,last access,lessons,results,latest wpm,latest accuracy,best wpm,best accuracy,weak keys,note,guided\r' ]] ||
    fail "--report --csv: header $(head -n 1 "$work/out")"
[[ $(grep -c $'\r$' "$work/out") == 6 && $(wc -l <"$work/out") == 6 ]] ||
    fail "--report --csv: not six CR LF rows"
grep -q -x $'Ann,1,2023-01-02T09:05:07,1,3,30.5,98.0,40.0,99.0,q a d,,2/26 d\r' "$work/out" ||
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

# A hostile folder: names that are no UTF-8 and hold an escape, a name with a line break and a
# forged row after it, a name and a weak-key cell a spreadsheet would take for formulas.
hostile=$work/hostile
mkdir "$hostile"
for name in $'bad\xff\e[2J' $'Eve\nMal,9,forged' '=A1*99' 'Kit'; do
    cp "$class/Ann.pro" "$hostile/$name.pro"
done
printf 'Vantorel Keyloom history format 1\r\n%s\r\n%s\r\n' \
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys" \
    '2026-03-05T13:05:07,drill,LESSON01,1,100,4,96.0,60.00,20.0,"1:10:9:900 0:10:8:800 2:10:7:700"' \
    >"$hostile/Kit.csv"

# Reads the report on standard input: every line valid UTF-8 with no control character, and
# as many lines as students and a heading; for CSV (argument csv) also every row of eleven
# cells, no cell starting as a formula, the two formula cells read back as text.
check_hostile() {
    python3 -c '
import csv, io, sys
data = sys.stdin.buffer.read()
try:
    text = data.decode("utf-8")
except UnicodeDecodeError as e:
    sys.exit("not UTF-8: %s" % e)
lines = text.split("\n")
if lines[-1] != "":
    sys.exit("no line feed at the end")
for line in lines[:-1]:
    line = line[:-1] if sys.argv[1] == "csv" and line.endswith("\r") else line
    if any(ord(c) < 0x20 or 0x7f <= ord(c) <= 0x9f for c in line):
        sys.exit("a control character in %r" % line)
if len(lines) - 1 != 5:
    sys.exit("%d lines, not 5" % (len(lines) - 1))
if sys.argv[1] == "csv":
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if len(rows) != 5 or any(len(r) != 12 for r in rows):
        sys.exit("rows %r" % rows)
    for cell in (c for r in rows for c in r):
        if cell[:1] in ("=", "+", "-", "@", "\t", "\r"):
            sys.exit("a cell read as a formula: %r" % cell)
    cells = {c for r in rows for c in r}
    if "\x27=A1*99" not in cells or "\x27= - ;" not in cells:
        sys.exit("the formula cells are not there as text: %r" % rows)
' "$1"
}

if command -v python3 >/dev/null; then
    run --report hostile
    [[ $status == 0 ]] || fail "--report hostile: exit status $status: $err"
    why=$(check_hostile text <"$work/out" 2>&1) || fail "--report hostile: $why"
    grep -q -E '^Kit .* = - ;$' "$work/out" || fail "--report hostile: Kit's weak keys in:"$'\n'"$out"
    run --report --csv hostile
    [[ $status == 0 ]] || fail "--report --csv hostile: exit status $status: $err"
    why=$(check_hostile csv <"$work/out" 2>&1) || fail "--report --csv hostile: $why"
else
    echo "SKIP part of $(basename "$0"): no python3 to read the CSV back" >&2
    skipped=1
fi

# Messages on standard error quote what they were given harmlessly, on one line.
expect_one_harmless_line() {
    [[ $status == 2 ]] || fail "$1: exit status $status, expected 2"
    [[ $(wc -l <"$work/err") == 1 && "$err" != *$'\e'* && "$err" != *$'\a'* ]] ||
        fail "$1: standard error is not one harmless line: $(od -c "$work/err" | head -3)"
    iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || fail "$1: standard error is not UTF-8"
}
run --report $'missing\e[2J\xff'
expect_one_harmless_line "--report with an escape"
run --dir $'bad\e]0;x\a\nforged'
expect_one_harmless_line "--dir with a line break"
run --keyboard $'\e[31mred\xc3'
expect_one_harmless_line "--keyboard with an escape"
KEYLOOM_KEYBOARD=$'x\n\e[2Jforged' run
expect_one_harmless_line "KEYLOOM_KEYBOARD with a line break"

after=$(cd "$class" && ls -l --time-style=+%s && cksum -- *.csv Ann.pro Ann.gdp Cy.pro bob.PRO)
[[ "$before" == "$after" ]] || fail "the folder changed"
[[ -z "$(ls -A "$work" | grep -v -x -e out -e err -e class -e hostile)" ]] || fail "files were left: $(ls -A "$work")"
((failed == 0)) || exit 1
((skipped == 0)) || exit 77
echo "PASS $(basename "$0")"
