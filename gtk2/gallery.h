// A window of real GTK 2 widgets for the twin's tests and its preview: buttons, check and
// radio buttons, scrollbars, a scale, a progress bar, a notebook, a menu bar, an entry, a
// spin button, panes, a tree view and a status bar.
#ifndef BRINDLE_GTK2_GALLERY_H
#define BRINDLE_GTK2_GALLERY_H

#include <gtk/gtk.h>

#include <vector>

namespace brindle_gtk2 {

struct Gallery {
  GtkWidget *window = nullptr;
  GtkWidget *menu = nullptr;           // a popup menu, shown by popup_menu
  GtkWidget *menu_item = nullptr;      // its first item
  GtkWidget *button = nullptr;
  GtkWidget *checked = nullptr;        // a check button that is on
  GtkWidget *unchecked = nullptr;
  GtkWidget *tree = nullptr;           // its first row open and selected
  std::vector<GtkWidget *> ranges;     // every scrollbar and scale: where troughs are
  std::vector<GtkWidget *> scrollbars;
};

// Builds the window (not shown). Colours and metrics come from the theme GTK 2 loaded.
Gallery gallery_new();

// Pops the menu up at (x, y) of the screen with its first item highlighted.
void popup_menu(Gallery &gallery, gint x, gint y);

// Runs GTK until every window has been drawn.
void settle();

}  // namespace brindle_gtk2

#endif
