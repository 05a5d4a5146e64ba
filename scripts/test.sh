#!/usr/bin/env bash
# The tests, in named stages:
#   setup      the Debian packages of scripts/dependencies that are missing
#   plain      the plain build, then its ctest
#   sanitize   the AddressSanitizer + UndefinedBehaviorSanitizer build, then its ctest
#   fuzz, fuzz-gtk2, packages
#              what runs outside ctest (scripts/test.d/NN-NAME.sh): the timed fuzz runs of
#              the engine and of the GTK 2 twin, and the Debian packages
# usage: scripts/test.sh             every stage in this order (what CI runs)
#        scripts/test.sh --quick     the plain build and its ctest alone
#        scripts/test.sh STAGE...    the stages named, in the order given
#        scripts/test.sh --list      the stages' names
# Each stage starts with a heading that says how long it took in a fresh clone on 15
# cores. BRINDLE_JOBS sets the build's and ctest's jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh
jobs=${BRINDLE_JOBS:-$(nproc)}

# The extra stages, by name: scripts/test.d/NN-NAME.sh, each printing its own heading.
declare -A extra=()
extra_names=()
for script in scripts/test.d/*.sh; do
  [ -e "$script" ] || continue
  name=$(basename "$script" .sh)
  name=${name#[0-9][0-9]-}
  extra[$name]=$script
  extra_names+=("$name")
done
all=(setup plain sanitize "${extra_names[@]}")

run_stage() {
  case $1 in
    setup)
      stage "Set-up: the Debian packages of scripts/dependencies that are missing" \
        "nothing to do when all are there; on a fresh Debian 12, 360 MB to download, 1.5 GB"
      bash scripts/setup.sh ;;
    plain)
      stage "Plain build, then its ctest" "about 1 min"
      cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLE_TESTS=ON
      cmake --build build -j "$jobs"
      ctest --test-dir build --output-on-failure -j "$jobs" ;;
    sanitize)
      stage "AddressSanitizer + UndefinedBehaviorSanitizer build, then its ctest" "about 1 min"
      cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDLE_SANITIZE=ON \
        -DBRINDLE_TESTS=ON
      cmake --build build-sanitize -j "$jobs"
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs" ;;
    *) bash "${extra[$1]}" ;;
  esac
}

stages=("${all[@]}")
case ${1:-} in
  --quick) stages=(plain) ;;
  --list) printf '%s\n' "${all[@]}"; exit 0 ;;
  -*) sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  '') ;;
  *) stages=("$@") ;;
esac
for name in "${stages[@]}"; do
  [ "$name" = setup ] || [ "$name" = plain ] || [ "$name" = sanitize ] || [ -n "${extra[$name]:-}" ] ||
    { echo "scripts/test.sh: no stage \"$name\"; the stages: ${all[*]}" >&2; exit 2; }
done

start=$SECONDS
for name in "${stages[@]}"; do
  run_stage "$name"
done
elapsed=$((SECONDS - start))
printf '\nscripts/test.sh: %s passed, in %d min %d s\n' "${stages[*]}" $((elapsed / 60)) \
  $((elapsed % 60))
