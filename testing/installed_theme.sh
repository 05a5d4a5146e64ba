# Sourced by the themes' tests that run real programs with the installed theme: the build
# installed to a scratch prefix, and copies of its theme broken on purpose, to show that
# what GTK says does reach the logs.

# install_theme BUILD_DIR PREFIX FOLDER: the build installed to PREFIX; exits with 1 unless
# it holds the theme's FOLDER/gtk.css (gtk-3.0, gtk-4.0).
install_theme() {
  cmake --install "$1" --prefix "$2" >/dev/null
  [ -e "$2/share/themes/Brindle/$3/gtk.css" ] || {
    echo "not installed: share/themes/Brindle/$3/gtk.css" >&2; exit 1; }
}

# broken_theme PREFIX DATA_DIR FOLDER RULE: DATA_DIR/themes/Brindle a fresh copy of the
# theme installed in PREFIX, with RULE added to the end of its FOLDER/gtk.css.
broken_theme() {
  mkdir -p "$2/themes"
  rm -rf "$2/themes/Brindle"
  cp -r "$1/share/themes/Brindle" "$2/themes/"
  echo "$4" >> "$2/themes/Brindle/$3/gtk.css"
}

# reported LOG PATTERN WHAT: true where LOG holds PATTERN; else says that WHAT went
# unreported, and false.
reported() {
  grep -q "$2" "$1" && return 0
  echo "$3 went unreported: GTK's messages do not reach the logs" >&2
  return 1
}
