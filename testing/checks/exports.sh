#!/usr/bin/env bash
# exports.sh MODULE SYMBOL...: the module defines and exports exactly these symbols.
# Needs nm (binutils).
set -euo pipefail
module=$1
shift
want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
have=$(nm -D --defined-only "$module" | awk '{print $NF}' | sort | tr '\n' ' ')
if [ "$have" != "$want" ]; then
  echo "$(basename "$module") exports: $have" >&2
  echo "expected: $want" >&2
  exit 1
fi
echo "$(basename "$module") exports $want"
