#!/usr/bin/env bash
# dependencies.sh SOURCE: scripts/dependencies and debian/control's Build-Depends agree:
# every package of Build-Depends is listed (so that the tests build what the package build
# builds) and marked deb, every package marked deb is in Build-Depends, and no package is
# listed twice. debhelper-compat is debhelper's.
set -euo pipefail
source=$1
list="$source/scripts/dependencies"

check() {  # list control
  local listed marked needed twice missing stale
  listed=$(awk '!/^[[:space:]]*(#|$)/ { print $2 }' "$1" | sort)
  marked=$(awk '!/^[[:space:]]*(#|$)/ && $3 == "deb" { print $2 }' "$1" | sort)
  needed=$(awk '
    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") }
    on && /^[^[:space:]]/ && !/^Build-Depends:/ { on = 0 }
    on { print }' "$2" |
    tr ',' '\n' | sed -E 's/\|.*//; s/[[(<].*//; s/:[a-z]+//; s/[[:space:]]//g; /^$/d;
                          s/^debhelper-compat$/debhelper/' | sort -u)
  twice=$(uniq -d <<<"$listed")
  missing=$(comm -23 <(echo "$needed") <(echo "$marked"))
  stale=$(comm -13 <(echo "$needed") <(echo "$marked"))
  if [ -n "$twice" ]; then
    echo "$1 lists packages twice:" $twice >&2
    return 1
  fi
  if [ -n "$missing" ]; then
    echo "Build-Depends of $2 not listed in $1 as deb:" $missing >&2
    return 1
  fi
  if [ -n "$stale" ]; then
    echo "packages marked deb in $1 missing from the Build-Depends of $2:" $stale >&2
    return 1
  fi
}

check "$list" "$source/debian/control"

# The check itself: a Build-Depends the list lacks, a mark without its Build-Depends and a
# package listed twice are each found.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed 's/^\(Build-Depends:.*\)$/\1\n               libfaked-dev,/' "$source/debian/control" \
  > "$work/extra-control"
sed -E 's/^(preview +ninja-build +)- /\1deb /' "$list" > "$work/stale-list"
{ cat "$list"; grep -m1 -E '^preview +cmake ' "$list"; } > "$work/twice-list"
for fault in "$work/extra-control:$list" "$source/debian/control:$work/stale-list" \
             "$source/debian/control:$work/twice-list"; do
  if check "${fault#*:}" "${fault%%:*}" 2>/dev/null; then
    echo "the check missed a fault: $fault" >&2
    exit 1
  fi
done
echo "scripts/dependencies marks exactly the Build-Depends of debian/control"
