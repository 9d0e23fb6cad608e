#!/usr/bin/env bash
# scripts/fuzz.sh plsql|sql [seconds] [libFuzzer flags...]
# A long fuzzing run of one front end: builds its libFuzzer target with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/,
# then fuzzes from the golden inputs, the saved regression inputs and the
# corpus of earlier runs (build-fuzz/corpus/<front end>), for the given
# time (default one hour). Keeps going after a fault; each faulting input
# is saved under build-fuzz/artifacts/<front end>/. FUZZ_JOBS sets the
# number of worker processes (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."

front_end=${1:-}
if [ "$front_end" != plsql ] && [ "$front_end" != sql ]; then
  echo "usage: scripts/fuzz.sh plsql|sql [seconds] [libFuzzer flags...]" >&2
  exit 2
fi
seconds=${2:-3600}
shift $(( $# >= 2 ? 2 : 1 ))

# clang, and libFuzzer with the sanitizers' runtimes.
scripts/setup.sh clang libclang-rt-dev
build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOSTREL_SANITIZE=ON -DVOSTREL_FUZZ=ON -DVOSTREL_TESTS=OFF
fi
cmake --build "$build" -j"${FUZZ_JOBS:-2}" --target "vostrel_fuzz_$front_end"

corpus=$build/corpus/$front_end
artifacts=$build/artifacts/$front_end
mkdir -p "$corpus" "$artifacts"
# Fork mode reads corpus directories only (it ignores -seed_inputs), so the
# seeds join the corpus, named by their content as the fuzzer names its own.
tr ',' '\n' <"$build/fuzz/$front_end.seeds" | while IFS= read -r seed; do
  if [ -n "$seed" ]; then cp "$seed" "$corpus/$(sha1sum <"$seed" | cut -d' ' -f1)"; fi
done
# The first directory receives what the run finds; the others are read.
exec "$build/fuzz/vostrel_fuzz_$front_end" \
  -fork="${FUZZ_JOBS:-2}" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -close_fd_mask=3 \
  -dict="$build/fuzz/$front_end.dict" \
  -artifact_prefix="$artifacts/" \
  "$@" "$corpus" "fuzz/regressions/$front_end"
