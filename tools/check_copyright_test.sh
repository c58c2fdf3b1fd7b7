# tools/check_copyright.sh on a small data folder: passes with the copyright file as it is, and
# refuses each planted fault (an unnamed file, a word list whose stanza is gone, one made from
# another version of its package or under another licence than its stanza says).
# Run by CTest as  bash tools/check_copyright_test.sh
set -u

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "${work:?}"' EXIT

# The folder: the help pair, a keyboard, and words.en with its real header and two words.
make_folder() {
    rm -rf "$work/data" && mkdir -p "$work/data/keyboards"
    touch "$work/data/VKLM.HLP" "$work/data/VKLM.HDX" "$work/data/keyboards/us.kbd"
    { sed -n '/^#/!q; p' "$here/../data/words.en"; printf 'ask\nlad\n'; } >"$work/data/words.en"
}

# Columns: what | the fault, a command run on the folder or the copyright copy | pass or fail
CASES=(
    "as it is|true|pass"
    "a file no stanza names|touch \$work/data/extra.dat|fail"
    "the word list's stanza gone|sed -i '/^Files: data\\/words.en/,/^\$/d' \$work/copyright|fail"
    "another version of the package|sed -i 's/^\\(# Source: .*\\) [^ ]*\$/\\1 9.9-9/' \$work/data/words.en|fail"
    "another upstream|sed -i 's#^\\(\# Upstream: .*, \\).*#\\1https://example.org/#' \$work/data/words.en|fail"
    "another licence in the stanza|sed -i '/^Files: data\\/words.en/,/^\$/s/^License: .*/License: GPL-2+/' \$work/copyright|fail"
)

failed=0
for row in "${CASES[@]}"; do
    IFS='|' read -r what fault expected <<<"$row"
    make_folder
    cp "$here/../dist/copyright" "$work/copyright"
    eval "$fault"
    if bash "$here/check_copyright.sh" "$work/data" "$work/copyright" >"$work/out" 2>&1; then
        got=pass
    else
        got=fail
    fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL $what: the check said $got"
        cat "$work/out"
        failed=1
    fi
done
((failed == 0)) && echo "the copyright check passes the folder as it is and refuses every fault"
exit $failed
