# The generator's own checks of drill text, case by case: marks glued between two words, lines
# of sentence drills that end no sentence, and how a keyboard types a character (a dead key and
# a letter, AltGr and a key) as its compose and altgr lines say, and how a key is named.
# Run by CTest as  bash tools/lesson_rules_test.sh [source-root]; 77 (skipped) without python3.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
command -v python3 > /dev/null || { echo "no python3: skipped"; exit 77; }
cd "$root/tools" || exit 1
python3 - <<'PY'
import sys

from courses import lang_en, lang_fr
from courses.keyboard import read_keyboard
from courses.section import Course, Section, glued_marks

failed = []

# Lines, and whether a mark is glued between two words in them.
GLUED = [
    ("nie'hohen", True), ("messages²ce", True), ("mot@mot", True), ("name@host", True),
    ("fin.Puis il part", True), ("rot,grün", True), ("word:word", True),
    ("l'eau aujourd'hui qu'elle", False), ("don't we're they'll", False),
    ("well-known and/or first_name on|off", False),
    ("prenom.nom@ecole.fr, ann@home.net.", False), ("C:\\dossier\\notes ~/Briefe", False),
    ("notes.txt ecole.fr", False), ("k,k l.l s@s x:y", False), ("« Bonjour » 60 m²", False),
]
for line, glued in GLUED:
    if bool(glued_marks(line)) != glued:
        failed.append("glued %r: expected %s" % (line, glued))
if glued_marks("prud'homme", lambda w: w == "prud'homme"):
    failed.append("a word the list has with its apostrophe is not glued")

# Headings, lines, and whether the drill is reported as sentences that do not end.
fr = read_keyboard("../data/keyboards/fr.kbd")
SENTENCES = [
    (lang_en, "Drill 1: sentences.", ["The sun is up. Is it warm?", "He said \"yes.\""], False),
    (lang_en, "Drill 1: sentences.", ["The sun is up.", "the sun is up a hot day"], True),
    (lang_en, "Drill 1: phrases.", ["the sun is up a hot day"], False),
    (lang_fr, "Exercice 1 : des phrases.", ["il fait beau le chat dort"], True),
    (lang_fr, "Exercice 1 : des groupes de mots.", ["il fait beau le chat dort"], False),
]
for lang, heading, lines, reported in SENTENCES:
    course = Course("fr", fr, None)
    course.lang = lang
    course.plan = [("LESSON01", "".join(sorted(set("".join(lines)) | {"."})))]
    s = Section(course, "LESSON01", "TEST")
    s.check_sentences(heading, lines)
    if bool(course.problems) != reported:
        failed.append("sentences %r %r: %s" % (heading, lines, course.problems))

# The French keyboard: ê is the dead key right of P and E; @ is AltGr and the key of 0; the
# euro sign, which the code page lacks, is kept aside.
STROKES = [("ê", ("e", False, "lbracket")), ("ï", ("i", False, "lbracket")),
           ("@", ("0", True, None)), ("e", ("e", False, None)), ("ñ", None)]
for char, expected in STROKES:
    stroke = fr.stroke(char)
    got = stroke and (stroke[0].name, stroke[1], stroke[2] and stroke[2].name)
    if got != expected:
        failed.append("stroke %r: %r, expected %r" % (char, got, expected))
if [c for _, c in fr.altgr_unshown] != ["€"]:
    failed.append("altgr characters outside the code page: %r" % fr.altgr_unshown)

# How the table of AltGr symbols names a key: by its digit, by its capital, by its small
# letter where the code page lacks the capital (the Italian ò), a dead key in words (´ is
# not in the code page).
from courses import accents, lang_es, lang_it
es = read_keyboard("../data/keyboards/es.kbd")
it = read_keyboard("../data/keyboards/it.kbd")
NAMES = [(fr, lang_fr, "0", "0"), (fr, lang_fr, "e", "E"), (it, lang_it, "semicolon", "ò"),
         (it, lang_it, "quote", "à"), (es, lang_es, "quote", "la tecla de la tilde"),
         (es, lang_es, "lbracket", "la tecla del acento grave"), (es, lang_es, "hash", "Ç")]
for board, lang, key, expected in NAMES:
    got = accents.key_name(board.keys[key], lang)
    if got != expected:
        failed.append("key name %s: %r, expected %r" % (key, got, expected))
if [c for _, c in es.altgr_unshown] != ["€"] or [c for _, c in it.altgr_unshown] != ["€"]:
    failed.append("Spanish, Italian euro sign: %r %r" % (es.altgr_unshown, it.altgr_unshown))

for f in failed:
    print(f)
sys.exit(1 if failed else 0)
PY
status=$?
[[ $status -eq 0 ]] && echo "the generator's drill checks hold"
exit $status
