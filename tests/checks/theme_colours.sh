#!/usr/bin/env bash
# theme_colours.sh GTKRC GTKRC_GTK2: both themes name the same colours.
set -euo pipefail
colours() { grep -E '^[[:space:]]*(bg|fg|base|text)\[' "$1" | tr -s ' '; }
if ! diff <(colours "$1") <(colours "$2") >&2; then
  echo "$2 and $1 name different colours" >&2
  exit 1
fi
echo "both themes name the same colours"
