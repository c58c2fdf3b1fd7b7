# The lesson files under data/ are what the generator makes of its lessons and the keyboard
# data: it writes every course into a temporary folder, and each file must be the same, byte for
# byte, as the one in data/ (VKLM.LSN above all, the course the program has always had).
# Run by CTest as  bash tools/make_lessons_test.sh [source-root]; 77 (skipped) without python3
# or without the word lists the generated courses are chosen from.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
for list in american-english ngerman french spanish italian swedish; do
    [[ -r /usr/share/dict/$list ]] || { echo "no /usr/share/dict/$list: skipped"; exit 77; }
done

out=$(mktemp -d) || exit 1
trap 'rm -rf "${out:?}"' EXIT
python3 "$root/tools/make_lessons.py" --out "$out" > /dev/null || exit 1

status=0
count=0
for made in "$out"/VKLM*.LSN; do
    name=$(basename "$made")
    count=$((count + 1))
    if ! cmp -s "$made" "$root/data/$name"; then
        echo "data/$name differs from what tools/make_lessons.py makes"
        status=1
    fi
done
for shipped in "$root"/data/VKLM*.LSN; do
    [[ -e "$out/$(basename "$shipped")" ]] || { echo "data/$(basename "$shipped") has no keyboard"; status=1; }
done
# The forms added to a list of dictionary forms (the Spanish one) are forms that list lacks,
# each used by the course's texts (its accent words and sentences among them): the file holds
# no word the texts do not need.
forms_found=$(cd "$root/tools" && python3 - <<'EOF'
import glob, os
from courses import common
from courses.section import WORD_PATTERN
from courses.words import writings_text
import make_lessons
for path in sorted(glob.glob("courses/forms_*.txt")):
    language = os.path.basename(path)[6:-4]
    prose = common.PROSE[language]
    with open(make_lessons.WORD_LISTS[language], encoding="utf-8") as f:
        listed = {w.strip() for w in f}
    text = " ".join([writings_text(prose), prose.COMMON_WORDS, prose.JOINED.replace("-", " ")] +
                    prose.PHRASES + prose.SENTENCES + list(getattr(prose, "ACCENT_WORDS", ())) +
                    list(getattr(prose, "ACCENT_SENTENCES", ())))
    used = {w.lower() for w in WORD_PATTERN.findall(text)}
    for line in open(path, encoding="utf-8"):
        form = line.strip()
        if not form or form.startswith("#"):
            continue
        if form in listed:
            print("%s: %s is in the word list already" % (path, form))
        elif form not in used:
            print("%s: %s is used by no text of the course" % (path, form))
EOF
) || status=1
[[ -z $forms_found ]] || { echo "$forms_found"; status=1; }
[[ $status -eq 0 ]] && echo "$count lesson files as the generator makes them"
exit $status
