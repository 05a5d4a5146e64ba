# Sourced by the scripts that run a fuzz target under libFuzzer (scripts/test.d/).
#
# brindle_run_fuzzer TARGET DIR SECONDS_VARIABLE DEFAULT_SECONDS WHAT
# Builds TARGET (in DIR of the source tree, its corpus in DIR/corpus) with clang, ASan and
# UBSan in build-fuzz, and runs it for $SECONDS_VARIABLE (else DEFAULT_SECONDS) seconds on a
# copy of the corpus: a crash, a sanitizer report or a failed check after any call fails
# the run, and the input that did it is kept in build-fuzz/D-artifacts/, D being DIR with
# dashes for slashes. What of the run reaches WHAT the corpus does not is left in
# build-fuzz/D-new/, for a maintainer who wants to add it to the corpus.
# Run from the top of the source tree.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/progress.sh"
brindle_run_fuzzer() {
  local target=$1 dir=$2 seconds_variable=$3 default_seconds=$4 what=$5
  local seconds=${!seconds_variable:-$default_seconds}
  # Its build and the merge of the corpus took 7 to 11 s more in a fresh clone on 15 cores.
  stage "Fuzzing: $target for $seconds s ($seconds_variable), after its libFuzzer build" \
    "about $((seconds + 15)) s"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRINDLE_FUZZ=ON -DBRINDLE_SANITIZE=ON -DBRINDLE_TESTS=OFF >/dev/null
  cmake --build build-fuzz -j "$(nproc)" --target "$target"
  echo "fuzzing $target for ${seconds} s"
  local fuzzer=build-fuzz/$dir/$target
  local work
  work=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$work'" EXIT
  cp -r "$dir/corpus" "$work/corpus"
  local artifacts=build-fuzz/${dir//\//-}-artifacts
  mkdir -p "$artifacts"
  if ! quietly "$target" "$work/log" \
    env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzzer" -max_total_time="$seconds" -max_len=1024 -timeout=10 \
      -artifact_prefix="$(pwd)/$artifacts/" -print_final_stats=1 "$work/corpus"; then
    tail -n 60 "$work/log" >&2
    echo "$target failed; the input is in $artifacts/ (replay it with" \
         "build/$dir/$target-replay FILE)" >&2
    return 1
  fi
  grep -E '^(Done|stat::)' "$work/log" || true
  mkdir "$work/keep"
  cp "$dir"/corpus/* "$work/keep/"
  quietly "$target merge" "$work/merge.log" \
    "$fuzzer" -merge=1 -use_counters=0 -artifact_prefix="$(pwd)/$artifacts/" \
    "$work/keep" "$work/corpus"
  local new_inputs=build-fuzz/${dir//\//-}-new
  rm -rf "$new_inputs"
  mkdir -p "$new_inputs"
  local f
  for f in "$work/keep"/*; do
    [ -e "$dir/corpus/$(basename "$f")" ] || cp "$f" "$new_inputs/"
  done
  local new
  new=$(ls "$new_inputs" | wc -l)
  echo "$target: no failure in ${seconds} s"
  if [ "$new" -gt 0 ]; then
    # For maintainers only: the test has passed, and needs nothing of these.
    echo "  (information: $new inputs of this run reach $what that $dir/corpus/ does not;" \
         "they are in $new_inputs/, from where they can join the corpus)"
  fi
}
