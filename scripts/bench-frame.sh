#!/usr/bin/env bash
# The cost of one redraw of a GTK+ 1.2 dialog (brindle-bench --frame): instructions counted
# by callgrind inside the redraws only, for the whole client and for the engine's own code
# (what lib_brindle.so executes itself, with what the compiler inlined into it), then X
# requests, round trips and heap allocations per frame from a run without valgrind.
# Needs valgrind (scripts/setup.sh installs it) and a built build/
# (cmake --build build --target brindle-bench).
#   bash scripts/bench-frame.sh [FRAMES]   (default 50)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-50}
bench=build/bench/brindle-bench
if ! command -v valgrind >/dev/null; then
  echo "bench-frame: valgrind is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
[ -x "$bench" ] || { echo "bench-frame: build $bench first" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT

valgrind --tool=callgrind --toggle-collect=brindle_bench_frames --callgrind-out-file="$out" \
  "$bench" --frame "$frames" >/dev/null 2>&1

# Self cost per function and object: cost lines under fn=, except the inclusive cost that
# follows each calls= line. Names may be compressed to "(id)" after their first use.
awk -v frames="$frames" '
  function name(kind, text,    id, rest) {
    if (match(text, /^\([0-9]+\)/)) {
      id = kind substr(text, 1, RLENGTH)
      rest = substr(text, RLENGTH + 2)
      if (rest != "") names[id] = rest
      return names[id]
    }
    return text
  }
  /^ob=/ { ob = name("ob", substr($0, 4)); next }
  /^fn=/ { fn = name("fn", substr($0, 4)); fob = ob; next }
  /^c(ob|fn|fi|fl)=/ { if ($0 ~ /^cob=/) name("ob", substr($0, 5));
                       if ($0 ~ /^cfn=/) name("fn", substr($0, 5)); next }
  /^(fl|fi|fe)=/ { name("fl", substr($0, 4)); next }
  /^calls=/ { skip = 1; next }
  /^[-+*0-9]/ {
    if (skip) { skip = 0; next }
    total += $2
    if (fob ~ /lib_brindle\.so/) { engine += $2; by_fn[fn] += $2 }
    next
  }
  END {
    printf "per frame: %.0f client instructions, %.0f of them in the engine\n",
           total / frames, engine / frames
    for (f in by_fn) printf "  %8.0f  %s\n", by_fn[f] / frames, f | "sort -rn"
  }' "$out"
"$bench" --frame "$frames" 2>/dev/null | tail -n 1
