"""The English texts of a course: what the shared sections and the generated lessons say to the
learner. The German and French modules (lang_de, lang_fr) give the same names in their
language. These texts are laid out as they stand (WRAP False): the PC course is written from
them, byte for byte as it has always been."""

WRAP = False


def keypad_words(text, point):
    """A text that names the keypad's point, naming the keypad's decimal key instead."""
    if point == ".":
        return text
    return text.replace("point .", "comma ,").replace("point", "comma")

# ---- The shared sections (courses/common.py) ----

TUTORIAL_TITLE = "KEYLOOM ELECTRONIC TUTORIAL"
SITTING_TITLE = "SITTING AT THE KEYBOARD"
DRILL_TITLE = "HOW A DRILL WORKS"
STATISTICS_TITLE = "THE DRILL STATISTICS"
TUTORIAL_DRILL_HEADING = ("Type the two lines in the band. Eyes on the screen, fingers on the "
                          "home keys.")
KEYPAD_TITLE = "LESSON #8  NUMERIC KEYPAD"
KEYPAD_HEADINGS = [
    "Drill 1: the home row 4 5 6 and the plus sign.",
    "Drill 2: 7 8 9 above the home row, and the minus sign.",
    "Drill 3: 1 2 3 below the home row.",
    "Drill 4: the 0 with the thumb, the point with the third finger.",
    "Drill 5: amounts.",
    "Drill 6: more amounts.",
]
LESSON09_TITLE = "LESSON #9  TIMED WRITINGS"
LESSON09_HEADINGS = [
    "Timed writing 1: one minute. The clock starts with your first keystroke.",
    "Timed writing 2: one minute. Keep a steady pace.",
    "Timed writing 3: two minutes. Do not stop to correct errors.",
    "Timed writing 4, part %d of %d: 90 seconds. Keep your eyes on the text.",
]
LESSON10_TITLE = "LESSON #10  TIMED WRITINGS"
LESSON10_HEADINGS = [
    "Timed writing 1, part %d of %d: 90 seconds. Start when you are ready.",
    "Timed writing 2, part %d of %d: two minutes. Keep a steady pace.",
    "Timed writing 3, part %d of %d: 150 seconds. Numbers and symbols too.",
]
LESSON11_TITLE = "LESSON #11  DEVELOPING ENDURANCE"
ENDURANCE_HEADING = "The long road north, part %d of %d. Find an even rhythm."

TUTORIAL_WELCOME = """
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
        """

TUTORIAL_PICTURE = """
        This is the keyboard picture. Its keys are in the same places as on your
        keyboard. The eight keys with coloured frames are the home keys: {A} {S} {D} {F} on
        the left and {J} {K} {L} {;} on the right. Your fingers rest on them and go back to
        them after every reach to another key.
        Look at the Enter key on the right: it blinks. Press Enter to go on.
        """

TUTORIAL_LIT = """
        The keys a lesson teaches are lit, like the home keys now. Keys you know
        are shown with their characters, and keys still to come are empty frames.
        While you type, each key you strike flashes in the picture, so you can find
        a key there without looking down at your hands. Keep your eyes on the
        screen: that is the whole secret of touch typing.
        """

TUTORIAL_SITTING = """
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
        """

TUTORIAL_HOME = """
        The home position: put your left fingers on {A} {S} {D} {F} and your right fingers
        on {J} {K} {L} {;}. The {F} and {J} keys of most keyboards carry a small bump: your
        first fingers (the index fingers) find them without looking. Your thumbs
        rest lightly over the space bar; strike it with your right thumb.
        Take your hands away and find the home position again, eyes on the screen.
        """

TUTORIAL_DRILL = """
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
        """

TUTORIAL_STATISTICS = """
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
        """

TUTORIAL_TRY = """
        Now try a drill. Put your fingers in the home position. Type {F} with your
        left first finger, {J} with your right first finger and each blank with your
        right thumb. Keep your eyes on the screen while you type.
        Press Enter, then type the two lines that appear in the band.
        """

TUTORIAL_DONE = """
        Well done: that is how every drill works. To go on, choose Next Lesson in
        the menu. It always starts the lesson after the last one you finished, so
        lesson 1, the home keys, comes next. Choose Lesson runs any lesson again,
        Statistics shows your speed and accuracy finger by finger, Practice lets
        you type freely, and Manual shows the guide. F1 gives help at any time.
        """

KEYPAD_SIDE = """
        The lit keys are the
        home row of the keypad:
        4 5 6 under the first,
        second and third
        fingers. The fourth
        finger rests on the
        tall + key, and the
        thumb on 0 below.
        """

KEYPAD_REST = """
        Rest your right hand on 4 5 6 with the fourth finger on +.
        Press Enter to start with the home row.
        """

KEYPAD_UP = """
        Reach up from the home row: the first finger to 7, the second to 8, the
        third to 9. The fourth finger reaches up from + to the minus sign.
        Press Enter to start.
        """

KEYPAD_DOWN = """
        Reach down from the home row: the first finger to 1, the second to 2, the
        third to 3. Go straight back to 4 5 6 after each reach.
        Press Enter to start.
        """

KEYPAD_ZERO = """
        The thumb strikes 0, and the third finger reaches down past 3 to the
        point. Keep the thumb curved under the hand, just above the 0 key.
        Press Enter to start.
        """

KEYPAD_ALL = """
        Now all the keys of the keypad: amounts of money, as on a till receipt.
        Keep your eyes on the band, not on the keypad.
        Press Enter to start.
        """

KEYPAD_PRACTICE = """
        Free practice on the keypad: type any numbers you like, as on an adding
        machine. Only the keys of the keypad are taken; Enter starts a new line.
        Press Esc when you have had enough; the figures show your speed.
        Press Enter to start.
        """

KEYPAD_DONE = """
        Lesson 8 is done: you can enter numbers on the keypad by touch. Keypad
        strokes are not recorded: the Statistics screen counts the keys of the
        typewriter keyboard only. Lessons 9 and 10 are timed writings on the
        typewriter keyboard.
        Press Enter to finish the lesson.
        """

PRACTICE = """
        Free practice: type whatever you like, with every key you know, for as long
        as you like. Nothing is wrong here, and Enter starts a new line. Press Esc
        when you have had enough; the figures show your speed.
        Press Enter to start.
        """

LESSON07_DONE = """
        Lesson 7 is done: you know every key of the typewriter keyboard. Lesson 8
        teaches the numeric keypad at the right of the keyboard; lessons 9 and 10
        are timed writings, and lesson 11 builds endurance.
        Press Enter to finish the lesson.
        """

LESSON09_DONE = """
        Lesson 9 is done. Compare the figures of your writings: a good typist's
        speed drops only a little from one minute to three. Lesson 10 has timed
        writings of three, four and five minutes.
        Press Enter to finish the lesson.
        """

LESSON10_DONE = """
        Lesson 10 is done. Type a timed writing now and then to see your speed
        grow. Lesson 11 builds endurance with one long story in five parts.
        Press Enter to finish the lesson.
        """

ENDURANCE_INTRO = """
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
        """

LESSON11_DONE = """
        Lesson 11 is done, and with it the whole course: congratulations! Keep your
        skill by typing a little every day. Choose Lesson runs any lesson again,
        Practice lets you type any text you like, and Statistics shows which
        fingers still need work.
        Press Enter to finish the lesson.
        """

# The keypad lesson's introduction. The keypad of the PC keyboard has its Enter key at the left
# of 7 and 4, under the thumb; today's keypads have it at the bottom right, two rows tall,
# under the fourth finger.
KEYPAD_INTRO = """
    The numeric keypad on the right of most keyboards enters numbers quickly
    with one hand. Switch it on with the Num Lock key. The right hand rests on
    its home row, the keys 4 5 6; the 5 has a bump you can feel.

      First finger, home key 4       7 above, 1 below
      Second finger, home key 5      8 above, 2 below
      Third finger, home key 6       9 above, 3 below, and the point .
{fingers}

{enter}
    """
KEYPAD_ENTER_BY_THUMB = {
    "fingers": """\
      Fourth finger                  the minus sign - and the plus sign +
      Thumb                          0 and Enter""",
    "enter": """\
    In the picture of this lesson the Enter key stands at the left of 7 and
    4, and the thumb strikes it. The keypad has no space bar: in the drills
    the numbers are joined by plus and minus signs, as on an adding machine.
    Each drill line ends by itself after its last character, and Backspace
    erases as usual. At the end you practise freely on the keypad.""",
}
KEYPAD_ENTER_BY_FOURTH = {
    "fingers": """\
      Fourth finger                  the minus sign -, the plus sign +
                                     and Enter below it
      Thumb                          0""",
    "enter": """\
    In the picture of this lesson the Enter key stands at the bottom right,
    two rows tall below the plus sign, and the fourth finger strikes it. The
    keypad has no space bar: in the drills the numbers are joined by plus and
    minus signs, as on an adding machine. Each drill line ends by itself after
    its last character, and Backspace erases as usual. At the end you
    practise freely on the keypad.""",
}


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

LESSON09_WHAT = """
    This lesson has four writings: two of one minute, one of two minutes and
    one of three minutes, typed in two parts of a minute and a half. Lesson
    10 goes on with longer ones."""

LESSON10_WHAT = """
    This lesson has three longer writings of three, four and five minutes,
    with numbers and special characters as well. Each comes in two parts
    that fill a screen each, with half the time for each part."""


# ---- The generated lessons (courses/generated.py) ----
# Their texts are filled in and wrapped by the generator.

AND = "and"
LIST_BREAK = "; "   # between the parts of a list that have commas of their own
TYPES_BREAK = "; "  # between the fingers of a note of lesson 7
DRILL = "Drill %d: %s"
FINGERS = {0: "left fourth", 1: "left third", 2: "left second", 3: "left first",
           6: "right first", 7: "right second", 8: "right third", 9: "right fourth"}
PUNCTUATION_NAMES = {
    ",": "the comma", ".": "the full stop", ";": "the semicolon", ":": "the colon",
    "'": "the apostrophe", '"': "the double quote", "-": "the hyphen", "_": "the underscore",
    "/": "the slash", "\\": "the backslash", "!": "the exclamation mark",
    "?": "the question mark", "<": "the less-than sign", ">": "the greater-than sign",
}
COUNTS = {1: "one", 2: "two", 3: "three", 4: "four"}


def finger(f):
    """A finger after "with", "to" and the like."""
    return "the %s finger" % FINGERS[f]


def finger_title(f):
    """A finger at the head of a table row."""
    return ("%s finger" % FINGERS[f]).capitalize()


def shown(name, c):
    """A mark in a table: its name and itself."""
    return name + " " + c


def finger_types(f, chars):
    return "%s types %s" % (finger(f), chars)


def way(direction, key):
    return "%s to %s" % (direction, key)


def belongs(keys, f):
    return "%s to %s" % (keys, finger(f))


def home_key(f, key):
    return "  %s, home key %s" % (finger_title(f), key)


LESSON01_TITLE = "LESSON #1  HOME ROW KEYS"
LESSON01_INTRO = """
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
        """
LESSON01_NOTE = """
        The lit keys are the home row and the space bar. Put your fingers on {left}
        and {right}, your thumbs over the space bar. Feel the bumps on {f} and {j}.
        Find the home position three times, eyes on the screen. The drills start
        with the first fingers and move out to the fourth fingers.
        """
PRESS_READY = "Press Enter when you are ready."
PRESS_START = "Press Enter to start."
PRESS_FINISH = "Press Enter to finish the lesson."
LESSON01_PAIRS = ["{0} and {1} with the first fingers, the blank with the right thumb.",
                  "{0} and {1} with the second fingers.",
                  "{0} and {1} with the third fingers.",
                  "{0} and {1} with the fourth fingers."]
LESSON01_REACH = "{0} and {1}. The first fingers reach in and come straight back."
HOME_ROW = "the whole home row."
HOME_WORDS = "words of the home row."
MORE_WORDS = "more words. Keep an even pace."
HOME_PHRASES = "phrases of the home row."
LESSON01_DONE = """
        Lesson 1 is done: you know the home row. Go through it again until you can
        type its drills without looking at your hands. Lesson 2 teaches the reaches
        of the second fingers and of the first fingers up to the top row.
        """

REACH_TITLES = {"LESSON02": "SECOND FINGER REACHES", "LESSON03": "THIRD FINGER REACHES",
                "LESSON04": "FOURTH FINGER REACHES"}
LESSON_TITLE = "LESSON #%d  %s"
REACH_SUMMARIES = {
    "LESSON02": "the second fingers reach up and down from their home keys, and the first "
                "fingers reach up to the top row",
    "LESSON03": "the third fingers reach up and down from their home keys, and the first "
                "fingers reach down to the bottom row",
    "LESSON04": "the fourth fingers, the little fingers, reach from their home keys",
}
DIRECTIONS = {}   # the directions as the generator writes them
REACH_INTRO = "In this lesson %s:\n\n%s\n\n%s"
EVERY_LETTER = "After this lesson you know every letter"
BUT_NUMBER_ROW = ", but for %s on the number row, which lesson 6 brings with the digits."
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
LIT_NEW = "The lit keys are new: %s. Every reach starts and ends on the home keys."
LIT_NEW_SHORT = "The lit keys are new. Every reach starts and ends on the home keys."
REACH_HEADING = "%s with %s, from %s."
LETTER_GROUPS = "letter groups with the new keys."
WORDS_WITH = "words with %s."
PUNCTUATION_DRILLS = {
    ",": "words and commas. One blank after each comma.",
    ";": "words and semicolons. One blank after each.",
    "!": "words and exclamation marks.",
    "/": "words joined by the slash, with no blanks.",
    "-": "words joined by the hyphen, with no blanks.",
    "'": "words with the apostrophe.",
}
# The marks after a word in their drills.
MARK_JOINS = {",": "%s,", ";": "%s;", "!": "%s!"}
PHRASES = "phrases."
MORE_PHRASES = "phrases. Keep your eyes on the band."
REACH_DONE = "Lesson %d is done: you reach %s from the home keys. %s"

LESSON05_TITLE = "LESSON #5  CAPITAL LETTERS"
STOP_SHIFTED = ("\n\nOn this keyboard the full stop is the upper character of its key, so it is "
                "typed with Shift too, with the Shift key of the other hand.")
LESSON05_INTRO = """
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
        """
LESSON05_NOTE = """
        The Shift keys are lit. The left Shift key belongs to the left fourth
        finger and serves the letters of the right hand. The right Shift key
        belongs to the right fourth finger and serves the letters of the left
        hand. Hold Shift down, strike the letter, let both keys go.
        Press Enter to start with the left Shift key.
        """
LEFT_SHIFT = "the left Shift key with the letters of the right hand."
RIGHT_SHIFT = "the right Shift key with the letters of the left hand."
BOTH_SHIFTS = "both Shift keys."
CAPITALS = "capitals and small letters."
SENTENCES = "sentences. Hold Shift until the letter is struck."
LESSON05_DONE = """
        Lesson 5 is done: you type capitals with the Shift key of the other hand.
        Lesson 6 teaches the number row, the digits 1 to 0 at the top of the
        keyboard.
        Press Enter to finish the lesson.
        """

LESSON06_TITLE = "LESSON #6  TYPING NUMBERS"
DIGITS_SHIFTED = ("\n\nOn this keyboard the digits are the upper characters of their keys: "
                  "hold the Shift key of the other hand, as for a capital. Without Shift "
                  "the keys give %s")
DIGITS_SHIFTED_LETTERS = ", and this lesson teaches the letters among them too."
DIGIT_ROW_LETTERS = ("\n\nThe number row has letters too: this lesson teaches %s, typed "
                     "without Shift.")
LESSON06_INTRO = """
        The digits are on the top row of the keyboard, two rows above the home
        keys. Each finger reaches up from its home key and comes straight back:

        %s

        The reach to the number row is long: keep the hand steady and stretch the
        finger, with its neighbours resting lightly near the home keys.%s
        """
LESSON06_NOTE = ("The digits are lit. The left hand types 1 to 5 and the right hand 6 to 0, "
                 "each finger the digits above its home key.")
DIGITS_HOLD_SHIFT = " Hold Shift for each digit."
PRESS_LEFT_HAND = "Press Enter to start with the left hand."
LEFT_DIGITS = "the left hand's digits."
RIGHT_DIGITS = "the right hand's digits."
ALL_DIGITS = "all the digits."
NUMBERS_WITH_WORDS = "numbers with words."
LESSON06_DONE = """
        Lesson 6 is done: you can type numbers without looking. Lesson 7 teaches
        the special characters: the marks of punctuation and the symbols above the
        digits and on the right of the keyboard.
        Press Enter to finish the lesson.
        """

LESSON07_TITLE = "LESSON #7  SPECIAL CHARACTERS"
SYMBOL_PARTS = ["with Shift, the keys of the letter rows", "the keys right of the letters",
                "the other characters of the number row", "the keys at the edges of the keyboard"]
SYMBOL_NOTE = ("Part %d, %s: %s. %s. Hold the Shift key of the other hand for an upper "
               "character.")
SYMBOL_NOTE_SHORT = ("Part %d, %s: %s. Hold the Shift key of the other hand for an upper "
                     "character.")
LESSON07_INTRO = """
        Most special characters share a key with a letter, a digit or a mark of
        punctuation: many of them are the upper character of the key, typed with
        Shift. As with capitals, hold the Shift key of the other hand.

        This lesson has %s parts:

        %s

        Each part shows its keys lit on the keyboard first.
        """
# How the drills of lesson 7 use a symbol, where this language differs (see generated.py).
SYMBOL_USES = {}
EVERY_SYMBOL = "every special character."

# Words of a heading that say its drill holds whole sentences (the checkers hold them to it).
SENTENCE_WORDS = ("sentence", "sentences")
