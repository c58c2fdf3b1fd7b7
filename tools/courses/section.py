"""Sections of a lesson file, built screen by screen, and the checks the generator makes on
them while it writes: line widths, rows on the screen, drills that use only the keys taught so
far, and the words of word drills and writings against the course's word list.

Screen plan. With the main keyboard diagram on the screen (rows 6 to 24) everything else lives
in rows 0 to 5: a heading on row 0, the drill band on rows 1 and 2, the typing area on rows 3
and 4. The keypad diagram leaves rows 0 to 6 free: drill rows 1 to 3, typing rows 4 to 6.
Screens of explanation clear the whole screen first (which also tells the program that the
diagram is gone) and pause with PRESS ENTER TO CONTINUE on the bottom row. Every section sets
the rows it relies on, because the layout carries over from one lesson to the next.
"""

import re
import textwrap

SCREEN_WIDTH = 80
TEXT_COLUMN = 2       # column of the text on explanation screens
TEXT_FIRST_ROW = 5    # first body row of an explanation screen
TEXT_LAST_ROW = 22    # last body row; row 24 holds the pause prompt
NOTE_ROWS = 5         # rows 0 to 4 above the keyboard diagram
DRILL_WIDTH = 76      # drill lines stay well inside the 80 columns
PROSE_WIDTH = 76
WRITING_LINES = 11    # a writing's typing rows end on row 22, clear of the prompt on row 24
WRITING_PACE = 5      # characters a second: 60 words a minute of 5 characters

# A word of a drill: letters (accented ones too) with apostrophes inside.
WORD_PATTERN = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")


class Course:
    """What a course is written for: the keys of its keyboard as key lists, the characters each
    section may newly use, the word list of its language, and the problems found so far."""

    def __init__(self, name, keyboard, words):
        self.name = name
        self.keyboard = keyboard          # the Keyboard the course is typed on
        self.words = words                # a set of words, or None when no list is installed
        self.elided = set()               # parts before an apostrophe that stand for a word
        self.plan = []                    # [(section, characters it teaches)] in course order
        self.keypad_chars = ""            # what the keypad drills may use
        self.all_main = ""                # a key list naming every key of the main keyboard
        self.all_keypad = ""              # and of the keypad
        self.keys_all = ""                # the known keys of the closing pictures
        self.home = ""                    # the eight home keys, left fourth finger first
        self.keypad_enter_by_thumb = True
        self.keypad_point = "."           # the keypad's decimal key
        self.prose = None                 # the module of the course's writings
        self.lang = None                  # the module of the course's texts (lang_en ...)
        self.places = None                # what the QWERTY course says of key places
        self.problems = []

    def name_keys(self, text):
        """The text with {A} {S} {D} {F} {J} {K} {L} {;} naming the home keys of the course
        by what they show (they name the home keys of the PC keyboard): a letter by its
        capital where its key types one (the Italian ò has ç above it)."""
        shown = [key_label(c) if self.keyboard.needs_shift(key_label(c)) else c
                 for c in self.home]
        names = dict(zip("ASDFJKL;", shown))
        return text.format(**names)

    def keypad_keys(self, text):
        """Keypad drill text or a key list written with the point as the keypad's decimal
        key, for the keypad of the course's keyboard (a German keypad has a comma there)."""
        return text.replace(".", self.keypad_point)

    def keypad_words(self, text):
        """A text that names the keypad's point, naming the course's decimal key instead."""
        return self.lang.keypad_words(text, self.keypad_point)

    def first_fingers(self):
        return self.home[3] + self.home[4]

    def first_finger_drill(self, line):
        """A drill of F and J written for the PC keyboard, on the course's home keys."""
        return line.translate(str.maketrans("fj", self.first_fingers()))

    def taught_after(self, section):
        chars = set()
        for name, new in self.plan:
            chars |= set(new)
            if name == section:
                return chars
        raise KeyError(section)

    def problem(self, section, message):
        self.problems.append("%s: %s: %s" % (self.name, section, message))

    def is_word(self, word):
        words = self.words
        if word in words or word.lower() in words or word.capitalize() in words:
            return True
        head, _, tail = word.partition("'")
        return bool(tail) and head.lower() in self.elided and self.is_word(tail)

    def check_keys(self, section, line, reaches):
        """Every character of a drill line of the main keyboard must be typed by a key of the
        course's keyboard, and a reach written as home key, key, home key (ded, k,k, a1a) must
        be one the finger of that home key makes."""
        keyboard = self.keyboard
        for c in sorted(set(line) - {" "}):
            if not keyboard.types(c):
                self.problem(section, "no key of keyboard %s types %r, in %r" %
                             (keyboard.name, c, line))
        for token in line.split(" ") if reaches else ():
            if self.words is not None and self.is_word(token):
                continue  # did, lol: words, not reaches
            if (len(token) == 3 and token[0] == token[2] and token[0] in self.home
                    and token[1] not in self.home):
                home = keyboard.key_typing(token[0])
                reach = keyboard.key_typing(token[1])
                if home and reach and home.finger != reach.finger:
                    self.problem(section, "%r is not a reach of the finger on %r, in %r" %
                                 (token[1], token[0], line))

    def check_words(self, section, line):
        if self.words is None:
            return
        for word in WORD_PATTERN.findall(line):
            if len(word) < 2:
                continue  # a single letter names a key or stands for a value
            if not self.is_word(word):
                self.problem(section, "not a word: %r in %r" % (word, line))


# Marks glued between two words (the lesson checker reports them the same way): between two
# runs of two letters or more only the marks a language writes inside words may stand (the
# hyphen, the slash of and/or, the underscore of names, the bar between alternatives, the
# apostrophe of l'eau, it's, aujourd'hui), and whatever an address, a file name or a path
# holds. Single letters around a mark are keys or names (k,k x<y).
INNER_MARKS = "-/_|"
APOSTROPHE_TAIL = 2
LONG_HEADS = ("aujourd", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu", "quelqu", "presqu")
TRAILING = ".,;:!?\")'»«"
DOTTED_NAME = re.compile(r"^[^\W_]?[\w-]+(\.[\w-]+)*\.[^\W\d_A-Z]{2,4}$")
ADDRESS = re.compile(r"^[\w.-]+@[\w-]+(\.[\w-]+)*\.[^\W\d_A-Z]{2,4}$")
SENTENCE_ENDS = ".!?"
SENTENCE_CLOSE = "\")'»«"


def glued_marks(line, is_word=None):
    """The tokens of a line with a mark glued between two words."""
    out = []
    for token in line.split(" "):
        bare = token.rstrip(TRAILING)
        if ("\\" in bare or bare.startswith(("/", "~/")) or ADDRESS.match(bare) or
                DOTTED_NAME.match(bare)):
            continue
        for i in range(1, len(token) - 1):
            mark = token[i]
            if mark.isalpha() or mark in "0123456789" or mark in INNER_MARKS:
                continue
            head = re.search(r"[^\W\d_]*$", token[:i]).group()
            tail = re.match(r"[^\W\d_]*", token[i + 1:]).group()
            if len(head) < 2 or len(tail) < 2:
                continue
            if mark == "'" and (len(tail) <= APOSTROPHE_TAIL or head.lower() in LONG_HEADS or
                                (is_word is not None and is_word(head + "'" + tail))):
                continue
            out.append(token)
            break
    return out


NO_BREAK = "\u00a0"
NOTE_WIDTH = 79     # a note's lines, from column 0
TEXT_WIDTH = 76     # lines of an explanation screen, from column 2
# French sets a blank before these marks; the line must not break there.
BEFORE_MARK = re.compile(r" ([:;!?»])")
AFTER_MARK = re.compile(r"(«) ")


def wrap(text, width, *args, spaced_marks=False, **names):
    """A text's paragraphs (blank-line separated) wrapped to width; a paragraph that begins
    with a blank is a table and stays as it is. The text is dedented first, then filled in
    with args (by %) or names (by format). With spaced_marks a line never breaks at the
    blank that French sets before : ; ! ? » and after «."""
    text = textwrap.dedent(text).strip("\n")
    if args:
        text = text % args
    elif names:
        text = text.format(**names)
    out = []
    for para in text.split("\n\n"):
        if para.startswith(" "):
            out.append(para)
        else:
            out.append(fill(" ".join(para.split()), width, spaced_marks))
    return "\n\n".join(out)


def fill(text, width, spaced_marks=False):
    """The text filled to width, narrower where a line would begin like a command (">") or
    a section header ("@@"). With spaced_marks (the texts in German and French) a line breaks
    only at blanks, never in "point-virgule"."""
    if spaced_marks:
        text = AFTER_MARK.sub("\\1" + NO_BREAK, BEFORE_MARK.sub(NO_BREAK + "\\1", text))
    for w in range(width, width - 10, -1):
        lines = textwrap.wrap(text, w, break_on_hyphens=not spaced_marks)
        if not any(line.startswith((">", "@@")) for line in lines):
            break
    return "\n".join(lines).replace(NO_BREAK, " ")


def wrap_screen(text):
    """A text written as paragraphs, laid out for an explanation screen."""
    return wrap(text, TEXT_WIDTH, spaced_marks=True)


def wrap_note(text):
    """A text written as paragraphs, laid out for a note: the paragraphs become lines of
    their own, with no blank line between them (a note has five rows)."""
    return wrap(text, NOTE_WIDTH, spaced_marks=True).replace("\n\n", "\n")


def key_label(c):
    """How a text names a key: a letter by its capital, anything else by itself."""
    upper = c.upper()
    return upper if len(upper) == 1 else c


class Section:
    """One section of the lesson file, built screen by screen."""

    def __init__(self, course, name, title, keyboard="A"):
        self.course = course
        self.name = name
        self.lines = ["@@%s %s" % (name, title)]
        self.keyboard = keyboard
        self.allowed = (set(course.keypad_chars) if keyboard != "A"
                        else course.taught_after(name))
        self.drills = 0
        self.used_runs = set()  # phrases and sentences its drills have had
        self.drilled = set()    # the characters its drills use

    def problem(self, message):
        self.course.problem(self.name, message)

    def add(self, line):
        if len(line) > SCREEN_WIDTH:
            self.problem("line over 80 characters: %r" % line)
        self.lines.append(line)

    def cmd(self, letter, args=""):
        self.add(">" + letter + args)

    def text_rows(self, lines, first_row, column, last_row):
        if first_row + len(lines) - 1 > last_row:
            self.problem("text runs below row %d: %r" % (last_row, lines[0]))
        for line in lines:
            if column + len(line) > SCREEN_WIDTH - 1:
                self.problem("text too wide: %r" % line)
            if line.startswith(">") or line.startswith("@@"):
                self.problem("text line reads as a command: %r" % line)
            self.add(line)

    def text_screen(self, title, body):
        """A screen of explanation: the keyboard diagram goes, the text pauses for Enter."""
        self.cmd("C", "0,24")
        self.cmd("P", "1,0")
        self.cmd("S", "2,80")
        self.cmd("P", "2,%d" % ((SCREEN_WIDTH - len(title)) // 2))
        self.add(title)
        self.cmd("P", "%d,%d" % (TEXT_FIRST_ROW, TEXT_COLUMN))
        self.text_rows(textwrap.dedent(body).strip("\n").split("\n"), TEXT_FIRST_ROW,
                       TEXT_COLUMN, TEXT_LAST_ROW)
        self.cmd("W")

    def keyboard_diagram(self, known, lit):
        """Draws the whole keyboard: empty frames, known keys labelled, new keys lit. Both
        lists are written as key lists (escapes included)."""
        self.cmd("C", "0,24")
        if self.keyboard == "A":
            self.cmd("K", self.course.all_main)
            if "\\s" in known:
                # After their frames the Shift keys show labels only once they have been lit.
                self.cmd("R", "\\s")
            self.cmd("N", known + "\\b\\n")
        else:
            self.cmd("K", self.course.all_keypad)
            self.cmd("N", "\\b\\n" + known)
        if lit:
            self.cmd("R", lit)

    def note(self, body, pause=True):
        """A few lines above the diagram (rows 0 to 4), then a pause with Enter blinking."""
        self.cmd("C", "0,5")
        self.cmd("P", "0,0")
        self.text_rows(textwrap.dedent(body).strip("\n").split("\n"), 0, 0, NOTE_ROWS - 1)
        if pause:
            self.cmd("W")

    def side_text(self, row, column, body):
        """Text beside the keypad diagram."""
        lines = textwrap.dedent(body).strip("\n").split("\n")
        self.cmd("P", "%d,%d" % (row, column))
        self.text_rows(lines, row, column, 22)
        self.cmd("P", "0,0")

    def check_drill(self, lines, words, writing=False):
        for line in lines:
            self.drilled |= set(line)
            if not line or line[0] == " " or line[-1] == " ":
                self.problem("drill line empty or with a blank at an end: %r" % line)
            if len(line) > DRILL_WIDTH:
                self.problem("drill line over %d: %r" % (DRILL_WIDTH, line))
            bad = sorted(set(line) - self.allowed)
            if bad:
                self.problem("keys not taught yet %r in %r" % ("".join(bad), line))
            if self.keyboard == "A":
                self.course.check_keys(self.name, line, reaches=not writing)
                known = self.course.is_word if self.course.words is not None else None
                for token in glued_marks(line, known):
                    self.problem("a mark glued between two words: %r in %r" % (token, line))
            if words:
                self.course.check_words(self.name, line)

    def check_sentences(self, heading, lines):
        """A drill whose heading says sentences holds whole sentences, each line ending with
        its full stop (question, exclamation mark) once the full stop is taught."""
        says = getattr(self.course.lang, "SENTENCE_WORDS", ())
        if "." not in self.allowed or not set(re.findall(r"\w+", heading.lower())) & set(says):
            return
        for line in lines:
            if not line.rstrip(SENTENCE_CLOSE).endswith(tuple(SENTENCE_ENDS)):
                self.problem("a line of a drill of sentences does not end a sentence: %r" % line)

    def drill(self, heading, lines, words=False):
        """A drill over the diagram: heading on row 0, the band on rows 1-2 (1-3 on the
        keypad), the typing area below it."""
        keypad = self.keyboard != "A"
        rows = 3 if keypad else 2
        if len(lines) > rows:
            self.problem("too many drill lines: %r" % lines[0])
        self.check_drill(lines, words)
        self.check_sentences(heading, lines)
        self.drills += 1
        self.cmd("C", "0,%d" % (6 if keypad else 5))
        self.cmd("P", "0,0")
        self.text_rows([heading], 0, 0, 0)
        self.cmd("D", "1,%d" % len(lines))
        for line in lines:
            self.add(line)
        self.cmd("D")
        self.cmd("U", "4,6" if keypad else "3,4")
        self.cmd("B")

    def writing(self, heading, prose, seconds=None):
        """A long drill on a cleared screen: the text on rows 1 to n, typing on the n rows
        below. With seconds it is a timed writing, otherwise an untimed one."""
        lines = textwrap.wrap(" ".join(prose.split()), PROSE_WIDTH)
        if len(lines) > WRITING_LINES:
            self.problem("writing of %d lines does not fit: %r" % (len(lines), lines[0]))
        if seconds is not None and sum(map(len, lines)) < WRITING_PACE * seconds:
            self.problem("writing of %d characters runs out before %d seconds at 60 wpm: "
                         "%r" % (sum(map(len, lines)), seconds, lines[0]))
        self.check_drill(lines, True, writing=True)
        self.drills += 1
        self.cmd("C", "0,24")
        self.cmd("P", "0,0")
        self.text_rows([heading], 0, 0, 0)
        self.cmd("D", "1,%d" % len(lines))
        for line in lines:
            self.add(line)
        self.cmd("D")
        self.cmd("U", "%d,%d" % (len(lines) + 1, 2 * len(lines)))
        if seconds is None:
            self.cmd("B")
        else:
            if not 1 <= seconds <= 327:
                self.problem("time limit %d" % seconds)
            self.cmd("T", str(seconds))
        return len(lines)

    def writing_in_parts(self, heading, parts, seconds):
        """A timed writing too long for one screen: its parts one after the other, each with
        the same time limit, the heading's %d and %d the part's number and their count."""
        for i, part in enumerate(parts):
            self.writing(heading % (i + 1, len(parts)), part, seconds)

    def practice(self, rows):
        """A free practice session over the diagram, its title on the first of the rows and
        the typing on the rest (the note before it has said how to end it)."""
        first, last = rows
        self.cmd("C", "%d,%d" % (first, last))
        self.cmd("U", "%d,%d" % (first, last))
        self.cmd("B")


def lesson_file_bytes(sections):
    """The lesson file: DOS text in code page 437, the program's character set."""
    text = "".join(line + "\r\n" for s in sections for line in s.lines)
    return text.encode("cp437")


def section_sizes(sections):
    """A line per section: its drills and the bytes its body takes in the lesson area."""
    out = []
    for s in sections:
        size = sum(len(line) + 1 for line in s.lines[1:]) + 1
        out.append("%-9s %2d drills %6d bytes" % (s.name, s.drills, size))
    return out
