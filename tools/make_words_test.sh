# The word lists under data/ are what tools/make_words.py makes of the system's word lists: it
# writes every list into a temporary folder, and each must be the same, byte for byte, as the
# one in data/. None of them holds a word of data/words-blocked.txt, and small lists show what
# goes: in French the blocked words, the stray "ú", the rare tenses of the verbs in -ger, -cer;
# in Spanish, Italian and Swedish the blocked words, names, elisions and the plurals of listed
# stems, the Swedish list read as the ISO-8859-1 it is.
# Run by CTest as  bash tools/make_words_test.sh [source-root]; 77 (skipped) without python3 or
# without the system's word lists.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
for list in american-english american-english-small ngerman french spanish italian swedish; do
    [[ -r /usr/share/dict/$list ]] || { echo "no /usr/share/dict/$list: skipped"; exit 77; }
done

out=$(mktemp -d) || exit 1
trap 'rm -rf "${out:?}"' EXIT
python3 "$root/tools/make_words.py" --out "$out" > /dev/null || exit 1

status=0
for language in en de fr es it sv; do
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
# Spanish, Italian and Swedish lists of a few words. Columns: language | the words | the
# encoding of the list | what is kept.
SMALL=(
    "es|casa casas perro niño mierda puta joder Madrid pedo negro culpa|utf-8|casa culpa negro niño perro "
    "it|casa città dell'acqua cazzo stronzo Roma pene puttana perché|utf-8|casa città pene perché "
    "sv|hår häst kuk fitta sex Stockholm liv xiv skitbra kissa år|iso-8859-1|häst hår liv sex år "
)
for small in "${SMALL[@]}"; do
    IFS='|' read -r language words encoding expected <<< "$small"
    printf '%s\n' $words | iconv -f utf-8 -t "$encoding" > "$out/small" || exit 1
    python3 "$root/tools/make_words.py" --out "$out" "$language" "$out/small" > /dev/null || exit 1
    made=$(grep -v '^#' "$out/words.$language" | tr '\n' ' ')
    if [[ $made != "$expected" ]]; then
        echo "the small $language list makes: $made"
        echo "                   expected: $expected"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "the six word lists as the tool makes them, no blocked word in them"
exit $status
