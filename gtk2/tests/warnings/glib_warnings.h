// What GTK 2 and the libraries under it warn about, kept for a test to fail on: in the
// twin's widget tests and in Qt's GTK 2 style, which calls GTK in the Qt program.
#ifndef BRINDLE_GTK2_GLIB_WARNINGS_H
#define BRINDLE_GTK2_GLIB_WARNINGS_H

#include <string>
#include <vector>

namespace brindle_gtk2_test {

// From now on GLib's messages go to messages(), those of GTK, GDK, GLib, GObject, Pango
// and GdkPixbuf even where fatal: warnings, criticals and errors are kept, the rest
// dropped.
void collect_warnings();

// "domain: message", a line each, in the order they came.
std::vector<std::string> *messages();

}  // namespace brindle_gtk2_test

#endif
