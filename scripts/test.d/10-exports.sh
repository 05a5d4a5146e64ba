#!/usr/bin/env bash
# The module exports theme_init and theme_exit and no other defined symbol.
set -euo pipefail
cd "$(dirname "$0")/../.."
exports=$(nm -D --defined-only build/engines/lib_brindle.so | awk '{print $NF}' | sort | tr '\n' ' ')
if [ "$exports" != "theme_exit theme_init " ]; then
  echo "lib_brindle.so exports: $exports" >&2
  exit 1
fi
echo "lib_brindle.so exports theme_init and theme_exit only"
