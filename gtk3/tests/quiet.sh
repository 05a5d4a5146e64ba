#!/usr/bin/env bash
# GTK 3 programs with the installed theme, found by name as users select it: the build is
# installed to a temporary prefix, GTK finds the theme through XDG_DATA_DIRS and
# GTK_THEME=Brindle. gtk3-widget-factory shows each of its three pages in turn, and the
# gallery each of its own; neither may print a theme parsing error or any other warning or
# critical message. The gallery also starts under GTK's own theme and is switched to the
# theme and back at run time, once every widget class (GtkScale's among them) exists: GTK
# reads a class's style properties only then.
# usage: brindle-with-display quiet.sh BUILD_DIR XPOKE GALLERY
set -euo pipefail
build=$1 xpoke=$2 gallery=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../../testing/installed_theme.sh"
install_theme "$build" "$work/prefix" gtk-3.0

display=$DISPLAY  # the test display, set by brindle-with-display

mkdir -p "$work/home"
theme=Brindle  # GTK_THEME for run; empty: the theme GTK starts with
run() {  # [DATA_DIR] PROGRAM ARGS...
  local data=$work/prefix/share
  if [ -d "$1" ]; then data=$1; shift; fi
  env -u GTK_THEME -u GTK2_RC_FILES -u GTK_RC_FILES ${theme:+GTK_THEME=$theme} HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_DATA_DIRS="$data:/usr/share" DISPLAY="$display" \
    NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GTK_MODULES= \
    LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp" "$@"
}

status=0
# The factory's pages are switched from its header bar's stack switcher: "Page 2" sits
# at the window's centre, "Page 3" to its right, "Page 1" to its left.
run gtk3-widget-factory 2>"$work/factory.err" &
factory=$!
if ! DISPLAY="$display" "$xpoke" gtk3-widget-factory 0,20 58,20 -61,20; then
  echo "could not show every page of gtk3-widget-factory" >&2
  status=1
fi
kill "$factory" 2>/dev/null || true
wait "$factory" 2>/dev/null || true

run "$gallery" --pages 2>"$work/gallery.err" || { echo "the gallery failed" >&2; status=1; }
theme='' run "$gallery" --switch Brindle 2>"$work/switch.err" ||
  { echo "the gallery failed to switch themes" >&2; status=1; }

for log in factory gallery switch; do
  if grep -E 'Theme parsing error|-(WARNING|CRITICAL) \*\*|Gtk-Message' "$work/$log.err" >&2; then
    echo "$log: GTK complained (above)" >&2
    status=1
  fi
done
# The messages do reach the logs: a copy of the theme with a bad property is reported, and
# one with a deprecated style property when it is switched to.
broken_theme "$work/prefix" "$work/broken" gtk-3.0 '* { bogus-property: 1; }'
run "$work/broken" "$gallery" --pages 2>"$work/broken.err" || true
reported "$work/broken.err" 'Theme parsing error' "a broken copy of the theme" || status=1
broken_theme "$work/prefix" "$work/broken" gtk-3.0 'scale { -GtkScale-slider-length: 31; }'
theme='' run "$work/broken" "$gallery" --switch Brindle 2>"$work/broken.err" || true
reported "$work/broken.err" 'deprecated' "a deprecated property switched to at run time" ||
  status=1

[ "$status" -eq 0 ] && echo "gtk3-widget-factory (three pages), the gallery and a switch to the theme: no messages from GTK"
exit "$status"
