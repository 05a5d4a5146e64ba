#!/usr/bin/env bash
# The fuzz target under libFuzzer (clang, ASan, UBSan) for a bounded time, on a copy of the
# corpus: a crash, a sanitizer report or a failed check after any call fails the run, and
# the input that did it is kept in build-fuzz/fuzz-artifacts/. Outside ctest, since it runs
# for a set time in a build of its own. Needs clang and libclang-rt-14-dev (libFuzzer) and
# Xvfb, as scripts/setup.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."
source fuzz/common/run_fuzzer.sh
brindle_run_fuzzer brindle-fuzz fuzz BRINDLE_FUZZ_SECONDS 60 "engine code"
