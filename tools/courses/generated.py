"""A course generated from a keyboard's data, for the keyboards whose letters lie elsewhere
than on the QWERTY keyboards (Dvorak, Colemak, German, French ...).

The course has the QWERTY course's shape and teaches the same physical keys in the same order:
lesson 1 the keys at the places of the US keyboard's A S D F G H J K L ;, lessons 2 to 4 the
reaches of the second, third and fourth fingers (and of the first fingers up and down) to the
places of E I C , R T U Y, then W O X . V B N M, then Q P Z / ', lesson 5 the Shift keys,
lesson 6 the number row, lesson 7 every other character the keyboard types. What those keys
type comes from the keyboard's data: on the Dvorak keyboard lesson 1 teaches A O E U I D H T
N S. A letter no lesson reaches that way is taught where its key lies: on the top three rows
with the fourth fingers' reaches (the German Ü), on the number row with the digits (the
French É È Ç À, the German ß). Dead keys type nothing by themselves: where the keyboard has
compose and altgr lines, lesson 7 ends with a part on the letters its dead keys make and one
on the symbols AltGr types (courses/accents.py).

The drills: reaches from a home key and back (e.g. "ded kik"), letter groups, and words and
runs of words from the course's language that use only the keys taught so far. The texts that
explain say what the keyboard's data says: which finger strikes which key, and where.
"""

import textwrap
import unicodedata

from . import accents, common
from .section import (DRILL_WIDTH, NO_BREAK, NOTE_WIDTH, TEXT_WIDTH, Section, key_label,
                      wrap)
from . import words as pick

# The physical keys of each lesson, named as the boards name them (after what the US keyboard
# types there), and for the reaches the way from the home key (the language modules say the
# ways in their words). The texts of the lessons are in the language modules.
LESSON01_KEYS = ["a", "s", "d", "f", "g", "h", "j", "k", "l", "semicolon"]
HOME_KEYS = ["a", "s", "d", "f", "j", "k", "l", "semicolon"]
REACH_LESSONS = [
    ("LESSON02", "SECOND FINGER REACHES",
     [("e", "up"), ("c", "down"), ("i", "up"), ("comma", "down"), ("r", "up"),
      ("t", "up and right"), ("u", "up"), ("y", "up and left")]),
    ("LESSON03", "THIRD FINGER REACHES",
     [("w", "up"), ("x", "down"), ("o", "up"), ("period", "down"), ("v", "down"),
      ("b", "down and right"), ("n", "down and left"), ("m", "down")]),
    ("LESSON04", "FOURTH FINGER REACHES",
     [("q", "up"), ("z", "down"), ("p", "up"), ("slash", "down"), ("quote", "right")]),
]
# Where the other keys of the three letter rows lie from the fourth fingers' home keys.
OTHER_DIRECTIONS = {"lbracket": "up and right", "rbracket": "up and far right",
                    "iso-hash": "far right", "backslash": "down and left"}
DIGIT_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

SENTENCE_MARKS = ".!?"
LINE = 58           # the length drills aim for; at most DRILL_WIDTH
MORE_WORDS = 40     # the words a lesson must have for a second drill of words
SINGLE_PHRASE = 16  # the least length of a phrase that makes a drill line alone


def listing(names, t):
    """Names as a list in running text of the language t."""
    names = list(names)
    if len(names) < 2:
        return "".join(names)
    return ", ".join(names[:-1]) + " " + t.AND + " " + names[-1]


def key_list(chars):
    """Characters as a key list: a backslash is written twice."""
    return "".join("\\\\" if c == "\\" else c for c in chars)


class Plan:
    """What each lesson of the course teaches on this keyboard."""

    def __init__(self, keyboard, lang):
        self.keyboard = keyboard
        self.lang = lang
        keys = keyboard.keys
        self.home = [keys[n] for n in HOME_KEYS]
        self.row = [keys[n] for n in LESSON01_KEYS]
        self.reaches = {}      # section: [(key, direction)]
        taught = {k.name for k in self.row}
        for section, _, reaches in REACH_LESSONS:
            # A dead key at a reach's place (the Spanish ´ beside Ñ) types nothing to drill.
            self.reaches[section] = [(keys[n], d) for n, d in reaches
                                     if keys[n].lower is not None]
            taught |= {n for n, _ in reaches}
        # Letters of a case ("Ll"): the Spanish º and ª are signs, taught with the others.
        letters = [k for k in keyboard.char_keys()
                   if k.name not in taught and k.lower is not None and
                   unicodedata.category(k.lower) == "Ll"]
        self.reaches["LESSON04"] += [(k, OTHER_DIRECTIONS.get(k.name, "out"))
                                     for k in letters if k.row > 0]
        self.digit_row_letters = [k.lower for k in letters if k.row == 0]
        self.digits = [keys[n] for n in DIGIT_KEYS]
        self.chars = {}
        self.chars["LESSON01"] = "".join(k.lower for k in self.row) + " "
        for section in ("LESSON02", "LESSON03", "LESSON04"):
            self.chars[section] = "".join(k.lower for k, _ in self.reaches[section])
        lower = set("".join(self.chars.values()))
        self.capitals = "".join(k.upper for k in keyboard.char_keys()
                                if k.lower in lower and k.lower.isalpha()
                                and k.upper == k.lower.upper())
        # A sentence needs its full stop: where Shift types it, lesson 5 teaches it.
        stop = "." if keyboard.needs_shift(".") and "." not in lower else ""
        self.chars["LESSON05"] = self.capitals + stop
        self.chars["LESSON06"] = "0123456789" + "".join(self.digit_row_letters)
        known = set("".join(self.chars.values()))
        self.symbols = [c for k in keyboard.char_keys() for c in k.chars()
                        if c not in known and c != " "]
        self.chars["LESSON07"] = "".join(self.symbols)

    def first_fingers(self):
        return self.home[3].lower + self.home[4].lower

    def label(self, c):
        """How a text names a key: a letter by its capital where the key types one, anything
        else by itself."""
        return key_label(c) if self.keyboard.needs_shift(key_label(c)) else c

    def labels(self, chars):
        return " ".join(self.label(c) for c in chars)

    def name(self, c):
        """A key in running text: a letter or digit by itself, a mark by its name."""
        return self.lang.PUNCTUATION_NAMES.get(c, self.label(c))

    def name_shown(self, c):
        """A key in a table: a mark by its name and itself, joined by a no-break space that
        keeps them on one line (the table turns it into a blank)."""
        names = self.lang.PUNCTUATION_NAMES
        if c not in names:
            return self.label(c)
        return self.lang.shown(names[c], c).replace(" ", NO_BREAK)

    def listing(self, names):
        return listing(names, self.lang)

    def direction(self, d):
        return self.lang.DIRECTIONS.get(d, d)

    def home_of(self, key):
        """The home key of the finger that strikes key."""
        return next(h for h in self.home if h.finger == key.finger)


def naming_char(key):
    """The character a key list names a key by: its unshifted one, else its shifted one."""
    return key.lower if key.lower is not None else key.upper


def build(course):
    keyboard = course.keyboard
    common.setup(course)
    plan = Plan(keyboard, course.lang)
    plan.accents = accents.accent_chars(keyboard, course.prose)
    plan.altgrs = accents.altgr_chars(keyboard, course.prose)
    plan.chars["LESSON07"] += "".join(plan.accents + plan.altgrs)
    course.gen = plan
    course.plan = ([("TUTORIAL", plan.first_fingers() + " ")] +
                   [(s, plan.chars[s]) for s in ("LESSON01", "LESSON02", "LESSON03",
                                                 "LESSON04", "LESSON05", "LESSON06",
                                                 "LESSON07")] + common.LATER_PLAN)
    named = [naming_char(k) for k in sorted(keyboard.char_keys(), key=lambda k: (k.row, k.col))
             if naming_char(k) is not None]
    course.all_main = " " + key_list(named) + "\\s\\t\\b\\n"
    course.keys_all = " " + key_list(named) + "\\s"
    course.home = "".join(k.lower for k in plan.home)
    course.pool = pick.word_pool(course)
    return [common.tutorial(course), lesson01(course), reach_lesson(course, 0),
            reach_lesson(course, 1), reach_lesson(course, 2), lesson05(course),
            lesson06(course), lesson07(course), common.lesson08(course),
            common.lesson09(course), common.lesson10(course), common.lesson11(course)]


# ---- Drills built from keys ----

def fit(tokens, width=LINE):
    """The tokens that fit in a line of width, from the first."""
    line = ""
    for t in tokens:
        if len(line) + 1 + len(t) > width:
            break
        line = t if not line else line + " " + t
    return line


def pair_drill(x, y):
    """Two keys struck by the same finger of each hand, as lesson 1 drills F and J."""
    return [fit([x * 3, y * 3, x * 3, y * 3, x + y + x, y + x + y, x * 3, y * 3, x + y + x,
                 y + x + y, x * 2, y * 2, x + y, y + x]),
            fit([y * 3, x * 3, y + x + y, x + y + x, y * 2, x * 2, y + x, x + y, y * 3, x * 3,
                 y + x + y, x + y + x, x + y, y + x])]


def reach_drill(home, reaches):
    """The reaches of one finger from its home key and back."""
    h, rs = home, reaches
    back = list(reversed(rs))
    first = ([h + r + h for r in rs] * 2 + [r * 3 for r in rs] + [h + r + h for r in rs] +
             [h + r for r in rs] + [r + h for r in rs])
    second = ([h + r + h for r in back] + [r * 3 for r in back] + [h + r + h for r in back] +
              [h + r for r in back] + [r + h for r in back] + ["".join(rs), "".join(back)])
    return [fit(first), fit(second)]


def two_hand_reach_drill(pairs):
    """Reaches of both hands at once: (home, reach) pairs, as "fgf jhj"."""
    tokens = [h + r + h for h, r in pairs]
    doubles = [r * 3 for _, r in pairs]
    backs = [r + h + r for h, r in pairs]
    return [fit(tokens * 2 + doubles + tokens + backs + [h + r for h, r in pairs]),
            fit(tokens[::-1] * 2 + doubles[::-1] + backs[::-1] + tokens +
                [r + h for h, r in pairs])]


def letter_groups(course, allowed, new, salt):
    """Two lines of the commonest groups of two letters with a new key in them."""
    counts = {}
    for w in pick.typed_with(course.pool, allowed):
        w = w.lower()
        for a, b in zip(w, w[1:]):
            if (a in new or b in new) and a.isalpha() and b.isalpha():
                counts[a + b] = counts.get(a + b, 0) + 1
    groups = sorted(counts, key=lambda g: (-counts[g], g))[:30]
    if len(groups) < 12:
        return None
    half = len(groups) // 2
    return [fit(groups[:half]), fit(groups[half:])]


def word_lines(course, allowed, salt, needing=None, capital=False, join=None, least=0):
    """Two lines of words typed with allowed characters, or None when fewer than least
    words are."""
    words = pick.typed_with(course.pool, allowed, needing, capital)
    if len(words) < least:
        return None
    if capital:
        words = pick.proper_capitals(course, words) or words
    if join is not None:
        words = [join % w for w in words]
    return pick.fill_lines(words, 2, LINE, salt)


def phrases(s, allowed, salt):
    """Two lines of whole phrases typed with allowed characters, none that the section has
    had, joined by commas once the comma is known (by semicolons while only they are)."""
    corpus = [p for p in s.course.prose.PHRASES if set(p) <= allowed]
    if "," in allowed:
        join = ", "
    elif ";" in allowed:
        join = s.course.lang.MARK_JOINS[";"] % "" + " "
    else:
        # Phrases run together with blanks would read as one comma-less run: without a mark
        # to join them, a line holds a single phrase.
        return corpus_lines(s, [p for p in corpus if len(p) >= SINGLE_PHRASE], None, LINE,
                            salt)
    return corpus_lines(s, corpus, join, LINE, salt)


def sentences(s, allowed, salt):
    """Two lines of whole sentences typed with allowed characters, none that the section has
    had."""
    corpus = [p for p in s.course.prose.SENTENCES if set(p) <= allowed]
    return corpus_lines(s, corpus, " ", DRILL_WIDTH, salt)


def corpus_lines(s, corpus, join, width, salt):
    """Two lines of whole pieces of a corpus, none that the section has had; the pieces taken
    are added to those it has had. None when two lines of at least half the width do not come
    together. With join None each line is one piece."""
    order = [p for p in pick.stable_order(set(corpus) - s.used_runs, salt)]
    if join is None:
        # A piece a line.
        if len(order) < 2:
            return None
        s.used_runs |= set(order[:2])
        return order[:2]
    lines = []
    for _ in range(2):
        line = ""
        while order and len(line) + len(join) + len(order[0]) <= width:
            line = order.pop(0) if not line else line + join + order.pop(0)
        if len(line) < width // 2:
            return None
        lines.append(line)
    s.used_runs |= {p for line in lines for p in line.split(join)}
    return lines


def words_with(s, letters, lines):
    """A drill of words with new letters, its heading naming those of them that its lines
    hold (a letter few words have may be missing from them)."""
    plan = s.course.gen
    held = [c for c in letters if lines and any(c in line for line in lines)]
    if held:
        add_drill(s, s.course.lang.WORDS_WITH % plan.listing(plan.labels(held).split()), lines)


def add_drill(s, heading, lines, words=True):
    if lines:
        s.drill(s.course.lang.DRILL % (s.drills + 1, heading), lines, words=words)


# ---- Lessons ----


def lesson01(course):
    plan = course.gen
    t = course.lang
    s = Section(course, "LESSON01", "HOME ROW KEYS")
    a, s_, d, f, g, h, j, k, l, sc = [key.lower for key in plan.row]
    lab = {n: plan.label(c) for n, c in zip("asdfghjkl;", (a, s_, d, f, g, h, j, k, l, sc))}
    s.text_screen(t.LESSON01_TITLE, wrap(
        t.LESSON01_INTRO, TEXT_WIDTH, spaced_marks=t.WRAP, a=lab["a"], s=lab["s"], d=lab["d"],
        f=lab["f"], g=lab["g"], h=lab["h"], j=lab["j"], k=lab["k"], l=lab["l"], sc=lab[";"]))
    s.keyboard_diagram("", key_list(plan.chars["LESSON01"]))
    s.note(wrap(t.LESSON01_NOTE, NOTE_WIDTH, spaced_marks=t.WRAP,
                left=plan.labels(a + s_ + d + f), right=plan.labels(j + k + l + sc),
                f=lab["f"], j=lab["j"]) + "\n" + t.PRESS_READY + "\n")
    keys = [(lab["f"], lab["j"], f, j), (lab["d"], lab["k"], d, k), (lab["s"], lab["l"], s_, l),
            (lab["a"], lab[";"], a, sc)]
    for heading, (x_label, y_label, x, y) in zip(t.LESSON01_PAIRS, keys):
        add_drill(s, heading.format(x_label, y_label), pair_drill(x, y), words=False)
    add_drill(s, t.LESSON01_REACH.format(lab["g"], lab["h"]),
              two_hand_reach_drill([(f, g), (j, h)]), words=False)
    left, right = a + s_ + d + f, j + k + l + sc
    add_drill(s, t.HOME_ROW, [
        fit([left, right, left, right, left[::-1], right[::-1], left[::-1], right[::-1],
             left + g, h + right]),
        fit([left[::-1], right, left, right[::-1], (left + g)[::-1], h + right, left, right])],
        words=False)
    allowed = course.taught_after("LESSON01")
    add_drill(s, t.HOME_WORDS, word_lines(course, allowed, "L1 words"))
    add_drill(s, t.MORE_WORDS, word_lines(course, allowed, "L1 more", least=MORE_WORDS))
    add_drill(s, t.HOME_PHRASES, phrases(s, allowed, "L1 phrases"))
    s.note(wrap(t.LESSON01_DONE, NOTE_WIDTH, spaced_marks=t.WRAP) + "\n" + t.PRESS_FINISH +
           "\n")
    return s


def reach_table(plan, reaches):
    """A line per finger: its home key and the ways to its new keys."""
    t = plan.lang
    by_home = {}
    for key, direction in reaches:
        by_home.setdefault(plan.home_of(key).name, []).append((key, direction))
    # The second, third and fourth fingers first, the first fingers (3 and 6) last.
    order = sorted(by_home, key=lambda n: (plan.keyboard.keys[n].finger in (3, 6),
                                           plan.keyboard.keys[n].finger))
    lines = []
    for name in order:
        home = plan.keyboard.keys[name]
        ways = ", ".join(t.way(plan.direction(d), plan.name_shown(k.lower))
                         for k, d in by_home[name])
        head = t.home_key(home.finger, plan.label(home.lower))
        for i, part in enumerate(textwrap.wrap(ways, TEXT_WIDTH - 37)):
            lines.append("%-37s%s" % (head if i == 0 else "", part.replace(NO_BREAK, " ")))
    return lines, [(plan.keyboard.keys[n], by_home[n]) for n in order]


def reach_lesson(course, index):
    plan = course.gen
    t = course.lang
    section = REACH_LESSONS[index][0]
    title = t.REACH_TITLES[section]
    number = index + 2
    reaches = plan.reaches[section]
    s = Section(course, section, REACH_LESSONS[index][1])
    table, groups = reach_table(plan, reaches)
    advice = t.ADVICE[section].format(b=plan.label(plan.keyboard.keys["b"].lower),
                                      v=plan.label(plan.keyboard.keys["v"].lower))
    new = plan.chars[section]
    later = [c for c in plan.digit_row_letters]
    if section == "LESSON04":
        rest = t.EVERY_LETTER
        rest += (t.BUT_NUMBER_ROW % plan.listing(plan.labels(later).split()) if later else ".")
        advice += "\n\n" + rest
    s.text_screen(t.LESSON_TITLE % (number, title), wrap(
        t.REACH_INTRO % (t.REACH_SUMMARIES[section], "\n".join(table), advice), TEXT_WIDTH,
        spaced_marks=t.WRAP))
    known = course.taught_after(REACH_LESSONS[index - 1][0] if index else "LESSON01")
    s.keyboard_diagram(key_list(sorted(known)), key_list(new))
    belongs = [t.belongs(plan.listing(plan.name(k.lower) for k, _ in ways), home.finger)
               for home, ways in groups]
    note = wrap(t.LIT_NEW % t.LIST_BREAK.join(belongs), NOTE_WIDTH, spaced_marks=t.WRAP)
    if note.count("\n") > 3:
        note = t.LIT_NEW_SHORT
    s.note(note + "\n" + t.PRESS_START + "\n")
    for home, ways in groups:
        chars = [k.lower for k, _ in ways]
        heading = t.REACH_HEADING % (plan.listing(plan.name(c) for c in chars),
                                     t.finger(home.finger), plan.label(home.lower))
        if len(heading) > 64:
            heading = t.REACH_HEADING % (" ".join(plan.label(c) for c in chars),
                                         t.finger(home.finger), plan.label(home.lower))
        add_drill(s, heading, reach_drill(home.lower, chars), words=False)
    allowed = course.taught_after(section)
    add_drill(s, t.LETTER_GROUPS, letter_groups(course, allowed, set(new), section), words=False)
    letters = [c for c in new if c.isalpha()]
    if letters:
        words_with(s, letters, word_lines(course, allowed, section + " new",
                                          needing=set(letters)))
    add_drill(s, t.MORE_WORDS, word_lines(course, allowed, section, least=MORE_WORDS))
    for mark in new:
        if mark in "/-" or mark in t.MARK_JOINS:
            heading, join = t.PUNCTUATION_DRILLS[mark], t.MARK_JOINS.get(mark)
            if join is None:
                joined = [w for w in course.prose.JOINED.split() if mark in w]
                add_drill(s, heading, pick.fill_lines(pick.typed_with(joined, allowed), 2,
                                                      LINE, section + mark))
            else:
                add_drill(s, heading, word_lines(course, allowed, section + mark, join=join))
        elif mark == "'":
            add_drill(s, t.PUNCTUATION_DRILLS[mark],
                      word_lines(course, allowed, section + mark, needing={"'"}))
    add_drill(s, t.PHRASES, phrases(s, allowed, section + " phrases"))
    add_drill(s, t.MORE_PHRASES, phrases(s, allowed, section + " more phrases"))
    s.note(wrap(t.REACH_DONE % (number, plan.listing(plan.name(c) for c in new),
                                t.NEXT_LESSON[section]), NOTE_WIDTH, spaced_marks=t.WRAP) +
           "\n" + t.PRESS_FINISH + "\n")
    return s


def lesson05(course):
    plan = course.gen
    t = course.lang
    keyboard = course.keyboard
    s = Section(course, "LESSON05", "CAPITAL LETTERS")
    letters = [k for k in keyboard.char_keys() if k.upper is not None and k.upper in plan.capitals]
    right = [k.upper for k in letters if not k.is_left()]
    left = [k.upper for k in letters if k.is_left()]
    stop = "." in plan.chars["LESSON05"]
    extra = t.STOP_SHIFTED if stop else ""
    s.text_screen(t.LESSON05_TITLE, wrap(t.LESSON05_INTRO, TEXT_WIDTH, " ".join(right),
                                         " ".join(left), extra, spaced_marks=t.WRAP))
    known = course.taught_after("LESSON04")
    s.keyboard_diagram(key_list(sorted(known)), "\\s" + key_list("." if stop else ""))
    s.note(common.note(course, t.LESSON05_NOTE))
    allowed = course.taught_after("LESSON05")
    for heading, hand in ((t.LEFT_SHIFT, right), (t.RIGHT_SHIFT, left)):
        pairs = [c + c.lower() for c in hand]
        line = fit(pairs + pairs, LINE)
        names = word_lines(course, allowed, heading, needing=set(hand), capital=True)
        words = [w for w in (names[0].split() if names else []) if w[0] in hand]
        add_drill(s, heading, [line, fit(words) if words else fit(pairs[::-1] * 2)],
                  words=False)
    add_drill(s, t.BOTH_SHIFTS, word_lines(course, allowed, "L5 capitals", capital=True))
    add_drill(s, t.CAPITALS, sentences(s, allowed, "L5 phrases"))
    add_drill(s, t.SENTENCES, sentences(s, allowed, "L5 more phrases"))
    s.note(common.note(course, t.LESSON05_DONE))
    return s


def lesson06(course):
    plan = course.gen
    t = course.lang
    keyboard = course.keyboard
    s = Section(course, "LESSON06", "TYPING NUMBERS")
    rows = []
    for finger in (0, 1, 2, 3, 6, 7, 8, 9):
        digits = [c for k in plan.digits if k.finger == finger for c in k.chars()
                  if c.isdigit()]
        if digits:
            home = plan.home_of(next(k for k in plan.digits if k.finger == finger))
            rows.append("%-37s%s" % (t.home_key(finger, plan.label(home.lower)),
                                     plan.listing(digits)))
    shifted = keyboard.needs_shift("1")
    letters = plan.listing(plan.labels(plan.digit_row_letters).split())
    extra = ""
    if shifted:
        others = [k.lower for k in plan.digits if k.lower is not None]
        extra += t.DIGITS_SHIFTED % " ".join(others)
        extra += (t.DIGITS_SHIFTED_LETTERS if letters else ".")
    elif letters:
        extra += t.DIGIT_ROW_LETTERS % letters
    s.text_screen(t.LESSON06_TITLE, wrap(t.LESSON06_INTRO, TEXT_WIDTH, "\n".join(rows), extra,
                                         spaced_marks=t.WRAP))
    known = course.taught_after("LESSON05")
    s.keyboard_diagram(key_list(sorted(known - set(plan.capitals))) + "\\s",
                       key_list(plan.chars["LESSON06"]))
    s.note(wrap(t.LESSON06_NOTE + (t.DIGITS_HOLD_SHIFT if shifted else ""), NOTE_WIDTH,
                spaced_marks=t.WRAP) + "\n" + t.PRESS_LEFT_HAND + "\n")
    for heading, fingers in ((t.LEFT_DIGITS, (0, 1, 2, 3)), (t.RIGHT_DIGITS, (6, 7, 8, 9))):
        pairs = [(plan.home_of(k).lower, d) for k in plan.digits if k.finger in fingers
                 for d in k.chars() if d.isdigit()]
        add_drill(s, heading, two_hand_reach_drill(pairs), words=False)
    add_drill(s, t.ALL_DIGITS, [
        "10 29 38 47 56 65 74 83 92 01 123 456 789 890 1234 5678",
        "1357 2468 9753 8642 1029 3847 5610 1980 2024 1776 3650"], words=False)
    allowed = course.taught_after("LESSON06")
    if plan.digit_row_letters:
        words_with(s, plan.digit_row_letters,
                   word_lines(course, allowed, "L6 letters", needing=set(plan.digit_row_letters),
                              capital=None))
    numbers = ["12", "24", "36", "48", "50", "7", "8", "10", "11", "365", "1990", "2005",
               "148", "96", "204", "315", "503", "460", "25", "144", "60", "72", "9", "400"]
    words = pick.stable_order(pick.typed_with(course.pool, allowed), "L6 numbers")
    tokens = ["%s %s" % (n, w) for n, w in zip(numbers, words)]
    add_drill(s, t.NUMBERS_WITH_WORDS, pick.fill_lines(tokens, 2, LINE, "L6 numbers"))
    s.note(common.note(course, t.LESSON06_DONE))
    return s


def symbol_parts(plan):
    """Lesson 7 in parts: the upper characters of the letter keys, the keys right of the
    letters, the other characters of the number row, and whatever is left."""
    keyboard = plan.keyboard
    letter_keys = {k.name for k in plan.row} | {k.name for r in plan.reaches.values()
                                                for k, _ in r}
    symbols = set(plan.symbols)
    parts = [lambda k: k.name in letter_keys,
             lambda k: k.name in ("minus", "equal", "lbracket", "rbracket"),
             lambda k: k.name in DIGIT_KEYS,
             lambda k: True]
    out = []
    for what, belongs in zip(plan.lang.SYMBOL_PARTS, parts):
        chars = [c for k in keyboard.char_keys() if belongs(k) for c in k.chars()
                 if c in symbols]
        symbols -= set(chars)
        if chars:
            out.append((what, chars))
    return out


def symbol_note(plan, number, what, chars):
    keyboard = plan.keyboard
    t = plan.lang
    by_finger = {}
    for c in chars:
        by_finger.setdefault(keyboard.key_typing(c).finger, []).append(c)
    fingers = t.TYPES_BREAK.join(t.finger_types(f, " ".join(cs))
                        for f, cs in sorted(by_finger.items()))
    text = t.SYMBOL_NOTE % (number, what, " ".join(chars), fingers[0].upper() + fingers[1:])
    note = wrap(text, NOTE_WIDTH, spaced_marks=t.WRAP)
    if note.count("\n") > 3:
        note = wrap(t.SYMBOL_NOTE_SHORT % (number, what, " ".join(chars)), NOTE_WIDTH,
                    spaced_marks=t.WRAP)
    return note


# How a writer uses each symbol: {w} and {v} stand for words, {a} {b} {c} for numbers with
# a + b = c, {n} for a number. A mark of punctuation follows a word, brackets and quotes go
# around words; no symbol is glued between two words. The apostrophe and the joining marks
# take whole words that have them ("it's", "l'eau", "rot-grün"); a language module may set
# its own uses (French sets a blank before ; : ! ? and %).
SYMBOL_USES = {
    ",": "{w},", ".": "{w}.", ";": "{w};", ":": "{w}:", "!": "{w}!", "?": "{w}?",
    "(": "({w})", "[": "[{w}]", "{": "{{{w}}}", '"': '"{w}"', "'": "'{w}'",
    "<": "{a} < {c}", ">": "{c} > {a}", "=": "{a} + {b} = {c}", "+": "{a} + {b}",
    "*": "{a} * {b}", "^": "{a}^2", "%": "{n}%", "°": "{n}°", "$": "${n}", "£": "£{n}",
    "#": "#{n}", "§": "§ {n}", "@": "@{w}", "²": "{n} m²", "µ": "{n} µm",
    "~": "~{n}", "`": "`{w}`", "\\": "\\{w}", "_": "{w} ____",
    "-": "{a}-{c}", "/": "{a}/{c}", ")": "{a})", "]": "{a}]", "}": "{a}}}",
}
CLOSING = {")": "(", "]": "[", "}": "{"}


def symbol_uses(course, chars, allowed, salt):
    """A line of words and numbers with the symbols in them, each used as a writer uses it."""
    words = pick.stable_order(pick.typed_with(course.pool, allowed), salt)
    uses = dict(SYMBOL_USES, **course.lang.SYMBOL_USES)
    tokens = []
    for i, c in enumerate(chars):
        if c in CLOSING:
            if CLOSING[c] in chars:
                continue                # its opening one brings it
            # Around words when the opening one is known, else after a number: "1)".
            c = CLOSING[c] if CLOSING[c] in allowed else c
        whole = [w for w in pick.typed_with(course.pool + course.prose.JOINED.split(),
                                            allowed) if c in w] if c in "'-/" else []
        if whole:
            tokens.append(pick.stable_order(whole, salt)[0])
            continue
        # Marks between or around words take a real phrase of the language ("salt & pepper",
        # "(see page 4)"), never two words drawn at random.
        phrases = [p for p in getattr(course.prose, "SYMBOL_PHRASES", {}).get(c, [])
                   if set(p) <= allowed | {" "}]
        if phrases:
            tokens.append(pick.stable_order(phrases, salt)[0])
            continue
        use = uses.get(c)
        if use is None or not words:
            return None
        a, b = 2 + i, 3 + 2 * i
        token = use.format(w=words[i % len(words)], v=words[(i + 7) % len(words)],
                           a=a, b=b, c=a + b, n=10 + 5 * i)
        if not set(token) <= allowed | {" "}:
            return None
        tokens.append(token)
    return fit(tokens, DRILL_WIDTH) or None


def t_get(t, name):
    """A text of the language module, None where the language has none."""
    return getattr(t, name, None)


def lesson07(course):
    plan = course.gen
    t = course.lang
    keyboard = course.keyboard
    s = Section(course, "LESSON07", "SPECIAL CHARACTERS")
    parts = symbol_parts(plan)
    more = [(what, chars) for what, chars in ((t_get(t, "ACCENT_PART"), plan.accents),
                                               (t_get(t, "ALTGR_PART"), plan.altgrs)) if chars]
    width = max([22] + [len(" ".join(chars)) + 1 for _, chars in more])
    listing_lines = ["  %d  %-*s %s" % (i + 1, width, " ".join(chars), what)
                     for i, (what, chars) in enumerate(parts + more)]
    s.text_screen(t.LESSON07_TITLE, wrap(t.LESSON07_INTRO, TEXT_WIDTH,
                                         t.COUNTS[len(parts) + len(more)],
                                         "\n".join(listing_lines), spaced_marks=t.WRAP))
    allowed = set(course.taught_after("LESSON06"))
    for i, (what, chars) in enumerate(parts):
        allowed |= set(chars)
        s.keyboard_diagram(course.keys_all, key_list(chars))
        s.note(symbol_note(plan, i + 1, what, chars) + "\n" + t.PRESS_START + "\n")
        for j in range(0, len(chars), 6):
            group = chars[j:j + 6]
            pairs = [(plan.home_of(keyboard.key_typing(c)).lower, c) for c in group]
            anchors = [h + c + h for h, c in pairs]
            triples = [c * 3 for _, c in pairs]
            add_drill(s, "%s." % " ".join(group), [
                fit(anchors * 2 + triples + anchors, DRILL_WIDTH),
                symbol_uses(course, group, allowed, "L7 %d %d" % (i, j)) or
                fit(triples[::-1] + anchors[::-1] * 2, DRILL_WIDTH)], words=False)
    add_drill(s, t.EVERY_SYMBOL, [
        fit(list(plan.symbols), DRILL_WIDTH),
        fit(list(reversed(plan.symbols)), DRILL_WIDTH)], words=False)
    number = len(parts)
    if plan.accents:
        number += 1
        accents.accent_part(s, number, add_drill)
    if plan.altgrs:
        number += 1
        accents.altgr_part(s, number, add_drill)
    common.lesson07_end(s)
    return s
