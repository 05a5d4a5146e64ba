#!/usr/bin/env bash
# The Debian packages: scripts/packages.sh builds them, lintian finds no error, apt can
# install them here, and programs that only name the theme are drawn by it. The test
# leaves the system as it found it: the packages, which carry no maintainer scripts, are
# unpacked into a scratch root (what dpkg does when it installs them), which GTK 2 and
# GTK 3 are pointed at as at a prefix of their own (GTK_PATH, GTK_DATA_PREFIX,
# XDG_DATA_DIRS). gtk-demo with gtk-theme-name in ~/.gtkrc-2.0 maps the packaged GTK 2
# engine and shows the engine's colours and trough checker, gtk3-widget-factory with
# gtk-theme-name in settings.ini shows them too, and the packaged brindle-preview writes
# its sheet. Needs no root.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/lib/progress.sh
stage "Debian packages: built, checked by lintian, unpacked and used" "about 1 min"

packages=(gtk2-engines-brindle brindle-theme gtk1.2-engines-brindle brindle-preview
          qt5-style-brindle qt6-style-brindle)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
gtk2_version=$(pkg-config --variable=gtk_binary_version gtk+-2.0)
gtk2_engine=/usr/lib/$multiarch/gtk-2.0/$gtk2_version/engines/lib_brindle.so
theme=/usr/share/themes/Brindle
bg='#C6C6C6'  # bg[NORMAL] of the theme

work=$(mktemp -d)
chmod 755 "$work"  # apt reads the packages as its own user
# The packages' files, at the paths they install to.
unpacked=$work/root
xvfb=""
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Build.
if ! quietly "dpkg-buildpackage" "$work/build.log" \
    env BRINDLE_DEB_DIR="$work/debs" bash scripts/packages.sh; then
  tail -n 40 "$work/build.log" >&2
  echo "packages: scripts/packages.sh failed" >&2
  exit 1
fi
debs=()
for p in "${packages[@]}"; do
  deb=$(find "$work/debs" -maxdepth 1 -name "${p}_*.deb")
  [ -n "$deb" ] || { echo "packages: no $p package was built" >&2; exit 1; }
  debs+=("$deb")
done
echo "packages: built ${packages[*]}"
[ "$(dpkg-deb -f "$work/debs"/brindle-theme_*.deb Architecture)" = all ] || {
  echo "packages: brindle-theme is not Architecture: all" >&2; exit 1; }

# lintian's scratch files go to a folder of the test's own.
mkdir "$work/tmp"
lintian_status=0
quietly lintian "$work/lintian.log" env TMPDIR="$work/tmp" \
  lintian --fail-on error "$work/debs"/*.deb "$work/debs"/debug/*.deb || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || { echo "packages: lintian reports errors" >&2; exit 1; }
echo "packages: lintian reports no error"

# apt finds everything they depend on; it only says what it would do.
if ! apt-get install --simulate "${debs[@]}" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "packages: apt could not install the packages" >&2
  exit 1
fi
# Unpacking is all that installing them does as long as they have no maintainer scripts.
for deb in "${debs[@]}"; do
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t |
              grep -E '(pre|post)(inst|rm)$|config$' || true)
  [ -z "$scripts" ] || {
    echo "packages: $(basename "$deb") has maintainer scripts, which this test does not run:" \
      "$scripts" >&2; exit 1; }
  dpkg-deb -x "$deb" "$unpacked"
  dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' >"$work/$(dpkg-deb -f "$deb" Package).files"
done
echo "packages: apt can install them; unpacked into a scratch root"
# The window managers' themes beside GTK's.
for f in xfwm4/themerc openbox-3/themerc metacity-1/metacity-theme-3.xml; do
  grep -qx "$theme/$f" "$work/brindle-theme.files" || {
    echo "packages: brindle-theme lacks $theme/$f" >&2; exit 1; }
done

# Each package holds its part where the toolkits look.
while read -r package path; do
  if ! grep -qxF "$path" "$work/$package.files"; then
    echo "packages: $package does not hold $path" >&2
    exit 1
  fi
done <<EOF
gtk2-engines-brindle $gtk2_engine
brindle-theme $theme/gtk/gtkrc
brindle-theme $theme/gtk-2.0/gtkrc
gtk1.2-engines-brindle /usr/lib/gtk/themes/engines/lib_brindle.so
brindle-preview /usr/bin/brindle-preview
brindle-preview /usr/lib/$multiarch/brindle/libgtk12_host.so
qt5-style-brindle /usr/lib/$multiarch/qt5/plugins/styles/libbrindle.so
qt6-style-brindle /usr/lib/$multiarch/qt6/plugins/styles/libbrindle.so
EOF

# Prints the number of pixels of colour $2 in the image $1, and the number of 2 x 2 checker
# cells of that colour and another one (the engine's trough).
signature() {
  local im=/usr/bin/convert
  [ -x "$im" ] || im=convert
  "$im" "$1" -depth 8 txt:- | awk -F'[,: ]+' -v c="$2" '
    NR == 1 { next }
    {
      x = $1; y = $2; col = $0; sub(/^.*#/, "", col); col = "#" substr(col, 1, 6)
      if (y != row) { delete prev; for (i in cur) prev[i] = cur[i]; delete cur; row = y }
      cur[x] = col
      if (col == c) n++
      if (x > 0 && (x - 1) in prev) {
        a = prev[x - 1]; b = prev[x]
        if (a != b && (a == c || b == c) && cur[x - 1] == b && col == a) k++
      }
    }
    END { print n + 0, k + 0 }'
}

Xvfb -displayfd 5 -screen 0 1400x1000x24 -nolisten tcp -noreset -br 5>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "packages: Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"

# Runs program $2 with home $1 on the display until its window titled $3 is up and drawn,
# screenshots it and stops it again. Only the home folder tells the program its theme; the
# toolkits are told where the unpacked packages are, as they would be of another prefix.
shoot() {
  local home=$1 command=$2 title=$3 shot=$4
  env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" LANG=C.UTF-8 NO_AT_BRIDGE=1 \
    ${qt_env[@]+"${qt_env[@]}"} GTK_PATH="$unpacked/usr/lib/$multiarch/gtk-2.0" GTK_DATA_PREFIX="$unpacked/usr" \
    XDG_DATA_DIRS="$unpacked/usr/share:/usr/share" "$command" >"$shot.log" 2>&1 &
  program=$!
  local up=""
  for _ in $(seq 200); do
    if xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF "\"$title\""; then
      up=1; break; fi
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$up" ] || { cat "$shot.log" >&2; echo "packages: no window of $command" >&2; return 1; }
  sleep 2  # let it draw
  [ -z "${maps_of:-}" ] || cp "/proc/$program/maps" "$maps_of"
  import -display "$display" -window root "$shot"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}
home() { mkdir -p "$work/$1" && echo "$work/$1"; }
# A screenshot that failed its check is kept for a look.
keep() {
  mkdir -p "$root/build-deb" && cp "$1" "$root/build-deb/failed-$(basename "$1")" &&
    echo "screenshot: $root/build-deb/failed-$(basename "$1")" >&2
}

# GTK 2: gtk-theme-name in ~/.gtkrc-2.0 and nothing else.
home2=$(home home-gtk2)
echo 'gtk-theme-name = "Brindle"' >"$home2/.gtkrc-2.0"
maps_of="$work/gtk2.maps" shoot "$home2" gtk-demo "GTK+ Code Demos" "$work/gtk2.png"
if ! grep -qF "$unpacked$gtk2_engine" "$work/gtk2.maps"; then
  echo "packages: gtk-demo has not mapped the packaged $gtk2_engine" >&2; exit 1; fi
if grep -i "unable to locate theme engine" "$work/gtk2.png.log" >&2; then exit 1; fi
read -r pixels cells < <(signature "$work/gtk2.png" "$bg")
echo "GTK 2 gtk-demo with the theme: $pixels pixels of $bg, $cells trough checker cells"
if [ "$pixels" -lt 10000 ] || [ "$cells" -lt 500 ]; then
  keep "$work/gtk2.png"
  echo "packages: gtk-demo does not show the theme" >&2
  exit 1
fi
# The same program with no theme named shows neither: the count above measures the theme.
shoot "$(home home-plain)" gtk-demo "GTK+ Code Demos" "$work/plain2.png"
read -r pixels cells < <(signature "$work/plain2.png" "$bg")
echo "GTK 2 gtk-demo with no theme named: $pixels pixels of $bg, $cells checker cells"
if [ "$pixels" -ge 10000 ] || [ "$cells" -ge 500 ]; then
  echo "packages: gtk-demo shows the theme's colours with no theme named" >&2; exit 1; fi

# GTK 3: gtk-theme-name in ~/.config/gtk-3.0/settings.ini and nothing else.
if [ -e "$unpacked$theme/gtk-3.0/gtk.css" ]; then
  home3=$(home home-gtk3)
  mkdir -p "$home3/.config/gtk-3.0"
  printf '[Settings]\ngtk-theme-name=Brindle\n' >"$home3/.config/gtk-3.0/settings.ini"
  shoot "$home3" gtk3-widget-factory gtk3-widget-factory "$work/gtk3.png"
  if grep -F "Theme parsing error" "$work/gtk3.png.log" >&2; then
    echo "packages: the packaged GTK 3 theme has errors" >&2; exit 1; fi
  read -r pixels cells < <(signature "$work/gtk3.png" "$bg")
  echo "GTK 3 gtk3-widget-factory with the theme: $pixels pixels of $bg, $cells checker cells"
  if [ "$pixels" -lt 10000 ] || [ "$cells" -lt 100 ]; then
    keep "$work/gtk3.png"
    echo "packages: gtk3-widget-factory does not show the theme" >&2
    exit 1
  fi
  shoot "$(home home-plain3)" gtk3-widget-factory gtk3-widget-factory "$work/plain3.png"
  read -r pixels cells < <(signature "$work/plain3.png" "$bg")
  echo "GTK 3 gtk3-widget-factory with no theme named: $pixels pixels of $bg," \
    "$cells checker cells"
  if [ "$pixels" -ge 10000 ] || [ "$cells" -ge 100 ]; then
    echo "packages: gtk3-widget-factory shows the theme's colours with no theme named" >&2
    exit 1
  fi
else
  echo "GTK 3: NOT CHECKED, the packaged theme has no gtk-3.0/gtk.css"
fi

# Qt 5 and Qt 6: QT_STYLE_OVERRIDE=Brindle, the unpacked plugins' folder on Qt's plugin
# path as for another prefix. qt5ct and qt6ct (Qt's own configuration tools, which list
# the style) map the packaged plugin and show the theme's background; without the
# override they show Qt's Fusion.
for version in 5 6; do
  plugin=/usr/lib/$multiarch/qt$version/plugins/styles/libbrindle.so
  title="Qt$version Configuration Tool"
  qt_env=(QT_PLUGIN_PATH="$unpacked/usr/lib/$multiarch/qt$version/plugins" QT_STYLE_OVERRIDE=Brindle
          QT_QPA_PLATFORMTHEME= XDG_RUNTIME_DIR="$work")
  maps_of="$work/qt$version.maps" shoot "$(home home-qt$version)" qt${version}ct "$title" \
    "$work/qt$version.png"
  if ! grep -qF "$unpacked$plugin" "$work/qt$version.maps"; then
    echo "packages: qt${version}ct has not mapped the packaged $plugin" >&2; exit 1; fi
  read -r pixels cells < <(signature "$work/qt$version.png" "$bg")
  echo "Qt $version qt${version}ct with the style: $pixels pixels of $bg"
  if [ "$pixels" -lt 10000 ]; then
    keep "$work/qt$version.png"; echo "packages: qt${version}ct does not show the style" >&2; exit 1; fi
  qt_env=(XDG_RUNTIME_DIR="$work")
  shoot "$(home home-qt${version}-plain)" qt${version}ct "$title" "$work/qt$version-plain.png"
  read -r pixels cells < <(signature "$work/qt$version-plain.png" "$bg")
  echo "Qt $version qt${version}ct with no style named: $pixels pixels of $bg"
  if [ "$pixels" -ge 10000 ]; then
    echo "packages: qt${version}ct shows the theme's colours with no style named" >&2; exit 1; fi
  qt_env=()
done

# The packaged preview, with no display: its own Xvfb, and the theme and engine of its own
# prefix.
(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" "$unpacked/usr/bin/brindle-preview" \
   --out sheet.png) \
  >"$work/preview.log" 2>&1 || {
  cat "$work/preview.log" >&2; echo "packages: brindle-preview failed" >&2; exit 1; }
read -r pixels cells < <(signature "$work/sheet.png" "$bg")
echo "brindle-preview: sheet with $pixels pixels of $bg, $cells trough checker cells"
[ "$cells" -gt 0 ] || { echo "packages: the preview's sheet has no trough" >&2; exit 1; }

echo "packages: built, lintian clean of errors, installable, used by GTK 2$(
  [ -e "$work/gtk3.png" ] && echo ", GTK 3"), Qt 5 and Qt 6, preview ran; nothing installed"
