#!/usr/bin/env bash
# Set-up, build, and a run of the tool on the bundled example package.
# JOBS sets the number of parallel build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Everything cmake --install installs, without the test suites (which
# scripts/test.sh switches back on).
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOSTREL_TESTS=OFF
cmake --build build -j"${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$OLDPWD/build/driver/Vostrel" "$OLDPWD/examples/hr_package.sql")
echo "Vostrel wrote $(wc -l < "$work/output") lines to output; the first ones:"
head -n 25 "$work/output"
echo "The tool is build/driver/Vostrel; cmake --install build --prefix DIR installs it"
echo "with both front ends' libraries, headers and CMake package file."
