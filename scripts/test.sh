#!/usr/bin/env bash
# Installs what is missing, builds Brindle twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and passes the tests of both builds, then the stages that run
# outside ctest (scripts/test.d/: the timed fuzz runs and the Debian packages). Each stage
# starts with a heading that says how long it took in a fresh clone on 15 cores.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh
jobs=$(nproc)
start=$SECONDS

stage "Set-up: the Debian packages of scripts/dependencies that are missing" \
  "nothing to do when all are there; on a fresh Debian 12, 360 MB to download, 1.5 GB"
bash scripts/setup.sh

stage "Plain build, then its ctest" "about 1 min"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLE_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "AddressSanitizer + UndefinedBehaviorSanitizer build, then its ctest" "about 1 min"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDLE_SANITIZE=ON \
  -DBRINDLE_TESTS=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# What cannot run inside ctest (a timed fuzz run in a build of its own), a script each,
# which prints its own heading.
for extra in scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  bash "$extra"
done

elapsed=$((SECONDS - start))
printf '\nscripts/test.sh: every stage passed, in %d min %d s\n' $((elapsed / 60)) $((elapsed % 60))
