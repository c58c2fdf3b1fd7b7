# The floors check on small planted trees: a clean one passes, every kind of reaching up is
# refused with its line named, and unit tests and fuzz targets may include what they like.
# Run by CTest as  bash tools/check_layers_test.sh
set -u

check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
scratch=$(mktemp -d -t keyloom-floors.XXXXXX)
trap 'rm -rf "${scratch:?}"' EXIT
failures=0

FLOORS=(platform toolkit help keyboard manual student lessons coach shell) # bottom first

# A tree with one file per floor, each including its own floor and the one just below it.
plant()
{
    local tree=$1 i floor
    mkdir -p "$tree"
    for i in "${!FLOORS[@]}"; do
        floor=${FLOORS[i]}
        mkdir -p "$tree/$floor"
        printf '#include "platform/machine.h"\n#include "%s/unit.h"\n' "$floor" >"$tree/$floor/unit.cpp"
        ((i > 0)) && printf '#include "%s/unit.h"\n' "${FLOORS[i - 1]}" >>"$tree/$floor/unit.cpp"
    done
    printf '#include "toolkit/settings.h"\n#include "shell/menu_data.h"\n' >>"$tree/shell/unit.cpp"
    printf '#include <curses.h>\n#include "unit.h"\n' >"$tree/toolkit/local.cpp"
    printf '#include "shell/state.h"\n' >"$tree/student/unit_test.cpp"
    printf '#include "shell/state.h"\n' >"$tree/lessons/unit_fuzz.cpp"
    printf '#include "coach/history.h"\n' >"$tree/toolkit/unit_test.cpp"
    printf '#include "tests/support/test_support.h"\n' >"$tree/platform/unit_test.cpp"
}

# Runs the check on a tree: want is the status, and the output must hold the text.
expect()
{
    local what=$1 tree=$2 want=$3 text=$4 out status
    out=$(bash "$check" "$tree" 2>&1)
    status=$?
    if [[ $status -ne $want || "$out" != *"$text"* ]]; then
        echo "FAIL: $what: status $status (want $want)"
        echo "$out"
        failures=$((failures + 1))
    fi
}

plant "$scratch/clean"
expect "a clean tree" "$scratch/clean" 0 "top down"

# Every floor reaching up to every floor above it, the include written loosely.
for low in "${!FLOORS[@]}"; do
    for high in "${!FLOORS[@]}"; do
        ((high > low)) || continue
        lower=${FLOORS[low]} upper=${FLOORS[high]}
        tree="$scratch/$lower-$upper"
        plant "$tree"
        printf '// the %s\n  #  include "%s/unit.h"\n' "$upper" "$upper" >"$tree/$lower/unit.h"
        expect "$lower including $upper" "$tree" 1 "$lower/unit.h:2:"
    done
done

plant "$scratch/up"
printf '#include "toolkit/screen.h"\n' >>"$scratch/up/platform/unit.cpp"
expect "the platform including the toolkit" "$scratch/up" 1 "platform/unit.cpp:3:"

plant "$scratch/outside"
printf '#include "tests/support/test_support.h"\n' >>"$scratch/outside/keyboard/unit.cpp"
expect "a floor including what is no floor" "$scratch/outside" 1 "keyboard/unit.cpp:4:"

plant "$scratch/many"
printf '#include "lessons/drill.h"\n' >>"$scratch/many/student/unit.cpp"
printf '#include "help/help.h"\n' >>"$scratch/many/toolkit/unit.cpp"
out=$(bash "$check" "$scratch/many" 2>&1)
if [[ "$out" != *"student/unit.cpp:4:"* || "$out" != *"toolkit/unit.cpp:4:"* ]]; then
    echo "FAIL: every offending line is listed"
    echo "$out"
    failures=$((failures + 1))
fi

expect "no source tree" "$scratch/none" 2 "usage"

[[ $failures -eq 0 ]] && echo "floors check: all cases as expected"
exit $((failures > 0))
