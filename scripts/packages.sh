#!/usr/bin/env bash
# Builds Brindle's Debian packages with dpkg-buildpackage, after installing the build
# dependencies of debian/control that this machine lacks. The packages land in build-deb/
# (or $BRINDLE_DEB_DIR), their debug symbols in its debug/ folder; then
#   sudo apt install ./build-deb/*.deb
# installs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BRINDLE_DEB_DIR:-$root/build-deb}
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt_get() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# dpkg-dev reads debian/control and builds; apt installs what it names.
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "ok installed"; then
  apt_get update
  apt_get install -y --no-install-recommends dpkg-dev
fi
if ! (cd "$root" && dpkg-checkbuilddeps) 2>/dev/null; then
  apt_get update
  apt_get build-dep -y --no-install-recommends "$root"
fi

# The build runs in a copy of the sources beside the packages, since dpkg-buildpackage
# writes into the parent folder and leaves its own files in the tree.
version=$(cd "$root" && dpkg-parsechangelog -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/brindle-$version
rm -rf "$tree" "$out"/debug
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
mkdir -p "$tree" "$out/debug"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked files and new ones, as they are in the work tree; nothing ignored.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
     tar --null -T - -cf -) | tar -C "$tree" -xf -
else
  tar -C "$root" --exclude='./build*' --exclude='./install*' --exclude='./obj-*' -cf - . |
    tar -C "$tree" -xf -
fi

(cd "$tree" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
mv "$out"/*-dbgsym_*.deb "$out/debug/" 2>/dev/null || true
rm -rf "$tree"

echo
echo "Packages in $out:"
(cd "$out" && ls -1 ./*.deb)
echo "Install them with: sudo apt install $out/*.deb"
