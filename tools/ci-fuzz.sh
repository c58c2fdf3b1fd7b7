#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for a bounded time, starting from seeds made out of the program's own data
# files (lessons, manual, help pair, a profile). Installs clang and its fuzzer runtime first
# where it can (tools/install-deps.sh fuzz); says SKIP and succeeds when they are still missing.
#
#   tools/ci-fuzz.sh [SECONDS]      each target runs SECONDS (default 20)
#
# Environment: BUILD (build directory, default build-fuzz), FUZZ_TARGETS (names to run, default
# every *_fuzz.cpp), PARALLEL (targets run at once, default 1), JOBS (build jobs). The corpus grows in BUILD/fuzz-corpus/<target>; an input that
# crashes a target is kept as BUILD/fuzz-crashes/<target>-crash-…, and the script fails.
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=${BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

tools/install-deps.sh fuzz || true
if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
    echo "SKIP fuzzing: clang is not installed"
    exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/keyloom-ci-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined -o "$work/probe" - 2>/dev/null; then
    echo "SKIP fuzzing: clang has no libFuzzer runtime (libclang-rt-dev)"
    exit 0
fi

targets=()
if [[ -n "${FUZZ_TARGETS:-}" ]]; then
    read -r -a targets <<<"$FUZZ_TARGETS"
else
    for src in */*_fuzz.cpp; do
        targets+=("$(basename "$src" .cpp)")
    done
fi
((${#targets[@]})) || { echo "no fuzz targets"; exit 0; }

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_FUZZ=ON \
    -DKEYLOOM_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target keyloom_data "${targets[@]}"
# The targets change into directories of their own: every path handed to them is absolute.
build=$(cd "$build" && pwd)

# Seeds: each target's input layout wrapped around the real data files.
python3 - "$work/seeds" "$build/data" <<'EOF'
import os, struct, sys

seeds, data = sys.argv[1], sys.argv[2]

def read(name):
    for path in (os.path.join(data, name), os.path.join("data", name)):
        if os.path.exists(path):
            with open(path, "rb") as f:
                return f.read()
    return b""

def put(target, name, content):
    os.makedirs(os.path.join(seeds, target), exist_ok=True)
    with open(os.path.join(seeds, target, name), "wb") as f:
        f.write(content)

lessons, manual = read("VKLM.LSN"), read("VKLM.DOC")
hlp, hdx = read("VKLM.HLP"), read("VKLM.HDX")

# Sections of the lesson file, each with its header line.
sections, current = [], None
for line in lessons.splitlines(keepends=True):
    if line.startswith(b"@@"):
        current = [line]
        sections.append(current)
    elif current is not None:
        current.append(line)
sections = [b"".join(s) for s in sections]

typing = b"asdf jkl;\r" * 3 + b"\x1b\x8b"  # typed text and Enter, Esc, PgDn after a pause
chain = b"@@A\n>D2,3\nabc\n>D\n>U5,6\n>B\n>LB\n@@B\n>K asdf\\s\\n\n>W\n>LA\n"
for i, section in enumerate(sections):
    name = section.split()[0][2:].decode("latin-1")
    put("lesson_file_fuzz", name, name.encode() + b"\n" + lessons)
    put("runner_fuzz", name, bytes([i << 2, len(typing)]) + typing + section)
put("runner_fuzz", "chain", bytes([0, len(typing)]) + typing + chain)
if lessons:
    put("lesson_check_fuzz", "course", lessons)
put("lesson_check_fuzz", "chain", chain)

# A profile: last lesson 3, some strokes, times and errors in the first slots.
record = bytearray(10216)
struct.pack_into("<h", record, 0, 3)
record[2:14] = b"Mar  5, 1988"
record[17:25] = b"Saturday"
record[27:35] = b" 1:05:07"
record[36:38] = b"PM"
for slot in range(4):
    for key in range(53):
        at = 39 + slot * 848 + key * 16
        struct.pack_into("<HHHIIH", record, at, key % 10, key, 2 * key, 50 * key, 90 * key, key % 3)
put("record_fuzz", "lesson3", bytes(record))

if hdx and hlp:
    # help_fuzz: a byte that places the split, a layout width, the index, the text.
    size = 2 + len(hdx) + len(hlp)
    put("help_fuzz", "data", bytes([min(255, round(255 * len(hdx) / (size - 2))), 60]) + hdx + hlp)
    for topic, text in enumerate(hlp.split(b"@@")[:8]):
        put("help_layout_fuzz", "topic%d" % topic, bytes([60 + topic]) + text + b"@@\r\n")

# A history: the header, two results, a damaged line and a torn last one.
history = (b"Vantorel Keyloom history format 1\r\n"
           b"time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys\r\n"
           b"2026-03-05T13:05:07,drill,TUTORIAL,1,3,1,66.7,1.00,60.0,\"19:1:0:0 21:0:1:0\"\r\n"
           b"2026-03-05T13:06:10,practice,\"A,\"\"B\"\"\",2,50,0,100.0,60.00,10.0,\"14:50:0:5990\"\r\n"
           b"2026-03-05T13:07:00,timed,LESSON01,1,x\r\n"
           b"2026-03-05T13:08:00,timed,LESSON01,2,8,1,87.5,5.2")
put("history_fuzz", "history", history)

# A guided practice state file: two keyboards, samples, a focus character in UTF-8.
guided = (b"Vantorel Keyloom guided practice, format 1\n"
          b"keyboard pc\norder 33\nlines 120\nfocus 28 j\nsecond -1\n"
          b"key 24 1 22/0/21/310 20/1/18/290\nkey 28 0 25/2/22/400\nkey 22 0\n"
          b"keyboard de\r\norder 36\r\nlines 4\r\nfocus 26 \xc3\xbc\r\nsecond 24\r\n"
          b"key 24 1 30/0/29/500\r\nkey 26 0 4000000000/1/2/3\r\n")
put("guided_fuzz", "two-keyboards", guided)

# Every keyboard with its board, and the PC keyboard on its own.
kbd_dir = "data/keyboards"
if os.path.isdir(kbd_dir):
    for name in sorted(os.listdir(kbd_dir)):
        if not name.endswith(".kbd"):
            continue
        with open(os.path.join(kbd_dir, name), "rb") as f:
            keyboard = f.read()
        board = next((l.split()[1] for l in keyboard.splitlines() if l.startswith(b"board ")), b"")
        with open(os.path.join(kbd_dir, board.decode() + ".board"), "rb") as f:
            put("layout_file_fuzz", name, keyboard + b"\f" + f.read())
    with open(os.path.join(kbd_dir, "pc.kbd"), "rb") as f:
        put("layout_file_fuzz", "pc-alone", f.read())

if manual:
    for window in range(3):
        put("viewer_fuzz", "manual%d" % window, bytes([window * 80]) + b"\x51\x51\x48\x4d\x4b" + b"\0" + manual[:12000])
        put("viewer_scroll_fuzz", "keys%d" % window, bytes([window * 40, window, 12]) + b"\x07\x07\x06\x06\x0b\x0b\x0a\x0a\x19\x18\x87\x86" + manual[:12000])
        put("viewer_scroll_fuzz", "trip%d" % window, bytes([window * 40 + 1, window, 90]) + manual[:12000])
    put("print_piece_fuzz", "manual", bytes([77]) + manual[:4000])
    put("print_fuzz", "manual", bytes([75]) + manual[:2000])
EOF

# Largest input per target: big enough for its seeds, small enough to stay quick.
max_len() {
    case "$1" in
    lesson_check_fuzz) echo 65536 ;;
    layout_file_fuzz) echo 16384 ;;
    lesson_file_fuzz) echo 65536 ;;
    record_fuzz) echo 12000 ;;
    help_fuzz) echo 32768 ;;
    viewer_fuzz | viewer_scroll_fuzz) echo 16384 ;;
    runner_fuzz) echo 8192 ;;
    *) echo 4096 ;;
    esac
}

# Every target makes its private directory under TMPDIR; all of them go with $work.
export TMPDIR=$work
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/fuzz-crashes"

# Runs one target; its log goes to $work/<target>.log, its exit status to $work/<target>.status.
run_target() {
    local target=$1 corpus="$build/fuzz-corpus/$1" status=0
    mkdir -p "$corpus" "$work/seeds/$target"
    "$build/$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=25 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$target-" \
        "$corpus" "$work/seeds/$target" >"$work/$target.log" 2>&1 || status=$?
    echo "$status" >"$work/$target.status"
}

# PARALLEL targets at a time (default 1; each one keeps a core busy).
parallel=${PARALLEL:-1}
running=0
for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    run_target "$target" &
    if ((++running >= parallel)); then
        wait -n || true
        ((running--))
    fi
done
wait

failed=()
for target in "${targets[@]}"; do
    if [[ "$(cat "$work/$target.status" 2>/dev/null)" == 0 ]]; then
        echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$target.log" | tr -s ' \t' ' ')"
    else
        cat "$work/$target.log"
        failed+=("$target")
    fi
done
if ((${#failed[@]})); then
    echo "FAILED fuzz targets: ${failed[*]} (inputs in $build/fuzz-crashes)"
    exit 1
fi
echo "fuzzing: ${#targets[@]} targets ran clean"
