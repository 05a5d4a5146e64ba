#!/usr/bin/env bash
# The fuzz target under libFuzzer (clang, ASan, UBSan) for a bounded time, on a copy of the
# corpus: a crash, a sanitizer report or a failed check after any call fails the run, and
# the input that did it is kept in build-fuzz/fuzz-artifacts/. Outside ctest, since it runs
# for a set time in a build of its own. Needs clang and libclang-rt-14-dev (libFuzzer) and
# Xvfb, as scripts/setup.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRINDLE_FUZZ=ON -DBRINDLE_SANITIZE=ON -DBRINDLE_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target brindle-fuzz

seconds=${BRINDLE_FUZZ_SECONDS:-60}
echo "fuzzing for ${seconds} s (BRINDLE_FUZZ_SECONDS to change)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus "$work/corpus"
artifacts=build-fuzz/fuzz-artifacts
mkdir -p "$artifacts"
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/fuzz/brindle-fuzz -max_total_time="$seconds" -max_len=1024 -timeout=10 \
    -artifact_prefix="$(pwd)/$artifacts/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1; then
  tail -n 60 "$work/log" >&2
  echo "brindle-fuzz failed; the input is in $artifacts/ (replay it with" \
       "build/fuzz/brindle-fuzz-replay FILE)" >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$work/log" || true
# What of it reaches engine code the corpus does not is kept for the repository by hand.
mkdir "$work/keep"
cp fuzz/corpus/* "$work/keep/"
build-fuzz/fuzz/brindle-fuzz -merge=1 -use_counters=0 -artifact_prefix="$(pwd)/$artifacts/" \
  "$work/keep" "$work/corpus" >"$work/merge.log" 2>&1
new_inputs=build-fuzz/fuzz-new
rm -rf "$new_inputs"
mkdir -p "$new_inputs"
for f in "$work/keep"/*; do
  [ -e "fuzz/corpus/$(basename "$f")" ] || cp "$f" "$new_inputs/"
done
new=$(ls "$new_inputs" | wc -l)
if [ "$new" -gt 0 ]; then
  echo "brindle-fuzz: no failure in ${seconds} s; $new new inputs reach engine code the" \
       "corpus does not: $new_inputs/ (to keep them: cp $new_inputs/* fuzz/corpus/)"
else
  echo "brindle-fuzz: no failure in ${seconds} s; the corpus covers what it found"
fi
