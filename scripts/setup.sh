#!/usr/bin/env bash
# Installs the Debian 12 packages of scripts/dependencies that the machine lacks: those of
# the groups named (preview, test), or of every group when none is named.
#   bash scripts/setup.sh preview
# As a user other than root it runs apt-get through sudo.
set -euo pipefail
list="$(dirname "$0")/dependencies"

wanted() {
  awk -v groups=" $* " '
    /^[[:space:]]*(#|$)/ { next }
    groups == "  " || index(groups, " " $1 " ") { print $2 }' "$list"
}
for group in "$@"; do
  grep -qE "^$group[[:space:]]" "$list" || { echo "setup: no group $group in $list" >&2; exit 2; }
done

missing=()
while read -r p; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done < <(wanted "$@")
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "setup: installing ${missing[*]} needs root: run this as root, or install sudo" >&2
    exit 1
  }
  sudo=(sudo)
fi
echo "setup: installing ${#missing[@]} packages with apt-get: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
  --no-install-recommends "${missing[@]}"
