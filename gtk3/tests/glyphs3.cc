// Arrows and separators of real GTK 3 widgets with the theme, in the boxes programs give
// them: tall and odd-sized combo boxes, a spin button at its limit, a notebook scrolling its
// tabs, expanders, submenu items of a menu, a tool bar with a separator and a tree view
// with a separator row; and the widgets the GTK 2 twin draws alike (a scrollbar, a combo
// box, a scale). Each widget is a cell: "name width height" on standard output, its
// pixels as RGB bytes in OUT. Any GTK warning or critical message fails the run.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gallery.h"
#include "glyphs.h"

namespace {

using namespace brindle_gtk3;

GtkWidget *sized(GtkWidget *w, int width, int height) {
  gtk_widget_set_size_request(w, width, height);
  return w;
}

GtkWidget *spacer(int width, int height) {
  return sized(gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0), width, height);
}

// A combo box without an active item: no text, only its button, groove and arrow.
GtkWidget *combo(int width, int height, bool sensitive) {
  GtkWidget *c = gtk_combo_box_text_new();
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(c), "One");
  gtk_widget_set_sensitive(c, sensitive);
  return sized(c, width, height);
}

gboolean no_text(GtkSpinButton *spin, gpointer) {
  gtk_entry_set_text(GTK_ENTRY(spin), "");
  return TRUE;
}

GtkWidget *notebook() {
  GtkWidget *nb = gtk_notebook_new();
  gtk_notebook_set_scrollable(GTK_NOTEBOOK(nb), TRUE);
  for (int i = 0; i < 6; ++i)
    gtk_notebook_append_page(GTK_NOTEBOOK(nb), spacer(10, 10), spacer(16, 8));
  return sized(nb, 90, 50);
}

GtkWidget *expander(bool open) {
  GtkWidget *e = gtk_expander_new(nullptr);
  gtk_expander_set_label_widget(GTK_EXPANDER(e), spacer(20, 10));
  gtk_container_add(GTK_CONTAINER(e), spacer(20, 10));
  gtk_expander_set_expanded(GTK_EXPANDER(e), open);
  return e;
}

GtkWidget *toolbar() {
  GtkWidget *bar = gtk_toolbar_new();
  for (int i = 0; i < 3; ++i) {
    GtkToolItem *item = i == 1 ? gtk_separator_tool_item_new()
                               : gtk_tool_button_new(spacer(12, 12), nullptr);
    gtk_toolbar_insert(GTK_TOOLBAR(bar), item, -1);
  }
  return sized(bar, 80, -1);
}

gboolean separator_row(GtkTreeModel *model, GtkTreeIter *iter, gpointer) {
  GtkTreePath *path = gtk_tree_model_get_path(model, iter);
  const bool second = gtk_tree_path_get_indices(path)[0] == 1;
  gtk_tree_path_free(path);
  return second;
}

// Three rows of 12 pixels, the second a separator, as the file chooser's places had them.
GtkWidget *tree() {
  GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
  for (int i = 0; i < 3; ++i) gtk_list_store_insert_with_values(store, nullptr, -1, 0, "", -1);
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  GtkCellRenderer *cell = gtk_cell_renderer_text_new();
  gtk_cell_renderer_set_fixed_size(cell, 40, 12);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view),
                              gtk_tree_view_column_new_with_attributes("", cell, "text", 0, nullptr));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
  gtk_tree_view_set_row_separator_func(GTK_TREE_VIEW(view), separator_row, nullptr, nullptr);
  return view;
}

GtkWidget *make(Glyph g) {
  switch (g) {
    case Glyph::combo_tall_even: return combo(80, 40, true);
    case Glyph::combo_tall_odd: return combo(80, 41, true);
    case Glyph::combo_insensitive: return combo(80, kCompareComboHeight, false);
    case Glyph::combo: return combo(kCompareComboWidth, kCompareComboHeight, true);
    case Glyph::spin_at_limit: {
      GtkWidget *s = gtk_spin_button_new_with_range(0, 10, 1);
      g_signal_connect(s, "output", G_CALLBACK(no_text), nullptr);
      gtk_entry_set_width_chars(GTK_ENTRY(s), 1);
      return sized(s, -1, 31);
    }
    case Glyph::notebook_scrolling: return notebook();
    case Glyph::expander_closed: return expander(false);
    case Glyph::expander_open: return expander(true);
    case Glyph::toolbar_separator: return toolbar();
    case Glyph::tree_separator_row: return tree();
    case Glyph::stepper: {
      GtkAdjustment *adj = gtk_adjustment_new(20, 0, 100, 1, 10, 25);
      return sized(gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, adj), 15, kCompareScrollbarLength);
    }
    case Glyph::scale: {
      GtkWidget *s = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
      gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
      return sized(s, kCompareScaleLength, 15);
    }
    case Glyph::submenu_item:
    case Glyph::submenu_item_highlighted:
    case Glyph::submenu_item_insensitive:
      return nullptr;  // items of a pop-up menu
  }
  return nullptr;
}

// A menu of three items with submenus: plain, highlighted and insensitive.
GtkWidget *submenu_items(GtkWidget *window, std::vector<GtkWidget *> *items) {
  GtkWidget *menu = gtk_menu_new();
  for (int i = 0; i < 3; ++i) {
    GtkWidget *item = gtk_menu_item_new();
    gtk_container_add(GTK_CONTAINER(item), spacer(40, 10));
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), gtk_menu_new());
    gtk_widget_set_sensitive(item, i != 2);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    items->push_back(item);
  }
  gtk_widget_show_all(menu);
  popup_menu_at(menu, window, 700, 10);
  gtk_widget_set_state_flags((*items)[1], GTK_STATE_FLAG_PRELIGHT, FALSE);
  return menu;
}

}  // namespace

int main(int argc, char **argv) {
  int messages = 0;
  GtkWidget *fixed = nullptr;
  GtkWidget *window = cells_window(argc, argv, &messages, &fixed);
  if (window == nullptr) return 1;
  std::vector<std::pair<const GlyphCase *, GtkWidget *>> placed;
  int x = 4;
  for (const GlyphCase &c : kGlyphs) {
    GtkWidget *w = make(c.glyph);
    if (w != nullptr) {
      gtk_fixed_put(GTK_FIXED(fixed), w, x, 4);
      x += 100;
    }
    placed.push_back({&c, w});
  }
  gtk_widget_show_all(window);
  settle();
  const Picture sheet = picture_of(window);
  std::vector<GtkWidget *> items;
  GtkWidget *menu = submenu_items(window, &items);
  settle();
  const Picture menu_picture = picture_of(gtk_widget_get_toplevel(menu));

  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  std::size_t item = 0;
  for (const auto &[c, w] : placed) {
    // The widget's box in its top-level window's picture.
    GtkWidget *cell = w != nullptr ? w : items[item++];
    GtkAllocation a;
    gtk_widget_get_allocation(cell, &a);
    gtk_widget_translate_coordinates(cell, gtk_widget_get_toplevel(cell), 0, 0, &a.x, &a.y);
    write_cell(out, w != nullptr ? sheet : menu_picture, a.x, a.y, a.width, a.height, c->name);
  }
  std::fclose(out);
  gtk_menu_popdown(GTK_MENU(menu));
  gtk_widget_destroy(window);
  return messages == 0 ? 0 : 3;
}
