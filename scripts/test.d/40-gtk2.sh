#!/usr/bin/env bash
# The GTK 2 twin: its module exports the three entry points GTK 2 calls and nothing else
# (its colours are checked against theme/colours by ctest); the package installs both
# where GTK 2 finds them; and a GTK 2 program that only names the theme (gtk-theme-name in ~/.gtkrc-2.0) with
# GTK_PATH and GTK_DATA_PREFIX pointing at the installed prefix is drawn by the twin.
set -euo pipefail
cd "$(dirname "$0")/../.."
version=$(pkg-config --variable=gtk_binary_version gtk+-2.0)
module=build/gtk-2.0/$version/engines/lib_brindle.so
exports=$(nm -D --defined-only "$module" | awk '{print $NF}' | sort | tr '\n' ' ')
if [ "$exports" != "theme_create_rc_style theme_exit theme_init " ]; then
  echo "GTK 2 lib_brindle.so exports: $exports" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
cmake --install build --prefix "$prefix" >/dev/null
engine=$(find "$prefix" -path "*/gtk-2.0/$version/engines/lib_brindle.so" | head -n 1)
[ -n "$engine" ] || { echo "not installed: lib/gtk-2.0/$version/engines/lib_brindle.so" >&2; exit 1; }
[ -e "$prefix/share/themes/Brindle/gtk-2.0/gtkrc" ] || {
  echo "not installed: share/themes/Brindle/gtk-2.0/gtkrc" >&2; exit 1; }

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

mkdir -p "$work/home"
echo 'gtk-theme-name = "Brindle"' > "$work/home/.gtkrc-2.0"
# The preview fails unless the twin draws the window.
env -u GTK2_RC_FILES -u GTK_RC_FILES HOME="$work/home" DISPLAY=":$(cat "$work/display")" \
  GTK_PATH="$(dirname "$(dirname "$(dirname "$engine")")")" GTK_DATA_PREFIX="$prefix" \
  NO_AT_BRIDGE=1 build/gtk2/brindle-gtk2-preview "$work/preview.png"
echo "GTK 2 twin: three entry points; installed engine and theme found by name"
