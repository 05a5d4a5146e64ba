#!/usr/bin/env bash
# The engine's sources must compile unchanged against the real GTK+ 1.2 headers: they
# include <gtk/gtk.h>, standard headers and their own, and nothing of the stand-in host.
set -euo pipefail
cd "$(dirname "$0")/../.."
bad=$(grep -n -E '^[[:space:]]*#[[:space:]]*include' src/*.c src/*.cc src/*.h src/gtk12/*.cc src/gtk12/*.h |
  grep -v -E '#[[:space:]]*include[[:space:]]+(<gtk/gtk\.h>|<[a-z_]+>|"(call_frame|engine|hand_on|style_class|toolkit)\.h")' || true)
if [ -n "$bad" ]; then
  echo "the engine includes more than <gtk/gtk.h>, standard headers and its own:" >&2
  echo "$bad" >&2
  exit 1
fi
if grep -n -E '\bhost::|brindle/host\.h|brindle/rc\.h' src/*.c src/*.cc src/*.h src/gtk12/*.cc src/gtk12/*.h; then
  echo "the engine uses the stand-in host's own names" >&2
  exit 1
fi
echo "the engine's sources include <gtk/gtk.h>, standard headers and their own only"
