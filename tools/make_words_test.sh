# The word lists under data/ are what tools/make_words.py makes of the system's word lists: it
# writes every list into a temporary folder, and each must be the same, byte for byte, as the
# one in data/.
# Run by CTest as  bash tools/make_words_test.sh [source-root]; 77 (skipped) without python3 or
# without the system's word lists.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
for list in american-english ngerman french; do
    [[ -r /usr/share/dict/$list ]] || { echo "no /usr/share/dict/$list: skipped"; exit 77; }
done

out=$(mktemp -d) || exit 1
trap 'rm -rf "${out:?}"' EXIT
python3 "$root/tools/make_words.py" --out "$out" > /dev/null || exit 1

status=0
for language in en de fr; do
    if ! cmp -s "$out/words.$language" "$root/data/words.$language"; then
        echo "data/words.$language differs from what tools/make_words.py makes"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "the three word lists as the tool makes them"
exit $status
