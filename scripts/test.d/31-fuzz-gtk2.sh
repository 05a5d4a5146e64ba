#!/usr/bin/env bash
# The GTK 2 twin's fuzz target under libFuzzer (clang, ASan, UBSan) for a bounded time, on
# a copy of its corpus: a crash, a sanitizer report or a failed check after any call fails
# the run, and the input that did it is kept in build-fuzz/gtk2-fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRINDLE_FUZZ=ON -DBRINDLE_SANITIZE=ON -DBRINDLE_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target brindle-gtk2-fuzz

seconds=${BRINDLE_GTK2_FUZZ_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r gtk2/fuzz/corpus "$work/corpus"
artifacts=build-fuzz/gtk2-fuzz-artifacts
mkdir -p "$artifacts"
# GTK's fonts come from fontconfig, whose caches live as long as the process.
export LSAN_OPTIONS=suppressions=$(pwd)/gtk2/tests/lsan.supp
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/gtk2/fuzz/brindle-gtk2-fuzz -max_total_time="$seconds" -max_len=1024 -timeout=10 \
    -artifact_prefix="$(pwd)/$artifacts/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1; then
  tail -n 60 "$work/log" >&2
  echo "brindle-gtk2-fuzz failed; the input is in $artifacts/ (replay it with" \
       "build/gtk2/fuzz/brindle-gtk2-fuzz-replay FILE)" >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$work/log" || true
mkdir "$work/keep"
cp gtk2/fuzz/corpus/* "$work/keep/"
build-fuzz/gtk2/fuzz/brindle-gtk2-fuzz -merge=1 -use_counters=0 \
  -artifact_prefix="$(pwd)/$artifacts/" "$work/keep" "$work/corpus" >"$work/merge.log" 2>&1
new=$(($(ls "$work/keep" | wc -l) - $(ls gtk2/fuzz/corpus | wc -l)))
echo "brindle-gtk2-fuzz: no failure in ${seconds} s; $new new inputs reach twin code the" \
     "corpus does not (add them with: build-fuzz/gtk2/fuzz/brindle-gtk2-fuzz -merge=1" \
     "-use_counters=0 gtk2/fuzz/corpus DIR)"
