# A packager's build: configured with the tests off and GoogleTest and Google Benchmark hidden
# from CMake, a fresh build tree still builds the program and its data files and installs them
# into a scratch prefix; no test program is built and CTest knows no test. The installed
# program answers --version from any directory.
# Run by CTest from the build directory as  bash tests/e2e/test_build_without_tests.sh <keyloom>
set -u

fail() {
    echo "FAIL $(basename "$0"): $*" >&2
    exit 1
}

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: bash $0 <path-to-keyloom>" >&2; exit 2; }
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-no-tests.XXXXXX")
trap 'rm -rf "${scratch:?}"' EXIT
tree="$scratch/build"
prefix="$scratch/prefix"

run() {
    local what=$1
    shift
    "$@" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; fail "$what failed"; }
}
run "configure" cmake -S "$source_dir" -B "$tree" -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
run "build" cmake --build "$tree" -j 2
run "install" cmake --install "$tree" --prefix "$prefix"

tests=$(find "$tree" -maxdepth 1 \( -name 'test_*' -o -name keyloom_bench \) -printf '%f ')
[[ -z "$tests" ]] || fail "test programs were built: $tests"
listed=$(cd "$tree" && ctest -N 2>&1 | sed -n 's/^Total Tests: //p')
[[ "${listed:-0}" == 0 ]] || fail "CTest lists $listed tests"
for path in bin/keyloom share/keyloom/VKLM.LSN share/keyloom/VKLM.DOC share/keyloom/VKLM.HLP \
    share/keyloom/VKLM.HDX share/man/man1/keyloom.1.gz; do
    [[ -s "$prefix/$path" ]] || fail "$path was not installed"
done
version=$(cd / && "$prefix/bin/keyloom" --version) || fail "the installed keyloom --version failed"
[[ "$version" == "$("$1" --version)" ]] || fail "--version printed \"$version\""
echo "PASS $(basename "$0")"
