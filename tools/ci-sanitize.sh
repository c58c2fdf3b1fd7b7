#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors) and runs the whole test suite once: unit and flow tests, the
# real-terminal scripts (with the sanitized program) and the installation test. Any report of
# either sanitizer fails the run.
#
#   tools/ci-sanitize.sh
#
# Environment: BUILD (build directory, default build-asan), JOBS.
set -eu
cd "$(dirname "$0")/.."

build=${BUILD:-build-asan}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_SANITIZE=ON -DKEYLOOM_WERROR=ON \
    -DKEYLOOM_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

# A report ends the process with a failing status: leaks, and undefined behaviour too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs"
