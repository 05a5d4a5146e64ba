// The GTK 3 side of the pixel test: one real GTK 3 widget for each figure, at the figure's
// size and in its state, with the theme GTK 3 loaded by name. The window is drawn once into
// an image; each figure's cell is cut from it (the widget with its margins) and written to
// OUT as RGB bytes, row by row, with a line "name width height" on standard output. A
// widget that GTK lays out at another size than its cell's, and any GTK warning or
// critical message, fail the run.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "figures.h"
#include "gallery.h"

namespace {

using brindle_gtk3::Figure;
using namespace brindle_gtk3;

// An empty child of a fixed size, for widgets that need one.
GtkWidget *spacer(int width, int height) {
  GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_widget_set_size_request(box, width, height);
  return box;
}

GtkWidget *button(GtkStateFlags flags, bool sensitive, GtkWidget *b = gtk_button_new()) {
  gtk_widget_set_size_request(b, 40, 28);
  gtk_widget_set_sensitive(b, sensitive);
  if (flags != 0) gtk_widget_set_state_flags(b, flags, FALSE);
  return b;
}

GtkWidget *toggle(GtkWidget *w, bool active, GtkStateFlags flags, bool sensitive) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), active);
  gtk_widget_set_sensitive(w, sensitive);
  if (flags != 0) gtk_widget_set_state_flags(w, flags, FALSE);
  return w;
}

GtkWidget *entry(bool sensitive) {
  GtkWidget *e = gtk_entry_new();
  gtk_entry_set_width_chars(GTK_ENTRY(e), 1);
  gtk_widget_set_size_request(e, 60, 22);
  gtk_widget_set_sensitive(e, sensitive);
  return e;
}

GtkWidget *scrollbar(GtkOrientation orientation) {
  GtkAdjustment *adj = gtk_adjustment_new(kScrollbarValue, 0, 100, 1, 10, kScrollbarPage);
  GtkWidget *s = gtk_scrollbar_new(orientation, adj);
  if (orientation == GTK_ORIENTATION_VERTICAL)
    gtk_widget_set_size_request(s, 15, 80);
  else
    gtk_widget_set_size_request(s, 80, 15);
  return s;
}

GtkWidget *scale(GtkOrientation orientation) {
  GtkWidget *s = gtk_scale_new_with_range(orientation, 0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
  gtk_range_set_value(GTK_RANGE(s), kScaleValue);
  if (orientation == GTK_ORIENTATION_VERTICAL) {
    gtk_range_set_inverted(GTK_RANGE(s), FALSE);
    gtk_widget_set_size_request(s, 15, 80);
  } else {
    gtk_widget_set_size_request(s, 80, 15);
  }
  return s;
}

GtkWidget *toggled_button() {
  GtkWidget *b = button(GtkStateFlags(0), true, gtk_toggle_button_new());
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), TRUE);
  return b;
}

GtkWidget *default_button() {
  GtkWidget *b = gtk_button_new();
  gtk_widget_set_size_request(b, 48, 36);
  gtk_widget_set_can_default(b, TRUE);
  return b;
}

GtkWidget *flat_button(GtkStateFlags flags) {
  GtkWidget *b = button(flags, true);
  gtk_button_set_relief(GTK_BUTTON(b), GTK_RELIEF_NONE);
  return b;
}

GtkWidget *mixed_check() {
  GtkWidget *c = gtk_check_button_new();
  gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(c), TRUE);
  return c;
}

// The first of a group is on: the second is the one that is off.
GtkWidget *radio_off() {
  GtkWidget *first = gtk_radio_button_new(nullptr);
  g_object_ref_sink(first);
  return gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(first));
}

GtkWidget *progress() {
  GtkWidget *p = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), 0.5);
  gtk_widget_set_size_request(p, 80, 14);
  return p;
}

GtkWidget *notebook(GtkPositionType tabs) {
  GtkWidget *nb = gtk_notebook_new();
  gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), tabs);
  for (int i = 0; i < 2; ++i)
    gtk_notebook_append_page(GTK_NOTEBOOK(nb), spacer(10, 10),
                             spacer(kTabLabelWidth, kTabLabelHeight));
  gtk_widget_set_size_request(nb, 90, 50);
  return nb;
}

GtkWidget *menu_bar_item() {
  GtkWidget *bar = gtk_menu_bar_new();
  GtkWidget *item = gtk_menu_item_new();
  gtk_widget_set_size_request(item, kMenuItemWidth, 18);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  gtk_widget_set_state_flags(item, GTK_STATE_FLAG_PRELIGHT, FALSE);
  gtk_widget_set_size_request(bar, 80, 22);
  return bar;
}

GtkWidget *frame_etched() {
  GtkWidget *frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_ETCHED_IN);
  gtk_container_add(GTK_CONTAINER(frame), spacer(36, 26));
  return frame;
}

GtkWidget *frame_in() {
  GtkWidget *scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                 GTK_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(scrolled), spacer(36, 26));
  gtk_widget_set_size_request(scrolled, 40, 30);
  return scrolled;
}

GtkWidget *separator(GtkOrientation orientation) {
  GtkWidget *s = gtk_separator_new(orientation);
  if (orientation == GTK_ORIENTATION_HORIZONTAL)
    gtk_widget_set_size_request(s, 40, -1);
  else
    gtk_widget_set_size_request(s, -1, 40);
  return s;
}

// Two rows of 12 pixels, the second selected, as in a window without the focus (GTK gives
// its widgets the backdrop state).
GtkWidget *tree_row_selected() {
  GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
  GtkTreeIter iter;
  for (int i = 0; i < 2; ++i) gtk_list_store_insert_with_values(store, &iter, -1, 0, "", -1);
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  GtkCellRenderer *cell = gtk_cell_renderer_text_new();
  gtk_cell_renderer_set_fixed_size(cell, 40, 12);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view),
      gtk_tree_view_column_new_with_attributes("", cell, "text", 0, nullptr));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
  gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), &iter);
  gtk_widget_set_state_flags(view, GTK_STATE_FLAG_BACKDROP, FALSE);
  return view;
}

// Only the handle shows: the panes are empty and no wider than nothing.
GtkWidget *paned_handle() {
  GtkWidget *paned = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_paned_pack1(GTK_PANED(paned), spacer(0, 30), FALSE, FALSE);
  gtk_paned_pack2(GTK_PANED(paned), spacer(0, 30), FALSE, FALSE);
  return paned;
}

GtkWidget *make(Figure f) {
  constexpr auto kNone = GtkStateFlags(0), kPrelight = GTK_STATE_FLAG_PRELIGHT;
  switch (f) {
    case Figure::button_raised: return button(kNone, true);
    case Figure::button_prelight: return button(kPrelight, true);
    case Figure::button_pressed: return button(GTK_STATE_FLAG_ACTIVE, true);
    case Figure::button_insensitive: return button(kNone, false);
    case Figure::button_toggled: return toggled_button();
    case Figure::button_default: return default_button();
    case Figure::button_flat: return flat_button(kNone);
    case Figure::button_flat_prelight: return flat_button(kPrelight);
    case Figure::entry: return entry(true);
    case Figure::entry_insensitive: return entry(false);
    case Figure::check_off: return toggle(gtk_check_button_new(), false, kNone, true);
    case Figure::check_on: return toggle(gtk_check_button_new(), true, kNone, true);
    case Figure::check_on_prelight: return toggle(gtk_check_button_new(), true, kPrelight, true);
    case Figure::check_on_insensitive: return toggle(gtk_check_button_new(), true, kNone, false);
    case Figure::check_mixed: return mixed_check();
    case Figure::radio_off: return radio_off();
    case Figure::radio_on: return toggle(gtk_radio_button_new(nullptr), true, kNone, true);
    case Figure::radio_on_insensitive:
      return toggle(gtk_radio_button_new(nullptr), true, kNone, false);
    case Figure::scrollbar_vertical: return scrollbar(GTK_ORIENTATION_VERTICAL);
    case Figure::scrollbar_horizontal: return scrollbar(GTK_ORIENTATION_HORIZONTAL);
    case Figure::scale_horizontal: return scale(GTK_ORIENTATION_HORIZONTAL);
    case Figure::scale_vertical: return scale(GTK_ORIENTATION_VERTICAL);
    case Figure::progress: return progress();
    case Figure::notebook: return notebook(GTK_POS_TOP);
    case Figure::notebook_left: return notebook(GTK_POS_LEFT);
    case Figure::notebook_bottom: return notebook(GTK_POS_BOTTOM);
    case Figure::menu_bar_item: return menu_bar_item();
    case Figure::frame_etched: return frame_etched();
    case Figure::frame_in: return frame_in();
    case Figure::separator_horizontal: return separator(GTK_ORIENTATION_HORIZONTAL);
    case Figure::separator_vertical: return separator(GTK_ORIENTATION_VERTICAL);
    case Figure::menu:
    case Figure::tooltip: return nullptr;  // pop-ups, made once the window is shown
    case Figure::tree_row_selected: return tree_row_selected();
    case Figure::paned_handle: return paned_handle();
  }
  return nullptr;
}

// Where GTK laid the slider, from the value and page given above.
bool check_slider(Figure f, GtkWidget *w, std::string *error) {
  int expected = -1, length = -1;
  switch (f) {
    case Figure::scrollbar_vertical:
    case Figure::scrollbar_horizontal:
      expected = kScrollbarSliderStart;
      length = kScrollbarSliderLength;
      break;
    case Figure::scale_horizontal:
    case Figure::scale_vertical:
      expected = kScaleSliderStart;
      length = 31;
      break;
    default:
      return true;
  }
  int start = 0, end = 0;
  gtk_range_get_slider_range(GTK_RANGE(w), &start, &end);
  if (start == expected && end - start == length) return true;
  *error = "the slider lies at " + std::to_string(start) + ", " + std::to_string(end - start) +
           " long";
  return false;
}

// Half a second of GTK's events, a fixed time whatever the windows do.
void run_events() {
  for (int i = 0; i < 50; ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(10000);
  }
}

// A menu of its own top-level window: an item highlighted, a separator and an item.
GtkWidget *popup_menu(GtkWidget *window) {
  GtkWidget *menu = gtk_menu_new();
  GtkWidget *first = nullptr;
  for (int i = 0; i < 3; ++i) {
    GtkWidget *item = i == 1 ? gtk_separator_menu_item_new() : gtk_menu_item_new();
    if (i != 1) gtk_container_add(GTK_CONTAINER(item), spacer(kMenuChildWidth, kMenuChildHeight));
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    if (first == nullptr) first = item;
  }
  gtk_widget_show_all(menu);
  popup_menu_at(menu, window, 700, 10);
  gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), first);
  return gtk_widget_get_toplevel(menu);
}

gboolean custom_tooltip(GtkWidget *, gint, gint, gboolean, GtkTooltip *tooltip,
                        gpointer content) {
  gtk_tooltip_set_custom(tooltip, GTK_WIDGET(content));
  return TRUE;
}

// The tooltip of a widget under the pointer, once GTK shows it.
GtkWidget *tooltip_of(GtkWidget *target) {
  gtk_widget_set_has_tooltip(target, TRUE);
  // The tooltip's content: shown, or GTK keeps the tooltip hidden.
  GtkWidget *content = spacer(kTooltipWidth, kTooltipHeight);
  gtk_widget_show(content);
  g_object_ref_sink(content);
  g_signal_connect_data(target, "query-tooltip", G_CALLBACK(custom_tooltip), content,
                        [](gpointer data, GClosure *) { g_object_unref(data); },
                        GConnectFlags(0));
  GdkWindow *window = gtk_widget_get_window(target);
  GdkDisplay *display = gdk_window_get_display(window);
  int x = 0, y = 0;
  gdk_window_get_origin(window, &x, &y);
  GtkAllocation a;
  gtk_widget_get_allocation(target, &a);
  gdk_device_warp(gdk_seat_get_pointer(gdk_display_get_default_seat(display)),
                  gdk_display_get_default_screen(display), x + a.x + a.width / 2,
                  y + a.y + a.height / 2);
  for (int i = 0; i < 300; ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    GList *toplevels = gtk_window_list_toplevels();
    GtkWidget *found = nullptr;
    for (GList *l = toplevels; l != nullptr; l = l->next) {
      GtkWidget *w = GTK_WIDGET(l->data);
      if (g_strcmp0(gtk_widget_class_get_css_name(GTK_WIDGET_GET_CLASS(w)), "tooltip") == 0 &&
          gtk_widget_get_mapped(w))
        found = w;
    }
    g_list_free(toplevels);
    if (found != nullptr) return found;
    // Each query starts the tooltip's delay again: one query only.
    if (i == 0) gtk_tooltip_trigger_tooltip_query(display);
    g_usleep(10000);
  }
  return nullptr;
}

// Each figure's widget in rows across the fixed container (none for the pop-ups).
struct Placed {
  const FigureSize *size;
  GtkWidget *widget;
  int x, y;
};

std::vector<Placed> place_figures(GtkWidget *fixed) {
  std::vector<Placed> placed;
  int x = 4, y = 4, row = 0;
  for (const FigureSize &f : kFigures) {
    GtkWidget *w = make(f.figure);
    if (w == nullptr) {
      placed.push_back({&f, nullptr, 0, 0});
      continue;
    }
    if (x + f.width + 4 > 600) {
      x = 4;
      y += row + 6;
      row = 0;
    }
    gtk_fixed_put(GTK_FIXED(fixed), w, x, y);
    placed.push_back({&f, w, x, y});
    x += f.width + 6;
    row = std::max(row, f.height);
  }
  return placed;
}

// Why the figure's cell is not as the figure wants it (empty where it is).
std::string cell_fault(const Placed &p, const Picture &from, int scale) {
  int cw = 0, ch = 0;
  if (p.widget != nullptr) {
    GtkAllocation a;
    gtk_widget_get_allocation(p.widget, &a);
    cw = a.width + gtk_widget_get_margin_start(p.widget) + gtk_widget_get_margin_end(p.widget);
    ch = a.height + gtk_widget_get_margin_top(p.widget) + gtk_widget_get_margin_bottom(p.widget);
  } else {
    cw = from.width / scale;
    ch = from.height / scale;
    if (from.pixels.empty()) return "did not show";
  }
  std::string error;
  if (cw != p.size->width || ch != p.size->height)
    error = "laid out " + std::to_string(cw) + " x " + std::to_string(ch);
  else if (p.widget != nullptr)
    check_slider(p.size->figure, p.widget, &error);
  return error;
}

}  // namespace

int main(int argc, char **argv) {
  int messages = 0;
  GtkWidget *fixed = nullptr;
  GtkWidget *window = cells_window(argc, argv, &messages, &fixed);
  if (window == nullptr) return 1;
  const std::vector<Placed> placed = place_figures(fixed);
  gtk_widget_show_all(window);
  for (const Placed &p : placed)
    if (p.size->figure == Figure::button_default) gtk_widget_grab_default(p.widget);
  run_events();

  const Picture sheet = picture_of(window);
  const int scale = gtk_widget_get_scale_factor(window);
  // The tooltip of the first figure's widget, under the pointer; then a menu, which once
  // open holds the pointer.
  GtkWidget *tip = tooltip_of(placed.front().widget);
  run_events();
  const Picture tooltip = tip != nullptr ? picture_of(tip) : Picture{};
  GtkWidget *menu_window = popup_menu(window);
  run_events();
  const Picture menu = picture_of(menu_window);
  gtk_menu_popdown(GTK_MENU(gtk_bin_get_child(GTK_BIN(menu_window))));

  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  int failures = 0;
  for (const Placed &p : placed) {
    const Picture &from = p.widget != nullptr              ? sheet
                          : p.size->figure == Figure::menu ? menu
                                                           : tooltip;
    const std::string error = cell_fault(p, from, scale);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", p.size->name, error.c_str());
      ++failures;
    }
    write_cell(out, from, scale * p.x, scale * p.y, scale * p.size->width,
               scale * p.size->height, p.size->name);
  }
  std::fclose(out);
  gtk_widget_destroy(window);
  return failures == 0 && messages == 0 ? 0 : 3;
}
