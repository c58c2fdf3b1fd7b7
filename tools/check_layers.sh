# The floors read from the top down: a file includes only headers of its own floor and of the
# floors below it, in the order platform < toolkit < help < keyboard < manual < student <
# lessons < coach < shell (the platform, the bottom, includes nothing but its own; the shell,
# the top, may include any floor). An include of a folder that is no floor below is refused
# too. Unit tests and fuzz targets (*_test.cpp, *_fuzz.cpp) may reach anywhere; the program's
# entry, the tests/ tree, bench/ and tools/ are not floors.
# Run by CTest as  bash tools/check_layers.sh [source-root]; status 1 lists every offending line.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
[[ -d "$root/shell" && -d "$root/platform" ]] || { echo "usage: bash $0 [source-root]" >&2; exit 2; }

FLOORS=(platform toolkit help keyboard manual student lessons coach shell) # bottom first

# The sources of a floor, tests and fuzz targets left out.
floor_sources()
{
    [[ -d "$root/$1" ]] || return 0
    find "$root/$1" -type f \( -name '*.h' -o -name '*.cpp' \) \
        ! -name '*_test.cpp' ! -name '*_fuzz.cpp' -print | sort
}

# Prints "file:line: text" for every quoted include of a folder in the sources of floor
# number i that names neither that floor nor one below it.
upward_includes()
{
    local i=$1 allowed file
    allowed=$(IFS='|' && echo "${FLOORS[*]:0:i+1}")
    while IFS= read -r file; do
        grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"[^\"]*/" "$file" |
            grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)/" |
            sed "s|^|${file#"$root"/}:|"
    done < <(floor_sources "${FLOORS[i]}")
}

faults=$(
    for i in "${!FLOORS[@]}"; do
        upward_includes "$i"
    done
)

if [[ -n "$faults" ]]; then
    echo "includes against the floors (each floor only its own and those below:" \
        "$(IFS='<' && echo "${FLOORS[*]}" | sed 's/</ < /g')):"
    echo "$faults"
    exit 1
fi
echo "floors: every include reads from the top down"
