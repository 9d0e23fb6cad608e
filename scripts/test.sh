#!/usr/bin/env bash
# Set-up, build, and every test under CTest: once as built for use, once
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
# JOBS sets the number of parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs=${JOBS:-$(nproc)}

# The tests are switched on by name: scripts/example.sh configures the same
# build directory without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSTREL_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOSTREL_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure
