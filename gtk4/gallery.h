// Real GTK 4 widgets for the theme's preview and tests: the kinds of widget GTK 4's widget
// factory and demo show, in the states programs show them, on three pages of a notebook or
// side by side; and what they look like, as GTK draws them.
#ifndef BRINDLE_GTK4_GALLERY_H
#define BRINDLE_GTK4_GALLERY_H

#include <gtk/gtk.h>

#include "cells.h"

namespace brindle_gtk4 {

struct Gallery {
  GtkWidget *window = nullptr;
  GtkWidget *pages = nullptr;  // the notebook of the three pages, when asked for
  GtkWidget *menu = nullptr;   // a popover menu with check, radio and submenu items
};

// Builds the window (not shown). With `paged`, the widgets are on three notebook pages
// (for a program that switches between them); otherwise on one sheet, for the preview.
Gallery gallery_new(bool paged);

// Opens the menu and highlights its first item, as the pointer or the keyboard does.
void popup_menu(Gallery &g);

// Runs GTK's main loop for a while (a fixed half second), so that all is drawn.
void settle();

// A widget as GTK draws it, as 0xRRGGBB pixels at the window's scale. `width` is 0 where
// it cannot be drawn.
using brindle::Picture;
Picture picture_of(GtkWidget *widget);

}  // namespace brindle_gtk4

#endif
