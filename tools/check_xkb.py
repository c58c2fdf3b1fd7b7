#!/usr/bin/env python3
"""Checks every keyboard file under data/keyboards/ against the layout the system's XKB data
gives the same keyboard, key by key: what each key types without Shift, with Shift and, on
the keyboards that type characters with AltGr, with AltGr (the third level).

    python3 tools/check_xkb.py [--keyboards DIR] [--xkb DIR]

DIR defaults to data/keyboards/ and to the system's XKB symbols folder. The status is 0 when
every keyboard matches, 1 with one line for every difference, 2 for a keyboard the script
has no XKB layout for, and 77 (skipped) when the XKB symbols are not installed.

What counts as a match:
  - a dead key of XKB is a dead key of the file showing the same accent;
  - a character code page 437 holds is the same character in the file;
  - a character the code page lacks types nothing in the file: "none", or that character
    written out as a reminder (de.kbd's § and ´);
  - AltGr: every altgr line is XKB's third level of that key; a third-level character the
    code page holds is on that key's altgr line, or left out because another key or level
    types it already (a character is typed by one key only); a dead key on the third level
    is left out, since altgr lines hold characters only. The keyboards without altgr lines
    keep two levels, as the keyboards they stand for are used (the US ones have no AltGr
    level), and only their two levels are checked;
  - the keypad's decimal key types a comma where the layout's decimal key is the separator.

A layout is read as the system builds it: the PC base (for the key left of Z) and then the
layout's variant with every include it names, later keys and levels replacing earlier ones.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KEYBOARDS = os.path.normpath(os.path.join(HERE, os.pardir, "data", "keyboards"))
XKB = "/usr/share/X11/xkb/symbols"

# Each keyboard file and the XKB layout and variant it was made from.
LAYOUTS = {
    "pc": ("us", "basic"),
    "us": ("us", "basic"),
    "uk": ("gb", "basic"),
    "us-dvorak": ("us", "dvorak"),
    "us-colemak": ("us", "colemak"),
    "de": ("de", "basic"),
    "fr": ("fr", "basic"),
    "es": ("es", "basic"),
    "it": ("it", "basic"),
    "sv": ("se", "basic"),
}

# The keys of the typewriter keyboard by their names in the boards, with their XKB names. The
# key left of Z is the PC board's backslash key (BKSL); an ISO board has it as LSGT and names
# the key beside the home row "hash".
XKB_KEYS = dict(
    [("grave", "TLDE")] +
    [(str(d), "AE%02d" % (d or 10)) for d in range(10)] +
    [("minus", "AE11"), ("equal", "AE12")] +
    [(k, "AD%02d" % (i + 1)) for i, k in enumerate("qwertyuiop")] +
    [("lbracket", "AD11"), ("rbracket", "AD12")] +
    [(k, "AC%02d" % (i + 1)) for i, k in enumerate("asdfghjkl")] +
    [("semicolon", "AC10"), ("quote", "AC11")] +
    [(k, "AB%02d" % (i + 1)) for i, k in enumerate("zxcvbnm")] +
    [("comma", "AB08"), ("period", "AB09"), ("slash", "AB10")])
ISO_KEYS = {"backslash": "LSGT", "hash": "BKSL"}
PC_KEYS = {"backslash": "BKSL"}

# The keysyms of code points 0x20 to 0x7E and 0xA0 to 0xFF, in code point order.
LATIN1_NAMES = """
    space exclam quotedbl numbersign dollar percent ampersand apostrophe parenleft parenright
    asterisk plus comma minus period slash 0 1 2 3 4 5 6 7 8 9 colon semicolon less equal
    greater question at A B C D E F G H I J K L M N O P Q R S T U V W X Y Z bracketleft
    backslash bracketright asciicircum underscore grave a b c d e f g h i j k l m n o p q r s t
    u v w x y z braceleft bar braceright asciitilde nobreakspace exclamdown cent sterling
    currency yen brokenbar section diaeresis copyright ordfeminine guillemotleft notsign hyphen
    registered macron degree plusminus twosuperior threesuperior acute mu paragraph
    periodcentered cedilla onesuperior masculine guillemotright onequarter onehalf threequarters
    questiondown Agrave Aacute Acircumflex Atilde Adiaeresis Aring AE Ccedilla Egrave Eacute
    Ecircumflex Ediaeresis Igrave Iacute Icircumflex Idiaeresis ETH Ntilde Ograve Oacute
    Ocircumflex Otilde Odiaeresis multiply Oslash Ugrave Uacute Ucircumflex Udiaeresis Yacute
    THORN ssharp agrave aacute acircumflex atilde adiaeresis aring ae ccedilla egrave eacute
    ecircumflex ediaeresis igrave iacute icircumflex idiaeresis eth ntilde ograve oacute
    ocircumflex otilde odiaeresis division oslash ugrave uacute ucircumflex udiaeresis yacute
    thorn ydiaeresis
""".split()
LATIN1_CODES = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
KEYSYMS = dict(zip(LATIN1_NAMES, map(chr, LATIN1_CODES)))
KEYSYMS.update(quoteright="'", quoteleft="`", Eth="Ð", Thorn="Þ", Ooblique="Ø", ooblique="ø")

# The accent a dead keysym shows.
DEAD = {"grave": "`", "acute": "´", "circumflex": "^", "tilde": "~", "diaeresis": "¨",
        "cedilla": "¸", "abovering": "°", "macron": "¯", "doubleacute": "˝", "caron": "ˇ",
        "breve": "˘", "ogonek": "˛", "abovedot": "˙"}


def symbol(name):
    """("dead", accent), ("char", character) or ("other", name) for a keysym; None for none."""
    if name in ("NoSymbol", "VoidSymbol"):
        return None
    if name.startswith("dead_"):
        return ("dead", DEAD.get(name[5:], name))
    if name in KEYSYMS:
        return ("char", KEYSYMS[name])
    if re.fullmatch(r"U[0-9A-Fa-f]{4,6}", name):
        return ("char", chr(int(name[1:], 16)))
    if re.fullmatch(r"0x100[0-9A-Fa-f]{4,5}", name):
        return ("char", chr(int(name, 16) - 0x1000000))
    return ("other", name)


def in_code_page(char):
    try:
        return len(char) == 1 and ord(char) >= 0x20 and len(char.encode("cp437")) == 1
    except UnicodeEncodeError:
        return False


class Xkb:
    """The XKB symbols files of one folder, read on demand."""

    def __init__(self, folder):
        self.folder = folder
        self.files = {}

    def sections(self, name):
        """A file's variants: {variant: body}, and its default variant."""
        if name not in self.files:
            path = os.path.join(self.folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = re.sub(r"//[^\n]*", "", f.read())
            found, default = {}, None
            for m in re.finditer(r'((?:\w+\s+)*)xkb_symbols\s+"([^"]+)"\s*\{', text):
                depth, i = 1, m.end()
                while depth and i < len(text):
                    depth += {"{": 1, "}": -1}.get(text[i], 0)
                    i += 1
                found[m.group(2)] = text[m.end():i - 1]
                if default is None and ("default" in m.group(1).split() or not found):
                    default = m.group(2)
            self.files[name] = (found, default or next(iter(found)))
        return self.files[name]

    def keys(self, name, variant=None, keys=None, depth=0):
        """The levels of every key the variant defines, includes followed."""
        keys = {} if keys is None else keys
        if depth > 16:
            raise ValueError("includes nested too deep at %s(%s)" % (name, variant))
        found, default = self.sections(name)
        body = found[variant or default]
        pattern = r'include\s+"([^"]+)"|(?:\w+\s+)*key\s*<(\w+)>\s*\{(.*?)\}\s*;'
        for m in re.finditer(pattern, body, re.S):
            if m.group(1):
                for part in re.split(r"[+|]", m.group(1)):
                    inc = re.fullmatch(r"([\w-]+)(?:\(([\w-]+)\))?(?::\d+)?", part.strip())
                    if inc:
                        self.keys(inc.group(1), inc.group(2), keys, depth + 1)
                continue
            lists = [l for l in re.findall(r"\[([^\[\]]*)\]", m.group(3))
                     if not re.fullmatch(r"\s*Group\d\s*", l)]
            if not lists:
                continue
            levels = [s.strip() for s in lists[0].split(",")]
            old = keys.get(m.group(2), [])
            keys[m.group(2)] = levels + old[len(levels):]
        return keys


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split()
            if fields and not fields[0].startswith("#"):
                yield number, fields


class Keyboard:
    def __init__(self, folder, name):
        self.name = name
        self.chars, self.altgr, self.board = {}, {}, None
        for number, f in read_lines(os.path.join(folder, name + ".kbd")):
            if f[0] == "board":
                self.board = f[1]
            elif f[0] == "chars" and len(f) == 4:
                self.chars[f[1]] = (f[2], f[3])
            elif f[0] == "altgr" and len(f) == 3:
                self.altgr[f[1]] = f[2]
        self.keys = [f[1] for _, f in read_lines(os.path.join(folder, self.board + ".board"))
                     if f[0] == "key" and (f[1] in XKB_KEYS or f[1] in ISO_KEYS)]

    def typed(self):
        """Every character the keyboard types, on any key and level; a dead key types its
        accent (before a blank)."""
        found = set()
        for pair in self.chars.values():
            found.update(c[5:] if c.startswith("dead:") else c for c in pair)
        found.update(self.altgr.values())
        return found


def want(sym, written):
    """Why the file's field differs from XKB's keysym, or None when they match."""
    if sym is None:
        return None if written == "none" else "XKB has nothing there"
    kind, value = sym
    if kind == "dead":
        return None if written == "dead:" + value else "XKB has the dead key " + value
    if kind == "char" and in_code_page(value):
        return None if written == value else "XKB has " + value
    # A character the code page lacks: the key types nothing.
    if written == "none" or (not written.startswith("dead:") and not in_code_page(written)
                             and (kind == "other" or written == value)):
        return None
    return "XKB has %s, which the code page lacks: the key types nothing" % (value,)


def check(keyboard, xkb):
    layout, variant = LAYOUTS[keyboard.name]
    keys = xkb.keys("pc")
    xkb.keys(layout, variant, keys)
    names = dict(XKB_KEYS, **(ISO_KEYS if keyboard.board == "iso" else PC_KEYS))
    problems = []
    typed = keyboard.typed()

    def level(key, n):
        levels = keys.get(names[key], [])
        return symbol(levels[n]) if n < len(levels) else None

    for key in keyboard.keys:
        if names[key] not in keys:
            problems.append("key %s (%s): XKB does not define it" % (key, names[key]))
            continue
        written = keyboard.chars.get(key, ("none", "none"))
        for n, what in ((0, "without Shift"), (1, "with Shift")):
            why = want(level(key, n), written[n])
            if why:
                problems.append("key %s %s types %s; %s" % (key, what, written[n], why))
        if not keyboard.altgr:
            continue
        third = level(key, 2)
        if key in keyboard.altgr:
            why = want(third, keyboard.altgr[key])
            if why:
                problems.append("key %s with AltGr types %s; %s" % (key, keyboard.altgr[key], why))
        elif third and third[0] == "char" and in_code_page(third[1]) and third[1] not in typed:
            problems.append("key %s with AltGr types nothing; XKB has %s" % (key, third[1]))
    for key in keyboard.altgr:
        if key not in keyboard.keys:
            problems.append("altgr line for key %s, which is not on the typewriter keyboard" % key)
    point = keyboard.chars.get("kpdot", (".", "."))[0]
    comma = "KP_Separator" in keys.get("KPDL", [])
    if point != ("," if comma else "."):
        problems.append("the keypad's decimal key types %s; XKB has %s" %
                        (point, "," if comma else "."))
    return ["%s.kbd: %s" % (keyboard.name, p) for p in problems]


def main():
    args = sys.argv[1:]
    folder, symbols = KEYBOARDS, XKB
    while args[:1] in (["--keyboards"], ["--xkb"]) and len(args) > 1:
        if args[0] == "--keyboards":
            folder = args[1]
        else:
            symbols = args[1]
        args = args[2:]
    if args:
        sys.exit("usage: check_xkb.py [--keyboards DIR] [--xkb DIR]")
    if not os.path.isfile(os.path.join(symbols, "us")):
        print("no XKB symbols in %s: skipped" % symbols)
        return 77
    xkb = Xkb(symbols)
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".kbd"))
    unknown = [n for n in names if n not in LAYOUTS]
    if unknown:
        print("no XKB layout known for %s" % ", ".join(n + ".kbd" for n in unknown))
        return 2
    problems = []
    for name in names:
        problems += check(Keyboard(folder, name), xkb)
    for line in problems:
        print(line)
    if problems:
        return 1
    print("%d keyboards match their XKB layouts: %s" % (len(names), " ".join(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
