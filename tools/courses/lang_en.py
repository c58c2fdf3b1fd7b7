"""The English texts of a course: what the shared sections and the generated lessons say to the
learner. The German and French modules (lang_de, lang_fr) give the same names in their
language. These texts are laid out as they stand (WRAP False): the PC course is written from
them, byte for byte as it has always been."""

WRAP = False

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
