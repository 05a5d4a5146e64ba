#!/usr/bin/env bash
# install.sh BUILD: the package installs where GTK+ 1.2 looks (the engine in
# lib/gtk/themes/engines, the theme in share/themes/Brindle/gtk), and the installed preview
# draws from the installed theme and engine alone. Needs cmake and Xvfb.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/gtk/themes/engines/lib_brindle.so share/themes/Brindle/gtk/gtkrc bin/brindle-preview; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
preview() { env -u DISPLAY "$prefix/bin/brindle-preview" --xvfb --out "$prefix/sheet.png" 2>&1; }
preview >/dev/null
[ "$(head -c 8 "$prefix/sheet.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || {
  echo "the installed preview wrote no PNG" >&2; exit 1; }
# It read the installed theme, not the source tree's: a fault put there is reported.
echo 'style "broken" {' >> "$prefix/share/themes/Brindle/gtk/gtkrc"
if out=$(preview); then echo "the installed preview ignored the installed theme" >&2; exit 1; fi
case "$out" in
  *"$prefix/share/themes/Brindle/gtk/gtkrc:"*) ;;
  *) echo "unexpected: $out" >&2; exit 1 ;;
esac
echo "installed package: engine, theme and preview in place; the preview draws from them"
