#!/usr/bin/env bash
# gtk2_install.sh BUILD GTK2_PREVIEW: the package installs the twin and its theme where
# GTK 2 finds them, and a GTK 2 program that only names the theme (gtk-theme-name in
# ~/.gtkrc-2.0), with GTK_PATH and GTK_DATA_PREFIX pointing at the installed prefix, is
# drawn by the twin. Needs cmake, pkg-config's gtk+-2.0 and an X display ($DISPLAY).
set -euo pipefail
build=$1
gtk2_preview=$2
version=$(pkg-config --variable=gtk_binary_version gtk+-2.0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
engine=$(find "$prefix" -path "*/gtk-2.0/$version/engines/lib_brindle.so" | head -n 1)
[ -n "$engine" ] || { echo "not installed: lib/gtk-2.0/$version/engines/lib_brindle.so" >&2; exit 1; }
[ -e "$prefix/share/themes/Brindle/gtk-2.0/gtkrc" ] || {
  echo "not installed: share/themes/Brindle/gtk-2.0/gtkrc" >&2; exit 1; }

mkdir -p "$work/home"
echo 'gtk-theme-name = "Brindle"' > "$work/home/.gtkrc-2.0"
# The preview fails unless the twin draws the window.
env -u GTK2_RC_FILES -u GTK_RC_FILES HOME="$work/home" \
  GTK_PATH="$(dirname "$(dirname "$(dirname "$engine")")")" GTK_DATA_PREFIX="$prefix" \
  NO_AT_BRIDGE=1 "$gtk2_preview" "$work/preview.png"
echo "GTK 2 twin: installed engine and theme found by name"
