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
French É È Ç À, the German ß). Dead keys are taught nowhere: they type nothing by themselves.

The drills: reaches from a home key and back (e.g. "ded kik"), letter groups, and words and
runs of words from the course's language that use only the keys taught so far. The texts that
explain say what the keyboard's data says: which finger strikes which key, and where.
"""

import textwrap

from . import common
from .section import (DRILL_WIDTH, NO_BREAK, NOTE_WIDTH, TEXT_WIDTH, Section, key_label,
                      wrap)
from . import words as pick

# The physical keys of each lesson, named as the boards name them (after what the US keyboard
# types there), and for the reaches the way from the home key.
LESSON01_KEYS = ["a", "s", "d", "f", "g", "h", "j", "k", "l", "semicolon"]
HOME_KEYS = ["a", "s", "d", "f", "j", "k", "l", "semicolon"]
REACH_LESSONS = [
    ("LESSON02", "SECOND FINGER REACHES",
     "the second fingers reach up and down from their home keys, and the first fingers "
     "reach up to the top row",
     [("e", "up"), ("c", "down"), ("i", "up"), ("comma", "down"), ("r", "up"),
      ("t", "up and right"), ("u", "up"), ("y", "up and left")]),
    ("LESSON03", "THIRD FINGER REACHES",
     "the third fingers reach up and down from their home keys, and the first fingers reach "
     "down to the bottom row",
     [("w", "up"), ("x", "down"), ("o", "up"), ("period", "down"), ("v", "down"),
      ("b", "down and right"), ("n", "down and left"), ("m", "down")]),
    ("LESSON04", "FOURTH FINGER REACHES",
     "the fourth fingers, the little fingers, reach from their home keys",
     [("q", "up"), ("z", "down"), ("p", "up"), ("slash", "down"), ("quote", "right")]),
]
# Where the other keys of the three letter rows lie from the fourth fingers' home keys.
OTHER_DIRECTIONS = {"lbracket": "up and right", "rbracket": "up and far right",
                    "iso-hash": "far right", "backslash": "down and left"}
DIGIT_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

FINGER_NAMES = {0: "left fourth", 1: "left third", 2: "left second", 3: "left first",
                6: "right first", 7: "right second", 8: "right third", 9: "right fourth"}
PUNCTUATION_NAMES = {
    ",": "the comma", ".": "the full stop", ";": "the semicolon", ":": "the colon",
    "'": "the apostrophe", '"': "the double quote", "-": "the hyphen", "_": "the underscore",
    "/": "the slash", "\\": "the backslash", "!": "the exclamation mark",
    "?": "the question mark", "<": "the less-than sign", ">": "the greater-than sign",
}
SENTENCE_MARKS = ".!?"
LINE = 58           # the length drills aim for; at most DRILL_WIDTH
MORE_WORDS = 40     # the words a lesson must have for a second drill of words


COUNTS = {1: "one", 2: "two", 3: "three", 4: "four"}


def listing(names):
    names = list(names)
    if len(names) < 2:
        return "".join(names)
    return ", ".join(names[:-1]) + " and " + names[-1]


def key_list(chars):
    """Characters as a key list: a backslash is written twice."""
    return "".join("\\\\" if c == "\\" else c for c in chars)


class Plan:
    """What each lesson of the course teaches on this keyboard."""

    def __init__(self, keyboard):
        self.keyboard = keyboard
        keys = keyboard.keys
        self.home = [keys[n] for n in HOME_KEYS]
        self.row = [keys[n] for n in LESSON01_KEYS]
        self.reaches = {}      # section: [(key, direction)]
        taught = {k.name for k in self.row}
        for section, _, _, reaches in REACH_LESSONS:
            self.reaches[section] = [(keys[n], d) for n, d in reaches]
            taught |= {n for n, _ in reaches}
        letters = [k for k in keyboard.char_keys()
                   if k.name not in taught and k.lower is not None and k.lower.isalpha()]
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
        return PUNCTUATION_NAMES.get(c, self.label(c))

    def name_shown(self, c):
        """A key in a table: a mark by its name and itself, joined by a no-break space that
        keeps them on one line (the table turns it into a blank)."""
        if c not in PUNCTUATION_NAMES:
            return self.label(c)
        return (PUNCTUATION_NAMES[c] + " " + c).replace(" ", NO_BREAK)

    def home_of(self, key):
        """The home key of the finger that strikes key."""
        return next(h for h in self.home if h.finger == key.finger)


def naming_char(key):
    """The character a key list names a key by: its unshifted one, else its shifted one."""
    return key.lower if key.lower is not None else key.upper


def build(course):
    keyboard = course.keyboard
    plan = Plan(keyboard)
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
    common.setup(course)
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
    """Two lines of runs of words from the writings, none that the section has had."""
    runs = pick.phrase_runs(s.course.prose, allowed)
    return pick.phrase_lines(runs, 2, LINE, salt, s.used_runs)


def add_drill(s, heading, lines, words=True):
    if lines:
        s.drill("Drill %d: %s" % (s.drills + 1, heading), lines, words=words)


# ---- Lessons ----

def hand_finger(key):
    return FINGER_NAMES[key.finger]


def lesson01(course):
    plan = course.gen
    s = Section(course, "LESSON01", "HOME ROW KEYS")
    a, s_, d, f, g, h, j, k, l, sc = [key.lower for key in plan.row]
    lab = {n: plan.label(c) for n, c in zip("asdfghjkl;", (a, s_, d, f, g, h, j, k, l, sc))}
    s.text_screen("LESSON #1  HOME ROW KEYS", wrap("""
        In this lesson you learn the home row: {a} {s} {d} {f} and {g} for the left hand,
        {h} {j} {k} {l} and {sc} for the right hand, and the space bar.

        Each finger has a home key and goes back to it after every reach. The
        fingers are counted from the thumb: the first finger is the index finger
        and the fourth finger is the little finger.

          Left hand    fourth finger {a}     third finger {s}     second finger {d}
                       first finger {f}, and it reaches right to {g}
          Right hand   first finger {j}, and it reaches left to {h}
                       second finger {k}     third finger {l}     fourth finger {sc}
          Thumbs       the space bar, struck with the right thumb

        Keep your fingers curved and light on the keys. Strike each key with a
        quick tap and let it go. After {g} or {h} the first finger goes straight back
        to {f} or {j}.
        """, TEXT_WIDTH, a=lab["a"], s=lab["s"], d=lab["d"], f=lab["f"], g=lab["g"],
        h=lab["h"], j=lab["j"], k=lab["k"], l=lab["l"], sc=lab[";"]))
    s.keyboard_diagram("", key_list(plan.chars["LESSON01"]))
    s.note(wrap("""
        The lit keys are the home row and the space bar. Put your fingers on {left}
        and {right}, your thumbs over the space bar. Feel the bumps on {f} and {j}.
        Find the home position three times, eyes on the screen. The drills start
        with the first fingers and move out to the fourth fingers.
        """, NOTE_WIDTH, left=plan.labels(a + s_ + d + f), right=plan.labels(j + k + l + sc),
        f=lab["f"], j=lab["j"]) + "\nPress Enter when you are ready.\n")
    fingers = [("%s and %s with the first fingers, the blank with the right thumb." %
                (lab["f"], lab["j"]), f, j),
               ("%s and %s with the second fingers." % (lab["d"], lab["k"]), d, k),
               ("%s and %s with the third fingers." % (lab["s"], lab["l"]), s_, l),
               ("%s and %s with the fourth fingers." % (lab["a"], lab[";"]), a, sc)]
    for heading, x, y in fingers:
        add_drill(s, heading, pair_drill(x, y), words=False)
    add_drill(s, "%s and %s. The first fingers reach in and come straight back." %
              (lab["g"], lab["h"]), two_hand_reach_drill([(f, g), (j, h)]), words=False)
    left, right = a + s_ + d + f, j + k + l + sc
    add_drill(s, "the whole home row.", [
        fit([left, right, left, right, left[::-1], right[::-1], left[::-1], right[::-1],
             left + g, h + right]),
        fit([left[::-1], right, left, right[::-1], (left + g)[::-1], h + right, left, right])],
        words=False)
    allowed = course.taught_after("LESSON01")
    add_drill(s, "words of the home row.", word_lines(course, allowed, "L1 words"))
    add_drill(s, "more words. Keep an even pace.",
              word_lines(course, allowed, "L1 more", least=MORE_WORDS))
    add_drill(s, "phrases of the home row.", phrases(s, allowed, "L1 phrases"))
    s.note(wrap("""
        Lesson 1 is done: you know the home row. Go through it again until you can
        type its drills without looking at your hands. Lesson 2 teaches the reaches
        of the second fingers and of the first fingers up to the top row.
        """, NOTE_WIDTH) + "\nPress Enter to finish the lesson.\n")
    return s


def reach_table(plan, reaches):
    """A line per finger: its home key and the ways to its new keys."""
    by_home = {}
    for key, direction in reaches:
        by_home.setdefault(plan.home_of(key).name, []).append((key, direction))
    # The second, third and fourth fingers first, the first fingers (3 and 6) last.
    order = sorted(by_home, key=lambda n: (plan.keyboard.keys[n].finger in (3, 6),
                                           plan.keyboard.keys[n].finger))
    lines = []
    for name in order:
        home = plan.keyboard.keys[name]
        ways = ", ".join("%s to %s" % (d, plan.name_shown(k.lower)) for k, d in by_home[name])
        head = "  %s finger, home key %s" % (hand_finger(home).capitalize(),
                                             plan.label(home.lower))
        for i, part in enumerate(textwrap.wrap(ways, TEXT_WIDTH - 37)):
            lines.append("%-37s%s" % (head if i == 0 else "", part.replace(NO_BREAK, " ")))
    return lines, [(plan.keyboard.keys[n], by_home[n]) for n in order]


NEXT_LESSON = {
    "LESSON02": "Lesson 3 teaches the reaches of the third fingers and of the first fingers "
                "down to the bottom row.",
    "LESSON03": "Lesson 4 teaches the reaches of the fourth fingers.",
    "LESSON04": "Lesson 5 teaches the Shift keys for capital letters.",
}
ADVICE = {
    "LESSON02": "The top row lies a little to the left of the home row, and the bottom row "
                "a little to the right. Reach with one finger and keep the others near their "
                "home keys. Then go straight back home.",
    "LESSON03": "The third finger is less free than the others: keep your hand still and let "
                "the finger do the reach. {b} is the longest reach of the left first finger; "
                "it goes to the right of {v}.",
    "LESSON04": "The fourth fingers are the weakest. Strike firmly but lightly, and keep the "
                "other fingers near their home keys while the little finger reaches.",
}
PUNCTUATION_DRILLS = {
    ",": ("words and commas. One blank after each comma.", "%s,"),
    ";": ("words and semicolons. One blank after each.", "%s;"),
    "!": ("words and exclamation marks.", "%s!"),
    "/": ("words joined by the slash, with no blanks.", None),
    "-": ("words joined by the hyphen, with no blanks.", None),
}


def reach_lesson(course, index):
    plan = course.gen
    section, title, summary, _ = REACH_LESSONS[index]
    number = index + 2
    reaches = plan.reaches[section]
    s = Section(course, section, title)
    table, groups = reach_table(plan, reaches)
    advice = ADVICE[section].format(b=plan.label(plan.keyboard.keys["b"].lower),
                                    v=plan.label(plan.keyboard.keys["v"].lower))
    new = plan.chars[section]
    later = [c for c in plan.digit_row_letters]
    if section == "LESSON04":
        rest = "After this lesson you know every letter"
        rest += (", but for %s on the number row, which lesson 6 brings with the digits." %
                 listing(plan.labels(later).split()) if later else ".")
        advice += "\n\n" + rest
    s.text_screen("LESSON #%d  %s" % (number, title), wrap(
        "In this lesson %s:\n\n%s\n\n%s" % (summary, "\n".join(table), advice), TEXT_WIDTH))
    known = course.taught_after(REACH_LESSONS[index - 1][0] if index else "LESSON01")
    s.keyboard_diagram(key_list(sorted(known)), key_list(new))
    belongs = ["%s to the %s finger" % (listing(plan.name(k.lower) for k, _ in ways),
                                        hand_finger(home)) for home, ways in groups]
    note = wrap("The lit keys are new: %s. Every reach starts and ends on the home keys." %
                "; ".join(belongs), NOTE_WIDTH)
    if note.count("\n") > 3:
        note = "The lit keys are new. Every reach starts and ends on the home keys."
    s.note(note + "\nPress Enter to start.\n")
    for home, ways in groups:
        chars = [k.lower for k, _ in ways]
        heading = "%s with the %s finger, from %s." % (
            listing(plan.name(c) for c in chars), hand_finger(home), plan.label(home.lower))
        if len(heading) > 64:
            heading = "%s with the %s finger, from %s." % (
                " ".join(plan.label(c) for c in chars), hand_finger(home), plan.label(home.lower))
        add_drill(s, heading, reach_drill(home.lower, chars), words=False)
    allowed = course.taught_after(section)
    add_drill(s, "letter groups with the new keys.",
              letter_groups(course, allowed, set(new), section), words=False)
    letters = [c for c in new if c.isalpha()]
    if letters:
        add_drill(s, "words with %s." % listing(plan.labels(letters).split()),
                  word_lines(course, allowed, section + " new", needing=set(letters)))
    add_drill(s, "more words. Keep an even pace.",
              word_lines(course, allowed, section, least=MORE_WORDS))
    for mark in new:
        if mark in PUNCTUATION_DRILLS:
            heading, join = PUNCTUATION_DRILLS[mark]
            if join is None:
                joined = [w for w in course.prose.JOINED.split() if mark in w]
                add_drill(s, heading, pick.fill_lines(pick.typed_with(joined, allowed), 2,
                                                      LINE, section + mark))
            else:
                add_drill(s, heading, word_lines(course, allowed, section + mark, join=join))
        elif mark == "'":
            add_drill(s, "words with the apostrophe.",
                      word_lines(course, allowed, section + mark, needing={"'"}))
    add_drill(s, "phrases.", phrases(s, allowed, section + " phrases"))
    add_drill(s, "phrases. Keep your eyes on the band.",
              phrases(s, allowed, section + " more phrases"))
    s.note(wrap("Lesson %d is done: you reach %s from the home keys. %s" % (
        number, listing(plan.name(c) for c in new), NEXT_LESSON[section]), NOTE_WIDTH) +
        "\nPress Enter to finish the lesson.\n")
    return s


def lesson05(course):
    plan = course.gen
    keyboard = course.keyboard
    s = Section(course, "LESSON05", "CAPITAL LETTERS")
    letters = [k for k in keyboard.char_keys() if k.upper is not None and k.upper in plan.capitals]
    right = [k.upper for k in letters if not k.is_left()]
    left = [k.upper for k in letters if k.is_left()]
    stop = "." in plan.chars["LESSON05"]
    extra = ("\n\nOn this keyboard the full stop is the upper character of its key, so it is "
             "typed with Shift too, with the Shift key of the other hand." if stop else "")
    s.text_screen("LESSON #5  CAPITAL LETTERS", wrap("""
        A capital letter is typed with a Shift key held down. There is a Shift key
        at each end of the bottom row, and you always use the one on the other
        side from the letter:

          A letter of the right hand (%s)
              hold the left Shift key down with the left fourth finger.
          A letter of the left hand (%s)
              hold the right Shift key down with the right fourth finger.

        The stroke has three steps: the fourth finger holds Shift down, the other
        hand strikes the letter, and then both fingers go back to their home
        keys. Keep the hand that holds Shift close to its home position; only
        the little finger moves.%s
        """, TEXT_WIDTH, " ".join(right), " ".join(left), extra))
    known = course.taught_after("LESSON04")
    s.keyboard_diagram(key_list(sorted(known)), "\\s" + key_list("." if stop else ""))
    s.note("""
        The Shift keys are lit. The left Shift key belongs to the left fourth
        finger and serves the letters of the right hand. The right Shift key
        belongs to the right fourth finger and serves the letters of the left
        hand. Hold Shift down, strike the letter, let both keys go.
        Press Enter to start with the left Shift key.
        """)
    allowed = course.taught_after("LESSON05")
    for heading, hand in (("the left Shift key with the letters of the right hand.", right),
                          ("the right Shift key with the letters of the left hand.", left)):
        pairs = [c + c.lower() for c in hand]
        line = fit(pairs + pairs, LINE)
        names = word_lines(course, allowed, heading, needing=set(hand), capital=True)
        words = [w for w in (names[0].split() if names else []) if w[0] in hand]
        add_drill(s, heading, [line, fit(words) if words else fit(pairs[::-1] * 2)],
                  words=False)
    add_drill(s, "both Shift keys.", word_lines(course, allowed, "L5 capitals", capital=True))
    add_drill(s, "capitals and small letters.", phrases(s, allowed, "L5 phrases"))
    add_drill(s, "sentences. Hold Shift until the letter is struck.",
              phrases(s, allowed, "L5 more phrases"))
    s.note("""
        Lesson 5 is done: you type capitals with the Shift key of the other hand.
        Lesson 6 teaches the number row, the digits 1 to 0 at the top of the
        keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def lesson06(course):
    plan = course.gen
    keyboard = course.keyboard
    s = Section(course, "LESSON06", "TYPING NUMBERS")
    rows = []
    for finger in (0, 1, 2, 3, 6, 7, 8, 9):
        digits = [c for k in plan.digits if k.finger == finger for c in k.chars()
                  if c.isdigit()]
        if digits:
            home = plan.home_of(next(k for k in plan.digits if k.finger == finger))
            rows.append("%-37s%s" % ("  %s finger, home key %s" % (
                FINGER_NAMES[finger].capitalize(), plan.label(home.lower)),
                listing(digits)))
    shifted = keyboard.needs_shift("1")
    letters = listing(plan.labels(plan.digit_row_letters).split())
    extra = ""
    if shifted:
        others = [k.lower for k in plan.digits if k.lower is not None]
        extra += ("\n\nOn this keyboard the digits are the upper characters of their keys: "
                  "hold the Shift key of the other hand, as for a capital. Without Shift "
                  "the keys give %s" % " ".join(others))
        extra += (", and this lesson teaches the letters among them too." if letters else ".")
    elif letters:
        extra += ("\n\nThe number row has letters too: this lesson teaches %s, typed "
                  "without Shift." % letters)
    s.text_screen("LESSON #6  TYPING NUMBERS", wrap("""
        The digits are on the top row of the keyboard, two rows above the home
        keys. Each finger reaches up from its home key and comes straight back:

        %s

        The reach to the number row is long: keep the hand steady and stretch the
        finger, with its neighbours resting lightly near the home keys.%s
        """, TEXT_WIDTH, "\n".join(rows), extra))
    known = course.taught_after("LESSON05")
    s.keyboard_diagram(key_list(sorted(known - set(plan.capitals))) + "\\s",
                       key_list(plan.chars["LESSON06"]))
    s.note(wrap("The digits are lit. The left hand types 1 to 5 and the right hand 6 to 0, "
                "each finger the digits above its home key." +
                (" Hold Shift for each digit." if shifted else ""), NOTE_WIDTH) +
           "\nPress Enter to start with the left hand.\n")
    for heading, fingers in (("the left hand's digits.", (0, 1, 2, 3)),
                             ("the right hand's digits.", (6, 7, 8, 9))):
        pairs = [(plan.home_of(k).lower, d) for k in plan.digits if k.finger in fingers
                 for d in k.chars() if d.isdigit()]
        add_drill(s, heading, two_hand_reach_drill(pairs), words=False)
    add_drill(s, "all the digits.", [
        "10 29 38 47 56 65 74 83 92 01 123 456 789 890 1234 5678",
        "1357 2468 9753 8642 1029 3847 5610 1980 2024 1776 3650"], words=False)
    allowed = course.taught_after("LESSON06")
    if plan.digit_row_letters:
        add_drill(s, "words with %s." % listing(plan.labels(plan.digit_row_letters).split()),
                  word_lines(course, allowed, "L6 letters",
                             needing=set(plan.digit_row_letters), capital=None))
    numbers = ["12", "24", "36", "48", "50", "7", "8", "10", "11", "365", "1990", "2005",
               "148", "96", "204", "315", "503", "460", "25", "144", "60", "72", "9", "400"]
    words = pick.stable_order(pick.typed_with(course.pool, allowed), "L6 numbers")
    tokens = ["%s %s" % (n, w) for n, w in zip(numbers, words)]
    add_drill(s, "numbers with words.", pick.fill_lines(tokens, 2, LINE, "L6 numbers"))
    s.note("""
        Lesson 6 is done: you can type numbers without looking. Lesson 7 teaches
        the special characters: the marks of punctuation and the symbols above the
        digits and on the right of the keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def symbol_parts(plan):
    """Lesson 7 in parts: the upper characters of the letter keys, the keys right of the
    letters, the other characters of the number row, and whatever is left."""
    keyboard = plan.keyboard
    letter_keys = {k.name for k in plan.row} | {k.name for r in plan.reaches.values()
                                                for k, _ in r}
    symbols = set(plan.symbols)
    parts = [("with Shift, the keys of the letter rows", lambda k: k.name in letter_keys),
             ("the keys right of the letters", lambda k: k.name in
              ("minus", "equal", "lbracket", "rbracket")),
             ("the other characters of the number row", lambda k: k.name in DIGIT_KEYS),
             ("the keys at the edges of the keyboard", lambda k: True)]
    out = []
    for what, belongs in parts:
        chars = [c for k in keyboard.char_keys() if belongs(k) for c in k.chars()
                 if c in symbols]
        symbols -= set(chars)
        if chars:
            out.append((what, chars))
    return out


def symbol_note(plan, number, what, chars):
    keyboard = plan.keyboard
    by_finger = {}
    for c in chars:
        by_finger.setdefault(keyboard.key_typing(c).finger, []).append(c)
    fingers = "; ".join("the %s finger types %s" % (FINGER_NAMES[f], " ".join(cs))
                        for f, cs in sorted(by_finger.items()))
    text = ("Part %d, %s: %s. %s. Hold the Shift key of the other hand for an upper "
            "character." % (number, what, " ".join(chars), fingers[0].upper() + fingers[1:]))
    note = wrap(text, NOTE_WIDTH)
    if note.count("\n") > 3:
        note = wrap("Part %d, %s: %s. Hold the Shift key of the other hand for an upper "
                    "character." % (number, what, " ".join(chars)), NOTE_WIDTH)
    return note


def symbol_uses(course, chars, allowed, salt):
    """A line of words and numbers with the symbols in them."""
    words = pick.stable_order(pick.typed_with(course.pool, allowed), salt)
    tokens = []
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">", '"': '"'}
    for i, c in enumerate(chars):
        w = words[i % len(words)]
        v = words[(i + 7) % len(words)]
        if c in pairs and pairs[c] in allowed:
            tokens.append(c + w + pairs[c])
        elif c in pairs.values():
            continue
        elif c in SENTENCE_MARKS + ",;:":
            tokens.append(w + c)
        elif c in "%°":
            tokens.append("%d%s" % (10 + 5 * i, c))
        elif c in "$£#":
            tokens.append("%s%d" % (c, 2 + i))
        else:
            tokens.append(w + c + v)
    return fit(tokens, DRILL_WIDTH) or None


def lesson07(course):
    plan = course.gen
    keyboard = course.keyboard
    s = Section(course, "LESSON07", "SPECIAL CHARACTERS")
    parts = symbol_parts(plan)
    listing_lines = ["  %d  %-22s %s" % (i + 1, " ".join(chars), what)
                     for i, (what, chars) in enumerate(parts)]
    s.text_screen("LESSON #7  SPECIAL CHARACTERS", wrap("""
        Most special characters share a key with a letter, a digit or a mark of
        punctuation: many of them are the upper character of the key, typed with
        Shift. As with capitals, hold the Shift key of the other hand.

        This lesson has %s parts:

        %s

        Each part shows its keys lit on the keyboard first.
        """, TEXT_WIDTH, COUNTS[len(parts)], "\n".join(listing_lines)))
    allowed = set(course.taught_after("LESSON06"))
    for i, (what, chars) in enumerate(parts):
        allowed |= set(chars)
        s.keyboard_diagram(course.keys_all, key_list(chars))
        s.note(symbol_note(plan, i + 1, what, chars) + "\nPress Enter to start.\n")
        for j in range(0, len(chars), 6):
            group = chars[j:j + 6]
            pairs = [(plan.home_of(keyboard.key_typing(c)).lower, c) for c in group]
            anchors = [h + c + h for h, c in pairs]
            triples = [c * 3 for _, c in pairs]
            add_drill(s, "%s." % " ".join(group), [
                fit(anchors * 2 + triples + anchors, DRILL_WIDTH),
                symbol_uses(course, group, allowed, "L7 %d %d" % (i, j)) or
                fit(triples[::-1] + anchors[::-1] * 2, DRILL_WIDTH)], words=False)
    add_drill(s, "every special character.", [
        fit(list(plan.symbols), DRILL_WIDTH),
        fit(list(reversed(plan.symbols)), DRILL_WIDTH)], words=False)
    common.lesson07_end(s)
    return s
