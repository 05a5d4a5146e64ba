// A window of real GTK 2 widgets for the twin's tests and its preview: buttons, check and
// radio buttons, scrollbars, a scale, a progress bar with its text, a notebook, a menu bar,
// an entry, a spin button, panes, a ruled tree view with a sortable column, a combo box,
// insensitive and partly checked indicators and a status bar with its grip.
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
  GtkWidget *spin = nullptr;           // a spin button at 0, its lower limit
  GtkWidget *checked = nullptr;        // a check button that is on
  GtkWidget *unchecked = nullptr;
  // Ruled, its first column sortable but unsorted, the first row selected; a column of
  // toggles, on in row 0 and partly on in row 1.
  GtkWidget *tree = nullptr;
  GtkWidget *tree_column_button = nullptr;  // the header of its one column
  GtkWidget *progress = nullptr;       // at 60 %, with its text
  GtkWidget *statusbar = nullptr;
  GtkWidget *combo = nullptr;          // a combo box of three items
  GtkWidget *partly = nullptr;         // a partly checked check button
  // Insensitive: a check button checked and one unchecked, a radio button on and one off.
  GtkWidget *insensitive_checked = nullptr;
  GtkWidget *insensitive_unchecked = nullptr;
  GtkWidget *insensitive_radio_on = nullptr;
  GtkWidget *insensitive_radio_off = nullptr;
  // Menu items: checked, unchecked, partly checked, and checked but insensitive.
  GtkWidget *check_item = nullptr;
  GtkWidget *unchecked_item = nullptr;
  GtkWidget *partly_item = nullptr;
  GtkWidget *insensitive_item = nullptr;
  std::vector<GtkWidget *> ranges;     // every scrollbar and scale: where troughs are
  std::vector<GtkWidget *> scrollbars;
};

// Builds the window (not shown). Colours and metrics come from the theme GTK 2 loaded.
Gallery gallery_new();

// Pops the menu up at (x, y) of the screen with its first item highlighted.
void popup_menu(Gallery &gallery, gint x, gint y);

// Pops the combo box's list up with its active item highlighted; returns the pop-up menu.
GtkWidget *popup_combo(Gallery &gallery);

// Makes `widget` the focus widget of its toplevel and the toplevel the active window, as a
// window manager's focus change does, and lets GTK redraw.
void give_focus(GtkWidget *widget);

// Holds `button` down with the pointer over it (the pointer comes in, the first button
// goes down), or lets it go again with the pointer leaving first, so that it is not
// clicked; as GDK reports them. Lets GTK redraw.
void hold_down(GtkWidget *button, bool down);

// Runs GTK until every window has been drawn.
void settle();

}  // namespace brindle_gtk2

#endif
