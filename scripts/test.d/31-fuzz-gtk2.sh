#!/usr/bin/env bash
# The GTK 2 twin's fuzz target under libFuzzer (clang, ASan, UBSan) for a bounded time, on
# a copy of its corpus, as the engine's (30-fuzz.sh); the input of a failure is kept in
# build-fuzz/gtk2-fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source fuzz/common/run_fuzzer.sh
# GTK's fonts come from fontconfig, whose caches live as long as the process.
export LSAN_OPTIONS=suppressions=$(pwd)/gtk2/tests/lsan.supp
brindle_run_fuzzer brindle-gtk2-fuzz gtk2/fuzz BRINDLE_GTK2_FUZZ_SECONDS 30 "twin code"
