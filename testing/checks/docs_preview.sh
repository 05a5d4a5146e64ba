#!/usr/bin/env bash
# docs_preview.sh SOURCE BUILD IMAGE: docs/IMAGE.png shows what this build draws, pixel for
# pixel (the PNG encoding may differ). Draws it as scripts/refresh-previews.sh does, into
# BUILD/previews/, and compares with ImageMagick.
set -euo pipefail
source=$1
build=$2
image=$3
committed=$source/docs/$image.png
drawn=$build/previews/$image.png
refresh="bash scripts/refresh-previews.sh"

rm -f "$drawn"
bash "$source/scripts/refresh-previews.sh" --build "$build" --no-build --out "$build/previews" \
  "$image" >/dev/null
size() { identify -format '%w x %h' "$1"; }
differ=""
if [ "$(size "$committed")" != "$(size "$drawn")" ]; then
  differ="it is $(size "$committed") pixels, the build draws $(size "$drawn")"
else
  # compare prints the number of differing pixels and exits 1 when there are any.
  status=0
  pixels=$(compare -metric AE "$committed" "$drawn" null: 2>&1) || status=$?
  [ "$status" -le 1 ] || { echo "$pixels" >&2; exit 1; }
  [ "$status" -eq 0 ] || differ="$pixels of its $(size "$committed") pixels differ"
fi
if [ -n "$differ" ]; then
  echo "docs/$image.png is not what this build draws: $differ (the build's: $drawn)." >&2
  echo "Refresh the README's images with: $refresh" >&2
  exit 1
fi
echo "docs/$image.png: the same pixels as the build draws"
