"""Choosing words for drills: a pool of common words of the course's language (the language
module's list and every word of its writings, those of the word list only), words typed with
a set of characters, and a stable order that looks random.

The order never depends on Python's random module or hash seed: each choice sorts by a CRC of
the word and a salt, so the lesson files come out the same on every run and every Python.
"""

import zlib

from .section import WORD_PATTERN


def stable_order(items, salt):
    return sorted(items, key=lambda w: (zlib.crc32((salt + "|" + w).encode("utf-8")), w))


def writings_text(prose):
    parts = [prose.MORNING, prose.GARDEN, prose.NIGHT_TRAIN]
    for name in ("LETTERS", "LIGHTHOUSE", "BEES", "MARKET", "ENDURANCE"):
        parts += getattr(prose, name)
    return " ".join(" ".join(parts).split())


def word_pool(course):
    """Common words of the course's language, each in the word list when it is installed."""
    prose = course.prose
    words = set(prose.COMMON_WORDS.split())
    words |= set(WORD_PATTERN.findall(writings_text(prose)))
    if course.words is not None:
        words = {w for w in words if course.is_word(w)}
    return sorted(words)


def proper_capitals(course, words):
    """The words that only begin with a capital: names, and in German the nouns (a word the
    list also has in small letters only began a sentence)."""
    if course.words is None:
        return words
    return [w for w in words if w[0] != w[0].lower() and w.lower() not in course.words]


def typed_with(words, allowed, needing=None, capital=False):
    """The words that use only allowed characters (and one of needing, when given); with
    capital True only words that begin with a capital, with False only words without one,
    with None both."""
    out = []
    for w in words:
        if not set(w) <= allowed:
            continue
        if needing is not None and not set(w) & needing:
            continue
        if capital is not None and (capital != (w[0] != w[0].lower()) or
                                    w[1:] != w[1:].lower()):
            continue
        out.append(w)
    return out


def fill_lines(tokens, count, width, salt, minimum=None):
    """count lines of at most width characters in a stable order, no token twice in a line
    (with few tokens the next line takes them again, in another order). None when a line
    does not reach minimum."""
    tokens = set(tokens)
    if not tokens:
        return None
    minimum = width * 2 // 3 if minimum is None else minimum
    order = []
    passes = 0
    lines = []
    for _ in range(count):
        line = ""
        used = set()
        while used != tokens:
            if not order:
                # Each pass over the tokens takes them in an order of its own.
                order = stable_order(tokens, "%s %d" % (salt, passes))
                passes += 1
            t = order[0]
            if t in used:
                order.pop(0)
                continue
            if len(line) + 1 + len(t) > width:
                break
            used.add(t)
            line = t if not line else line + " " + t
            order.pop(0)
        if len(line) < minimum or line in lines:
            return None
        lines.append(line)
    return lines
