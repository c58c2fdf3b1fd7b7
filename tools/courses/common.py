"""The sections every course shares: the tutorial, the numeric keypad and the timed writings
and endurance of lessons 9 to 11. They differ from course to course only in the keys they
name (the home keys, the keys of the closing pictures), the picture of the keypad and the
language of the writings, all of which the course gives."""

from . import prose_de, prose_en, prose_fr
from .section import Section

# The writings of each language.
PROSE = {"en": prose_en, "de": prose_de, "fr": prose_fr}
# Words a language writes before an apostrophe in place of a longer one (l'eau, qu'il).
ELIDED = {"fr": ("c", "d", "j", "l", "m", "n", "s", "t", "qu", "jusqu", "lorsqu", "puisqu",
                 "quoiqu", "quelqu", "presqu")}

def tutorial(course):
    s = Section(course, "TUTORIAL", "KEYLOOM ELECTRONIC TUTORIAL")
    home = course.home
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
    s.keyboard_diagram(course.keys_all + "\\t", "")
    s.note(course.name_keys("""
        This is the keyboard picture. Its keys are in the same places as on your
        keyboard. The eight keys with coloured frames are the home keys: {A} {S} {D} {F} on
        the left and {J} {K} {L} {;} on the right. Your fingers rest on them and go back to
        them after every reach to another key.
        Look at the Enter key on the right: it blinks. Press Enter to go on.
        """))
    s.keyboard_diagram(" ", home)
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
    s.keyboard_diagram(" ", home + " ")
    s.note(course.name_keys("""
        The home position: put your left fingers on {A} {S} {D} {F} and your right fingers
        on {J} {K} {L} {;}. The {F} and {J} keys of most keyboards carry a small bump: your
        first fingers (the index fingers) find them without looking. Your thumbs
        rest lightly over the space bar; strike it with your right thumb.
        Take your hands away and find the home position again, eyes on the screen.
        """))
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
    s.keyboard_diagram(home + " ", course.first_fingers() + " ")
    s.note(course.name_keys("""
        Now try a drill. Put your fingers in the home position. Type {F} with your
        left first finger, {J} with your right first finger and each blank with your
        right thumb. Keep your eyes on the screen while you type.
        Press Enter, then type the two lines that appear in the band.
        """))
    s.drill("Type the two lines in the band. Eyes on the screen, fingers on the home keys.", [
        course.first_finger_drill("fff jjj fff jjj fj fj jf jf fff jjj"),
        course.first_finger_drill("jjj fff jf fj fjf jfj fj jf jjj fff"),
    ])
    s.note("""
        Well done: that is how every drill works. To go on, choose Next Lesson in
        the menu. It always starts the lesson after the last one you finished, so
        lesson 1, the home keys, comes next. Choose Lesson runs any lesson again,
        Statistics shows your speed and accuracy finger by finger, Practice lets
        you type freely, and Manual shows the guide. F1 gives help at any time.
        """)
    return s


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


def lesson08(course):
    s = Section(course, "LESSON08", "NUMERIC KEYPAD", keyboard="N")
    pad, words = course.keypad_keys, course.keypad_words
    s.text_screen("LESSON #8  NUMERIC KEYPAD", words(KEYPAD_INTRO.format(
        **KEYPAD_ENTER_BY_THUMB if course.keypad_enter_by_thumb else KEYPAD_ENTER_BY_FOURTH)))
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
        pad("456+456+654+654+465+465+546+546+564+564+645+645"),
        pad("44+55+66+45+56+64+46+54+65+444+555+666+456+654"),
        pad("4+5+6+45+56+64+456+654+465+546+564+645+4+5+6"),
    ])
    s.keyboard_diagram("456+", "789-")
    s.note("""
        Reach up from the home row: the first finger to 7, the second to 8, the
        third to 9. The fourth finger reaches up from + to the minus sign.
        Press Enter to start.
        """)
    s.drill("Drill 2: 7 8 9 above the home row, and the minus sign.", [
        pad("474-585-696-747-858-969-789-987-798-879-897-978"),
        pad("77+88+99-78+89-97+47-58+69-74+85-96+789-987"),
        pad("457+568-649+748-859+967-478+589-697+745-856"),
    ])
    s.keyboard_diagram("456789+-", "123")
    s.note("""
        Reach down from the home row: the first finger to 1, the second to 2, the
        third to 3. Go straight back to 4 5 6 after each reach.
        Press Enter to start.
        """)
    s.drill("Drill 3: 1 2 3 below the home row.", [
        pad("414+525+636+141+252+363+123+321+132+213+231+312"),
        pad("11+22+33+12+23+31+41+52+63+14+25+36+123+321"),
        pad("147+258+369+741+852+963+159+357+951+753+123"),
    ])
    s.keyboard_diagram("123456789+-", pad("0."))
    s.note(words("""
        The thumb strikes 0, and the third finger reaches down past 3 to the
        point. Keep the thumb curved under the hand, just above the 0 key.
        Press Enter to start.
        """))
    s.drill(words("Drill 4: the 0 with the thumb, the point with the third finger."), [
        pad("10+20+30+40+50+60+70+80+90+100+200+300+400+500"),
        pad("0.5+1.5+2.25-0.75+3.05+4.10-5.01+6.60+7.07-8.80"),
        pad("1.0+2.0+3.0+40.4+50.5+60.6+700+800+900-0.1-0.2"),
    ])
    s.keyboard_diagram(pad("0123456789.+-"), "")
    s.note("""
        Now all the keys of the keypad: amounts of money, as on a till receipt.
        Keep your eyes on the band, not on the keypad.
        Press Enter to start.
        """)
    s.drill("Drill 5: amounts.", [
        pad("12.50+7.25-3.10+45.00+8.99+120.40-15.75+3.33"),
        pad("19.95+4.50+0.99-2.00+36.80+5.25-1.10+250.00"),
        pad("7.45+18.30-6.05+99.99+14.20-3.75+61.00+0.65"),
    ])
    s.drill("Drill 6: more amounts.", [
        pad("1024+2048-512+4096-256+128+64-32+16-8+4+2+1"),
        pad("365.25-52.14+12.08+31.30-7.24+60.60+24.60"),
        pad("3.14+2.72+1.41-1.73+0.58+9.81-6.67+2.99+0.01"),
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


def lesson07_end(s):
    """Lesson 7's free practice with every key shown, and its last words."""
    s.keyboard_diagram(s.course.keys_all, "")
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


def closing_diagram(s, body):
    s.keyboard_diagram(s.course.keys_all, "")
    s.note(body)


def lesson09(course):
    s = Section(course, "LESSON09", "TIMED WRITINGS")
    prose = course.prose
    s.text_screen("LESSON #9  TIMED WRITINGS", TIMED_INTRO.format(what="""
    This lesson has four writings: two of one minute, one of two minutes and
    one of three minutes, typed in two parts of a minute and a half. Lesson
    10 goes on with longer ones."""))
    s.writing("Timed writing 1: one minute. The clock starts with your first keystroke.",
              prose.MORNING, 60)
    s.writing("Timed writing 2: one minute. Keep a steady pace.", prose.GARDEN, 60)
    s.writing("Timed writing 3: two minutes. Do not stop to correct errors.", prose.NIGHT_TRAIN,
              120)
    s.writing_in_parts("Timed writing 4, part %d of %d: 90 seconds. Keep your eyes on the text.",
                       prose.LETTERS, 90)
    closing_diagram(s, """
        Lesson 9 is done. Compare the figures of your writings: a good typist's
        speed drops only a little from one minute to three. Lesson 10 has timed
        writings of three, four and five minutes.
        Press Enter to finish the lesson.
        """)
    return s


def lesson10(course):
    s = Section(course, "LESSON10", "TIMED WRITINGS")
    prose = course.prose
    s.text_screen("LESSON #10  TIMED WRITINGS", TIMED_INTRO.format(what="""
    This lesson has three longer writings of three, four and five minutes,
    with numbers and special characters as well. Each comes in two parts
    that fill a screen each, with half the time for each part."""))
    s.writing_in_parts("Timed writing 1, part %d of %d: 90 seconds. Start when you are ready.",
                       prose.LIGHTHOUSE, 90)
    s.writing_in_parts("Timed writing 2, part %d of %d: two minutes. Keep a steady pace.",
                       prose.BEES, 120)
    s.writing_in_parts("Timed writing 3, part %d of %d: 150 seconds. Numbers and symbols too.",
                       prose.MARKET, 150)
    closing_diagram(s, """
        Lesson 10 is done. Type a timed writing now and then to see your speed
        grow. Lesson 11 builds endurance with one long story in five parts.
        Press Enter to finish the lesson.
        """)
    return s


def lesson11(course):
    s = Section(course, "LESSON11", "DEVELOPING ENDURANCE")
    prose = course.prose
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
    for i, part in enumerate(prose.ENDURANCE):
        s.writing("The long road north, part %d of %d. Find an even rhythm." %
                  (i + 1, len(prose.ENDURANCE)), part)
    closing_diagram(s, """
        Lesson 11 is done, and with it the whole course: congratulations! Keep your
        skill by typing a little every day. Choose Lesson runs any lesson again,
        Practice lets you type any text you like, and Statistics shows which
        fingers still need work.
        Press Enter to finish the lesson.
        """)
    return s



# Lessons 8 to 11 teach no new key of the main keyboard.
LATER_PLAN = [("LESSON08", ""), ("LESSON09", ""), ("LESSON10", ""), ("LESSON11", "")]

# The keypad keys the keypad lesson drills, in the order its key lists name them.
KEYPAD_DRILLED = "0123456789.-+"


def setup(course):
    """What every course takes from its keyboard's keypad and language: the keypad's keys as
    a key list, where its Enter key lies, and the writings."""
    pad = course.keyboard.pad
    course.keypad_point = next((k.lower for k in pad if k.name == "kpdot"), ".")
    drilled = course.keypad_keys(KEYPAD_DRILLED)
    others = "".join(k.lower for k in pad if k.lower is not None and k.lower not in drilled)
    course.all_keypad = course.keypad_keys(KEYPAD_DRILLED) + others + "\\b\\n"
    course.keypad_chars = course.keypad_keys(KEYPAD_DRILLED)
    enter = course.keyboard.enter_key(pad)
    course.keypad_enter_by_thumb = enter is None or enter.finger == 5
    course.prose = PROSE[course.keyboard.language]
    course.elided = ELIDED.get(course.keyboard.language, ())
