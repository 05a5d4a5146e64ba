#!/usr/bin/env bash
# GTK 4 programs with the installed theme, found by name as users select it: the build is
# installed to a temporary prefix, GTK finds the theme through XDG_DATA_DIRS and
# GTK_THEME=Brindle, or through gtk-theme-name in settings.ini. gtk4-widget-factory and
# gtk4-demo (and adwaita-1-demo, a libadwaita program) start and run a while, and the gallery shows each of its pages, opens its menu
# and has its theme switched away and back; none may print a theme parser error or any
# other message.
# usage: brindle-with-display quiet.sh BUILD_DIR GALLERY
set -euo pipefail
build=$1 gallery=$2
# Without the programs the test is skipped (77), not passed: bash scripts/setup.sh test.
for program in gtk4-widget-factory gtk4-demo adwaita-1-demo dbus-run-session; do
  command -v "$program" >/dev/null ||
    { echo "$program is not installed: skipped (bash scripts/setup.sh test)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../../testing/installed_theme.sh"
install_theme "$build" "$work/prefix" gtk-4.0

display=$DISPLAY  # the test display, set by brindle-with-display
mkdir -p "$work/home/.config/gtk-4.0"
printf '[Settings]\ngtk-theme-name=Brindle\n' > "$work/home/.config/gtk-4.0/settings.ini"

# GDK_DEBUG=gl-disable: GTK would probe EGL, whose driver leaks (see CMakeLists.txt).
run() {  # DATA_DIR THEME PROGRAM ARGS...: THEME "" for settings.ini's
  local data=$1 theme=$2
  shift 2
  env -u GTK_THEME HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$data:/usr/share" \
    ${theme:+GTK_THEME=$theme} DISPLAY="$display" GSK_RENDERER=cairo GDK_DEBUG=gl-disable \
    GTK_A11Y=none \
    GSETTINGS_BACKEND=memory LSAN_OPTIONS="suppressions=$(dirname "$0")/../../gtk3/tests/lsan.supp" \
    dbus-run-session -- "$@"
}

status=0
# Programs that run until closed: four seconds each, then stopped. adwaita-1-demo is built
# on libadwaita, whose own sheet GTK_THEME replaces with the theme.
for program in gtk4-widget-factory gtk4-demo adwaita-1-demo; do
  run "$work/prefix/share" Brindle timeout 4 "$program" 2>"$work/$program.err" || true
done
run "$work/prefix/share" Brindle "$gallery" --pages 2>"$work/gallery.err" ||
  { echo "the gallery failed" >&2; status=1; }
run "$work/prefix/share" "" "$gallery" --pages 2>"$work/settings.err" ||
  { echo "the gallery failed with settings.ini's theme" >&2; status=1; }

# dbus-daemon's own lines are not GTK's.
for log in gtk4-widget-factory gtk4-demo adwaita-1-demo gallery settings; do
  [ -e "$work/$log.err" ] || continue
  if grep -v '^dbus-daemon\[' "$work/$log.err" |
      grep -E 'Theme parser error|-(WARNING|CRITICAL) \*\*|-Message|Gtk-' >&2; then
    echo "$log: GTK complained (above)" >&2
    status=1
  fi
done
# The messages do reach the logs: a copy of the theme with a property GTK 4 dropped is
# reported.
broken_theme "$work/prefix" "$work/broken" gtk-4.0 '* { -gtk-icon-effect: dim; }'
run "$work/broken" Brindle "$gallery" --pages 2>"$work/broken.err" || true
reported "$work/broken.err" 'Theme parser error' "a broken copy of the theme" || status=1

[ "$status" -eq 0 ] && echo "gtk4-widget-factory, gtk4-demo, adwaita-1-demo and the gallery: no messages from GTK"
exit "$status"
