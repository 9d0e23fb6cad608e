#!/usr/bin/env bash
# Set-up, build, and a run of the tool on the bundled example package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target Vostrel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$OLDPWD/build/driver/Vostrel" "$OLDPWD/examples/hr_package.sql")
echo "Vostrel wrote $(wc -l < "$work/output") lines to output; the first ones:"
head -n 25 "$work/output"
