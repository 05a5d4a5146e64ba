// A window of real GTK 3 widgets for the theme's preview and tests: every kind of widget
// GTK 3's widget factory shows, in the states programs show them (pressed, toggled,
// insensitive, selected in a view without the focus), on three pages of a notebook or
// side by side.
#ifndef BRINDLE_GTK3_GALLERY_H
#define BRINDLE_GTK3_GALLERY_H

#include <gtk/gtk.h>

#include "cells.h"

#include <cstdio>
#include <vector>

namespace brindle_gtk3 {

struct Gallery {
  GtkWidget *window = nullptr;
  GtkWidget *pages = nullptr;      // the notebook of the three pages, when asked for
  GtkWidget *menu = nullptr;       // a menu with check, radio and submenu items
  GtkWidget *menu_item = nullptr;  // the menu bar's item that opens it
  GtkWidget *default_button = nullptr;  // for gtk_widget_grab_default once shown
  GtkWidget *menu_bar = nullptr;
  GtkWidget *gear = nullptr;  // the header bar's menu button, its popover a menu
};

// Builds the window (not shown). With `paged`, the widgets are on three notebook pages
// (for a program that switches between them); otherwise on one sheet, for the preview.
Gallery gallery_new(bool paged);

// Pops `menu` up with its top left corner at (x, y) of the realized `window`, as a right
// click there opens a context menu.
void popup_menu_at(GtkWidget *menu, GtkWidget *window, int x, int y);

// Pops `menu` up below `item` of a menu bar, as a click on the item opens it, and
// shows the item highlighted.
void popup_menu_below(GtkWidget *menu, GtkWidget *item, GtkWidget *window);

// Runs GTK until nothing is left to draw (a second at most).
void settle();

// A window drawn as GTK draws it on the screen, as 0xRRGGBB pixels: at the window's scale
// (GDK_SCALE), that many pixels across for each of GTK's.
using brindle::Picture;
Picture picture_of(GtkWidget *toplevel);

// For the tests' programs, run as "PROGRAM OUT.rgb": starts GTK with every warning and
// critical message of GTK and GLib printed and counted in *count, and makes a top-level
// window holding a GtkFixed (*fixed), not shown; nullptr, with a message, where the
// arguments are not those or GTK cannot start.
GtkWidget *cells_window(int argc, char **argv, int *count, GtkWidget **fixed);

using brindle::write_cell;

}  // namespace brindle_gtk3

#endif
