#!/usr/bin/env bash
# Draws the README's preview images anew from a build and writes them to docs/:
#   preview.png       brindle-preview's sheet of every figure in every state, at scale 2
#   preview-gtk2.png  real GTK 2 widgets with the twin and the theme
#   preview-gtk3.png  real GTK 3 widgets with the theme
#   preview-gtk4.png  real GTK 4 widgets with the theme
#   preview-frames.png  the window managers' frame, active and inactive, at scale 2
#   preview-qt.png    Qt 6 widgets with the Qt style
#
#   bash scripts/refresh-previews.sh [--build DIR] [--out DIR] [--no-build] [IMAGE...]
#
# IMAGE is preview, preview-gtk2, preview-gtk3, preview-gtk4, preview-frames or preview-qt (default:
# all). --build names the build folder (default: $BRINDLE_BUILD_DIR, else build/), which is
# configured if new and in which the programs are built first, unless --no-build; --out writes elsewhere
# than docs/. Each image is drawn on the test display (a private Xvfb unless
# BRINDLE_TEST_DISPLAY names one) with none of the user's settings and, for GTK's text,
# the fonts of fonts-dejavu-core alone, so that the same Debian packages draw the same
# pixels (testing/checks/docs_preview.sh holds the committed images against them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDLE_BUILD_DIR:-$root/build}
out=$root/docs
make=1
images=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --no-build) make=""; shift ;;
    preview|preview-gtk2|preview-gtk3|preview-gtk4|preview-frames|preview-qt) images+=("$1"); shift ;;
    *) echo "usage: $0 [--build DIR] [--out DIR] [--no-build]" \
            "[preview|preview-gtk2|preview-gtk3|preview-gtk4|preview-frames|preview-qt...]" >&2
       exit 2 ;;
  esac
done
[ ${#images[@]} -gt 0 ] || images=(preview preview-gtk2 preview-gtk3 preview-gtk4 preview-frames preview-qt)
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -n "$make" ]; then
  [ -e "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)" --target brindle-with-display brindle-preview \
    brindle-gtk2-preview brindle-gtk3-preview brindle-gtk4-preview brindle-wm-themes \
    brindle-qt-preview
fi
build=$(cd "$build" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# GTK's text in the fonts of one package, with Debian's rules for drawing them.
fonts=$(dpkg -L fonts-dejavu-core 2>/dev/null | grep '\.ttf$' || true)
[ -n "$fonts" ] || {
  echo "refresh-previews: fonts-dejavu-core is missing (bash scripts/setup.sh test)" >&2; exit 1; }
mkdir -p "$work/fonts" "$work/home/.config/gtk-3.0"
# GTK 3's spinner turns: without animations it shows one still figure.
printf '[Settings]\ngtk-enable-animations=false\n' >"$work/home/.config/gtk-3.0/settings.ini"
mkdir -p "$work/home/.config/gtk-4.0"
cp "$work/home/.config/gtk-3.0/settings.ini" "$work/home/.config/gtk-4.0/"
# shellcheck disable=SC2086  # one path a word
ln -s $fonts "$work/fonts/"
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF

# Runs a program on the test display with a fresh home and only the variables given.
draw() {
  "$build/tools/xvfb/brindle-with-display" bash -c 'exec env -i DISPLAY="$DISPLAY" "$@"' - \
    PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 FONTCONFIG_FILE="$work/fonts.conf" \
    NO_AT_BRIDGE=1 GTK_MODULES= GSETTINGS_BACKEND=memory "$@"
}
for image in "${images[@]}"; do
  file=$out/$image.png
  case $image in
    preview)
      draw "$build/tools/brindle-preview" --gtkrc "$root/theme/gtkrc" \
        --engine-dir "$build/engines" --scale 2 --out "$file" >/dev/null ;;
    preview-gtk2)
      draw GTK_PATH="$build/gtk-2.0" GTK2_RC_FILES="$root/theme/gtk-2.0/gtkrc" \
        "$build/gtk2/brindle-gtk2-preview" "$file" ;;
    preview-gtk3)
      draw XDG_DATA_DIRS="$build/share:/usr/share" GTK_THEME=Brindle \
        "$build/gtk3/brindle-gtk3-preview" "$file" ;;
    preview-frames)
      # On its own private X server, the title in an X font of xfonts-base.
      draw "$build/wm/brindle-wm-themes" --sheet "$file" "$root/theme/colours" \
        "-misc-fixed-bold-r-normal--13-*-*-*-c-70-iso8859-1" ;;
    preview-gtk4)
      draw XDG_DATA_DIRS="$build/share:/usr/share" GTK_THEME=Brindle GSK_RENDERER=cairo \
        GTK_A11Y=none "$build/gtk4/brindle-gtk4-preview" "$file" ;;
    preview-qt)
      # Qt's xcb platform without OpenGL, the plugin from the build, a runtime folder of
      # its own.
      mkdir -p -m 700 "$work/runtime"
      draw QT_PLUGIN_PATH="$build/qt6/plugins" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none \
        XDG_RUNTIME_DIR="$work/runtime" "$build/qt/brindle-qt-preview" "$file" ;;
  esac
  echo "refresh-previews: wrote $file"
done
