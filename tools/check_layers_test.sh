# The floors check on small planted trees: a clean one passes, every kind of reaching up is
# refused with its line named, and unit tests and fuzz targets may include what they like.
# Run by CTest as  bash tools/check_layers_test.sh
set -u

check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
scratch=$(mktemp -d -t keyloom-floors.XXXXXX)
trap 'rm -rf "${scratch:?}"' EXIT
failures=0

# A tree with one file per floor, each including only what it may.
plant()
{
    local tree=$1 floor
    mkdir -p "$tree"
    for floor in platform toolkit keyboard help lessons student manual shell; do
        mkdir -p "$tree/$floor"
        printf '#include "platform/machine.h"\n' >"$tree/$floor/unit.cpp"
    done
    printf '#include "toolkit/settings.h"\n#include "shell/menu_data.h"\n' >"$tree/shell/unit.cpp"
    printf '#include "shell/state.h"\n' >"$tree/student/unit_test.cpp"
    printf '#include "shell/state.h"\n' >"$tree/lessons/unit_fuzz.cpp"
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

for floor in platform toolkit keyboard help lessons student manual; do
    plant "$scratch/$floor"
    printf '// the settings\n  #  include "shell/main_menu.h"\n' >"$scratch/$floor/$floor/unit.h"
    expect "$floor including the shell" "$scratch/$floor" 1 "$floor/unit.h:2:"
done

plant "$scratch/up"
printf '#include "toolkit/screen.h"\n' >>"$scratch/up/platform/unit.cpp"
expect "the platform including the toolkit" "$scratch/up" 1 "platform/unit.cpp:2:"

expect "no source tree" "$scratch/none" 2 "usage"

[[ $failures -eq 0 ]] && echo "floors check: all cases as expected"
exit $((failures > 0))
