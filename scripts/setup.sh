#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test Brindle.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          libglib2.0-dev libx11-dev libpng-dev libgtest-dev libbenchmark-dev
          xvfb xfonts-base xauth libgtk2.0-dev valgrind
          debhelper dpkg-dev lintian gtk2.0-examples gtk-3-examples imagemagick x11-utils
          qtbase5-dev qt5-style-plugins qt5-gtk2-platformtheme
          libgtk-3-dev libxtst-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
