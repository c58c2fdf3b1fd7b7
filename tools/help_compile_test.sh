# The help compiler's refusals: every help source the program could not use ends help_compile
# with status 1, a message naming the fault (and the line, where there is one) and no output
# files; a sound source, with LF or CR LF line ends, gives both files and status 0.
# Run by CTest as  bash tools/help_compile_test.sh <path-to-help_compile>
set -u

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-help_compile>" >&2; exit 2; }
compiler=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-help-compile.XXXXXX")
trap 'rm -rf "${scratch:?}"' EXIT

long_word=$(printf 'w%.0s' $(seq 65))   # wider than HELP01's text, short enough as a line
long_line=$(printf 'ab %.0s' $(seq 27)) # 81 characters
long_title=$(printf 't%.0s' $(seq 60))  # as wide as HELP01 and its border
many=$(for i in $(seq 125); do printf 'topic K%d\\ntext\\nx\\nend\\n' "$i"; done)

# Columns: what | the source (\n between lines, through printf %b) | what the message holds.
# A sound topic for the cases to start from: "topic A\ntext\nHello.\nend\n".
CASES=(
    "a topic inside a topic's head|topic A\ntopic B\ntext\nx\nend\n|src:2: topic before the text of the last"
    "a line outside any topic|# a comment\nhello\n|src:2: unexpected line: hello"
    "an unknown head line|topic A\ncolour red\ntext\nx\nend\n|src:2: unexpected line: colour red"
    "no end|topic A\ntext\nx\n|src:3: the last topic has no \"end\""
    "a key in lower case|topic Next\ntext\nx\nend\n|src:1: topic Next: a key is upper case and not empty"
    "an empty key|topic\ntext\nx\nend\n|src:1: topic : a key is upper case and not empty"
    "a repeated key|topic A\ntext\nx\nend\ntopic B\ntext\ny\nend\ntopic A\ntext\nz\nend\n|src:9: topic A: the key is given twice"
    "a window the program lacks|topic A\nwindow NOSUCH\ntext\nx\nend\n|src:1: topic A: no window named NOSUCH"
    "a window named by a prefix only|topic A\nwindow HELP\ntext\nx\nend\n|src:1: topic A: no window named HELP"
    "a title wider than the border|topic A\ntitle \"$long_title\"\ntext\nx\nend\n|src:1: topic A: the title does not fit the window's border"
    "a topic without text|topic A\ntext\n\n\nend\n|src:1: topic A: no text"
    "a line longer than 78|topic A\ntext\n$long_line\nend\n|src:1: topic A: a line longer than 78"
    "the end mark in the text|topic A\ntext\nsee @@ here\nend\n|src:1: topic A: \"@@\" would end the topic early"
    "a word too long for its window|topic A\ntext\nsee $long_word\nend\n|src:1: topic A: a word is too long for window HELP01"
    "more topics than the index holds|$many\n|src: more than 124 topics"
)

failed=0
problem() {
    echo "FAIL $(basename "$0"): $1" >&2
    failed=1
}

for row in "${CASES[@]}"; do
    IFS='|' read -r what source message <<<"$row"
    rm -f "$scratch/out.hlp" "$scratch/out.hdx"
    printf '%b' "$source" >"$scratch/src"
    (cd "$scratch" && exec "$compiler" src out.hlp out.hdx) 2>"$scratch/err"
    status=$?
    if [[ $status != 1 ]]; then
        problem "$what: exit status $status, expected 1"
    elif ! grep -qxF "help_compile: $message" "$scratch/err"; then
        problem "$what: the message is \"$(cat "$scratch/err")\", expected \"$message\""
    elif [[ -e "$scratch/out.hlp" || -e "$scratch/out.hdx" ]]; then
        problem "$what: output files were written"
    fi
done

# A missing source and a wrong command line.
(cd "$scratch" && exec "$compiler" missing out.hlp out.hdx) 2>"$scratch/err"
status=$?
[[ $status == 1 ]] && grep -q '^help_compile: missing: cannot open: ' "$scratch/err" ||
    problem "a missing source: status $status, \"$(cat "$scratch/err")\""
"$compiler" src out.hlp 2>"$scratch/err"
status=$?
[[ $status == 2 ]] && grep -q '^usage: help_compile ' "$scratch/err" ||
    problem "two arguments: status $status, \"$(cat "$scratch/err")\""

# Sound sources: the same topics with LF and with CR LF line ends give the same two files.
sound='# Comment\n\ntopic A\ntitle " Alpha "\nwindow HELP01\ntext\nOne line.\n\nAnother.\n\nend\ntopic B\ntext\nx\nend\n'
for ends in lf crlf; do
    if [[ $ends == lf ]]; then
        printf '%b' "$sound" >"$scratch/src"
    else
        printf '%b' "$sound" | sed 's/$/\r/' >"$scratch/src"
    fi
    if ! (cd "$scratch" && exec "$compiler" src "$ends.hlp" "$ends.hdx") 2>"$scratch/err"; then
        problem "a sound source ($ends): refused: $(cat "$scratch/err")"
    fi
done
printf 'Vantorel Keyloom help text\r\nOne line.\r\n\r\nAnother.\r\n@@\r\nx\r\n@@\r\n' >"$scratch/want.hlp"
cmp -s "$scratch/lf.hlp" "$scratch/want.hlp" || problem "a sound source: the text file is not as expected"
cmp -s "$scratch/lf.hlp" "$scratch/crlf.hlp" && cmp -s "$scratch/lf.hdx" "$scratch/crlf.hdx" ||
    problem "CR LF line ends give other files than LF"
grep -qaF " Alpha " "$scratch/lf.hdx" || problem "a sound source: the index lacks the title"

((failed == 0)) || exit 1
echo "PASS $(basename "$0")"
