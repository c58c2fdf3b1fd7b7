#!/usr/bin/env python3
"""Writes the word lists the weak-key drills are made from, one for each language of the
keyboards' courses: data/words.en from the system's American English word list (the wamerican
package's file), data/words.de from its German one (wngerman), data/words.fr from its French one
(wfrench), data/words.es from its Spanish one (wspanish), data/words.it from its Italian one
(witalian) and data/words.sv from its Swedish one (wswedish, in ISO-8859-1).

Run it from the top of the source tree when a list should be made again:

    python3 tools/make_words.py [--out FOLDER] [LANGUAGE [WORD_LIST]]

LANGUAGE is en, de, fr, es, it or sv (all of them when it is left out); WORD_LIST defaults to the system's
list for that language; FOLDER, to data/ (tools/make_words_test.sh has the lists made in a
folder of its own and compares them with those under data/). The output is one word a line in
UTF-8, LF line ends, sorted by code point, after a few header lines beginning with "#" that
say what the list is made from: the word list, the Debian package that installed it with its
version, the upstream work and its licence, as the copyright file (dist/copyright) records
them. What is kept:

  - words of 2 to 7 letters of the language, written in lower case: no capital (names of
    people and places), no apostrophe (possessives, contractions, elisions), no hyphen, no
    digit (Italian "dell'acqua" goes); in German, nouns too, which are written with a
    capital (see below);
  - only letters that code page 437, the program's character set, has: a French word with
    an oe ligature is left out;
  - two-letter words only when they are real words (most two-letter entries of the lists are
    abbreviations, units or musical notes);
  - words with a vowel: the others are abbreviations ("bldg", "bzw", "qqn");
  - no roman numerals ("xiv"), no abbreviation with a vowel that we know of ("adj", "usw");
  - none of the words of data/words-blocked.txt, those a school would not show a child:
    slurs, insults, vulgar, sexual and scatological words, drugs, the stray "qú" of French
    elisions ("jusqú"); each line of it gives the word's language and why it goes;
  - English: only the common words, those SCOWL's smaller list (the wamerican-small
    package's /usr/share/dict/american-english-small, sizes up to 35) has too, but for the
    words made of the home row's letters alone, which the first drills need;
  - English, French and Spanish: of the plural and third-person forms of five letters or more, only
    those whose stem the list lacks: "flasks" goes, since "flask" has the same letters; the
    short ones ("lads", "asks") stay, because a drill on a few keys needs every word it can
    get;
  - French: no past historic or imperfect subjunctive of five letters or more ("grogna" of
    the listed "grogner", "mangeât" of "manger", "lançât" of "lancer", "vînmes",
    "eussent"), nor any in -ât ("ôtât"), tenses seldom written; no "ú", a letter French
    does not have;
  - German: a word with a capital first letter is taken as a noun, and kept, only when the
    list has its plural and the plural's dative ("Abende" and "Abenden" for "Abend", "Bäume"
    and "Bäumen" for "Baum", "Vögel" and "Vögeln" for "Vogel", "Lehrern" and "Lehrers" for
    "Lehrer"); a name ("Aachen", "Peter") has none of those.
That leaves some fourteen thousand words in English, twenty thousand in German, thirty-four
thousand in French, twenty-eight thousand in Spanish, twenty-one thousand in Italian and
thirty-three thousand in Swedish.
"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, os.pardir, "data")
BLOCKED = os.path.join(DATA, "words-blocked.txt")

SHORTEST = 2
LONGEST = 7
PLURAL_FROM = 5  # plural forms this long or longer go when their stem is listed

ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")


class Language:
    """What makes a word of one language's list."""

    def __init__(self, **fields):
        self.__dict__.update(fields)


ENGLISH = Language(
    code="en",
    source="/usr/share/dict/american-english",
    package="wamerican",
    upstream="SCOWL (Spell Checker Oriented Word Lists), http://wordlist.sourceforge.net/",
    licence="SCOWL",
    # SCOWL's smaller list of the same words: those of its sizes up to 35, the common ones.
    common="/usr/share/dict/american-english-small",
    common_package="wamerican-small",
    # The rarer words made of the home row's letters stay all the same ("jag", "shad"): a
    # first drill, on those keys alone, has few others.
    common_also=set("asdfghjkl"),
    letters="a-z",
    vowels="aeiouy",
    two_letter=set("""
        ad ah am an as at aw ax ay be by do go ha he hi ho if in is it lo ma me my no of oh on
        or ow ox pa so to uh um up us we ye yo
    """.split()),
    roman_words={"mix", "dim", "mid", "lid", "vim", "mil"},  # words that also read as numerals
    abbreviations=set("""
        abbr acct adj adv approx assn asst atty avdp avg blvd conj corp dept doz etc govt ibid
        masc misc natl obj prep pron spec specs viz vol vols
    """.split()),
    plurals="s",
    nouns=False,
    rare_verb_forms=False,
)

GERMAN = Language(
    code="de",
    source="/usr/share/dict/ngerman",
    package="wngerman",
    upstream="igerman98, https://www.j3e.de/ispell/igerman98/dict/",
    licence="GPL-2 or GPL-3",
    common=None,
    letters="a-zäöüß",
    vowels="aeiouyäöü",
    two_letter=set("""
        ab am an da du er es im in ja je ob oh so um wo zu Ei Öl
    """.split()),
    roman_words=set(),
    abbreviations=set("""
        allg bes betr engl etc evtl geb gen inkl max med min sog usw
    """.split()),
    plurals="",
    nouns=True,
    rare_verb_forms=False,
)

FRENCH = Language(
    code="fr",
    source="/usr/share/dict/french",
    package="wfrench",
    upstream="wfrench, https://gitlab.com/gpernot/wfrench",
    licence="GPL-2+",
    common=None,
    letters="a-zàâçèéêëîïôùûüÿ",
    vowels="aeiouyàâéèêëîïôùûüÿ",
    two_letter=set("""
        ah ai as au ça çà ce de do du dû eh en es et eu fa ha il je la là le lu ma me mi mû ne
        né ni nu oh on or os ou où ré sa se si su ta te tu un us va vu
    """.split()),
    roman_words={"dix"},
    abbreviations=set("""
        min
    """.split()),
    plurals="sx",
    nouns=False,
    rare_verb_forms=True,
)

SPANISH = Language(
    code="es",
    source="/usr/share/dict/spanish",
    package="wspanish",
    upstream="wspanish, the Spanish word list kept by Debian",
    licence="public-domain",
    common=None,
    letters="a-zñáéíóúü",
    vowels="aeiouyáéíóúü",
    two_letter=set("""
        ah al as ay de di dí eh el él en es fe ha he ir la le lo me mi mí ni no oh os se si sí
        su te té ti tu tú un uf ve ya yo
    """.split()),
    roman_words=set(),
    abbreviations=set(),
    plurals="s",
    nouns=False,
    rare_verb_forms=False,
)

ITALIAN = Language(
    code="it",
    source="/usr/share/dict/italian",
    package="witalian",
    upstream="WItalian, https://salsa.debian.org/salve/witalian",
    licence="GPL-3+",
    common=None,
    letters="a-zàèéìòù",
    vowels="aeiouàèéìòù",
    two_letter=set("""
        ad ai al ce ci da di dà dì do ed eh fa fu ha ho il in io la le li lo là lì ma me mi ne
        no né od re sa se si sì so su sé te ti tu tè un va ve vi
    """.split()),
    roman_words=set(),
    abbreviations=set(),
    plurals="",
    nouns=False,
    rare_verb_forms=False,
)

SWEDISH = Language(
    code="sv",
    source="/usr/share/dict/swedish",
    encoding="iso-8859-1",
    package="wswedish",
    upstream="the Swedish ispell dictionary of SSLUG, Skåne/Sjælland Linux User Group",
    licence="GPL-2+",
    common=None,
    letters="a-zåäöé",
    vowels="aeiouyåäöé",
    two_letter=set("""
        aj al av be bi bo by de du då dö ej ek el en er fy få ge gå ha hö in is ja jo ju ko kö
        le lo må ni nu ny nå oj ok om på ro rå se sy så ta te ty tå ur ut vi yr än är ät åk ål
        år åt öl öm ön
    """.split()),
    roman_words={"liv"},
    abbreviations=set(),
    plurals="",
    nouns=False,
    rare_verb_forms=False,
)

LANGUAGES = {language.code: language
             for language in (ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN, SWEDISH)}

# Endings of the past historic and the imperfect subjunctive of the verbs in -er, which a
# verb's stem takes ("grogn" + "a"); the other persons are eight letters or more.
RARE_VERB_ENDINGS = ("a", "ai", "as", "âmes", "âtes", "ât", "asse", "asses")
RARE_FROM = 5       # such forms this long or longer go when the verb is listed
RARE_STEM_LEAST = 3  # a stem shorter than this is a word of its own ("masse", "chasse")
# The imperfect subjunctive in -ât goes however short ("ôtât", "usât"), but for the nouns of
# a one-letter stem ("mât" is not of "mer").
RARE_AT_STEM_LEAST = 2
RARE_NOT = {"agenda", "manga", "opéra", "razzia", "sauna"}  # nouns that read as such forms
# The same tenses of the other verbs, whatever their stem: their endings are theirs alone
# ("vînmes", "rosît", "reçût", "eussent"), but for the present of the verbs in -aître and -oître
# ("plaît") and the nouns in -oût ("ragoût").
RARE_ENDINGS = ("âmes", "âtes", "îmes", "îtes", "ûmes", "ûtes", "ussent")
RARE_T_ENDINGS = ("ît", "ût")
RARE_T_NOT_AFTER = "ao"

UMLAUTS = {"a": "ä", "o": "ö", "u": "ü"}
# Names that have a noun's plural all the same ("Völker" is the plural of "Volk").
NOT_NOUNS = {"Volker"}


def read_blocked(path):
    """The words of the blocked list, language by language: a set of whole words and a tuple
    of beginnings (the entries ending in "*"), all in small letters."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split(None, 2)
            if not fields or fields[0].startswith("#"):
                continue
            if len(fields) < 3 or fields[0] not in LANGUAGES:
                sys.exit("%s:%d: not a line LANGUAGE WORD REASON" % (path, number))
            words, stems = found.setdefault(fields[0], (set(), []))
            word = fields[1].lower()
            if word.endswith("*"):
                stems.append(word[:-1])
            else:
                words.add(word)
    return {code: (words, tuple(stems)) for code, (words, stems) in found.items()}


def blocked(language, folded):
    words, stems = language.blocked
    return folded in words or folded.startswith(stems)


def in_code_page(word):
    try:
        word.encode("cp437")
    except UnicodeEncodeError:
        return False
    return True


def umlauted(word):
    """The word with its last a, o, u or au (not its first letter) made an umlaut, or None."""
    for i in range(len(word) - 1, 0, -1):
        if word[i] == "u" and word[i - 1] == "a" and i > 1:
            return word[:i - 1] + "äu" + word[i + 1:]
        if word[i] in UMLAUTS:
            return word[:i] + UMLAUTS[word[i]] + word[i + 1:]
    return None


def german_noun(word, listed):
    """A capitalised word whose plural the list has, and the plural's dative where that
    differs: a noun, not a name. ("Simone" is a name of its own, not the plural of "Simon",
    and the list has no "Simonen".)"""
    # Pairs of forms that must both be listed: the plural and its dative (or the genitive).
    plurals = [(word + "e", word + "en"), (word + "en", word + "en")]
    # A plural in -er needs the genitive in -es as well: a town has "-er" and "-ern" forms of
    # its own, the people of it ("Aachener", "Aachenern"), but no "Aachenes".
    er_plural = word + "es" in listed
    if er_plural:
        plurals.append((word + "er", word + "ern"))
    if word.endswith("e"):
        plurals.append((word + "n", word + "n"))
    if word.endswith(("el", "en", "er")):
        plurals.append((word + "n", word + "s"))  # the dative plural and the genitive
    changed = umlauted(word)
    if changed:
        plurals.append((changed + "e", changed + "en"))
        if er_plural:
            plurals.append((changed + "er", changed + "ern"))
        if word.endswith(("el", "er")):
            plurals.append((changed, changed + "n"))
        if word.endswith("en"):
            plurals.append((changed, changed))
    return word not in NOT_NOUNS and any(a in listed and b in listed for a, b in plurals)


def rare_verb_form(word, listed):
    if word.endswith("ât") and len(word) - 2 >= RARE_AT_STEM_LEAST and \
            any(verb in listed for verb in infinitives(word[:-2])):
        return True
    if len(word) < RARE_FROM or word in RARE_NOT:
        return False
    if word.endswith(RARE_ENDINGS):
        return True
    if word.endswith(RARE_T_ENDINGS) and word[-3] not in RARE_T_NOT_AFTER:
        return True
    for ending in RARE_VERB_ENDINGS:
        stem = word[:-len(ending)]
        if word.endswith(ending) and len(stem) >= RARE_STEM_LEAST and \
                any(verb in listed for verb in infinitives(stem)):
            return True
    return False


def infinitives(stem):
    """The verbs in -er a stem of those tenses can belong to: "mange" (of "mangeât") is of
    "manger", "commenç" (of "commençât") of "commencer"."""
    verbs = [stem + "er"]
    if stem.endswith("ge"):
        verbs.append(stem + "r")
    if stem.endswith("ç"):
        verbs.append(stem[:-1] + "cer")
    return verbs


def plural_of_listed(language, word, listed):
    if len(word) < PLURAL_FROM or not language.plurals or word[-1] not in language.plurals:
        return False
    return word[:-1] in listed or (word.endswith("es") and word[:-2] in listed)


def wanted(language, word, listed):
    letters = language.letters
    lower = re.fullmatch(r"[%s]{%d,%d}" % (letters, SHORTEST, LONGEST), word)
    capital = language.nouns and re.fullmatch(
        r"[%s][%s]{%d,%d}" % (letters.upper(), letters, SHORTEST - 1, LONGEST - 1), word)
    if not (lower or capital) or not in_code_page(word):
        return False
    if len(word) == 2:
        return word in language.two_letter
    folded = word.lower()
    if not re.search("[%s]" % language.vowels, folded):
        return False
    if ROMAN.match(folded) and folded not in language.roman_words:
        return False
    if folded in language.abbreviations or blocked(language, folded):
        return False
    if language.common and word not in language.common_words and \
            not set(word) <= language.common_also:
        return False
    if capital and not german_noun(word, listed):
        return False
    if plural_of_listed(language, word, listed):
        return False
    return not (language.rare_verb_forms and rare_verb_form(word, listed))


def installed_by(source):
    """The Debian package that installed the file, and its version, or None."""
    try:
        owner = subprocess.run(["dpkg-query", "-S", os.path.realpath(source)],
                               capture_output=True, text=True, check=True).stdout
        package = owner.split(":", 1)[0]
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                 capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return package, version


def header(language, source):
    """The comment lines the list begins with. Upstream and licence are the package's only
    when the list comes from the package they belong to."""
    names = {"en": "English", "de": "German", "fr": "French", "es": "Spanish", "it": "Italian",
             "sv": "Swedish"}
    lines = ["words.%s: %s words for the weak-key drills, made by tools/make_words.py" %
             (language.code, names[language.code])]
    package = installed_by(source)
    if package:
        lines.append("Source: %s, Debian package %s %s" % ((source,) + package))
    else:
        lines.append("Source: %s" % source)
    if package and package[0] == language.package:
        lines.append("Upstream: %s" % language.upstream)
        lines.append("License: %s (the copyright file has its text)" % language.licence)
    if language.common:
        common = installed_by(language.common)
        lines.append("Common words only: those %s has too%s" % (
            language.common, ", Debian package %s %s" % common if common else ""))
    lines.append("Left out: the words of data/words-blocked.txt, which a school would not show")
    return "".join("# %s\n" % line for line in lines)


def make(language, source, folder):
    if not os.path.exists(source):
        sys.exit("%s: no such word list (the %s package installs it)" % (source, language.package))
    with open(source, encoding=getattr(language, "encoding", "utf-8"), errors="replace") as f:
        listed = {line.strip() for line in f}
    language.blocked = read_blocked(BLOCKED).get(language.code, (set(), ()))
    if language.common:
        if not os.path.exists(language.common):
            sys.exit("%s: no such word list (the %s package installs it)" %
                     (language.common, language.common_package))
        with open(language.common, encoding="utf-8", errors="replace") as f:
            language.common_words = {line.strip() for line in f}
    words = sorted(w for w in listed if wanted(language, w, listed))
    name = "words." + language.code
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(header(language, source))
        f.write("".join(w + "\n" for w in words))
    print("%d words written to %s" % (len(words), os.path.relpath(os.path.join(folder, name))))


def main():
    args = sys.argv[1:]
    folder = DATA
    if args[:1] == ["--out"] and len(args) > 1:
        folder, args = args[1], args[2:]
    if (args and args[0] not in LANGUAGES) or len(args) > 2:
        sys.exit("usage: make_words.py [--out FOLDER] [%s [WORD_LIST]]" % "|".join(LANGUAGES))
    if args:
        language = LANGUAGES[args[0]]
        make(language, args[1] if len(args) > 1 else language.source, folder)
        return
    for language in LANGUAGES.values():
        make(language, language.source, folder)


if __name__ == "__main__":
    main()
