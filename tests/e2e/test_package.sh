# The Debian package: `cpack -G DEB` of this build gives one package that holds the program in
# usr/bin, its data files in usr/share/keyloom, the manual page in usr/share/man/man1 and the
# copyright file and changelog in usr/share/doc/keyloom, names its maintainer with an address,
# and declares the C library and ncursesw as what it needs. lintian finds no error and no
# warning in it, and hardening-check passes the program on every check (where those tools are
# installed; control-flow protection only where the C library's start files have it, which
# Debian 12's lack, so no program linked with them can show it). Unpacked into a scratch root with
# `dpkg-deb -x`, the program finds its data files beside itself: it answers --version and, in a
# real terminal, shows the sign-in screen and the help for Next Lesson.
# Run by CTest from the build directory as  bash tests/e2e/test_package.sh <path-to-keyloom>
set -u

fail() {
    echo "FAIL $(basename "$0"): $*" >&2
    exit 1
}

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
for tool in cpack dpkg-deb; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP $(basename "$0"): no $tool"; exit 77; }
done
build=$(cd "$(dirname "$1")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-package.XXXXXX")
trap 'rm -rf "${scratch:?}"' EXIT

output=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" 2>&1) || {
    echo "$output" >&2
    fail "cpack -G DEB failed"
}
packages=("$scratch"/out/*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || fail "cpack made no single .deb: ${packages[*]}"
deb=${packages[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == keyloom ]] || fail "package name \"$(field Package)\""
[[ "$(field Version)" == "$("$1" --version | sed -n '1s/^Vantorel Keyloom //p')" ]] ||
    fail "package version \"$(field Version)\" is not the program's"
name_and_address='^[^<>]+ <[^@ <>]+@[^@ <>]+>$'
[[ "$(field Maintainer)" =~ $name_and_address ]] ||
    fail "the Maintainer field \"$(field Maintainer)\" is not \"Name <address>\""
depends=$(field Depends)
for lib in libc6 libncursesw6; do
    [[ ",$depends," =~ [,\ ]$lib[\ ,] ]] || fail "Depends lacks $lib: \"$depends\""
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
for path in usr/bin/keyloom usr/share/keyloom/VKLM.LSN usr/share/keyloom/VKLM.DOC \
    usr/share/keyloom/VKLM.HLP usr/share/keyloom/VKLM.HDX usr/share/keyloom/words.en \
    usr/share/keyloom/words.de usr/share/keyloom/words.fr \
    usr/share/man/man1/keyloom.1.gz usr/share/doc/keyloom/copyright \
    usr/share/doc/keyloom/changelog.gz usr/share/applications/keyloom.desktop \
    usr/share/bash-completion/completions/keyloom; do
    [[ -s "$root/$path" ]] || fail "the package lacks $path"
done
for name in VKLM.LSN VKLM.DOC VKLM.HLP VKLM.HDX words.en words.de words.fr; do
    cmp -s "$build/data/$name" "$root/usr/share/keyloom/$name" || fail "$name differs from the build's"
done
[[ -x "$root/usr/bin/keyloom" ]] || fail "usr/bin/keyloom is not executable"

if command -v lintian >/dev/null 2>&1; then
    tags=$(lintian --info "$deb" 2>&1 | grep -v '^running with root privileges')
    ! grep -q '^[EW]: ' <<<"$tags" || fail "lintian: $tags"
else
    echo "lintian not installed: the package's tags not checked"
fi
cache=$(dirname "$1")/CMakeCache.txt
if grep -qE '^KEYLOOM_(SANITIZE|FUZZ):BOOL=ON$|^KEYLOOM_HARDENING:BOOL=OFF$' "$cache" 2>/dev/null; then
    echo "a sanitizer build, or one without the hardening flags: the hardening not checked"
elif command -v hardening-check >/dev/null 2>&1; then
    skip=()
    start_file=$(${CXX:-c++} -print-file-name=Scrt1.o 2>/dev/null)
    if [[ -f $start_file ]] && ! LC_ALL=C readelf -n "$start_file" 2>/dev/null | grep -q 'IBT, SHSTK'; then
        skip=(--nocfprotection)
    fi
    output=$(hardening-check "${skip[@]}" "$root/usr/bin/keyloom") || fail "hardening-check: $output"
else
    echo "hardening-check (devscripts) not installed: the hardening not checked"
fi
version=$(cd / && "$root/usr/bin/keyloom" --version) || fail "the packaged keyloom --version failed"
[[ "$version" == "$("$1" --version)" ]] || fail "--version printed \"$version\""

# The packaged program in a real terminal, from a directory without any of its files.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$root/usr/bin/keyloom"
trap 'e2e_cleanup; rm -rf "${scratch:?}"' EXIT
e2e_start
e2e_sign_in ann "Welcome to Vantorel Keyloom"
e2e_press_until F1 "Next Lesson takes you to the next step of the Keyloom"
e2e_check "the help files were found" e2e_lacks_text "Help files could not be found"
e2e_stop
e2e_pass
