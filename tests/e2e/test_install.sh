# Installation: `cmake --install` of this build into a fresh prefix (with blanks in its name)
# puts the program in bin/, the lessons, the manual and the help pair in share/keyloom/, the
# manual page compressed in share/man/man1/, the copyright file (naming every data file, the
# word lists as their headers say) and the changelog in share/doc/keyloom/, a valid desktop
# entry and a bash completion that completes the installed keyboards; the program is copied as
# built (nothing stripped), and `--strip` gives one without its symbol table that still runs.
# The installed program answers --version, and, started in a directory that holds none of its
# files, shows the help for Next Lesson on F1 and loads the tutorial.
# Run by CTest from the build directory as  bash tests/e2e/test_install.sh <path-to-keyloom>
set -u

fail() {
    echo "FAIL $(basename "$0"): $*" >&2
    exit 1
}

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
build=$(cd "$(dirname "$1")" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-install.XXXXXX")
trap 'rm -rf "${scratch:?}"' EXIT
prefix="$scratch/a prefix with blanks"

output=$(cmake --install "$build" --prefix "$prefix" 2>&1) || {
    echo "$output" >&2
    fail "cmake --install failed"
}

[[ -x "$prefix/bin/keyloom" ]] || fail "bin/keyloom is missing or not executable"
for name in VKLM.LSN VKLM.DOC VKLM.HLP VKLM.HDX words.en words.de words.fr; do
    [[ -s "$prefix/share/keyloom/$name" ]] || fail "share/keyloom/$name is missing or empty"
    cmp -s "$build/data/$name" "$prefix/share/keyloom/$name" ||
        fail "share/keyloom/$name differs from the build's data/$name"
done
page="$prefix/share/man/man1/keyloom.1.gz"
[[ -s "$page" && ! -e "${page%.gz}" ]] || fail "share/man/man1/keyloom.1.gz is missing, or not alone"
gzip -t "$page" 2>/dev/null || fail "keyloom.1.gz is not a gzip file"
gzip -dc "$page" | cmp -s - "$source_dir/doc/keyloom.1" || fail "keyloom.1.gz is not doc/keyloom.1"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS"; do
    gzip -dc "$page" | grep -q "^\.SH \"\{0,1\}$section" || fail "the manual page has no $section section"
done

# The licence of every file, and what this version brought.
doc="$prefix/share/doc/keyloom"
cmp -s "$doc/copyright" "$source_dir/dist/copyright" || fail "share/doc/keyloom/copyright is not dist/copyright"
output=$(bash "$source_dir/tools/check_copyright.sh" "$prefix/share/keyloom" "$doc/copyright") ||
    fail "the copyright file does not account for the data files: $output"
[[ "$(gzip -dc "$doc/changelog.gz" | head -1)" == "keyloom ($("$build/keyloom" --version | sed -n '1s/^Vantorel Keyloom //p')) "* ]] ||
    fail "changelog.gz does not begin with this version"
gzip -dc "$doc/README.md.gz" | cmp -s - "$source_dir/README.md" || fail "README.md.gz is not the README"

# The desktop entry starts the tutor in a terminal, from the Education menu.
entry="$prefix/share/applications/keyloom.desktop"
for line in "Exec=keyloom" "Terminal=true" "Icon=keyloom"; do
    grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done
grep -q "^Categories=.*Education;" "$entry" || fail "the desktop entry is not in Education"
[[ -s "$prefix/share/icons/hicolor/scalable/apps/keyloom.svg" ]] || fail "the icon is missing"
if command -v desktop-file-validate >/dev/null 2>&1; then
    output=$(desktop-file-validate "$entry" 2>&1) && [[ -z "$output" ]] ||
        fail "desktop-file-validate: $output"
fi

# The completion, as bash-completion would load it, on the installed program: --keyboard gives
# the installed keyboards, --dir a folder, an option its whole name.
completion="$prefix/share/bash-completion/completions/keyloom"
[[ -s "$completion" ]] || fail "share/bash-completion/completions/keyloom is missing"
mkdir -p "$scratch/folders/one" "$scratch/folders/two" && touch "$scratch/folders/a file"
complete_line() { # complete_line WORD...: what the completion offers for the last word
    (cd "$scratch/folders" && PATH="$prefix/bin:$PATH" bash -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _keyloom
        printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$@")
}
# Columns: the words typed | what must be offered
COMPLETIONS=(
    "keyloom --keyboard |de es fr it pc sv uk us us-colemak us-dvorak "
    "keyloom --keyboard us-|us-colemak us-dvorak "
    "keyloom --keyboard = f|fr "
    "keyloom --dir |one two "
    "keyloom --vers|--version "
)
for row in "${COMPLETIONS[@]}"; do
    IFS='|' read -r typed expected <<<"$row"
    read -ra words <<<"$typed"
    [[ "$typed" == *" " ]] && words+=("")
    got=$(complete_line "${words[@]}")
    [[ "$got" == "$expected" ]] || fail "completing \"$typed\" gave \"$got\", not \"$expected\""
done

version=$(cd / && "$prefix/bin/keyloom" --version) || fail "keyloom --version failed"
[[ "${version%%$'\n'*}" =~ ^Vantorel\ Keyloom\ [0-9]+\.[0-9]+$ ]] || fail "--version printed \"$version\""

# Nothing is stripped unless asked for; --strip takes the symbol table away.
cmp -s "$build/keyloom" "$prefix/bin/keyloom" || fail "bin/keyloom is not the program as built"
has_symbols() { LC_ALL=C readelf -S "$1" | grep -q ' \.symtab '; }
stripped="$scratch/stripped prefix"
output=$(cmake --install "$build" --prefix "$stripped" --strip 2>&1) || {
    echo "$output" >&2
    fail "cmake --install --strip failed"
}
(($(stat -c %s "$stripped/bin/keyloom") < $(stat -c %s "$build/keyloom"))) ||
    fail "--strip: bin/keyloom is no smaller than the program as built"
if command -v readelf >/dev/null 2>&1; then
    has_symbols "$prefix/bin/keyloom" || fail "the plain install has no symbol table"
    ! has_symbols "$stripped/bin/keyloom" || fail "--strip left the symbol table in"
fi
[[ "$(cd / && "$stripped/bin/keyloom" --version)" == "$version" ]] ||
    fail "the stripped program does not answer --version"

# The installed program in a real terminal, from a directory without any of its files.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$prefix/bin/keyloom"
trap 'e2e_cleanup; rm -rf "${scratch:?}"' EXIT
[[ -z "$(ls "$E2E_DIR")" ]] || e2e_fail "the working directory is not empty"

e2e_start
e2e_sign_in ann "Welcome to Vantorel Keyloom"

# F1 on Next Lesson: the topic comes from share/keyloom, not the missing-files message.
e2e_press_until F1 "Next Lesson takes you to the next step of the Keyloom"
e2e_check "the topic has its title" e2e_has_re "═ Next Lesson ═"
e2e_check "the help files were found" e2e_lacks_text "Help files could not be found"
e2e_send Escape
e2e_wait_gone "Next Lesson takes you to the next step"

# Next Lesson: the tutorial is loaded from the installed lesson file.
e2e_send Enter
e2e_wait_for "KEYLOOM ELECTRONIC TUTORIAL"
e2e_wait_for "Welcome to Keyloom. This tutorial shows you how the program works"
e2e_check "the lesson file was found" e2e_lacks_text "Cannot find VKLM.LSN"
e2e_check "nothing was put in the working directory but the profile and the lock file" \
    test -z "$(cd "$E2E_DIR" && ls | grep -v '^ann\.pro$' | grep -v '^VKLM\.LCK$')"
e2e_stop
e2e_pass
