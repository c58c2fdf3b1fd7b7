#!/usr/bin/env python3
"""Writes the Keyloom course, data/VKLM.LSN, from the lesson texts in this file.

Run it from the top of the source tree after changing a lesson:

    python3 tools/make_lessons.py

The lesson file is DOS text (CR LF line ends). While it writes, the script checks what it can
see from here: line widths, rows on the screen, drills that use only the keys taught so far,
and the words of word drills, sentences and prose against the system word list (the wamerican
package's words file) when that list is installed. The lesson checker built with the program
(lesson_check data/VKLM.LSN) then checks the file the way the program plays it.

Screen plan. With the main keyboard diagram on the screen (rows 6 to 24) everything else lives
in rows 0 to 5: a heading on row 0, the drill band on rows 1 and 2, the typing area on rows 3
and 4. The keypad diagram leaves rows 0 to 6 free: drill rows 1 to 3, typing rows 4 to 6.
Screens of explanation clear the whole screen first (which also tells the program that the
diagram is gone) and pause with PRESS ENTER TO CONTINUE on the bottom row. Every section sets
the rows it relies on, because the layout carries over from one lesson to the next.
"""

import os
import re
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, os.pardir, "data", "VKLM.LSN")
WORD_LIST = "/usr/share/dict/words"

SCREEN_WIDTH = 80
TEXT_COLUMN = 2       # column of the text on explanation screens
TEXT_FIRST_ROW = 5    # first body row of an explanation screen
TEXT_LAST_ROW = 22    # last body row; row 24 holds the pause prompt
NOTE_ROWS = 5         # rows 0 to 4 above the keyboard diagram
DRILL_WIDTH = 76      # drill lines stay well inside the 80 columns
PROSE_WIDTH = 76
WRITING_LINES = 11    # a writing's typing rows end on row 22, clear of the prompt on row 24
WRITING_PACE = 5      # characters a second: 60 words a minute of 5 characters

# Every key of the typewriter keyboard as a key list (\\ the backslash key, \s both Shift keys,
# \t Tab, \b Backspace, \n Enter), and every keypad key.
ALL_MAIN = " `1234567890-=qwertyuiop[]asdfghjkl;'\\\\zxcvbnm,./\\s\\t\\b\\n"
ALL_KEYPAD = "0123456789.-+\\b\\n"

# What each section teaches: the characters its drills may newly use. The lesson checker's
# test holds the same plan and checks the file against it.
MAIN_PLAN = [
    ("TUTORIAL", "fj "),
    ("LESSON01", "asdfghjkl; "),
    ("LESSON02", "eic,rtuy"),
    ("LESSON03", "wox.vbnm"),
    ("LESSON04", "qpz/'"),
    ("LESSON05", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    ("LESSON06", "1234567890"),
    ("LESSON07", "?:\"<>-_=+[]{}!@#$%^&*()\\|`~"),
    ("LESSON08", ""),
    ("LESSON09", ""),
    ("LESSON10", ""),
    ("LESSON11", ""),
]
KEYPAD_CHARS = "0123456789.-+"


def taught_after(section):
    chars = set()
    for name, new in MAIN_PLAN:
        chars |= set(new)
        if name == section:
            return chars
    raise KeyError(section)


def load_words():
    if not os.path.exists(WORD_LIST):
        print("note: no word list installed; words are not looked up", file=sys.stderr)
        return None
    with open(WORD_LIST, encoding="utf-8", errors="replace") as f:
        return {w.strip() for w in f}


WORDS = load_words()
PROBLEMS = []


def problem(section, message):
    PROBLEMS.append("%s: %s" % (section, message))


def check_words(section, line):
    if WORDS is None:
        return
    for word in re.findall(r"[A-Za-z']+", line):
        word = word.strip("'")
        if len(word) < 2:
            continue  # a single letter names a key or stands for a value
        if word in WORDS or word.lower() in WORDS or word.capitalize() in WORDS:
            continue
        problem(section, "not a word: %r in %r" % (word, line))


class Section:
    """One section of the lesson file, built screen by screen."""

    def __init__(self, name, title, keyboard="A"):
        self.name = name
        self.lines = ["@@%s %s" % (name, title)]
        self.keyboard = keyboard
        self.allowed = set(KEYPAD_CHARS) if keyboard != "A" else taught_after(name)
        self.drills = 0

    def add(self, line):
        if len(line) > SCREEN_WIDTH:
            problem(self.name, "line over 80 characters: %r" % line)
        self.lines.append(line)

    def cmd(self, letter, args=""):
        self.add(">" + letter + args)

    def text_rows(self, lines, first_row, column, last_row):
        if first_row + len(lines) - 1 > last_row:
            problem(self.name, "text runs below row %d: %r" % (last_row, lines[0]))
        for line in lines:
            if column + len(line) > SCREEN_WIDTH - 1:
                problem(self.name, "text too wide: %r" % line)
            if line.startswith(">") or line.startswith("@@"):
                problem(self.name, "text line reads as a command: %r" % line)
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
            self.cmd("K", ALL_MAIN)
            if "\\s" in known:
                # After their frames the Shift keys show labels only once they have been lit.
                self.cmd("R", "\\s")
            self.cmd("N", known + "\\b\\n")
        else:
            self.cmd("K", ALL_KEYPAD)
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

    def check_drill(self, lines, words):
        for line in lines:
            if not line or line[0] == " " or line[-1] == " ":
                problem(self.name, "drill line empty or with a blank at an end: %r" % line)
            if len(line) > DRILL_WIDTH:
                problem(self.name, "drill line over %d: %r" % (DRILL_WIDTH, line))
            bad = sorted(set(line) - self.allowed)
            if bad:
                problem(self.name, "keys not taught yet %r in %r" % ("".join(bad), line))
            if words:
                check_words(self.name, line)

    def drill(self, heading, lines, words=False):
        """A drill over the diagram: heading on row 0, the band on rows 1-2 (1-3 on the
        keypad), the typing area below it."""
        keypad = self.keyboard != "A"
        rows = 3 if keypad else 2
        if len(lines) > rows:
            problem(self.name, "too many drill lines: %r" % lines[0])
        self.check_drill(lines, words)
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
            problem(self.name, "writing of %d lines does not fit: %r" % (len(lines), lines[0]))
        if seconds is not None and sum(map(len, lines)) < WRITING_PACE * seconds:
            problem(self.name, "writing of %d characters runs out before %d seconds at 60 wpm: "
                    "%r" % (sum(map(len, lines)), seconds, lines[0]))
        self.check_drill(lines, True)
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
                problem(self.name, "time limit %d" % seconds)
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


def finish(sections):
    text = "".join(line + "\r\n" for s in sections for line in s.lines)
    if PROBLEMS:
        for p in PROBLEMS:
            print(p, file=sys.stderr)
        sys.exit("%d problems; data/VKLM.LSN not written" % len(PROBLEMS))
    with open(OUTPUT, "w", encoding="ascii", newline="") as f:
        f.write(text)
    for s in sections:
        size = sum(len(line) + 1 for line in s.lines[1:]) + 1
        print("%-9s %2d drills %6d bytes" % (s.name, s.drills, size))


# Keys as the diagram shows them, lesson by lesson (unshifted characters; a blank is the space
# bar).
HOME_KEYS = "asdfjkl;"
KEYS_L1 = "asdfghjkl; "
KEYS_L2 = KEYS_L1 + "eic,rtuy"
KEYS_L3 = KEYS_L2 + "wox.vbnm"
KEYS_L4 = KEYS_L3 + "qpz/'"
KEYS_L5 = KEYS_L4 + "\\s"
KEYS_L6 = KEYS_L5 + "1234567890"
KEYS_ALL = KEYS_L6 + "-=[]\\\\`"


def tutorial():
    s = Section("TUTORIAL", "KEYLOOM ELECTRONIC TUTORIAL")
    s.text_screen("KEYLOOM ELECTRONIC TUTORIAL", """
        Welcome to Keyloom. This tutorial shows you how the program works: the
        screen, the keyboard picture, how to sit and where your hands rest, how a
        drill works and what the figures after a drill mean. At the end you type
        one short drill yourself.

        A lesson is shown one screen at a time. When the bottom line of the screen
        says PRESS ENTER TO CONTINUE, read the screen and then press Enter for the
        next one.

        Esc at such a pause leaves the lesson at once and takes you back to the
        menu. A lesson you leave early is not recorded, so it stays your next
        lesson.

        When the keyboard picture is on the screen, the Enter key in the picture
        blinks instead. Press Enter to go on; if you press Esc there, Keyloom asks
        whether you really want to leave the lesson.

        Press Enter now to see the keyboard picture.
        """)
    s.keyboard_diagram(KEYS_ALL + "\\t", "")
    s.note("""
        This is the keyboard picture. Its keys are in the same places as on your
        keyboard. The eight keys with coloured frames are the home keys: A S D F on
        the left and J K L ; on the right. Your fingers rest on them and go back to
        them after every reach to another key.
        Look at the Enter key on the right: it blinks. Press Enter to go on.
        """)
    s.keyboard_diagram(" ", HOME_KEYS)
    s.note("""
        The keys a lesson teaches are lit, like the home keys now. Keys you know
        are shown with their characters, and keys still to come are empty frames.
        While you type, each key you strike flashes in the picture, so you can find
        a key there without looking down at your hands. Keep your eyes on the
        screen: that is the whole secret of touch typing.
        """)
    s.text_screen("SITTING AT THE KEYBOARD", """
        Good typing starts with the way you sit.

          - Sit up straight with your back against the chair and your feet flat
            on the floor.
          - Put the keyboard a little in front of you, level with your elbows,
            with the middle of the space bar in front of your body.
          - Let your upper arms hang loosely at your sides, your forearms level.
          - Keep your wrists low and straight, but do not rest them on the desk
            while you type.
          - Curve your fingers so that only their tips touch the keys.
          - Strike each key with a quick, light tap and let it go at once.
          - Look at the screen, not at your hands.
          - Now and then rest your eyes and stretch your hands and shoulders.

        Short lessons every day teach you more than one long lesson a week.
        """)
    s.keyboard_diagram(" ", HOME_KEYS + " ")
    s.note("""
        The home position: put your left fingers on A S D F and your right fingers
        on J K L ;. The F and J keys of most keyboards carry a small bump: your
        first fingers (the index fingers) find them without looking. Your thumbs
        rest lightly over the space bar; strike it with your right thumb.
        Take your hands away and find the home position again, eyes on the screen.
        """)
    s.text_screen("HOW A DRILL WORKS", """
        A drill shows one or more lines of text in a coloured band. Type them in
        the rows below the band exactly as shown, blanks included. What you type
        appears as you type it, and no key stops you: after a slip, keep going.

          - At the end of a drill line you need not press Enter. After its last
            character the typing goes on to the next line by itself.
          - Enter ends a line early. What you leave out counts as errors.
          - Backspace erases the last character you typed. Use it sparingly:
            going on is faster than going back.
          - Esc ends the drill at once. What you have not typed counts as errors.
          - A blank at the very start of a typed line is not taken.

        The drill is over when you have typed its last character; a bell rings.
        The clock starts with your first keystroke, so you can get your fingers
        ready first. The keyboard picture lights each key you strike.
        """)
    s.text_screen("THE DRILL STATISTICS", """
        After every drill a box shows how you did:

          Number of characters   the keystrokes you made; in a timed writing,
                                 the characters you typed
          Number of errors       characters typed wrong, left out or added
          Accuracy rating        the share of your characters that were right
          Elapsed seconds        the time from your first keystroke to the end
          Number of words        every five characters you typed make a word
          Words per minute       your speed: the words divided by the minutes

        Press Enter to close the box and go on.

        Aim for accuracy first. Speed comes with practice, but the habit of
        striking wrong keys is hard to lose. Try to reach 95 per cent or better
        before you go on to the next lesson.

        While the keyboard picture is shown, F2 at a pause brings back the box of
        your last drill.
        """)
    s.keyboard_diagram(HOME_KEYS + " ", "fj ")
    s.note("""
        Now try a drill. Put your fingers in the home position. Type F with your
        left first finger, J with your right first finger and each blank with your
        right thumb. Keep your eyes on the screen while you type.
        Press Enter, then type the two lines that appear in the band.
        """)
    s.drill("Type the two lines in the band. Eyes on the screen, fingers on the home keys.", [
        "fff jjj fff jjj fj fj jf jf fff jjj",
        "jjj fff jf fj fjf jfj fj jf jjj fff",
    ])
    s.note("""
        Well done: that is how every drill works. To go on, choose Next Lesson in
        the menu. It always starts the lesson after the last one you finished, so
        lesson 1, the home keys, comes next. Choose Lesson runs any lesson again,
        Statistics shows your speed and accuracy finger by finger, Practice lets
        you type freely, and Manual shows the guide. F1 gives help at any time.
        """)
    return s


def reach_lesson(name, title, heading, intro, known, new, diagram_note, drills, closing):
    s = Section(name, title)
    s.text_screen(heading, intro)
    s.keyboard_diagram(known, new)
    s.note(diagram_note)
    for d in drills:
        s.drill(d[0], d[1], words=len(d) > 2)
    s.note(closing)
    return s


def lesson01():
    return reach_lesson("LESSON01", "HOME ROW KEYS", "LESSON #1  HOME ROW KEYS", """
        In this lesson you learn the home row: A S D F and G for the left hand,
        H J K L and ; for the right hand, and the space bar.

        Each finger has a home key and goes back to it after every reach. The
        fingers are counted from the thumb: the first finger is the index finger
        and the fourth finger is the little finger.

          Left hand    fourth finger A     third finger S     second finger D
                       first finger F, and it reaches right to G
          Right hand   first finger J, and it reaches left to H
                       second finger K     third finger L     fourth finger ;
          Thumbs       the space bar, struck with the right thumb

        Keep your fingers curved and light on the keys. Strike each key with a
        quick tap and let it go. After G or H the first finger goes straight back
        to F or J.
        """, "", KEYS_L1, """
        The lit keys are the home row and the space bar. Put your fingers on A S D
        F and J K L ;, your thumbs over the space bar. Feel the bumps on F and J.
        Lift your hands and find the home position again three times, with your
        eyes on the screen. The drills start with the first fingers and move out
        to the fourth fingers. Press Enter when you are ready.
        """, [
            ("Drill 1: F and J with the first fingers, the blank with the right thumb.", [
                "fff jjj fff jjj fjf jfj fff jjj fjf jfj ff jj fj jf",
                "jjj fff jfj fjf jj ff jf fj jjj fff jfj fjf fj jf",
            ]),
            ("Drill 2: D and K with the second fingers.", [
                "ddd kkk ddd kkk dkd kdk fdf jkj dd kk dk kd fd jk",
                "kkk ddd kdk dkd jkj fdf kk dd kd dk df kj dkd kdk",
            ]),
            ("Drill 3: S and L with the third fingers.", [
                "sss lll sss lll sls lsl sds lkl fsf jlj ss ll sl ls",
                "lll sss lsl sls lkl sds jlj fsf ll ss ls sl sd lk",
            ]),
            ("Drill 4: A and ; with the fourth fingers.", [
                "aaa ;;; aaa ;;; a;a ;a; asa l;l afa j;j aa ;; a; ;a",
                ";;; aaa ;a; a;a l;l asa j;j afa ;; aa ;a a; as ;l",
            ]),
            ("Drill 5: G and H. The first fingers reach in and come straight back.", [
                "fgf jhj fgf jhj ggg hhh fgf jhj gfg hjh fg jh gf hj",
                "jhj fgf hhh ggg jhj fgf hjh gfg jh fg hj gf gh hg",
            ]),
            ("Drill 6: the whole home row.", [
                "asdf jkl; asdf jkl; fdsa ;lkj fdsa ;lkj asdfg hjkl;",
                "fdsa jkl; asdf ;lkj gfdsa hjkl; sad lad; ask dad;",
            ]),
            ("Drill 7: words of the home row.", [
                "as ad all ask lad sad dad had has fall hall flag glad",
                "gas lass dash flash flask salad shall half jag lash",
            ], True),
            ("Drill 8: more words. Keep an even pace.", [
                "a sad lad; a glad dad; all flags; a flask; a half hall",
                "ask dad; a lad has a flask; all lads shall ask; a gala",
            ], True),
            ("Drill 9: phrases. A blank follows each semicolon.", [
                "a lad asks dad; dad has a flask; a lass has a salad",
                "all lads shall fall; dad adds a dash; a glad gal has a flag",
            ], True),
        ], """
        Lesson 1 is done: you know the home row. Go through it again until you
        can type its drills without looking at your hands. Lesson 2 teaches the
        reaches of the second fingers to E, I, C and the comma, and the reaches
        of the first fingers up to R, T, U and Y.
        Press Enter to finish the lesson.
        """)


def lesson02():
    return reach_lesson("LESSON02", "SECOND FINGER REACHES", "LESSON #2  SECOND FINGER REACHES", """
        In this lesson the second fingers reach up and down from their home keys,
        and the first fingers reach up to the top row:

          Left second finger, home key D     up to E, down to C
          Right second finger, home key K    up to I, down to the comma ,
          Left first finger, home key F      up to R, and up and right to T
          Right first finger, home key J     up to U, and up and left to Y

        The top row lies a little to the left of the home row, and the bottom row
        a little to the right. So E, I, R and U are up and slightly to the left;
        C and the comma are down and slightly to the right.

        Reach with one finger and keep the others near their home keys. Then go
        straight back home. A comma is followed by one blank.
        """, KEYS_L1, "eic,rtuy", """
        The lit keys are new. E and C belong to the left second finger, I and the
        comma to the right second finger. The left first finger reaches up to R and
        T, the right first finger up to U and Y. Every reach starts and ends on the
        home keys.
        Press Enter to start with E and I.
        """, [
            ("Drill 1: E and I. Reach up from D and K, then back home.", [
                "ded kik ded kik eee iii ded kik de ki ed ik ded kik",
                "kik ded iii eee kik ded ki de ik ed eke iki ded kik",
            ]),
            ("Drill 2: C and the comma. Reach down from D and K.", [
                "dcd k,k dcd k,k ccc ,,, dcd k,k dc k, cd ,k dcd k,k",
                "k,k dcd ,,, ccc k,k dcd k, dc ,k cd k,k dcd dc, k,c",
            ]),
            ("Drill 3: R and T. The left first finger reaches up from F.", [
                "frf ftf frf ftf rrr ttt frf ftf fr ft rf tf frf ftf",
                "ftf frf ttt rrr ftf frf ft fr tf rf rt tr frt ftr",
            ]),
            ("Drill 4: U and Y. The right first finger reaches up from J.", [
                "juj jyj juj jyj uuu yyy juj jyj ju jy uj yj juj jyj",
                "jyj juj yyy uuu jyj juj jy ju yj uj uy yu juy jyu",
            ]),
            ("Drill 5: letter groups with the new keys.", [
                "th he er re ti it ur ru ty yt ea ae ie ei ce ec",
                "st ts ch ck ic ci ig gi ly yl ar ra es se ed de",
            ]),
            ("Drill 6: words with E, I and C.", [
                "fed lid aid kid ice ace dice face lace like idle ideal",
                "field yield deal seal heal feel heel cell decide each",
            ], True),
            ("Drill 7: words with R, T, U and Y.", [
                "try dry fry cry sky shy rut hut cut just rust trust",
                "yard year sure cure street treat trade truck they",
            ], True),
            ("Drill 8: words and commas. One blank after each comma.", [
                "tea, rice, salt, fish, fruit, cake, cheese, jelly",
                "first, third, fifty, eighty, thirty, eight, eighth",
            ], True),
            ("Drill 9: sentences.", [
                "the first street is fair; they sell fresh fish there",
                "she tried the third chair, yet it is still a tight fit",
            ], True),
            ("Drill 10: sentences. Keep your eyes on the band.", [
                "the little girls tickled the cat; it fled, scared",
                "a great artist sketched the castle; its tall gate fell",
            ], True),
        ], """
        Lesson 2 is done. You now reach E, I, C and the comma with the second
        fingers and R, T, U and Y with the first fingers. Lesson 3 teaches the
        third fingers' reaches to W, O, X and the full stop, and the first
        fingers' reaches down to V, B, N and M.
        Press Enter to finish the lesson.
        """)


def lesson03():
    return reach_lesson("LESSON03", "THIRD FINGER REACHES", "LESSON #3  THIRD FINGER REACHES", """
        In this lesson the third fingers reach up and down from their home keys,
        and the first fingers reach down to the bottom row:

          Left third finger, home key S      up to W, down to X
          Right third finger, home key L     up to O, down to the full stop .
          Left first finger, home key F      down to V, and down and right to B
          Right first finger, home key J     down and left to N, down to M

        The third finger is less free than the others: keep your hand still and
        let the finger do the reach. B is the longest reach of the left first
        finger; it goes to the right of V.

        A full stop ends a sentence and is followed by one blank. In this lesson
        the sentences are typed without capitals; lesson 5 brings the Shift keys.
        """, KEYS_L2, "wox.vbnm", """
        The lit keys are new. W and X belong to the left third finger, O and the
        full stop to the right third finger. The left first finger reaches down to
        V and B, the right first finger down to N and M. Every reach starts and
        ends on the home keys.
        Press Enter to start with W and X.
        """, [
            ("Drill 1: W and X. The left third finger reaches up and down from S.", [
                "sws sxs sws sxs www xxx sws sxs sw sx ws xs sws sxs",
                "sxs sws xxx www sxs sws sx sw xs ws wx xw swx sxw",
            ]),
            ("Drill 2: O and the full stop. The right third finger, up and down from L.", [
                "lol l.l lol l.l ooo ... lol l.l lo l. ol .l lol l.l",
                "l.l lol ... ooo l.l lol l. lo .l ol o. .o lo. l.o",
            ]),
            ("Drill 3: V and B. The left first finger reaches down from F.", [
                "fvf fbf fvf fbf vvv bbb fvf fbf fv fb vf bf fvf fbf",
                "fbf fvf bbb vvv fbf fvf fb fv bf vf vb bv fvb fbv",
            ]),
            ("Drill 4: N and M. The right first finger reaches down from J.", [
                "jnj jmj jnj jmj nnn mmm jnj jmj jn jm nj mj jnj jmj",
                "jmj jnj mmm nnn jmj jnj jm jn mj nj nm mn jnm jmn",
            ]),
            ("Drill 5: letter groups with the new keys.", [
                "ow wo on no ox xo ov vo ob bo om mo wn nw in an un en",
                "ing ion own ever over born mob web ex ox of ob um mb",
            ]),
            ("Drill 6: words with W, O and X.", [
                "we two own owl old low slow flow show snow now how",
                "box fox six mix wax tax next text boxes oxen exit",
            ], True),
            ("Drill 7: words with V, B, N and M.", [
                "van vow vote move give have love very even over",
                "bin bow bed rub tub web men man name mind mine month",
            ], True),
            ("Drill 8: a full stop ends a sentence; one blank follows it.", [
                "we went home. it was late. the moon was out.",
                "the box is on the bed. the van is in the town.",
            ], True),
            ("Drill 9: sentences.", [
                "we often walk down to the river in the evening.",
                "the brown fox ran into the woods behind the old mill.",
            ], True),
            ("Drill 10: sentences. Let your fingers find the keys.", [
                "a vast box of new books came in the mail today.",
                "next month we will visit our aunt in the north.",
            ], True),
            ("Drill 11: sentences. Keep going after a slip.", [
                "she moved the old table and the two chairs to the hall.",
                "the wind blew over the hills, and then the snow came down.",
            ], True),
        ], """
        Lesson 3 is done. You now reach W, X, O and the full stop with the third
        fingers and V, B, N and M with the first fingers. Lesson 4 teaches the
        fourth fingers: Q, Z, P, the slash and the apostrophe. After it you know
        every letter of the keyboard.
        Press Enter to finish the lesson.
        """)


def lesson04():
    return reach_lesson("LESSON04", "FOURTH FINGER REACHES", "LESSON #4  FOURTH FINGER REACHES", """
        In this lesson the fourth fingers, the little fingers, reach from their
        home keys:

          Left fourth finger, home key A     up to Q, down to Z
          Right fourth finger, home key ;    up to P, down to the slash /,
                                             and right to the apostrophe '

        The fourth fingers are the weakest. Strike firmly but lightly, and keep
        the other fingers near their home keys while the little finger reaches.

        The apostrophe is part of words such as it's and don't; it has no blank
        before or after it. The slash joins two words with no blanks: and/or.

        After this lesson you know every letter, the comma, the full stop, the
        semicolon, the slash and the apostrophe.
        """, KEYS_L3, "qpz/'", """
        The lit keys are new. Q and Z belong to the left fourth finger. The right
        fourth finger reaches up to P, down to the slash and right to the
        apostrophe. Every reach starts and ends on the home keys A and ;.
        Press Enter to start with Q and Z.
        """, [
            ("Drill 1: Q and Z. The left fourth finger reaches up and down from A.", [
                "aqa aza aqa aza qqq zzz aqa aza aq az qa za aqa aza",
                "aza aqa zzz qqq aza aqa az aq za qa qz zq aqz azq",
            ]),
            ("Drill 2: P and the slash. The right fourth finger, up and down from ;.", [
                ";p; ;/; ;p; ;/; ppp /// ;p; ;/; ;p ;/ p; /; ;p; ;/;",
                ";/; ;p; /// ppp ;/; ;p; ;/ ;p /; p; p/ /p ;p/ ;/p",
            ]),
            ("Drill 3: the apostrophe. The right fourth finger reaches right from ;.", [
                ";'; ;'; ''' ;'; ;'; '; ;' ;'; ;'; ''' ;'; ;';",
                "it's it's don't don't can't can't isn't isn't",
            ]),
            ("Drill 4: letter groups with the new keys.", [
                "qu qui que pa pe pi po pu za ze zi zo zy ap op up",
                "sp ps pl pr zz pp qu 's 't 'd 'll 're 've /a /b",
            ]),
            ("Drill 5: words with Q and Z.", [
                "quit quiz quick quite queen equal squad aqua liquid",
                "zoo zip zero zone size doze lazy hazy frozen puzzle",
            ], True),
            ("Drill 6: words with P and the slash.", [
                "pen pat pop pie pay push open upon keep help paper",
                "yes/no and/or either/or he/she input/output his/her",
            ], True),
            ("Drill 7: words with the apostrophe.", [
                "it's don't can't isn't we're they're you'll she's",
                "the dog's bone; the girl's coat; the men's club",
            ], True),
            ("Drill 8: sentences.", [
                "it's a quiet day; the zoo opens at noon, so don't be late.",
                "please pack six dozen jugs of liquid in the old box.",
            ], True),
            ("Drill 9: sentences.", [
                "the quiz has ten parts; each part is equal in size.",
                "pass the pepper, please; the soup needs a bit of zip.",
            ], True),
            ("Drill 10: every letter of the alphabet in one sentence.", [
                "six jumpy kids quizzed the brave old fox with glowing pluck.",
                "a lazy puppy slept by the fire; we'll quit at six or seven.",
            ], True),
        ], """
        Lesson 4 is done, and with it the letters: every letter, the comma, the
        full stop, the semicolon, the slash and the apostrophe are yours. Lesson 5
        teaches the Shift keys for capital letters.
        Press Enter to finish the lesson.
        """)


def lesson05():
    s = Section("LESSON05", "CAPITAL LETTERS")
    s.text_screen("LESSON #5  CAPITAL LETTERS", """
        A capital letter is typed with a Shift key held down. There is a Shift key
        at each end of the bottom row, and you always use the one on the other
        side from the letter:

          A letter of the right hand (H J K L U I O P Y N M)
              hold the left Shift key down with the left fourth finger.
          A letter of the left hand (A S D F G Q W E R T Z X C V B)
              hold the right Shift key down with the right fourth finger.

        The stroke has three steps: the fourth finger holds Shift down, the other
        hand strikes the letter, and then both fingers go back to their home
        keys. Keep the hand that holds Shift close to its home position; only
        the little finger moves.

        A sentence begins with a capital letter, and so do names. There is one
        blank after the full stop that ends a sentence.
        """)
    s.keyboard_diagram(KEYS_L4, "\\s")
    s.note("""
        The Shift keys are lit. The left Shift key belongs to the left fourth
        finger and serves the letters of the right hand. The right Shift key
        belongs to the right fourth finger and serves the letters of the left
        hand. Hold Shift down, strike the letter, let both keys go.
        Press Enter to start with the left Shift key.
        """)
    drills = [
        ("Drill 1: the left Shift key with the letters of the right hand.", [
            "Jj Kk Ll Hh Uu Ii Oo Pp Yy Nn Mm Jj Kk Ll Hh Uu Ii",
            "Jill Kim Lou Hugh Ian Olga Paul Yuri Nick Mike Nell",
        ], False),
        ("Drill 2: the right Shift key with the letters of the left hand.", [
            "Aa Ss Dd Ff Gg Qq Ww Ee Rr Tt Zz Xx Cc Vv Bb Aa Ss",
            "Ann Sue Dan Fred Gus Walt Eve Rose Ted Zoe Carl Bess",
        ], False),
        ("Drill 3: both Shift keys.", [
            "Jack Sam Kate Fred Lily Dan Hal Ann Ida Sue Otto Ted",
            "June Eve Paul Walt Yuri Rose Nick Carl Mike Bess Zoe",
        ], True),
        ("Drill 4: names of places, days and months.", [
            "Paris, Rome, London, Berlin, Madrid, Vienna, Oslo",
            "Monday, Tuesday, Friday; March, April, June, July",
        ], True),
        ("Drill 5: capitals at the start of sentences.", [
            "The sun is up. We can go now. It is a fine day.",
            "Come in. Sit down. Take a seat. Have a cup of tea.",
        ], True),
        ("Drill 6: sentences.", [
            "Jack and Jill will visit New York in May.",
            "Dear Mr. Brown, thank you for your kind letter.",
        ], True),
        ("Drill 7: sentences.", [
            "Anna asked if Tom could drive her to the station.",
            "On Friday, Kate and Paul flew from Paris to Rome.",
        ], True),
        ("Drill 8: sentences. Hold Shift until the letter is struck.", [
            "Quiet Zoe quickly fixed the jam in the old machine.",
            "Every Tuesday, Walt and Rose walk up to Bear Lake.",
        ], True),
    ]
    for d in drills:
        s.drill(d[0], d[1], words=d[2])
    s.note("""
        Lesson 5 is done: you type capitals with the Shift key of the other hand.
        Lesson 6 teaches the number row, the digits 1 to 0 at the top of the
        keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def lesson06():
    s = Section("LESSON06", "TYPING NUMBERS")
    s.text_screen("LESSON #6  TYPING NUMBERS", """
        The digits are on the top row of the keyboard, two rows above the home
        keys. Each finger reaches up from its home key and comes straight back:

          Left fourth finger, home key A     1
          Left third finger, home key S      2
          Left second finger, home key D     3
          Left first finger, home key F      4 and 5
          Right first finger, home key J     6 and 7
          Right second finger, home key K    8
          Right third finger, home key L     9 and 0

        The reach to the number row is long: keep the hand steady and stretch the
        finger, with its neighbours resting lightly near the home keys. The 5 and
        the 6 are the longest reaches; 6 belongs to the right hand.

        Numbers in a text are typed like words, with a blank before and after.
        """)
    s.keyboard_diagram(KEYS_L5, "1234567890")
    s.note("""
        The digits are lit. The left hand types 1 to 5: 1 with the fourth finger,
        2 with the third, 3 with the second, 4 and 5 with the first finger. The
        right hand types 6 to 0: 6 and 7 with the first finger, 8 with the second,
        9 and 0 with the third finger.
        Press Enter to start with the left hand.
        """)
    drills = [
        ("Drill 1: 1 2 3 4 5. The left fingers reach up from A S D F.", [
            "a1a s2s d3d f4f f5f a1a s2s d3d f4f f5f 11 22 33 44 55",
            "a1 s2 d3 f4 f5 1a 2s 3d 4f 5f 12 23 34 45 54 43 32 21",
        ], False),
        ("Drill 2: 6 7 8 9 0. The right fingers reach up from J K L.", [
            "j6j j7j k8k l9l l0l j6j j7j k8k l9l l0l 66 77 88 99 00",
            "j6 j7 k8 l9 l0 6j 7j 8k 9l 0l 67 78 89 90 09 98 87 76",
        ], False),
        ("Drill 3: all the digits.", [
            "10 29 38 47 56 65 74 83 92 01 123 456 789 890 1234 5678",
            "1357 2468 9753 8642 1029 3847 5610 1980 2024 1776 3650",
        ], False),
        ("Drill 4: numbers with words.", [
            "12 eggs, 24 cups, 36 plates, 48 forks, 50 knives",
            "at 7 or 8; by 10 or 11; from 1990 to 2005; 365 days",
        ], True),
        ("Drill 5: sentences with numbers.", [
            "Our club has 148 members; 96 of them came on June 7.",
            "Room 204 is on floor 2; rooms 301 to 315 are on floor 3.",
        ], True),
        ("Drill 6: sentences with numbers.", [
            "The bridge, built in 1932, is 503 meters long.",
            "We drove 460 miles in 8 hours and stopped 3 times.",
        ], True),
        ("Drill 7: sentences with numbers. Keep the hands still.", [
            "Order 25 boxes of 144 pens and 60 boxes of 72 pencils.",
            "The 9 runners ran 10 laps of 400 meters in 37 minutes.",
        ], True),
    ]
    for d in drills:
        s.drill(d[0], d[1], words=d[2])
    s.note("""
        Lesson 6 is done: you can type numbers without looking. Lesson 7 teaches
        the special characters: the marks of punctuation and the symbols above the
        digits and on the right of the keyboard.
        Press Enter to finish the lesson.
        """)
    return s


def lesson07():
    s = Section("LESSON07", "SPECIAL CHARACTERS")
    s.text_screen("LESSON #7  SPECIAL CHARACTERS", """
        Most special characters share a key with a letter, a digit or a mark of
        punctuation: they are the upper character of the key, typed with Shift.
        As with capitals, hold the Shift key of the other hand:

          Upper characters of left-hand keys, such as ! @ # $ % and |
              use the right Shift key.
          Upper characters of right-hand keys, such as ^ & * ( ) : " ? < >
              use the left Shift key.

        This lesson has four parts:

          1  : " ? < >        with the keys of ; ' / , and .
          2  - _ = + [ ] { }   with the right fourth finger
          3  ! @ # $ % ^ & * ( )   above the digits
          4  \\ | ` ~           the backslash key left of Z, and the key of the
                              grave accent right of the apostrophe

        Each part shows its keys lit on the keyboard first.
        """)
    parts = [
        ('?:"<>', """
        Part 1. Shift with the keys of ; ' / , and . gives : " ? < and >. The right
        fourth finger types : " and ?, the right second finger <, and the right
        third finger >. All of them are right-hand keys: hold the left Shift key.
        A colon is followed by one blank, a question mark by one blank.
        """, [
            ("Drill 1: the colon, the double quote and the question mark.", [
                ";:; ;:; ::: ;'; ;\"; \"\"\" ;/; ;?; ??? ;:; ;\"; ;?;",
                "Why? How? Who? Note: Time: Date: \"Yes\" \"No\" \"Stop\"",
            ], True),
            ("Drill 2: the angle brackets with the second and third fingers.", [
                "k,k k<k l.l l>l <<< >>> k<k l>l <> >< a<b b>a x<y",
                "if 3 < 4 and 9 > 7, then 3 < 9; <a> <b> <c> <q>",
            ], False),
            ("Drill 3: sentences.", [
                "Is it late? Yes: the last bus has gone.",
                "She said, \"Come in.\" He asked, \"Now?\"",
            ], True),
        ]),
        ("-_=+[]{}", """
        Part 2. The right fourth finger reaches past P and the digit 0 to the keys
        at the right: the minus sign and the equals sign on the number row, the
        square brackets on the top row. With the left Shift key they give the
        underscore _, the plus sign +, and the braces { and }.
        """, [
            ("Drill 4: minus, equals, underscore and plus.", [
                ";-; ;=; ;_; ;+; --- === ___ +++ -= =- _+ +_ ;-=; ;_+;",
                "2 + 2 = 4; 9 - 3 = 6; x = y + 1; a_b; first_name",
            ], True),
            ("Drill 5: the brackets and braces.", [
                ";[; ;]; ;{; ;}; [[[ ]]] {{{ }}} [] {} [a] {b} [1] {2}",
                "a well-known list [see page 4]; the set {a, b, c}",
            ], True),
        ]),
        ("!@#$%^&*()", """
        Part 3. The upper characters of the digits: ! @ # $ and % with the right
        Shift key and the left fingers, ^ & * ( and ) with the left Shift key and
        the right fingers. Each finger reaches to the digit it already knows.
        """, [
            ("Drill 6: the left hand, with the right Shift key.", [
                "a!a s@s d#d f$f f%f !!! @@@ ### $$$ %%% !@# $%! @#$",
                "Stop! Wow! #1 and #2; $5 and $10; 50% off; 3 @ $2",
            ], True),
            ("Drill 7: the right hand, with the left Shift key.", [
                "j^j j&j k*k l(l l)l ^^^ &&& *** ((( ))) ^&* ()",
                "Tom & Jerry (a cat & a mouse); 2^3 = 8; 4 * 5 = 20",
            ], True),
            ("Drill 8: sentences with symbols.", [
                "Call (555) 123-4567 now! Only $9.99 + tax; save 20%.",
                "Send 3 copies (not 2) to Ann & Bob at 10:30 on May 4.",
            ], True),
        ]),
        ("\\\\|`~", """
        Part 4. The backslash key is left of Z: the left fourth finger strikes it,
        and with the right Shift key it gives the bar |. The key of the grave
        accent ` is right of the apostrophe: the right fourth finger strikes it,
        and with the left Shift key it gives the tilde ~.
        """, [
            ("Drill 9: the backslash and the bar; the grave accent and the tilde.", [
                "a\\a a|a ;`; ;~; \\\\\\ ||| ``` ~~~ \\| |\\ `~ ~` a\\ a|",
                "home\\notes, left|right, about ~20 miles, the `old` way",
            ], True),
            ("Drill 10: every special character.", [
                "Is 5 > 4? Yes! Pay $12.50 (+ 8% tax) by 5:30; use a_b.",
                "[a] {b} <c> \"d\" \\e |f `g` ~h @i #j ^k &l *m =n -o",
            ], False),
        ]),
    ]
    for lit, note, drills in parts:
        s.keyboard_diagram(KEYS_ALL, lit)
        s.note(note + "Press Enter to start.\n")
        for d in drills:
            s.drill(d[0], d[1], words=d[2])
    s.keyboard_diagram(KEYS_ALL, "")
    s.note("""
        Free practice: type whatever you like, with every key you know, for as long
        as you like. Nothing is wrong here, and Enter starts a new line. Press Esc
        when you have had enough; the figures show your speed.
        Press Enter to start.
        """)
    s.practice((0, 5))
    s.note("""
        Lesson 7 is done: you know every key of the typewriter keyboard. Lesson 8
        teaches the numeric keypad at the right of the keyboard; lessons 9 and 10
        are timed writings, and lesson 11 builds endurance.
        Press Enter to finish the lesson.
        """)
    return s


def lesson08():
    s = Section("LESSON08", "NUMERIC KEYPAD", keyboard="N")
    s.text_screen("LESSON #8  NUMERIC KEYPAD", """
        The numeric keypad on the right of most keyboards enters numbers quickly
        with one hand. Switch it on with the Num Lock key. The right hand rests on
        its home row, the keys 4 5 6; the 5 has a bump you can feel.

          First finger, home key 4       7 above, 1 below
          Second finger, home key 5      8 above, 2 below
          Third finger, home key 6       9 above, 3 below, and the point .
          Fourth finger                  the minus sign - and the plus sign +
          Thumb                          0 and Enter

        In the picture of this lesson the Enter key stands at the left of 7 and
        4, and the thumb strikes it. The keypad has no space bar: in the drills
        the numbers are joined by plus and minus signs, as on an adding machine.
        Each drill line ends by itself after its last character, and Backspace
        erases as usual. At the end you practise freely on the keypad.
        """)
    s.cmd("M", "N")
    s.keyboard_diagram("", "456+")
    s.side_text(8, 54, """
        The lit keys are the
        home row of the keypad:
        4 5 6 under the first,
        second and third
        fingers. The fourth
        finger rests on the
        tall + key, and the
        thumb on 0 below.
        """)
    s.note("""
        Rest your right hand on 4 5 6 with the fourth finger on +.
        Press Enter to start with the home row.
        """)
    s.drill("Drill 1: the home row 4 5 6 and the plus sign.", [
        "456+456+654+654+465+465+546+546+564+564+645+645",
        "44+55+66+45+56+64+46+54+65+444+555+666+456+654",
        "4+5+6+45+56+64+456+654+465+546+564+645+4+5+6",
    ])
    s.keyboard_diagram("456+", "789-")
    s.note("""
        Reach up from the home row: the first finger to 7, the second to 8, the
        third to 9. The fourth finger reaches up from + to the minus sign.
        Press Enter to start.
        """)
    s.drill("Drill 2: 7 8 9 above the home row, and the minus sign.", [
        "474-585-696-747-858-969-789-987-798-879-897-978",
        "77+88+99-78+89-97+47-58+69-74+85-96+789-987",
        "457+568-649+748-859+967-478+589-697+745-856",
    ])
    s.keyboard_diagram("456789+-", "123")
    s.note("""
        Reach down from the home row: the first finger to 1, the second to 2, the
        third to 3. Go straight back to 4 5 6 after each reach.
        Press Enter to start.
        """)
    s.drill("Drill 3: 1 2 3 below the home row.", [
        "414+525+636+141+252+363+123+321+132+213+231+312",
        "11+22+33+12+23+31+41+52+63+14+25+36+123+321",
        "147+258+369+741+852+963+159+357+951+753+123",
    ])
    s.keyboard_diagram("123456789+-", "0.")
    s.note("""
        The thumb strikes 0, and the third finger reaches down past 3 to the
        point. Keep the thumb curved under the hand, just above the 0 key.
        Press Enter to start.
        """)
    s.drill("Drill 4: the 0 with the thumb, the point with the third finger.", [
        "10+20+30+40+50+60+70+80+90+100+200+300+400+500",
        "0.5+1.5+2.25-0.75+3.05+4.10-5.01+6.60+7.07-8.80",
        "1.0+2.0+3.0+40.4+50.5+60.6+700+800+900-0.1-0.2",
    ])
    s.keyboard_diagram("0123456789.+-", "")
    s.note("""
        Now all the keys of the keypad: amounts of money, as on a till receipt.
        Keep your eyes on the band, not on the keypad.
        Press Enter to start.
        """)
    s.drill("Drill 5: amounts.", [
        "12.50+7.25-3.10+45.00+8.99+120.40-15.75+3.33",
        "19.95+4.50+0.99-2.00+36.80+5.25-1.10+250.00",
        "7.45+18.30-6.05+99.99+14.20-3.75+61.00+0.65",
    ])
    s.drill("Drill 6: more amounts.", [
        "1024+2048-512+4096-256+128+64-32+16-8+4+2+1",
        "365.25-52.14+12.08+31.30-7.24+60.60+24.60",
        "3.14+2.72+1.41-1.73+0.58+9.81-6.67+2.99+0.01",
    ])
    s.note("""
        Free practice on the keypad: type any numbers you like, as on an adding
        machine. Only the keys of the keypad are taken; Enter starts a new line.
        Press Esc when you have had enough; the figures show your speed.
        Press Enter to start.
        """)
    s.practice((0, 6))
    s.note("""
        Lesson 8 is done: you can enter numbers on the keypad by touch. Keypad
        strokes are not recorded: the Statistics screen counts the keys of the
        typewriter keyboard only. Lessons 9 and 10 are timed writings on the
        typewriter keyboard.
        Press Enter to finish the lesson.
        """)
    s.cmd("M", "A")
    return s


TIMED_INTRO = """
    A timed writing shows how fast and how well you type over a set time.
    {what}

      - The text fills the top half of the screen; you type it below.
      - The clock starts with your first keystroke. When the time is up, the
        writing ends with the next key you strike, and a bell rings.
      - Each text lasts its whole time at 60 words a minute. If you reach its
        end first, the writing ends there, and your speed is worked out from
        the time you took.
      - Only the stretch of text you reached is scored, and the characters
        counted are the ones you typed.

    Type at a steady pace that you can keep up, a little below your best
    speed. Do not stop to correct errors: keep going. Before each writing,
    rest your hands for a moment and find the home position.
    """

MORNING = """
Every morning, just after six, Clara walks her dog along the river. The path
is quiet at that hour. Mist lies on the water, and the only sounds are the
birds in the reeds and her steps on the gravel. At the old stone bridge she
turns back, and by seven she is at home again with a cup of hot tea and the
first news of the day. It is a small habit, but it sets the tone for the
whole day.
"""

GARDEN = """
A garden teaches patience. You dig the soil in March, sow the seeds in April,
and then you wait. For weeks nothing seems to happen. Then one day a row of
green points breaks through the dark earth, and a month later you are picking
beans and lettuce faster than you can eat them. The secret is to water a
little each day, to pull the weeds while they are young, and never to give up
on a bed that looks bare.
"""

NIGHT_TRAIN = """
The night train to the coast leaves the city at ten past eleven. Most of the
passengers are asleep before it has crossed the river, but a few stay up in
the dining car, where the lamps are low and the windows show only their own
faces. Somewhere after midnight the train stops at a small station in the
hills. A man in a long coat climbs aboard with a basket of apples and a violin
case, nods to the conductor and takes a seat by the door. Nobody knows where
he is going. When the sun rises over the sea at a quarter to six, his seat is
empty, and the only sign of him is a single red apple left on the table.
"""

LETTERS = ["""
Letters were once the only way to speak to someone far away. A letter took
days or even weeks to arrive, so people wrote with care. They thought about
each sentence before they put it on paper, because there was no way to take
it back. Many families still keep boxes of old letters in an attic or a
drawer: thin blue sheets from a son at sea, postcards from a summer by the
lake, a note from a grandmother with a recipe for plum cake. Some of those
boxes have been kept for a hundred years or more.
""", """
Reading them today, we hear the voices of people we never met. We learn what
they hoped for, what they feared and what made them laugh. Our own messages
travel around the world in a second, and most of them are gone a week later.
Perhaps it is worth writing a real letter now and then, one that someone might
keep in a drawer for fifty years and read again with a smile. It need not be
long or clever; a few lines in your own hand are enough. Write it slowly, and
mean every word of it.
"""]

LIGHTHOUSE = ["""
For ninety years the lighthouse on Gull Point was kept by hand. Twice each
night the keeper climbed the 132 steps of the tower to wind the clockwork that
turned the great lens, and every morning he polished the brass and trimmed the
wick so that the light would burn clean and bright. In storms he stayed awake
until dawn, watching the beam sweep across the rocks and counting the ships
that passed safely beyond them. On the worst nights he could hear the bell of
the wreck buoy ring in the swell below the tower.
""", """
The last keeper, a quiet man named Thomas Reed, left the point in 1968, when
the light was made automatic. He lived in the village for another thirty years
and walked out to the cliffs every evening at dusk. People said he could not
sleep until he had seen the light come on. Today the tower is a small museum,
and on summer evenings children climb the steps to look out over the same dark
water, where the beam still sweeps the rocks every ten seconds. The fishermen
say it has never failed them.
"""]

BEES = ["""
A honeybee lives for only five or six weeks in summer, yet in that short life
she does almost every job the hive needs. In her first days she cleans the
cells and feeds the young. Later she builds comb from wax made in her own
body, guards the door of the hive, and fans her wings to keep it cool. Only
at the end of her life does she fly out to gather nectar, visiting hundreds of
flowers on each trip. When she finds a good field, she dances on the comb: the
angle of the dance shows the others which way to fly, and its length tells
them how far. A bee may fly more than five miles in a single day, and she
always finds her way home to the same small door.
""", """
The queen lives far longer than the workers, for four or five years. She never
gathers food, and she leaves the hive only to mate or to lead a swarm to a new
home. In spring she lays up to 2,000 eggs a day, each in a cell of its own,
and the food the workers give the young decides what they become. The drones
do no work at all; they live only to mate with a young queen. A strong
hive may hold 50,000 bees, and together they can make more than 25 kilograms
of honey in a good year. Without them, many of the fruits we eat would never
grow. So when a bee lands on your sleeve, keep calm and let her go about her
work: she has a great deal to do and little time.
"""]

MARKET = ["""
Every Saturday since 1746, farmers have brought their goods to the market
square of our town. By six the square is full of stalls: cheese and butter
from the dairy farms, eggs at $3 a dozen, bread still warm from the oven, and
apples, pears and plums in wooden crates. At eight the first buyers arrive
with baskets and bags. Old Mrs. Hill sells honey ("the best in the county,"
she says) and has done so for 42 years. Young Sam Price runs the flower stall
& knows the name of every rose. Prices are low: 2 pounds of plums cost $1.50,
and a loaf is 80 cents. The market has changed less than the town around it:
where there were horses and carts, there are now vans in a row behind the
church, but the stalls stand where they stood 200 years ago. Some of the
families have sold here for five generations.
""", """
The oldest is the cheese stall of the Webb family, whose great-grandfather sold
his first cheese here in 1881 for 6 pence. Today Kate Webb cuts wedges of the
same cheese with the same wire and weighs them on a brass scale: 250 grams for
$4.20, or a whole pound for $7. Across the square a baker from the next
village sells 14 kinds of bread, from dark rye to sweet buns with raisins, and
on cold mornings a van at the corner serves hot soup & coffee (50 cents a cup)
to anyone who needs warming up. At noon the church bell rings, the traders
pack up, and by one the square is quiet again; only the pigeons stay to search
the stones for crumbs. The stalls come back every week, rain or shine, and so
do the people. Nobody who has been once would miss it for the world. Will you
be there next week? I will!
"""]

ENDURANCE = [
    """
When Maria finished school, she decided to ride her bicycle from the south
coast to the far north of the country, a journey of nearly a thousand miles.
Her friends thought the idea was a joke, and her father said she would be back
within a week. She spent the spring getting ready. She bought a tent small
enough to fit in a bag, two water bottles, a stove no bigger than a cup and a
set of maps that covered the whole route. Every weekend she rode a little
farther, first twenty miles, then forty, then sixty, until her legs no longer
ached on the hills. On the first morning of June she packed everything on the
bike, kissed her mother goodbye and pushed off down the lane while the sky was
still pink. She did not look back until she had reached the main road, and by
then there was no reason to.
""",
    """
The first days were hard. It rained for most of the second week, and the wind
blew from the north as if it wanted to push her home. Her clothes never dried,
and at night she lay in the tent listening to the drops on the thin roof. But
slowly her body grew used to the work. She learned to start early, to eat a
little every hour and to rest before she was tired rather than after. She
learned that the worst hill of the day always looked steeper from below than
it felt on the way up. Farmers waved from their fields, and in the villages
old men on benches asked where she was going. When she told them, they shook
their heads and smiled, and some of them pressed an apple into her hand. By
the end of the second week she could ride all day and still enjoy the evening.
""",
    """
In the middle of the country the land changed. The green fields gave way to
moors of heather and stone, and the villages were far apart. For two days she
saw more sheep than people. On the third evening her back tire went flat,
miles from anywhere, just as the light began to fade. She had a spare tube,
but her fingers were cold and the pump would not fit the valve. She sat on a
wall and, for the first time, thought about giving up. Then a van came over
the hill and stopped beside her. The driver, a woman with gray hair and a dog
on the seat beside her, fixed the tire in five minutes, gave her a bowl of
soup from a flask and told her of a farm where she could sleep in the barn.
Maria never learned her name, but she thought of her on many cold evenings
after that.
""",
    """
The farm belonged to a family who had lived in the valley for six generations.
They gave her a bed of straw in the barn, a hot bath and a seat at the kitchen
table, where three children asked her about the south until their mother sent
them to bed. In the morning the father showed her the shortest way over the
pass and warned her about the weather, which could change in an hour up there.
He was right. Halfway up, the sun went in, a cold mist came down, and she
could see no more than a few yards ahead. She walked the bike for the last
steep mile, following the white posts at the side of the road, and when she
came out of the cloud on the far side, the whole north lay below her, bright
in the sun. She stood there for a long time, too happy to move.
""",
    """
The last week went by quickly. The roads ran along lakes and through forests
of pine, and the evenings grew so long that she could read her maps at ten
o'clock without a light. Her legs were strong now, and she often rode eighty
miles in a day. On the twenty-ninth day she reached the small harbor at the
end of the road, where the land stops and there is nothing but sea between you
and the ice. She leaned the bike against a wall, sat down on the stones and
watched the boats come in. Then she called her father. "I'm here," she said.
There was a long silence, and then he laughed and said that he had always
known she would make it. She did not believe him, but it did not matter at
all: she had known it herself since the first hard hill.
""",
]


def closing_diagram(s, body):
    s.keyboard_diagram(KEYS_ALL, "")
    s.note(body)


def lesson09():
    s = Section("LESSON09", "TIMED WRITINGS")
    s.text_screen("LESSON #9  TIMED WRITINGS", TIMED_INTRO.format(what="""
    This lesson has four writings: two of one minute, one of two minutes and
    one of three minutes, typed in two parts of a minute and a half. Lesson
    10 goes on with longer ones."""))
    s.writing("Timed writing 1: one minute. The clock starts with your first keystroke.",
              MORNING, 60)
    s.writing("Timed writing 2: one minute. Keep a steady pace.", GARDEN, 60)
    s.writing("Timed writing 3: two minutes. Do not stop to correct errors.", NIGHT_TRAIN, 120)
    s.writing_in_parts("Timed writing 4, part %d of %d: 90 seconds. Keep your eyes on the text.",
                       LETTERS, 90)
    closing_diagram(s, """
        Lesson 9 is done. Compare the figures of your writings: a good typist's
        speed drops only a little from one minute to three. Lesson 10 has timed
        writings of three, four and five minutes.
        Press Enter to finish the lesson.
        """)
    return s


def lesson10():
    s = Section("LESSON10", "TIMED WRITINGS")
    s.text_screen("LESSON #10  TIMED WRITINGS", TIMED_INTRO.format(what="""
    This lesson has three longer writings of three, four and five minutes,
    with numbers and special characters as well. Each comes in two parts
    that fill a screen each, with half the time for each part."""))
    s.writing_in_parts("Timed writing 1, part %d of %d: 90 seconds. Start when you are ready.",
                       LIGHTHOUSE, 90)
    s.writing_in_parts("Timed writing 2, part %d of %d: two minutes. Keep a steady pace.",
                       BEES, 120)
    s.writing_in_parts("Timed writing 3, part %d of %d: 150 seconds. Numbers and symbols too.",
                       MARKET, 150)
    closing_diagram(s, """
        Lesson 10 is done. Type a timed writing now and then to see your speed
        grow. Lesson 11 builds endurance with one long story in five parts.
        Press Enter to finish the lesson.
        """)
    return s


def lesson11():
    s = Section("LESSON11", "DEVELOPING ENDURANCE")
    s.text_screen("LESSON #11  DEVELOPING ENDURANCE", """
        Endurance is the skill of typing well for a long time. In this lesson you
        type one story in five long parts, with no time limit. Each part fills the
        top half of the screen, and the figures after each part show whether your
        speed and accuracy hold up as you go on.

          - Find a rhythm: strike the keys at an even beat, the easy letters no
            faster than the hard ones.
          - Sit well and keep your shoulders loose. Tension tires you sooner
            than the work itself.
          - Between the parts, take your hands off the keyboard, shake them out
            and look away from the screen for a moment.
          - If your accuracy drops, slow down a little rather than stop.

        Esc ends a part early, but the rest of its text then counts as errors.
        """)
    for i, part in enumerate(ENDURANCE):
        s.writing("The long road north, part %d of %d. Find an even rhythm." %
                  (i + 1, len(ENDURANCE)), part)
    closing_diagram(s, """
        Lesson 11 is done, and with it the whole course: congratulations! Keep your
        skill by typing a little every day. Choose Lesson runs any lesson again,
        Practice lets you type any text you like, and Statistics shows which
        fingers still need work.
        Press Enter to finish the lesson.
        """)
    return s


def main():
    sections = [tutorial(), lesson01(), lesson02(), lesson03(), lesson04(), lesson05(),
                lesson06(), lesson07(), lesson08(), lesson09(), lesson10(), lesson11()]
    finish(sections)


if __name__ == "__main__":
    main()
