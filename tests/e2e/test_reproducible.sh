# Reproducible packages: the source tree is built twice, in two build trees at paths of different
# lengths and some seconds apart, with the compiler cache off, and each tree's `cpack -G DEB`
# package must be the same, byte for byte. When they differ, the files that differ are named.
# Skipped without dpkg-deb (cpack's Debian packages need it to be checked).
# Run by CTest from the build directory as  bash tests/e2e/test_reproducible.sh <path-to-keyloom>
set -u

fail() {
    echo "FAIL $(basename "$0"): $*" >&2
    exit 1
}

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
for tool in cpack dpkg-deb; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP $(basename "$0"): no $tool"; exit 77; }
done
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$(dirname "$1")/CMakeCache.txt")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-reproducible.XXXXXX")
trap 'rm -rf "${scratch:?}"' EXIT
export CCACHE_DISABLE=1

run() {
    local what=$1
    shift
    "$@" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; fail "$what failed"; }
}
package() {
    local tree=$1
    run "configure $tree" cmake -S "$source_dir" -B "$tree" -DBUILD_TESTING=OFF \
        -DKEYLOOM_BENCH=OFF -DCMAKE_BUILD_TYPE="${build_type:-RelWithDebInfo}"
    run "build $tree" cmake --build "$tree" -j 2
    run "cpack $tree" cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$tree/out"
}
package "$scratch/one"
sleep 2
package "$scratch/a/second/tree/further/down"

first=("$scratch"/one/out/*.deb)
second=("$scratch"/a/second/tree/further/down/out/*.deb)
[[ -f ${first[0]} && -f ${second[0]} ]] || fail "cpack made no package"
if ! cmp "${first[0]}" "${second[0]}"; then
    for deb in "${first[0]}" "${second[0]}"; do
        mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
    done
    diff -r "${first[0]}.x" "${second[0]}.x" >&2
    dpkg-deb -c "${first[0]}" >"$scratch/one.list"
    dpkg-deb -c "${second[0]}" | diff "$scratch/one.list" - >&2
    fail "the two packages differ"
fi
echo "PASS $(basename "$0"): $(basename "${first[0]}") twice, the same $(stat -c %s "${first[0]}") bytes"
