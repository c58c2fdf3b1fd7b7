#!/usr/bin/env python3
"""Writes data/words.en, the word list the weak-key drills are made from, from the system's
American English word list (the wamerican package's file).

Run it from the top of the source tree when the list should be made again:

    python3 tools/make_words.py [WORD_LIST]

WORD_LIST defaults to /usr/share/dict/american-english. The output is one lower-case word a
line, plain ASCII, LF line ends, sorted. What is kept:

  - words of 2 to 7 letters a to z only: no capital (names of people and places), no
    apostrophe (possessives and contractions), no accented letter;
  - two-letter words only when they are real words (most two-letter entries of the list are
    abbreviations or units);
  - words with a vowel (a, e, i, o, u or y): the others are abbreviations ("bldg", "tsp");
  - no roman numerals ("xiv"), no abbreviation with a vowel that we know of ("adj", "acct"),
    nothing vulgar or slurring;
  - of the plural and third-person forms of five letters or more, only those whose stem the
    list lacks: "flasks" goes, since "flask" has the same letters; the short ones ("lads",
    "asks") stay, because a drill on a few keys needs every word it can get.
That leaves about twenty thousand words.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, os.pardir, "data", "words.en")
DEFAULT_SOURCE = "/usr/share/dict/american-english"

SHORTEST = 2
LONGEST = 7
PLURAL_FROM = 5  # plural forms this long or longer go when their stem is listed

TWO_LETTER = set("""
    ad ah am an as at aw ax ay be by do go ha he hi ho if in is it lo ma me my no of oh on
    or ow ox pa so to uh um up us we ye yo
""".split())

ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
ROMAN_WORDS = {"mix", "dim", "mid", "lid", "vim", "mil"}  # words that also read as numerals

ABBREVIATIONS = set("""
    abbr acct adj adv approx assn asst atty avdp avg blvd conj corp dept doz etc govt ibid
    masc misc natl obj prep pron viz vol vols
""".split())

# Vulgar words and slurs, and words they begin.
UNWANTED = set("""
    ass asses arse bastard bitch bitchy boob boobs bugger butthead chink cock coon cooch crap
    crappy cunt dago damn dick dildo dyke fag fagot faggot fags gook gooks homo honky jackass jap
    japs kike kikes nazi negro nigga nigger piss pissed porn porno prick pussy queer rape
    raped rapes rapist retard screw shit shitty slut sluts smut spic spick tit tits titty
    turd twat wank whore whores wop wops
""".split())
UNWANTED_STEMS = ("fuck", "shit", "cunt", "nigg", "whor", "bitch", "porn", "rapi")


def wanted(word, listed):
    if not re.fullmatch(r"[a-z]{%d,%d}" % (SHORTEST, LONGEST), word):
        return False
    if len(word) == 2:
        return word in TWO_LETTER
    if not re.search(r"[aeiouy]", word):
        return False
    if ROMAN.match(word) and word not in ROMAN_WORDS:
        return False
    if word in ABBREVIATIONS or word in UNWANTED or word.startswith(UNWANTED_STEMS):
        return False
    if len(word) >= PLURAL_FROM and word.endswith("s"):
        if word[:-1] in listed or (word.endswith("es") and word[:-2] in listed):
            return False
    return True


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    if not os.path.exists(source):
        sys.exit("%s: no such word list (the wamerican package installs it)" % source)
    with open(source, encoding="utf-8", errors="replace") as f:
        listed = {line.strip() for line in f}
    words = sorted(w for w in listed if wanted(w, listed))
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as f:
        f.write("".join(w + "\n" for w in words))
    print("%d words written to data/words.en" % len(words))


if __name__ == "__main__":
    main()
