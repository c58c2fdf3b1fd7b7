#!/usr/bin/env python3
"""Keyloom in a pseudo-terminal: start-up, echo, CPU, idling and memory of the real program.

The program runs on an 80 x 25 pseudo-terminal (TERM=xterm-256color, LANG=C.UTF-8), signs in as
a new student and types the drill of bench/ptybench.lsn (three 76-character lines under a
keyboard diagram with every key lit, so that every keystroke is echoed and lights its key).
--floor adds the echo of a raw cat on the same kind of pseudo-terminal, after the program in
every round, so that the program's figures are read against what the harness and the
pseudo-terminal take by themselves on the same machine at the same time. Measured:

  start-up      from just before fork() to the last byte before the output has been quiet for
                --quiet ms: the first full screen (the sign-in); the median of the full run
                and --startups more start-ups in every round
  idle          --idle seconds with the drill on the screen and no key yet: CPU (schedstat, all
                threads) as a share of one core, output bytes and wake-ups (context switches)
  keys          -n printable keys of the drill text, one at a time, each after the program's
                response to the one before has been quiet for --key-quiet ms: the time from
                writing the key to the first byte of its echo (median, p99), and every byte
                written up to the quiet, the release of a lit key included
  Esc           one lone Esc: the time to the first byte of the reaction and its bytes
  pause         --blink seconds after the Esc (the statistics box with the Enter key blinking
                on the diagram): CPU and the intervals between the blinks
  memory        peak resident size (VmHWM) just before the program is ended

The table gives the median of the rounds for the program and the floor, the program's figure
against the floor's where the target is a multiple of it, and the target with its verdict:
peak memory at most 3270 KiB, CPU per key at most 4 x the floor's, echo median at most
1.5 x the floor's (the last two need --floor). Python 3 standard library only. Run from the
repository:

  python3 bench/ptybench.py --floor --rounds 3

See --help for the options; --json FILE appends every run and the medians as one JSON line.
"""

import argparse
import codecs
import fcntl
import json
import os
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
LESSON = os.path.join(HERE, "ptybench.lsn")
ROWS, COLS = 25, 80


def now_ns():
    return time.monotonic_ns()


def ms(ns):
    return ns / 1e6


# ---------------------------------------------------------------------------------------------
# A small screen: enough of a VT100/xterm to know which text is where, so that the run can wait
# for a screen and check that the keys went where they should.

LINE_DRAWING = dict(zip("jklmnqtuvwxa`~", "┘┐┌└┼─├┤┴┬│▒◆·"))


class Screen:
    def __init__(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.cells = [[" "] * cols for _ in range(rows)]
        self.row = self.col = 0
        self.wrap = False
        self.top, self.bottom = 0, rows - 1
        self.saved = (0, 0)
        self.state = "text"
        self.seq = ""
        self.charset_slot = ""
        self.line_drawing = False
        self.last = " "
        self.replies = []
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")

    def text(self):
        return "\n".join("".join(r) for r in self.cells)

    def has(self, s):
        return s in self.text()

    def feed(self, data):
        for ch in self.decoder.decode(data):
            getattr(self, "_" + self.state)(ch)

    # --- states
    def _text(self, ch):
        if ch == "\x1b":
            self.state = "esc"
        elif ch == "\r":
            self.col, self.wrap = 0, False
        elif ch in "\n\x0b\x0c":
            self._linefeed()
        elif ch == "\b":
            self.col, self.wrap = max(0, self.col - 1), False
        elif ch == "\t":
            self.col = min(self.cols - 1, (self.col // 8 + 1) * 8)
        elif ch >= " " and ch != "\x7f":
            self._put(ch)

    def _esc(self, ch):
        self.state = "text"
        if ch == "[":
            self.state, self.seq = "csi", ""
        elif ch == "]":
            self.state = "osc"
        elif ch in "()*+":
            self.state, self.charset_slot = "charset", ch
        elif ch == "7":
            self.saved = (self.row, self.col)
        elif ch == "8":
            self.row, self.col = self.saved
        elif ch == "M":
            if self.row == self.top:
                self._scroll(self.top, self.bottom, -1)
            else:
                self.row = max(0, self.row - 1)
        elif ch == "D":
            self._linefeed()
        elif ch == "E":
            self.col = 0
            self._linefeed()

    def _charset(self, ch):
        if self.charset_slot == "(":
            self.line_drawing = ch == "0"
        self.state = "text"

    def _osc(self, ch):
        if ch == "\a":
            self.state = "text"
        elif ch == "\x1b":
            self.state = "osc_esc"

    def _osc_esc(self, ch):
        self.state = "text" if ch == "\\" else "osc"

    def _csi(self, ch):
        if "\x40" <= ch <= "\x7e":
            self.state = "text"
            self._control(self.seq, ch)
        else:
            self.seq += ch

    # --- actions
    def _put(self, ch):
        if self.wrap:
            self.col, self.wrap = 0, False
            self._linefeed()
        if self.line_drawing:
            ch = LINE_DRAWING.get(ch, ch)
        self.cells[self.row][self.col] = ch
        self.last = ch
        if self.col == self.cols - 1:
            self.wrap = True
        else:
            self.col += 1

    def _linefeed(self):
        self.wrap = False
        if self.row == self.bottom:
            self._scroll(self.top, self.bottom, 1)
        elif self.row < self.rows - 1:
            self.row += 1

    def _scroll(self, top, bottom, n):
        """Scrolls rows top..bottom up by n (down when n is negative)."""
        for _ in range(abs(n)):
            if n > 0:
                del self.cells[top]
                self.cells.insert(bottom, [" "] * self.cols)
            else:
                del self.cells[bottom]
                self.cells.insert(top, [" "] * self.cols)

    def _erase(self, row, c0, c1):
        for c in range(max(0, c0), min(self.cols, c1)):
            self.cells[row][c] = " "

    def _control(self, seq, final):
        private = seq[:1] in ("?", ">", "=", "<")
        body = seq[1:] if private else seq
        try:
            p = [int(x) if x else 0 for x in body.split(";")] if body else []
        except ValueError:
            p = []
        n = max(1, p[0]) if p else 1
        self.wrap = False
        r, c = self.row, self.col
        if private:
            if final == "c" and seq.startswith(">"):
                self.replies.append(b"\x1b[>0;276;0c")
            return
        if final in "Hf":
            self.row = min(self.rows - 1, max(1, p[0] if p else 1) - 1)
            self.col = min(self.cols - 1, max(1, p[1] if len(p) > 1 else 1) - 1)
        elif final == "A":
            self.row = max(0, r - n)
        elif final in "Be":
            self.row = min(self.rows - 1, r + n)
        elif final in "Ca":
            self.col = min(self.cols - 1, c + n)
        elif final == "D":
            self.col = max(0, c - n)
        elif final in "G`":
            self.col = min(self.cols - 1, n - 1)
        elif final == "d":
            self.row = min(self.rows - 1, n - 1)
        elif final == "E":
            self.row, self.col = min(self.rows - 1, r + n), 0
        elif final == "F":
            self.row, self.col = max(0, r - n), 0
        elif final == "J":
            mode = p[0] if p else 0
            if mode == 0:
                self._erase(r, c, self.cols)
                rows = range(r + 1, self.rows)
            elif mode == 1:
                self._erase(r, 0, c + 1)
                rows = range(0, r)
            else:
                rows = range(self.rows)
            for i in rows:
                self._erase(i, 0, self.cols)
        elif final == "K":
            mode = p[0] if p else 0
            span = {0: (c, self.cols), 1: (0, c + 1)}.get(mode, (0, self.cols))
            self._erase(r, *span)
        elif final == "X":
            self._erase(r, c, c + n)
        elif final == "@":
            line = self.cells[r]
            line[c:] = ([" "] * n + line[c:])[: self.cols - c]
        elif final == "P":
            line = self.cells[r]
            line[c:] = (line[c + n:] + [" "] * n)[: self.cols - c]
        elif final in "LM" and self.top <= r <= self.bottom:
            self._scroll(r, self.bottom, -n if final == "L" else n)
        elif final == "S":
            self._scroll(self.top, self.bottom, n)
        elif final == "T":
            self._scroll(self.top, self.bottom, -n)
        elif final == "r":
            self.top = max(1, p[0] if p else 1) - 1
            self.bottom = min(self.rows, p[1] if len(p) > 1 and p[1] else self.rows) - 1
            self.row = self.col = 0
        elif final == "b":
            for _ in range(n):
                self._put(self.last)
        elif final == "n":
            if p[:1] == [6]:
                self.replies.append(b"\x1b[%d;%dR" % (self.row + 1, self.col + 1))
            elif p[:1] == [5]:
                self.replies.append(b"\x1b[0n")
        elif final == "c":
            self.replies.append(b"\x1b[?1;2c")


# ---------------------------------------------------------------------------------------------
# The process on its pseudo-terminal


def proc_cpu_ns(pid):
    """CPU used by every thread of pid so far, in nanoseconds (None when it has gone)."""
    total = 0
    try:
        for tid in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                total += int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks = int(fields[11]) + int(fields[12])
            return ticks * 1_000_000_000 // os.sysconf("SC_CLK_TCK")
        except (OSError, ValueError, IndexError):
            return None
    return total


def proc_switches(pid):
    """Voluntary and involuntary context switches of every thread of pid."""
    total = 0
    try:
        for tid in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.split(":")[0] in ("voluntary_ctxt_switches",
                                              "nonvoluntary_ctxt_switches"):
                        total += int(line.split()[1])
    except (OSError, ValueError):
        return None
    return total


def proc_status_kb(pid, field):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except (OSError, ValueError):
        pass
    return None


# The terminal queries the screen answers (cursor position, status, device attributes).
QUERIES = (b"\x1b[6n", b"\x1b[5n", b"\x1b[c", b"\x1b[0c", b"\x1b[>c")


class RunFailed(Exception):
    pass


class Terminal:
    """One program on a pseudo-terminal of its own, with a screen that follows its output."""

    def __init__(self, argv, cwd, env, trace=None):
        self.screen = Screen(ROWS, COLS)
        self.trace = trace
        self.total_bytes = 0
        self.last_out = None
        self.first_out = None
        self.ended = False
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        self.t_spawn = now_ns()
        pid = os.fork()
        if pid == 0:
            try:
                os.close(master)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                if slave > 2:
                    os.close(slave)
                os.chdir(cwd)
                os.execvpe(argv[0], argv, env)
            except BaseException as e:  # noqa: BLE001 - the child must never return
                os.write(2, ("ptybench: cannot start %s: %s\n" % (argv[0], e)).encode())
            os._exit(127)
        os.close(slave)
        os.set_blocking(master, False)
        self.pid, self.fd = pid, master
        self.poller = select.poll()
        self.poller.register(master, select.POLLIN)

    def log(self, direction, data):
        if self.trace is not None:
            self.trace.write("%10.3f %s %r\n" % (ms(now_ns() - self.t_spawn), direction, data))

    def send(self, data):
        self.log(">", data)
        os.write(self.fd, data)

    def read_once(self, timeout_ms):
        """Waits up to timeout_ms for output and reads what is there: (bytes, time) or None."""
        if self.ended:
            return None
        if not self.poller.poll(max(0, timeout_ms)):
            return None
        t = now_ns()
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return b"", t
        except OSError:  # EIO: the program has gone and the slave side is closed
            data = b""
        if not data:
            self.ended = True
            return None
        self.total_bytes += len(data)
        self.first_out = self.first_out or t
        self.last_out = t
        self.log("<", data)
        return data, t

    def absorb(self, data):
        """Brings the screen up to date and answers the queries it found."""
        self.screen.feed(data)
        while self.screen.replies:
            self.send(self.screen.replies.pop(0))

    def pump(self, timeout_ms):
        got = self.read_once(timeout_ms)
        if got:
            self.absorb(got[0])
        return got

    def wait_quiet(self, quiet_ms, limit_ms, ready=None):
        """Reads until the output has been quiet for quiet_ms (and ready is on the screen)."""
        start = now_ns()
        while True:
            t = now_ns()
            if ms(t - start) > limit_ms:
                raise RunFailed("no quiet screen%s within %d ms" %
                                (" with %r" % ready if ready else "", limit_ms))
            if self.ended:
                raise RunFailed("the program ended")
            ok = ready is None or self.screen.has(ready)
            since = ms(t - (self.last_out or start))
            if ok and since >= quiet_ms:
                return
            self.pump(quiet_ms - since if ok else 50)

    def wait_text(self, text, limit_ms):
        start = now_ns()
        while not self.screen.has(text):
            if self.ended or ms(now_ns() - start) > limit_ms:
                return False
            self.pump(50)
        return True

    def key(self, data, quiet_ms, timeout_ms):
        """One key and the program's response: (ms to first byte, ms to last byte, bytes)."""
        t0 = now_ns()
        self.send(data)
        first = last = None
        count = 0
        chunks = []
        while True:
            t = now_ns()
            wait = timeout_ms - ms(t - t0) if first is None else quiet_ms - ms(t - last)
            if wait <= 0:
                break
            got = self.read_once(wait)
            if got is None:
                if self.ended:
                    break
                continue
            data_in, t_in = got
            if not data_in:
                continue
            first = first or t_in
            last = t_in
            count += len(data_in)
            chunks.append(data_in)
            if any(q in data_in for q in QUERIES):
                self.absorb(b"".join(chunks))  # a query waits for its answer
                chunks = []
        self.absorb(b"".join(chunks))
        if first is None:
            return None, None, 0
        return ms(first - t0), ms(last - t0), count

    def watch(self, seconds):
        """Reads for seconds: the times (ms from now) at which output bursts began, and bytes."""
        start = now_ns()
        bursts, count, prev = [], 0, None
        while True:
            left = seconds * 1000 - ms(now_ns() - start)
            if left <= 0 or self.ended:
                return bursts, count
            got = self.pump(left)
            if got and got[0]:
                t = got[1]
                if prev is None or ms(t - prev) > 20:
                    bursts.append(ms(t - start))
                prev = t
                count += len(got[0])

    def finish(self):
        """Hangs up, then SIGTERM, then SIGKILL, each only if the program is still there."""
        os.close(self.fd)
        for sig in (None, signal.SIGTERM, signal.SIGKILL):
            if sig is not None:
                try:
                    os.kill(self.pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                done, _ = os.waitpid(self.pid, os.WNOHANG)
                if done:
                    return
                time.sleep(0.01)


# ---------------------------------------------------------------------------------------------
# The program and the floor


def keyloom_lines():
    lines, inside = [], False
    with open(LESSON) as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.upper().startswith(">D"):
                inside = not inside
            elif inside:
                lines.append(line)
    return lines


class Keyloom:
    name = "keyloom"
    echo_only = False

    def __init__(self, program):
        self.argv = [program]
        lines = keyloom_lines()
        self.text = "".join(lines)  # a drill line ends by itself after its last character
        self.ready = "nickname"
        self.drill = lines[0][:30]
        self.esc_screen = "Drill Statistics"

    def prepare(self, workdir):
        shutil.copy(LESSON, os.path.join(workdir, "VKLM.LSN"))

    def preamble(self, term, args):
        """Signs in as a new student and takes Next Lesson: the benchmark's drill."""
        term.send(b"Bench\r")
        if not term.wait_text("Welcome to Vantorel Keyloom", 5000):
            raise RunFailed("no greeting after the name")
        term.send(b"\r")
        if not term.wait_text("Select this option to run your next lesson", 5000):
            raise RunFailed("no menu after the greeting")
        # The menu bar drops type-ahead as it comes up: Enter again until the drill shows.
        for _ in range(5):
            term.wait_quiet(200, 5000)
            term.send(b"\r")
            if term.wait_text(self.drill, 1000):
                break
        else:
            raise RunFailed("the drill did not start")
        term.wait_quiet(args.quiet, 5000)

    def typed_check(self, text):
        return text[-20:]


class Floor:
    """The pseudo-terminal's own floor: a shell that echoes raw input through cat."""

    name = "pty-floor"
    echo_only = True

    def __init__(self, text):
        self.argv = ["sh", "-c", "stty raw -echo; printf ready; exec cat"]
        self.text = text
        self.ready = "ready"
        self.esc_screen = None

    def prepare(self, workdir):
        pass

    def preamble(self, term, args):
        pass

    def typed_check(self, text):
        return ""


# ---------------------------------------------------------------------------------------------
# One run


def environment(workdir):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LINES", "COLUMNS")}
    env.update(TERM="xterm-256color", LANG="C.UTF-8", HOME=workdir)
    return env


def percentile(values, p):
    """Nearest rank."""
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))
    return ordered[int(rank) - 1]


def startup_once(target, args):
    """One more start-up alone: the program started, its first full screen, and hung up."""
    workdir = tempfile.mkdtemp(prefix="ptybench-")
    term = None
    try:
        target.prepare(workdir)
        term = Terminal(target.argv, workdir, environment(workdir))
        term.wait_quiet(args.quiet, args.startup_timeout, target.ready)
        return ms(term.last_out - term.t_spawn)
    except RunFailed:
        return None
    finally:
        if term is not None:
            term.finish()
        shutil.rmtree(workdir, ignore_errors=True)


def run_once(target, args, trace):
    workdir = tempfile.mkdtemp(prefix="ptybench-")
    r = {"ok": False}
    term = None
    try:
        target.prepare(workdir)
        if trace:
            trace.write("# %s\n" % target.name)
        term = Terminal(target.argv, workdir, environment(workdir), trace)
        pid = term.pid

        # Start-up: to the first full screen.
        term.wait_quiet(args.quiet, args.startup_timeout, target.ready)
        r["startup_ms"] = ms(term.last_out - term.t_spawn)
        r["startup_first_ms"] = ms(term.first_out - term.t_spawn)
        r["startup_bytes"] = term.total_bytes
        r["startup_cpu_ms"] = (proc_cpu_ns(pid) or 0) / 1e6

        target.preamble(term, args)

        # Idle with the drill on the screen, before the first key.
        if args.idle > 0 and not target.echo_only:
            cpu0, sw0, b0, t0 = proc_cpu_ns(pid), proc_switches(pid), term.total_bytes, now_ns()
            term.watch(args.idle)
            span = (now_ns() - t0) / 1e9
            r["idle_cpu_pct"] = (proc_cpu_ns(pid) - cpu0) / 1e9 / span * 100
            r["idle_wakeups_per_s"] = (proc_switches(pid) - sw0) / span
            r["idle_bytes_per_s"] = (term.total_bytes - b0) / span

        # The keys.
        firsts, lasts, sizes, typed = [], [], [], ""
        cpu0 = proc_cpu_ns(pid)
        text = target.text
        while len(firsts) < args.keys:
            ch = text[len(firsts) % len(text)]
            first, last, count = term.key(ch.encode(), args.key_quiet, args.key_timeout)
            typed += ch
            if first is None:
                raise RunFailed("no echo for key %d (%r)" % (len(firsts) + 1, ch))
            firsts.append(first)
            lasts.append(last)
            sizes.append(count)
        r["key_cpu_us"] = (proc_cpu_ns(pid) - cpu0) / 1e3 / len(firsts)
        r["echo_samples_ms"] = firsts
        r["echo_p50_ms"] = statistics.median(firsts)
        r["echo_p99_ms"] = percentile(firsts, 99)
        r["echo_max_ms"] = max(firsts)
        r["response_p50_ms"] = statistics.median(lasts)
        r["response_p99_ms"] = percentile(lasts, 99)
        r["key_bytes_mean"] = sum(sizes) / len(sizes)
        r["key_bytes_median"] = statistics.median(sizes)
        r["key_bytes_max"] = max(sizes)
        expect = target.typed_check(typed)
        if not term.screen.has(expect):
            raise RunFailed("the typed text %r is not on the screen" % expect)

        if target.echo_only:
            r["ok"] = True
            return r

        # A lone Esc, then the pause that follows it.
        first, last, count = term.key(b"\x1b", args.key_quiet, args.key_timeout)
        r["esc_ms"] = first
        r["esc_bytes"] = count
        if target.esc_screen and not term.screen.has(target.esc_screen):
            raise RunFailed("no %r after Esc" % target.esc_screen)
        if args.blink > 0:
            cpu0, t0 = proc_cpu_ns(pid), now_ns()
            bursts, count = term.watch(args.blink)
            span = (now_ns() - t0) / 1e9
            r["pause_cpu_pct"] = (proc_cpu_ns(pid) - cpu0) / 1e9 / span * 100
            gaps = [b - a for a, b in zip(bursts, bursts[1:])]
            r["blink_gap_p50_ms"] = statistics.median(gaps) if gaps else None
            r["blink_gap_max_ms"] = max(gaps) if gaps else None

        r["vmhwm_kb"] = proc_status_kb(pid, "VmHWM")
        r["ok"] = True
    except RunFailed as e:
        r["error"] = str(e)
        if term is not None:
            r["screen"] = term.screen.text()
    finally:
        if term is not None:
            term.finish()
        shutil.rmtree(workdir, ignore_errors=True)
    return r


# ---------------------------------------------------------------------------------------------
# Report

# Columns: key, label, unit, target. A target is ("most", N): at most N; ("floor", F): at most F
# times the floor's median of the same run; None: none set.
METRICS = [
    ("startup_ms",         "start-up to the first full screen", "ms",    None),
    ("startup_bytes",      "start-up bytes",                    "B",     None),
    ("echo_p50_ms",        "key to echo, median",               "ms",    ("floor", 1.5)),
    ("echo_p99_ms",        "key to echo, p99",                  "ms",    None),
    ("response_p50_ms",    "key to last byte, median",          "ms",    None),
    ("response_p99_ms",    "key to last byte, p99",             "ms",    None),
    ("key_bytes_mean",     "bytes per key, mean",               "B",     None),
    ("key_bytes_median",   "bytes per key, median",             "B",     None),
    ("key_cpu_us",         "CPU per key",                       "us",    ("floor", 4.0)),
    ("idle_cpu_pct",       "idle CPU before the first key",     "%core", None),
    ("idle_wakeups_per_s", "idle wake-ups",                     "/s",    None),
    ("idle_bytes_per_s",   "idle output",                       "B/s",   None),
    ("esc_ms",             "lone Esc to first byte",            "ms",    None),
    ("esc_bytes",          "lone Esc bytes",                    "B",     None),
    ("pause_cpu_pct",      "CPU at the blinking pause",         "%core", None),
    ("blink_gap_p50_ms",   "blink interval, median",            "ms",    None),
    ("blink_gap_max_ms",   "blink interval, max",               "ms",    None),
    ("vmhwm_kb",           "peak memory (VmHWM)",               "KiB",   ("most", 3270)),
]


def median_of(runs, key):
    values = [r[key] for r in runs if r.get("ok") and r.get(key) is not None]
    return statistics.median(values) if values else None


def fmt(v):
    if v is None:
        return "-"
    if abs(v) >= 100:
        return "%.0f" % v
    if abs(v) >= 10:
        return "%.1f" % v
    return "%.3g" % v


def verdict(target, value, floor):
    """The target as text and whether the value meets it ("" when it cannot be judged)."""
    if target is None:
        return "", ""
    kind, bound = target
    if kind == "floor":
        text = "<= %s x floor" % fmt(bound)
        if value is None or not floor:
            return text, ""
        limit = bound * floor
    else:
        text = "<= %s" % fmt(bound)
        if value is None:
            return text, ""
        limit = bound
    return text, "met" if value <= limit else "MISSED"


def report(names, runs, args):
    """Prints the medians of the program and of the floor, the program against the floor, and
    each target with its verdict; returns the medians and the number of targets missed."""
    print("\n%d round(s), %d keys, key quiet %g ms, idle %g s, load average now %s" %
          (args.rounds, args.keys, args.key_quiet, args.idle,
           " ".join(open("/proc/loadavg").read().split()[:3])))
    with_floor = "pty-floor" in names
    head = "%-34s %6s" % ("metric", "unit") + "".join(" %9s" % n for n in names)
    if with_floor:
        head += " %8s" % "x floor"
    head += " %15s %7s" % ("target", "")
    print(head)
    print("-" * len(head))
    medians, missed = {}, 0
    for key, label, unit, target in METRICS:
        values = [median_of(runs[n], key) for n in names]
        medians[key] = dict(zip(names, values))
        mine = values[0]
        floor = medians[key].get("pty-floor")
        line = "%-34s %6s" % (label, unit) + "".join(" %9s" % fmt(v) for v in values)
        if with_floor:
            line += " %8s" % (fmt(mine / floor) if mine is not None and floor else "-")
        text, ok = verdict(target, mine, floor)
        missed += ok == "MISSED"
        print((line + " %15s %7s" % (text, ok)).rstrip())
    return medians, missed


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--keyloom", default=os.path.join(REPO, "build", "keyloom"),
                   help="the keyloom program (default: build/keyloom of this repository)")
    p.add_argument("--floor", action="store_true",
                   help="also time the echo of a raw cat, the pseudo-terminal's own floor")
    p.add_argument("--rounds", type=int, default=3)
    p.add_argument("-n", "--keys", type=int, default=200, help="printable keys timed per run")
    p.add_argument("--startups", type=int, default=10,
                   help="extra start-ups in every round (default 10)")
    p.add_argument("--idle", type=float, default=10, help="idle seconds before the first key")
    p.add_argument("--blink", type=float, default=5, help="seconds watched after the Esc")
    p.add_argument("--quiet", type=float, default=200, help="quiet ms that ends a screen")
    p.add_argument("--key-quiet", type=float, default=300,
                   help="quiet ms that ends the response to a key (longer than the release "
                        "of a lit key)")
    p.add_argument("--key-timeout", type=float, default=2000)
    p.add_argument("--startup-timeout", type=float, default=10000)
    p.add_argument("--json", help="append the runs and medians to this file as one JSON line")
    p.add_argument("--trace", help="write every byte in and out, with times, to this file")
    args = p.parse_args()

    if not os.access(args.keyloom, os.X_OK):
        raise SystemExit("ptybench: no program %s (build it first)" % args.keyloom)
    targets = [Keyloom(os.path.abspath(args.keyloom))]
    if args.floor:
        targets.append(Floor("".join(keyloom_lines())))

    trace = open(args.trace, "w") if args.trace else None
    runs = {t.name: [] for t in targets}
    failed = 0
    for n in range(args.rounds):
        # Start-ups are the noisiest figure: each round starts the program (and the floor) a few
        # more times, in turn, and takes the median.
        startups = {t.name: [] for t in targets}
        for _ in range(args.startups):
            for t in targets:
                startups[t.name].append(startup_once(t, args))
        for t in targets:
            print("round %d/%d: %s ..." % (n + 1, args.rounds, t.name), file=sys.stderr,
                  flush=True)
            r = run_once(t, args, trace)
            runs[t.name].append(r)
            if not r["ok"]:
                failed += 1
                print("  failed: %s\n%s" % (r["error"], r.get("screen", "")), file=sys.stderr)
                continue
            samples = [x for x in startups[t.name] + [r["startup_ms"]] if x is not None]
            r["startup_samples_ms"] = samples
            r["startup_ms"] = statistics.median(samples)

    names = [t.name for t in targets]
    medians, missed = report(names, runs, args)
    if args.json:
        with open(args.json, "a") as f:
            f.write(json.dumps({"args": vars(args), "runs": runs, "medians": medians}) + "\n")
    if missed:
        print("%d target(s) missed" % missed)
    return 3 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
