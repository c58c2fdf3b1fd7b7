# The floors read from the top down: the shell is the top of the program, so nothing below it
# includes a shell/ header, and the platform, the bottom, includes nothing but its own. Unit
# tests and fuzz targets (*_test.cpp, *_fuzz.cpp) may reach anywhere; the program's entry,
# the tests/ tree, bench/ and tools/ are not floors.
# Run by CTest as  bash tools/check_layers.sh [source-root]; status 1 lists every offending line.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
[[ -d "$root/shell" && -d "$root/platform" ]] || { echo "usage: bash $0 [source-root]" >&2; exit 2; }

BELOW_SHELL=(platform toolkit keyboard help lessons student manual)

# The sources of the given floors, tests and fuzz targets left out.
floor_sources()
{
    local floor
    for floor in "$@"; do
        find "$root/$floor" -type f \( -name '*.h' -o -name '*.cpp' \) \
            ! -name '*_test.cpp' ! -name '*_fuzz.cpp' -print
    done | sort
}

# Prints "file:line: text" for every quoted include of the sources whose path matches pattern.
includes_matching()
{
    local pattern=$1
    shift
    local file
    while IFS= read -r file; do
        grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$pattern" "$file" |
            sed "s|^|${file#"$root"/}:|"
    done < <(floor_sources "$@")
}

faults=$(
    includes_matching 'shell/' "${BELOW_SHELL[@]}"
    includes_matching '[^"]*/' platform | grep -vE '#[[:space:]]*include[[:space:]]*"platform/'
)

if [[ -n "$faults" ]]; then
    echo "includes against the floors (below the shell no shell/ header; the platform only its own):"
    echo "$faults"
    exit 1
fi
echo "floors: every include reads from the top down"
