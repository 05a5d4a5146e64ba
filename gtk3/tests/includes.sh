#!/usr/bin/env bash
# The theme tool writes each {{include FILE}} of a sheet as FILE's text, named from the
# sheet's folder, its bevels and figures written too; a file that cannot be read, or that
# includes another, stops the build with the tool's message instead of a sheet without it.
# usage: includes.sh THEME_TOOL COLOURS
set -euo pipefail
tool=$1 colours=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shared" "$work/sheet"
printf 'button { {{bevel out @light_normal @bg_normal @dark_normal}}; }\n' > "$work/shared/ring.css"
printf 'button { {{include ring.css}} }\n' > "$work/shared/nested.css"
status=0

# The sheet SHEET built; its messages in $work/err.
build() {
  printf '%s\n' "$1" > "$work/sheet/gtk.css"
  rm -rf "$work/out"
  "$tool" "$colours" "$work/sheet/gtk.css" "$work/out" 2>"$work/err"
}

# SHEET builds to a sheet that holds TEXT and no braces.
writes() {
  if ! build "$1"; then
    echo "$1: failed" >&2; cat "$work/err" >&2; status=1
  elif ! grep -qF "$2" "$work/out/gtk.css" || grep -qE '\{\{|\}\}' "$work/out/gtk.css"; then
    echo "$1: the built sheet lacks \"$2\" or keeps braces" >&2; status=1
  fi
}

# SHEET stops the build, saying MESSAGE.
stops() {
  if build "$1"; then
    echo "$1: built, expected to fail" >&2; status=1
  elif ! grep -qF "$2" "$work/err"; then
    echo "$1: failed without saying \"$2\":" >&2; cat "$work/err" >&2; status=1
  fi
}

writes '{{include ../shared/ring.css}}' 'box-shadow: inset -2px -2px @dark_normal'
writes 'entry { color: @text_normal; } {{include ../shared/ring.css}} label { color: @fg_normal; }' \
  'label { color: @fg_normal; }'
stops '{{include ../shared/missing.css}}' 'missing.css: cannot be read'
stops '{{include ../shared/nested.css}}' 'nested.css: includes another file'
exit $status
