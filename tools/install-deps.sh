#!/usr/bin/env bash
# Installs what a set of jobs needs, when it is missing. Debian and its derivatives get the
# packages through apt-get; elsewhere this says what to install by hand.
#
#   tools/install-deps.sh [SET...]
#
#   run    build and run the program: compiler, CMake, make, pkg-config, ncursesw (make run)
#   test   run as well, and what the tests need: GoogleTest, Google Benchmark, tmux ... (make test)
#   fuzz   clang and its fuzzer runtime (tools/ci-fuzz.sh)
#
# Without a SET: test.
set -eu

packages=()
commands=()
for set in "${@:-test}"; do
    case "$set" in
    run | test)
        packages+=(g++ cmake make pkg-config libncurses-dev)
        commands+=(g++ cmake make pkg-config)
        if [[ "$set" == test ]]; then
            packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux ncurses-term python3 strace
                       desktop-file-utils wamerican wamerican-small wngerman wfrench wspanish
                       witalian wswedish xkb-data)
            commands+=(tmux python3)
        fi
        ;;
    fuzz)
        packages+=(clang libclang-rt-dev python3)
        commands+=(clang++ python3)
        ;;
    *)
        echo "usage: tools/install-deps.sh [run | test | fuzz]..." >&2
        exit 2
        ;;
    esac
done

missing=()
if command -v dpkg-query >/dev/null 2>&1; then
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$p")
    done
else
    for c in "${commands[@]}"; do
        command -v "$c" >/dev/null 2>&1 || missing+=("$c")
    done
    if ((${#missing[@]})); then
        echo "Please install: a C++20 compiler, CMake 3.20 or later, make, pkg-config," >&2
        echo "ncursesw (development files); for the tests GoogleTest, Google Benchmark, tmux," >&2
        echo "python3; for fuzzing clang with libFuzzer." >&2
        echo "Missing here: ${missing[*]}" >&2
        exit 1
    fi
    exit 0
fi

((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "Not root and no sudo: please install ${missing[*]} with apt-get." >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
