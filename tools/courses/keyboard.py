"""The keyboard data files as the course generator reads them: a keyboard (<name>.kbd) names
its language and its board and gives the characters of every key; its board (<name>.board)
gives every physical key's name, place and finger. Both formats are described at the top of
data/keyboards/pc.kbd, its altgr and compose lines at the top of de.kbd. Only what a course
needs is kept: the keys of the typewriter keyboard with their row, column, finger and
characters (AltGr's too), the keypad's keys, and what each dead key makes with a letter.
"""

import os

KEYBOARD_HEADER = "Vantorel Keyloom keyboard format 1"
BOARD_HEADER = "Vantorel Keyloom board format 1"

# Finger numbers: 0 to 3 left fourth to first finger, 4 thumb, 5 keypad thumb, 6 to 9 right
# first to fourth finger.
LEFT_FINGERS = (0, 1, 2, 3)
RIGHT_FINGERS = (6, 7, 8, 9)


class KeyboardError(Exception):
    pass


class Key:
    """One physical key with what it types on the chosen keyboard."""

    def __init__(self, name, row, col, finger, shape):
        self.name = name
        self.row = row
        self.col = col
        self.finger = finger
        self.shape = shape
        self.lower = None       # the character typed without Shift, or None
        self.upper = None       # with Shift
        self.dead = set()       # "lower", "upper": the states in which the key is dead
        self.accents = {}       # state: the accent the key shows where it is dead
        self.altgr = None       # the character typed with AltGr, or None

    def chars(self):
        return [c for c in (self.lower, self.upper) if c is not None]

    def is_left(self):
        return self.finger in LEFT_FINGERS


class Keyboard:
    """A keyboard: its name, language, the typewriter keys by name and the keypad keys."""

    def __init__(self, name, language, board, keys, pad):
        self.name = name
        self.language = language
        self.board = board
        self.keys = keys        # {key name: Key}, typewriter keyboard
        self.pad = pad          # [Key] of the keypad, lower holding the character
        self.composed = {}      # result: (dead key, its state, letter), as the terminal makes it
        self.altgr_unshown = [] # [(key, character)] typed with AltGr but not in the code page

    def key(self, name):
        return self.keys[name]

    def altgr_key(self, char):
        """The key that types char with AltGr, or None."""
        return next((k for k in self.keys.values() if k.altgr == char), None)

    def stroke(self, char):
        """How the keyboard types char, as the program finds it: (key, altgr, dead key); the
        key of a composed character is its letter's, struck after the dead key. None when no
        key types it."""
        key = self.key_typing(char)
        if key is not None:
            return key, False, None
        key = self.altgr_key(char)
        if key is not None:
            return key, True, None
        if char in self.composed:
            dead, _, letter = self.composed[char]
            return self.key_typing(letter), False, dead
        return None

    def types(self, char):
        return self.stroke(char) is not None

    def key_typing(self, char):
        """The typewriter key that types char with or without Shift, or None."""
        for key in self.keys.values():
            if char in key.chars():
                return key
        return None

    def needs_shift(self, char):
        key = self.key_typing(char)
        return key is not None and key.upper == char and key.lower != char

    def char_keys(self):
        return [k for k in self.keys.values() if k.shape in ("key", "home", "wide")]

    def enter_key(self, keys):
        return next((k for k in keys if k.shape == "enter"), None)


def _lines(path, header):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise KeyboardError("cannot read %s: %s" % (path, e.strerror))
    lines = text.split("\n")
    if lines[0].rstrip("\r") != header:
        raise KeyboardError("%s: first line is not %r" % (path, header))
    for number, line in enumerate(lines[1:], 2):
        fields = line.rstrip("\r").split()
        if fields and not fields[0].startswith("#"):
            yield number, fields


def _character(field):
    """A character field: the character, None for none, or ("dead", C) for a dead key. A
    character code page 437 lacks is kept as none, as the program keeps it."""
    if field == "none":
        return None
    if field.startswith("dead:"):
        return ("dead", field[5:])
    try:
        field.encode("cp437")
    except UnicodeEncodeError:
        return None
    return field


def read_board(path):
    keys = {}
    pad = []
    for number, fields in _lines(path, BOARD_HEADER):
        if fields[0] not in ("key", "pad"):
            continue
        if len(fields) < 11:
            raise KeyboardError("%s line %d: too few fields" % (path, number))
        name, row, col, shape, finger = fields[1], int(fields[3]), int(fields[4]), fields[9], \
            int(fields[10])
        key = Key(name, row, col, finger, shape)
        if fields[0] == "key":
            if shape == "shift":
                name = name + "@" + str(col)  # the two Shift keys share a record
            keys[name] = key
        else:
            if len(fields) > 11 and shape.startswith("pad"):
                key.lower = key.upper = fields[11]
            pad.append(key)
    return keys, pad


def read_keyboard(path):
    """Reads a keyboard and its board, which lies beside it."""
    fields_of = {}
    chars = []
    altgrs = []
    composes = []
    for number, fields in _lines(path, KEYBOARD_HEADER):
        if fields[0] == "chars":
            if len(fields) != 4:
                raise KeyboardError("%s line %d: chars needs a key and two characters" %
                                    (path, number))
            chars.append(fields[1:])
        elif fields[0] in ("altgr", "compose"):
            if len(fields) != (3 if fields[0] == "altgr" else 4):
                raise KeyboardError("%s line %d: %s needs %s" % (
                    path, number, fields[0], "a key and a character" if fields[0] == "altgr"
                    else "an accent, a letter and a result"))
            (altgrs if fields[0] == "altgr" else composes).append((number, fields[1:]))
        else:
            fields_of[fields[0]] = fields[1:]
    for word in ("name", "language", "board"):
        if word not in fields_of:
            raise KeyboardError("%s: no %s line" % (path, word))
    board = fields_of["board"][0]
    keys, pad = read_board(os.path.join(os.path.dirname(path), board + ".board"))
    pad_by_name = {k.name: k for k in pad}
    for name, lower, upper in chars:
        key = keys.get(name) or pad_by_name.get(name)
        if key is None:
            raise KeyboardError("%s: chars for key %s, which board %s lacks" %
                                (path, name, board))
        for state, field in (("lower", lower), ("upper", upper)):
            c = _character(field)
            if isinstance(c, tuple):
                key.dead.add(state)
                key.accents[state] = c[1]
                c = None
            setattr(key, state, c)
    keyboard = Keyboard(fields_of["name"][0], fields_of["language"][0], board, keys, pad)
    _read_altgr(path, keyboard, altgrs)
    _read_compose(path, keyboard, composes)
    return keyboard


def _read_altgr(path, keyboard, altgrs):
    """The altgr lines: a character the code page lacks is kept aside, for a course to name."""
    for number, (name, field) in altgrs:
        key = keyboard.keys.get(name)
        if key is None:
            raise KeyboardError("%s line %d: altgr for key %s, which board %s lacks" %
                                (path, number, name, keyboard.board))
        c = _character(field)
        if c is None and field != "none":
            keyboard.altgr_unshown.append((key, field))
        elif isinstance(c, tuple):
            raise KeyboardError("%s line %d: AltGr has no dead keys" % (path, number))
        key.altgr = c


def _read_compose(path, keyboard, composes):
    """The compose lines: which dead key and letter make each result the code page holds."""
    for number, (accent, letter, result) in composes:
        if _character(result) is None:
            continue
        dead = next(((k, state) for k in keyboard.keys.values()
                     for state, a in sorted(k.accents.items()) if a == accent), None)
        if dead is None or keyboard.key_typing(letter) is None:
            raise KeyboardError("%s line %d: no dead key %s or no key for %s" %
                                (path, number, accent, letter))
        keyboard.composed[result] = (dead[0], dead[1], letter)
