# Every keyboard under data/keyboards/ matches the system's XKB layout it stands for, and the
# check finds what it is there for: copies of the keyboards, each with one fault planted (a
# wrong character, a dead key made a character, a wrong AltGr character, an AltGr character
# dropped, a character the code page lacks typed all the same, a keyboard with no layout
# named), must each be refused with the line that names the fault.
# Run by CTest as  bash tools/check_xkb_test.sh [source-root]; 77 (skipped) without python3 or
# without the system's XKB symbols.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
xkb=/usr/share/X11/xkb/symbols
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
[[ -r $xkb/us ]] || { echo "no XKB symbols in $xkb: skipped"; exit 77; }

check="$root/tools/check_xkb.py"
status=0
python3 "$check" --keyboards "$root/data/keyboards" || status=1

out=$(mktemp -d) || exit 1
trap 'rm -rf "${out:?}"' EXIT

# Columns: file, sed expression that plants the fault, status expected, what the check says.
faults=(
    "es.kbd|s/^chars semicolon  ñ       Ñ/chars semicolon  n       Ñ/|1|es.kbd: key semicolon without Shift types n; XKB has ñ"
    "sv.kbd|s/^chars equal      dead:´  dead:\`/chars equal      ´       dead:\`/|1|sv.kbd: key equal without Shift types ´; XKB has the dead key ´"
    "it.kbd|s/^altgr semicolon  @/altgr semicolon  #/|1|it.kbd: key semicolon with AltGr types #; XKB has @"
    "de.kbd|/^altgr 8 /d|1|de.kbd: key 8 with AltGr types nothing; XKB has ["
    "fr.kbd|s/^chars slash      !       §/chars slash      !       %/|1|fr.kbd: key slash with Shift types %; XKB has §, which the code page lacks: the key types nothing"
    "us-dvorak.kbd|s/^chars q          '       \"/chars q          ;       \"/|1|us-dvorak.kbd: key q without Shift types ;; XKB has '"
    "sv.kbd|/^chars kpdot/d|1|sv.kbd: the keypad's decimal key types .; XKB has ,"
)
for fault in "${faults[@]}"; do
    IFS='|' read -r file plant expected message <<< "$fault"
    rm -rf "${out:?}/keyboards" && cp -r "$root/data/keyboards" "$out/keyboards" || exit 1
    sed -i "$plant" "$out/keyboards/$file"
    if cmp -s "$out/keyboards/$file" "$root/data/keyboards/$file"; then
        echo "the fault was not planted in $file: $plant"
        status=1
        continue
    fi
    said=$(python3 "$check" --keyboards "$out/keyboards")
    got=$?
    if [[ $got -ne $expected ]] || ! grep -qxF -- "$message" <<< "$said"; then
        echo "planted in $file ($plant): status $got, said:"
        echo "$said"
        echo "expected status $expected and: $message"
        status=1
    fi
done

# A keyboard the check has no layout for is refused, not passed over.
rm -rf "${out:?}/keyboards" && cp -r "$root/data/keyboards" "$out/keyboards" || exit 1
sed 's/^name de$/name xx/' "$root/data/keyboards/de.kbd" > "$out/keyboards/xx.kbd"
said=$(python3 "$check" --keyboards "$out/keyboards")
got=$?
if [[ $got -ne 2 || $said != "no XKB layout known for xx.kbd" ]]; then
    echo "a keyboard without a layout: status $got, said: $said"
    status=1
fi
[[ $status -eq 0 ]] && echo "every keyboard matches its XKB layout, and planted faults are found"
exit $status
