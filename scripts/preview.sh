#!/usr/bin/env bash
# Installs what the preview needs (scripts/setup.sh preview), builds it and writes its
# sheet, every figure in every widget state, to ./brindle-preview.png at twice the size.
# Options after the command go to brindle-preview (for example --window, --gtkrc FILE,
# --scale 4).
# BRINDLE_BUILD_DIR chooses the build folder (default: build/ in the source tree).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRINDLE_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh" preview
# A new build folder is configured without the tests, which need more than the preview
# (scripts/test.sh turns them on); one that exists keeps its settings. Only the preview and
# the engine it loads are built.
options=()
[ -e "$build/CMakeCache.txt" ] || options=(-DBRINDLE_TESTS=OFF)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$build" -j "$(nproc)" --target brindle-preview

# A PNG is drawn on a private Xvfb, so that it does not depend on the desktop's X server;
# a window goes to the desktop.
where=(--xvfb)
for arg in "$@"; do
  case "$arg" in
    --window|--display|--xvfb) where=() ;;
  esac
done
exec "$build/tools/brindle-preview" --out brindle-preview.png --scale 2 "${where[@]}" "$@"
