#!/usr/bin/env python3
"""Writes the Keyloom courses, one lesson file per keyboard, from the lessons under
tools/courses/ and the keyboard data files under data/keyboards/.

Run it from the top of the source tree after changing a lesson or a keyboard:

    python3 tools/make_lessons.py            every keyboard of data/keyboards/
    python3 tools/make_lessons.py de fr      only these
    python3 tools/make_lessons.py --keyboards DIR [NAME...]
                                             keyboards read from DIR instead
    python3 tools/make_lessons.py --out DIR  the lesson files written into DIR

Which file a keyboard plays. The PC keyboard (pc.kbd, the default) plays data/VKLM.LSN, the
course the program has always had. Every other keyboard plays data/VKLM-NAME.LSN, NAME being
the name line of its .kbd file: VKLM-us.LSN, VKLM-uk.LSN, VKLM-de.LSN and so on. The program
finds a keyboard's course by that name, without regard to case, where it finds VKLM.LSN.

Which course a keyboard gets. The QWERTY keyboards (pc, us and uk) share one course written
by hand (courses/qwerty.py); only the lines that say where a key lies are written per keyboard.
Every other keyboard gets a course of the same shape generated from its data
(courses/generated.py): the same twelve sections, the same physical keys in each lesson
(lesson 1 the keys at the places of the US keyboard's A S D F G H J K L ;, and so on), drills
of words from the word list of the keyboard's language (the wamerican, wngerman and wfrench
packages' lists) that use only the keys taught so far, phrases and sentences of that
language written for the drills (courses/prose_*.py) that do too, and writings in that
language. What a course says to the learner is in its language (courses/lang_*.py): the
German and French courses are German and French throughout, but for the program's own menus
and boxes, which they call by their English names.

The lesson files are DOS text (CR LF line ends) in code page 437. While it writes, the script
checks what it can see from here: line widths, rows on the screen, drills that use only the
keys taught so far and only characters the keyboard types, reaches drilled with the finger
that makes them, and the words of word drills, sentences and prose against the word list
when that list is installed. The lesson checker built with the program then checks each file
the way the program plays it, for example:

    lesson_check --keyboard data/keyboards/de.kbd --words /usr/share/dict/ngerman \\
        data/VKLM-de.LSN

A course with problems is not written; the problems are listed and the status is 1. A
generated course needs the word list of its language, because its drills are chosen from the
words that list has: without it the course is not written (the status stays 0), so that the
files never depend on which lists a machine happens to have.
"""

import glob
import os
import sys

from courses import common, generated, qwerty
from courses.keyboard import KeyboardError, read_keyboard
from courses.section import Course, lesson_file_bytes, section_sizes

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, os.pardir, "data"))
KEYBOARDS = os.path.join(DATA, "keyboards")
DEFAULT_KEYBOARD = "pc"

# The word list of each language: the system's words files.
WORD_LISTS = {
    "en": "/usr/share/dict/american-english",
    "de": "/usr/share/dict/ngerman",
    "fr": "/usr/share/dict/french",
    "es": "/usr/share/dict/spanish",
    "it": "/usr/share/dict/italian",
    "sv": "/usr/share/dict/swedish",
}


def lesson_file_name(keyboard):
    return "VKLM.LSN" if keyboard == DEFAULT_KEYBOARD else "VKLM-%s.LSN" % keyboard


def load_words(language):
    """The language's word list as a set, or None when it is not installed. The lists come in
    UTF-8 or, from older packages, in ISO-8859-1. A list that lacks the plurals and verb forms
    of its words (the Spanish one) is taken with courses/forms_LANGUAGE.txt, those forms."""
    path = WORD_LISTS.get(language)
    if path is None or not os.path.exists(path):
        print("note: no %s word list installed; words are not looked up" % language,
              file=sys.stderr)
        return None
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    words = {w.strip() for w in text.split("\n") if w.strip()}
    forms = os.path.join(HERE, "courses", "forms_%s.txt" % language)
    if os.path.exists(forms):
        with open(forms, encoding="utf-8") as f:
            words |= {w.strip() for w in f if w.strip() and not w.startswith("#")}
    return words


def build_course(keyboard, words):
    course = Course(keyboard.name, keyboard, words)
    if keyboard.name in qwerty.PLACES:
        sections = qwerty.build(course)
    else:
        sections = generated.build(course)
    check_plan(course, sections)
    return course, sections


def check_plan(course, sections):
    """Every character a section teaches is drilled in it."""
    for s in sections:
        new = dict(course.plan).get(s.name, "")
        missing = sorted(set(new) - s.drilled)
        if missing:
            course.problem(s.name, "taught but never drilled: %r" % "".join(missing))


def write_course(keyboard, words, out):
    """Builds and checks one keyboard's course; writes it when it has no problems."""
    name = lesson_file_name(keyboard.name)
    if words is None and keyboard.name not in qwerty.PLACES:
        print("note: data/%s not written: its drills come from the %s word list" %
              (name, keyboard.language), file=sys.stderr)
        return True
    course, sections = build_course(keyboard, words)
    if course.problems:
        for p in course.problems:
            print(p, file=sys.stderr)
        print("%d problems; data/%s not written" % (len(course.problems), name),
              file=sys.stderr)
        return False
    with open(os.path.join(out, name), "wb") as f:
        f.write(lesson_file_bytes(sections))
    print("data/%s (%s)" % (name, keyboard.name))
    for line in section_sizes(sections):
        print("  " + line)
    return True


def main(args):
    keyboards = KEYBOARDS
    out = DATA
    while args[:1] in (["--keyboards"], ["--out"]) and len(args) > 1:
        if args[0] == "--keyboards":
            keyboards = args[1]
        else:
            out = args[1]
        args = args[2:]
    names = args or sorted(os.path.basename(p)[:-4]
                           for p in glob.glob(os.path.join(keyboards, "*.kbd")))
    word_lists = {}
    ok = True
    for name in names:
        try:
            keyboard = read_keyboard(os.path.join(keyboards, name + ".kbd"))
        except KeyboardError as e:
            print(e, file=sys.stderr)
            ok = False
            continue
        if keyboard.language not in word_lists:
            word_lists[keyboard.language] = load_words(keyboard.language)
        ok = write_course(keyboard, word_lists[keyboard.language], out) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
