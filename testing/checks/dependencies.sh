#!/usr/bin/env bash
# dependencies.sh SOURCE: every package of debian/control's Build-Depends is one that
# scripts/setup.sh installs (scripts/dependencies), so that the tests build what the
# package build builds; debhelper-compat is debhelper's.
set -euo pipefail
source=$1
listed=$(awk '!/^[[:space:]]*(#|$)/ { print $2 }' "$source/scripts/dependencies")
needed=$(awk '
  /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") }
  on && /^[^[:space:]]/ && !/^Build-Depends:/ { on = 0 }
  on { print }' "$source/debian/control" |
  tr ',' '\n' | sed -E 's/\|.*//; s/[[(<].*//; s/:[a-z]+//; s/[[:space:]]//g; /^$/d;
                        s/^debhelper-compat$/debhelper/')
missing=$(comm -23 <(sort -u <<<"$needed") <(sort -u <<<"$listed"))
if [ -n "$missing" ]; then
  echo "Build-Depends of debian/control missing from scripts/dependencies:" $missing >&2
  exit 1
fi
echo "scripts/dependencies holds all of Build-Depends:" $needed
