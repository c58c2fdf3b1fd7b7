#!/usr/bin/env python3
"""Writes cmake/hot_code.ld: the functions the program runs from its start to a drill, kept
together at the front of its code so that the pages it maps at a drill are few.

The input is what callgrind counted of a run of the program (one or more output files, as
--dump-every-bb leaves them) and the program itself, for the symbol names:

  valgrind --tool=callgrind --compress-strings=no --dump-every-bb=2000000 \\
      --callgrind-out-file=cg.out build/keyloom      # sign in, take a drill, type, Esc
  python3 bench/hot_code.py build/keyloom cg.out.*

A function named in the list and no longer in the program is passed over by the linker, and
one missing from it is only placed with the rest of the code; the list needs renewing when
the code the drill runs has moved a long way.
"""

import collections
import os
import re
import subprocess
import sys

HEADER = """/* The functions the program runs from its start to a drill and through it, kept together
   at the front of the code: so placed they take some 30 pages instead of being spread over
   all 120 of the code, every one of which a drill would then map. Written by
   bench/hot_code.py from a callgrind run; a stale name is passed over. */
"""


def symbols(program, demangle):
    argv = ["nm", "--defined-only", "-S"] + (["-C"] if demangle else []) + [program]
    return subprocess.run(argv, capture_output=True, text=True, check=True).stdout.splitlines()


def main():
    if len(sys.argv) < 3:
        raise SystemExit("usage: hot_code.py PROGRAM CALLGRIND-OUT... > cmake/hot_code.ld")
    program, outs = sys.argv[1], sys.argv[2:]
    program_path = os.path.realpath(program)
    names, ob = set(), None
    for out in outs:
        with open(out, errors="replace") as f:
            for line in f:
                if line.startswith("ob="):
                    ob = os.path.realpath(line[3:].strip())
                elif line.startswith("fn=") and ob == program_path:
                    names.add(re.sub(r"'\d+$", "", line[3:].strip()))
    mangled = collections.defaultdict(list)
    for plain, shown in zip(symbols(program, False), symbols(program, True)):
        a, b = plain.split(maxsplit=3), shown.split(maxsplit=3)
        if len(a) == 4 and a[2] in "tTwW":
            mangled[b[3]].append(a[3])
    hot = sorted({m for n in names for m in mangled.get(n, [])})
    if not hot:
        raise SystemExit("hot_code.py: no function of %s in the counts" % program)
    sys.stdout.write(HEADER + "SECTIONS\n{\n  .text.hot_path :\n  {\n")
    sys.stdout.writelines("    *(.text.%s)\n" % h for h in hot)
    sys.stdout.write("  }\n}\nINSERT BEFORE .text;\n")


if __name__ == "__main__":
    main()
