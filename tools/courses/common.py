"""The sections every course shares: the tutorial, the numeric keypad and the timed writings
and endurance of lessons 9 to 11. They differ from course to course only in the keys they
name (the home keys, the keys of the closing pictures), the picture of the keypad and the
language of their texts and writings, all of which the course gives. The texts themselves are
in the language modules (lang_en, lang_de, lang_fr, lang_es, lang_it, lang_sv)."""

from . import (lang_de, lang_en, lang_es, lang_fr, lang_it, lang_sv, prose_de, prose_en,
               prose_es, prose_fr, prose_it, prose_sv)
from .section import Section, wrap_note, wrap_screen

# The writings and the texts of each language.
PROSE = {"en": prose_en, "de": prose_de, "fr": prose_fr, "es": prose_es, "it": prose_it,
         "sv": prose_sv}
LANG = {"en": lang_en, "de": lang_de, "fr": lang_fr, "es": lang_es, "it": lang_it,
        "sv": lang_sv}
# Words a language writes before an apostrophe in place of a longer one (l'eau, qu'il).
ELIDED = {"fr": ("c", "d", "j", "l", "m", "n", "s", "t", "qu", "jusqu", "lorsqu", "puisqu",
                 "quoiqu", "quelqu", "presqu")}


def screen(course, text):
    """A text of an explanation screen in the course's language."""
    return wrap_screen(text) if course.lang.WRAP else text


def note(course, text):
    """A note above the diagram in the course's language."""
    return wrap_note(text) if course.lang.WRAP else text


def tutorial(course):
    t = course.lang
    s = Section(course, "TUTORIAL", "KEYLOOM ELECTRONIC TUTORIAL")
    home = course.home
    s.text_screen(t.TUTORIAL_TITLE, screen(course, t.TUTORIAL_WELCOME))
    s.keyboard_diagram(course.keys_all + "\\t", "")
    s.note(course.name_keys(note(course, t.TUTORIAL_PICTURE)))
    s.keyboard_diagram(" ", home)
    s.note(note(course, t.TUTORIAL_LIT))
    s.text_screen(t.SITTING_TITLE, screen(course, t.TUTORIAL_SITTING))
    s.keyboard_diagram(" ", home + " ")
    s.note(course.name_keys(note(course, t.TUTORIAL_HOME)))
    s.text_screen(t.DRILL_TITLE, screen(course, t.TUTORIAL_DRILL))
    s.text_screen(t.STATISTICS_TITLE, screen(course, t.TUTORIAL_STATISTICS))
    s.keyboard_diagram(home + " ", course.first_fingers() + " ")
    s.note(course.name_keys(note(course, t.TUTORIAL_TRY)))
    s.drill(t.TUTORIAL_DRILL_HEADING, [
        course.first_finger_drill("fff jjj fff jjj fj fj jf jf fff jjj"),
        course.first_finger_drill("jjj fff jf fj fjf jfj fj jf jjj fff"),
    ])
    s.note(note(course, t.TUTORIAL_DONE))
    return s


def lesson08(course):
    t = course.lang
    s = Section(course, "LESSON08", "NUMERIC KEYPAD", keyboard="N")
    pad, words = course.keypad_keys, course.keypad_words
    s.text_screen(t.KEYPAD_TITLE, words(screen(course, t.KEYPAD_INTRO.format(
        **t.KEYPAD_ENTER_BY_THUMB if course.keypad_enter_by_thumb else t.KEYPAD_ENTER_BY_FOURTH))))
    s.cmd("M", "N")
    s.keyboard_diagram("", "456+")
    s.side_text(8, 54, t.KEYPAD_SIDE)
    s.note(note(course, t.KEYPAD_REST))
    s.drill(t.KEYPAD_HEADINGS[0], [
        pad("456+456+654+654+465+465+546+546+564+564+645+645"),
        pad("44+55+66+45+56+64+46+54+65+444+555+666+456+654"),
        pad("4+5+6+45+56+64+456+654+465+546+564+645+4+5+6"),
    ])
    s.keyboard_diagram("456+", "789-")
    s.note(note(course, t.KEYPAD_UP))
    s.drill(t.KEYPAD_HEADINGS[1], [
        pad("474-585-696-747-858-969-789-987-798-879-897-978"),
        pad("77+88+99-78+89-97+47-58+69-74+85-96+789-987"),
        pad("457+568-649+748-859+967-478+589-697+745-856"),
    ])
    s.keyboard_diagram("456789+-", "123")
    s.note(note(course, t.KEYPAD_DOWN))
    s.drill(t.KEYPAD_HEADINGS[2], [
        pad("414+525+636+141+252+363+123+321+132+213+231+312"),
        pad("11+22+33+12+23+31+41+52+63+14+25+36+123+321"),
        pad("147+258+369+741+852+963+159+357+951+753+123"),
    ])
    s.keyboard_diagram("123456789+-", pad("0."))
    s.note(words(note(course, t.KEYPAD_ZERO)))
    s.drill(words(t.KEYPAD_HEADINGS[3]), [
        pad("10+20+30+40+50+60+70+80+90+100+200+300+400+500"),
        pad("0.5+1.5+2.25-0.75+3.05+4.10-5.01+6.60+7.07-8.80"),
        pad("1.0+2.0+3.0+40.4+50.5+60.6+700+800+900-0.1-0.2"),
    ])
    s.keyboard_diagram(pad("0123456789.+-"), "")
    s.note(note(course, t.KEYPAD_ALL))
    s.drill(t.KEYPAD_HEADINGS[4], [
        pad("12.50+7.25-3.10+45.00+8.99+120.40-15.75+3.33"),
        pad("19.95+4.50+0.99-2.00+36.80+5.25-1.10+250.00"),
        pad("7.45+18.30-6.05+99.99+14.20-3.75+61.00+0.65"),
    ])
    s.drill(t.KEYPAD_HEADINGS[5], [
        pad("1024+2048-512+4096-256+128+64-32+16-8+4+2+1"),
        pad("365.25-52.14+12.08+31.30-7.24+60.60+24.60"),
        pad("3.14+2.72+1.41-1.73+0.58+9.81-6.67+2.99+0.01"),
    ])
    s.note(note(course, t.KEYPAD_PRACTICE))
    s.practice((0, 6))
    s.note(note(course, t.KEYPAD_DONE))
    s.cmd("M", "A")
    return s


def lesson07_end(s):
    """Lesson 7's free practice with every key shown, and its last words."""
    course = s.course
    s.keyboard_diagram(course.keys_all, "")
    s.note(note(course, course.lang.PRACTICE))
    s.practice((0, 5))
    s.note(note(course, course.lang.LESSON07_DONE))


def closing_diagram(s, body):
    s.keyboard_diagram(s.course.keys_all, "")
    s.note(note(s.course, body))


def lesson09(course):
    t = course.lang
    s = Section(course, "LESSON09", "TIMED WRITINGS")
    prose = course.prose
    s.text_screen(t.LESSON09_TITLE, screen(course, t.TIMED_INTRO.format(what=t.LESSON09_WHAT)))
    h = t.LESSON09_HEADINGS
    s.writing(h[0], prose.MORNING, 60)
    s.writing(h[1], prose.GARDEN, 60)
    s.writing(h[2], prose.NIGHT_TRAIN, 120)
    s.writing_in_parts(h[3], prose.LETTERS, 90)
    closing_diagram(s, t.LESSON09_DONE)
    return s


def lesson10(course):
    t = course.lang
    s = Section(course, "LESSON10", "TIMED WRITINGS")
    prose = course.prose
    s.text_screen(t.LESSON10_TITLE, screen(course, t.TIMED_INTRO.format(what=t.LESSON10_WHAT)))
    h = t.LESSON10_HEADINGS
    s.writing_in_parts(h[0], prose.LIGHTHOUSE, 90)
    s.writing_in_parts(h[1], prose.BEES, 120)
    s.writing_in_parts(h[2], prose.MARKET, 150)
    closing_diagram(s, t.LESSON10_DONE)
    return s


def lesson11(course):
    t = course.lang
    s = Section(course, "LESSON11", "DEVELOPING ENDURANCE")
    prose = course.prose
    s.text_screen(t.LESSON11_TITLE, screen(course, t.ENDURANCE_INTRO))
    for i, part in enumerate(prose.ENDURANCE):
        s.writing(t.ENDURANCE_HEADING % (i + 1, len(prose.ENDURANCE)), part)
    closing_diagram(s, t.LESSON11_DONE)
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
    course.lang = LANG[course.keyboard.language]
    course.elided = ELIDED.get(course.keyboard.language, ())
