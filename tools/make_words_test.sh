# The word lists under data/ are what tools/make_words.py makes of the system's word lists: it
# writes every list into a temporary folder, and each must be the same, byte for byte, as the
# one in data/. None of them holds a word of data/words-blocked.txt, and a small French list
# shows what goes: the blocked words, the stray "ú", the rare tenses of the verbs in -ger, -cer.
# Run by CTest as  bash tools/make_words_test.sh [source-root]; 77 (skipped) without python3 or
# without the system's word lists.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
for list in american-english american-english-small ngerman french; do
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

# The shipped lists against the blocked words, whole words and beginnings, whatever the case.
blocked_found=$(python3 - "$root/data" <<'EOF'
import sys
folder = sys.argv[1]
blocked = {}
for line in open(folder + "/words-blocked.txt", encoding="utf-8"):
    fields = line.split(None, 2)
    if fields and not fields[0].startswith("#"):
        blocked.setdefault(fields[0], []).append(fields[1].lower())
for language, entries in sorted(blocked.items()):
    for word in open("%s/words.%s" % (folder, language), encoding="utf-8"):
        word = word.strip()
        folded = word.lower()
        for entry in entries:
            if folded == entry or (entry.endswith("*") and folded.startswith(entry[:-1])):
                print("data/words.%s has %s, blocked as %s" % (language, word, entry))
EOF
) || status=1
[[ -z $blocked_found ]] || { echo "$blocked_found"; status=1; }

# A French list of a few words, made like the real one.
printf '%s\n' maison manger mangeât mangea bouger bougeasse \
    ôter ôtât eussent mât appât jusqú pisser pisse merde lancer lançât lança > "$out/french"
python3 "$root/tools/make_words.py" --out "$out" fr "$out/french" > /dev/null || exit 1
made=$(grep -v '^#' "$out/words.fr" | tr '\n' ' ')
expected="appât bouger lancer maison manger mât ôter "
if [[ $made != "$expected" ]]; then
    echo "the small French list makes: $made"
    echo "                    expected: $expected"
    status=1
fi
[[ $status -eq 0 ]] && echo "the three word lists as the tool makes them, no blocked word in them"
exit $status
