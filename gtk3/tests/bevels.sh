#!/usr/bin/env bash
# The theme tool writes a sheet's bevels, {{bevel FORM LIGHT BG DARK}}, or stops the build:
# a bevel of no known form, with a colour missing, a colour that is not an @name or a word
# too many must fail with the tool's message instead of writing a sheet without the ring.
# usage: bevels.sh THEME_TOOL COLOURS
set -euo pipefail
tool=$1 colours=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
# "expected-result|bevel"
while IFS='|' read -r want bevel; do
  printf 'button { %s; }\n' "$bevel" > "$work/sheet.css"
  rm -rf "$work/out"
  if "$tool" "$colours" "$work/sheet.css" "$work/out" 2>"$work/err"; then got=ok; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "$bevel: $got, expected $want" >&2; cat "$work/err" >&2; status=1
  elif [ "$got" = fail ] && ! grep -q 'names a bevel of no form' "$work/err"; then
    echo "$bevel: failed without saying why:" >&2; cat "$work/err" >&2; status=1
  elif [ "$got" = ok ] && grep -qE '\{\{|\}\}' "$work/out/gtk.css"; then
    echo "$bevel: left in the built sheet" >&2; status=1
  fi
done <<'CASES'
ok|{{bevel out @light_normal @bg_normal @dark_normal}}
ok|{{bevel tab-left @light_active @bg_active @dark_active}}
fail|{{bevel outset @light_normal @bg_normal @dark_normal}}
fail|{{bevel out @light_normal @bg_normal}}
fail|{{bevel out light_normal @bg_normal @dark_normal}}
fail|{{bevel in @light_normal @bg_normal @dark_normal @black}}
CASES
exit $status
