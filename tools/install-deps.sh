#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing. Debian and its derivatives
# get the packages through apt-get; elsewhere this says what to install by hand.
set -eu

packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
          tmux ncurses-term python3 clang libclang-rt-dev strace)

missing=()
if command -v dpkg-query >/dev/null 2>&1; then
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$p")
    done
else
    for c in g++ cmake make pkg-config tmux python3; do
        command -v "$c" >/dev/null 2>&1 || missing+=("$c")
    done
    if ((${#missing[@]})); then
        echo "Please install: a C++20 compiler, CMake 3.20 or later, make, pkg-config," >&2
        echo "ncursesw (development files), GoogleTest, Google Benchmark, tmux, python3." >&2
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
