"""The last two parts of lesson 7 of a generated course, for keyboards with dead keys and AltGr:
the accented letters a dead key and a letter make, and the symbols typed with AltGr.

Both parts are driven by the keyboard's data and the language's texts. A part teaches the
characters of the keyboard's compose (or altgr) lines that the words, sentences and uses its
language writes for it hold (courses/prose_*.py: ACCENT_WORDS, ACCENT_SENTENCES, ALTGR_USES);
a language without them, or a keyboard without such lines, has no such part. A character
AltGr types but the code page lacks (the euro sign) is named in the part's text and never
drilled. Each part begins with a screen of explanation (courses/lang_*.py), then lights its
keys: the program lights a composed letter's dead key with its letter's key, an AltGr
character's key with AltGr.
"""

from .section import DRILL_WIDTH, TEXT_WIDTH, key_label, wrap
from . import words as pick

GROUP = 6           # the characters a drill of a part takes at most
LINE = 58


def _texts(prose, name):
    return " ".join(getattr(prose, name, ()))


def accent_chars(keyboard, prose):
    """The composed letters the language's accent words and sentences hold, in the order of
    the keyboard's compose lines."""
    text = _texts(prose, "ACCENT_WORDS") + " " + _texts(prose, "ACCENT_SENTENCES")
    return [c for c in keyboard.composed if c in text]


def altgr_chars(keyboard, prose):
    """The AltGr characters the language's uses hold, in the order of the keys."""
    text = _texts(prose, "ALTGR_USES")
    keys = sorted(keyboard.keys.values(), key=lambda k: (k.row, k.col))
    return [k.altgr for k in keys if k.altgr is not None and k.altgr in text]


def groups(runs):
    """Runs of characters (those of one dead key, say) as drills of at most GROUP: a run
    joins the one before while they fit together, a longer run is cut."""
    out = []
    for run in runs:
        size = -(-len(run) // -(-len(run) // GROUP))  # even parts of at most GROUP
        for i in range(0, len(run), size):
            part = list(run[i:i + size])
            if out and len(out[-1]) + len(part) <= GROUP:
                out[-1] += part
            else:
                out.append(part)
    return out


def dead_groups(keyboard, chars):
    """The composed letters by dead key (and its Shift state), in order."""
    by_dead = {}
    for c in chars:
        dead, state, _ = keyboard.composed[c]
        by_dead.setdefault((dead.name, state), []).append(c)
    return by_dead


def key_name(key, t):
    """A key as the texts name it: by its digit where it types one, else by what it shows; a
    dead key (the Spanish ones right of P and of Ñ) by the words of the language for it, as
    the code page lacks some accents (´ ¨)."""
    for c in (key.upper, key.lower):
        if c is not None and c.isdigit():
            return c
    if key.lower is None and key.upper is None:
        accent = key.accents.get("lower") or key.accents["upper"]
        return getattr(t, "DEAD_KEY_NAMES", {}).get(accent, accent)
    c = key.lower if key.lower is not None else key.upper
    label = key_label(c)
    # The Italian ò and à: code page 437 has no Ò, no À.
    return label if label.encode("cp437", "ignore") else c


def anchors(plan, chars, stroke):
    """A drill line of each character between the home key of the finger of its key."""
    pairs = [(plan.home_of(stroke(c)).lower, c) for c in chars]
    tokens = [h + c + h for h, c in pairs]
    return pick_fit(tokens * 2 + [c * 3 for _, c in pairs] + tokens)


def pick_fit(tokens, width=DRILL_WIDTH):
    line = ""
    for t in tokens:
        if len(line) + 1 + len(t) > width:
            break
        line = t if not line else line + " " + t
    return line


def pack(pieces, count, salt, width=DRILL_WIDTH):
    """count lines of whole pieces joined by blanks, each piece once: a line takes, in a
    stable order, every piece that still fits. None when a line stays under half the width."""
    order = pick.stable_order(set(pieces), salt)
    lines = []
    for _ in range(count):
        line = ""
        for p in list(order):
            if len(line) + 1 + len(p) <= width:
                line = p if not line else line + " " + p
                order.remove(p)
        if len(line) < width // 2:
            return None
        lines.append(line)
    return lines


def accent_part(s, number, add_drill):
    """The accents: a screen on dead keys, the keys lit, drills of each dead key's letters,
    then words and sentences with them."""
    course = s.course
    plan, t, keyboard, prose = course.gen, course.lang, course.keyboard, course.prose
    chars = plan.accents
    rows = []
    for (name, state), results in dead_groups(keyboard, chars).items():
        dead = keyboard.keys[name]
        rows.append(t.dead_key_line(dead.accents[state], state == "upper", dead.finger,
                                    " ".join(results)))
    s.text_screen(t.ACCENT_TITLE, wrap(t.ACCENT_INTRO, TEXT_WIDTH, "\n".join(rows),
                                       spaced_marks=t.WRAP))
    s.keyboard_diagram(course.keys_all, "".join(chars))
    s.note(wrap(t.ACCENT_NOTE % (number, " ".join(chars)), 79, spaced_marks=t.WRAP) + "\n" +
           t.PRESS_START + "\n")
    allowed = course.taught_after("LESSON07")
    words = pick.typed_with(list(prose.ACCENT_WORDS), allowed, capital=None)
    letter_key = lambda c: keyboard.key_typing(keyboard.composed[c][2])
    for group in groups(dead_groups(keyboard, chars).values()):
        having = [w for w in pick.stable_order(words, "accents " + "".join(group))
                  if set(w) & set(group)]
        add_drill(s, "%s." % " ".join(group),
                  [anchors(plan, group, letter_key), pick_fit(having)], words=False)
    add_drill(s, t.ACCENT_WORDS_HEADING, pick.fill_lines(words, 2, LINE, "accent words"))
    sentences = [p for p in prose.ACCENT_SENTENCES if set(p) <= allowed]
    add_drill(s, t.ACCENT_SENTENCES_HEADING, pack(sentences, 2, "accent sentences"))


def altgr_part(s, number, add_drill):
    """The AltGr symbols: a screen on AltGr, the keys lit, drills of the symbols and of the
    symbols used as a writer uses them."""
    course = s.course
    plan, t, keyboard, prose = course.gen, course.lang, course.keyboard, course.prose
    chars = plan.altgrs
    names = [t.ALTGR_WITH % key_name(keyboard.altgr_key(c), t) for c in chars]
    # Three to a row; two where a key's name is long (a dead key named in words).
    width = max([21] + [len(n) + 1 for n in names])
    across = max(1, min(3, (TEXT_WIDTH - 2) // (3 + width)))
    cells = ["%-3s%-*s" % (c, width, n) for c, n in zip(chars, names)]
    table = "\n".join("  " + "".join(cells[i:i + across]).rstrip()
                      for i in range(0, len(cells), across))
    unshown = " ".join(capital(t.ALTGR_UNSHOWN % (t.UNSHOWN_NAMES.get(c, c), key_name(k, t)))
                       for k, c in keyboard.altgr_unshown)
    s.text_screen(t.ALTGR_TITLE, wrap(t.ALTGR_INTRO, TEXT_WIDTH, table, unshown,
                                      spaced_marks=t.WRAP))
    s.keyboard_diagram(course.keys_all, key_list(chars))
    s.note(wrap(t.ALTGR_NOTE % (number, " ".join(chars)), 79, spaced_marks=t.WRAP) + "\n" +
           t.PRESS_START + "\n")
    allowed = course.taught_after("LESSON07") | {" "}
    uses = [u for u in prose.ALTGR_USES if set(u) <= allowed]
    for i, group in enumerate(groups([chars])):
        having = [u for u in pick.stable_order(uses, "altgr %d" % i) if set(u) & set(group)]
        add_drill(s, "%s." % " ".join(group),
                  [anchors(plan, group, keyboard.altgr_key), pick_fit(having)], words=False)
    add_drill(s, t.ALTGR_USES_HEADING, pack(uses, 2, "altgr uses"), words=False)


def capital(text):
    return text[:1].upper() + text[1:]


def key_list(chars):
    return "".join("\\\\" if c == "\\" else c for c in chars)
