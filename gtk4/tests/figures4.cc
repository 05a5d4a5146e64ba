// The GTK 4 side of the pixel test: real GTK 4 widgets with the theme GTK 4 loaded by name,
// one for each figure of the GTK 3 test that GTK 4 has, at the figure's size and in its
// state; then GTK 4's own: scrollbars without steppers, a popover menu with its first item
// highlighted, and a list's selected row in a focused and an unfocused window. Writes what
// the engine's side writes (figures12): OUT holds the cells' pixels, standard output a line
// "name width height" each. A widget laid out at another size than its cell's, and any
// GTK warning or critical message, fail the run.

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "figures.h"
#include "gallery.h"

namespace {

using namespace brindle_gtk3;
using brindle_gtk4::Picture;

int messages = 0;

GLogWriterOutput count(GLogLevelFlags level, const GLogField *fields, gsize n, gpointer) {
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING |
                G_LOG_LEVEL_MESSAGE)) == 0)
    return G_LOG_WRITER_HANDLED;
  ++messages;
  return g_log_writer_standard_streams(level, fields, n, nullptr);
}

GtkWidget *spacer(int width, int height) {
  GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_widget_set_size_request(box, width, height);
  return box;
}

// GTK 4 sizes a widget without its margins: the cell is the widget with them.
GtkWidget *sized(GtkWidget *w, int width, int height) {
  const int across = gtk_widget_get_margin_start(w) + gtk_widget_get_margin_end(w);
  const int down = gtk_widget_get_margin_top(w) + gtk_widget_get_margin_bottom(w);
  gtk_widget_set_size_request(w, width - across, height - down);
  return w;
}

GtkWidget *state(GtkWidget *w, GtkStateFlags flags, bool sensitive) {
  gtk_widget_set_sensitive(w, sensitive);
  if (flags != 0) gtk_widget_set_state_flags(w, flags, FALSE);
  return w;
}

GtkWidget *check(bool on, bool mixed, GtkStateFlags flags, bool sensitive) {
  GtkWidget *c = gtk_check_button_new();
  gtk_check_button_set_active(GTK_CHECK_BUTTON(c), on);
  gtk_check_button_set_inconsistent(GTK_CHECK_BUTTON(c), mixed);
  return state(c, flags, sensitive);
}

// A radio button is a check button of a group; the first of the group is on.
GtkWidget *radio(bool on, bool sensitive) {
  GtkWidget *group = gtk_check_button_new();
  g_object_ref_sink(group);
  GtkWidget *r = gtk_check_button_new();
  gtk_check_button_set_group(GTK_CHECK_BUTTON(r), GTK_CHECK_BUTTON(group));
  gtk_check_button_set_active(GTK_CHECK_BUTTON(on ? r : group), TRUE);
  return state(r, GtkStateFlags(0), sensitive);
}

GtkWidget *scale(GtkOrientation orientation, int w, int h) {
  GtkWidget *s = gtk_scale_new_with_range(orientation, 0, 100, 1);
  gtk_range_set_value(GTK_RANGE(s), kScaleValue);
  return sized(s, w, h);
}

GtkWidget *notebook(GtkPositionType side, int w, int h) {
  GtkWidget *nb = gtk_notebook_new();
  gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), side);
  for (int i = 0; i < 2; ++i)
    gtk_notebook_append_page(GTK_NOTEBOOK(nb), spacer(10, 10),
                             spacer(kTabLabelWidth, kTabLabelHeight));
  return sized(nb, w, h);
}

GtkWidget *make(const FigureSize &f) {
  const int w = f.width, h = f.height;
  const GtkStateFlags none = GtkStateFlags(0);
  switch (f.figure) {
    case Figure::button_raised: return sized(gtk_button_new(), w, h);
    case Figure::button_prelight: return state(sized(gtk_button_new(), w, h), GTK_STATE_FLAG_PRELIGHT, true);
    case Figure::button_pressed: return state(sized(gtk_button_new(), w, h), GTK_STATE_FLAG_ACTIVE, true);
    case Figure::button_insensitive: return state(sized(gtk_button_new(), w, h), none, false);
    case Figure::button_toggled: {
      GtkWidget *b = sized(gtk_toggle_button_new(), w, h);
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), TRUE);
      return b;
    }
    case Figure::button_default: return sized(gtk_button_new(), w, h);  // made default below
    case Figure::button_flat:
    case Figure::button_flat_prelight: {
      GtkWidget *b = sized(gtk_button_new(), w, h);
      gtk_button_set_has_frame(GTK_BUTTON(b), FALSE);
      return state(b, f.figure == Figure::button_flat ? none : GTK_STATE_FLAG_PRELIGHT, true);
    }
    case Figure::entry:
    case Figure::entry_insensitive: {
      GtkWidget *e = gtk_entry_new();
      gtk_editable_set_width_chars(GTK_EDITABLE(e), 1);
      return state(sized(e, w, h), none, f.figure == Figure::entry);
    }
    case Figure::check_off: return check(false, false, none, true);
    case Figure::check_on: return check(true, false, none, true);
    case Figure::check_on_prelight: return check(true, false, GTK_STATE_FLAG_PRELIGHT, true);
    case Figure::check_on_insensitive: return check(true, false, none, false);
    case Figure::check_mixed: return check(false, true, none, true);
    case Figure::radio_off: return radio(false, true);
    case Figure::radio_on: return radio(true, true);
    case Figure::radio_on_insensitive: return radio(true, false);
    case Figure::scale_horizontal: return scale(GTK_ORIENTATION_HORIZONTAL, w, h);
    case Figure::scale_vertical: return scale(GTK_ORIENTATION_VERTICAL, w, h);
    case Figure::progress: {
      GtkWidget *p = gtk_progress_bar_new();
      gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), 0.5);
      return sized(p, w, h);
    }
    case Figure::notebook: return notebook(GTK_POS_TOP, w, h);
    case Figure::notebook_left: return notebook(GTK_POS_LEFT, w, h);
    case Figure::notebook_bottom: return notebook(GTK_POS_BOTTOM, w, h);
    case Figure::frame_etched: {
      GtkWidget *frame = gtk_frame_new(nullptr);
      gtk_frame_set_child(GTK_FRAME(frame), spacer(w - 4, h - 4));
      return frame;
    }
    case Figure::frame_in: {
      GtkWidget *scrolled = gtk_scrolled_window_new();
      gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scrolled), TRUE);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                     GTK_POLICY_NEVER);
      gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scrolled), spacer(w - 4, h - 4));
      return sized(scrolled, w, h);
    }
    case Figure::separator_horizontal: return sized(gtk_separator_new(GTK_ORIENTATION_HORIZONTAL), w, -1);
    case Figure::separator_vertical: return sized(gtk_separator_new(GTK_ORIENTATION_VERTICAL), -1, h);
    default: return nullptr;  // what GTK 4 has not, or shows in its own way (below)
  }
}

// GTK 4's scrollbars have no steppers: the bar is the trough, the slider at
// kScrollbarSliderStart and kScrollbarSliderLength long as in the engine's figure, from an
// adjustment of one step a pixel.
GtkWidget *scrollbar(GtkOrientation orientation) {
  const int length = 80 - 4;
  // GTK rounds the slider's length down: a page a shade longer gives the full 15.
  GtkAdjustment *adj = gtk_adjustment_new(kScrollbarSliderStart - 2, 0, length, 1, 10,
                                          kScrollbarSliderLength + 0.5);
  GtkWidget *s = gtk_scrollbar_new(orientation, adj);
  return orientation == GTK_ORIENTATION_VERTICAL ? sized(s, 15, 80) : sized(s, 80, 15);
}

// Two rows of a list, 42 x 12 each, the second selected; with text, rows of a label.
GtkWidget *rows(bool text) {
  GtkStringList *strings = gtk_string_list_new(nullptr);
  gtk_string_list_append(strings, "");
  gtk_string_list_append(strings, "");
  GtkSingleSelection *selection = gtk_single_selection_new(G_LIST_MODEL(strings));
  gtk_single_selection_set_selected(selection, 1);
  GtkListItemFactory *factory = gtk_signal_list_item_factory_new();
  const auto child = text ? +[](GtkListItemFactory *, GtkListItem *item) {
    gtk_list_item_set_child(item, gtk_label_new("Ag"));
  } : +[](GtkListItemFactory *, GtkListItem *item) {
    gtk_list_item_set_child(item, spacer(38, 10));
  };
  g_signal_connect(factory, "setup", G_CALLBACK(child), nullptr);
  GtkWidget *view = gtk_list_view_new(GTK_SELECTION_MODEL(selection), factory);
  return text ? view : sized(view, 42, 24);
}

// Widgets with text, for its contrast on their fills: "text-NAME".
GtkWidget *with_text(const char *kind) {
  const std::string k = kind;
  if (k == "button") return gtk_button_new_with_label("Ag");
  if (k == "button-toggled") {
    GtkWidget *b = gtk_toggle_button_new_with_label("Ag");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), TRUE);
    return b;
  }
  if (k == "button-prelight") return state(gtk_button_new_with_label("Ag"), GTK_STATE_FLAG_PRELIGHT, true);
  if (k == "entry") {
    GtkWidget *e = gtk_entry_new();
    gtk_editable_set_width_chars(GTK_EDITABLE(e), 3);
    gtk_editable_set_text(GTK_EDITABLE(e), "Ag");
    return e;
  }
  return nullptr;
}

struct Placed {
  std::string name;
  GtkWidget *widget;
  int x, y, width, height;
};

// A cell of w x h of GTK's pixels at (x, y), `scale` pixels across for each.
void write_cell(std::FILE *out, const Picture &from, int x, int y, int w, int h,
                const std::string &name, int scale) {
  brindle::write_cell(out, from, scale * x, scale * y, scale * w, scale * h, name.c_str());
}

// Lays the widgets out in rows on `fixed`.
void place(GtkWidget *fixed, std::vector<Placed> &placed, const std::string &name,
           GtkWidget *w, int width, int height, int &x, int &y, int &row) {
  const int room = width > 0 ? width : 60, tall = height > 0 ? height : 40;
  if (x + room + 4 > 600) {
    x = 4;
    y += row + 6;
    row = 0;
  }
  gtk_fixed_put(GTK_FIXED(fixed), w, x, y);
  placed.push_back({name, w, x, y, width, height});
  x += room + 6;
  row = std::max(row, tall);
}

// The first of a menu's items: GTK highlights an item under the pointer or the keyboard
// with the selected state.
GtkWidget *first_item(GtkWidget *w) {
  if (std::strcmp(gtk_widget_get_css_name(w), "modelbutton") == 0) return w;
  for (GtkWidget *c = gtk_widget_get_first_child(w); c != nullptr; c = gtk_widget_get_next_sibling(c))
    if (GtkWidget *found = first_item(c)) return found;
  return nullptr;
}

GMenuModel *menu_model() {
  GMenu *menu = g_menu_new();
  g_menu_append(menu, "Item", "win.item");
  g_menu_append(menu, "Other", "win.item");
  return G_MENU_MODEL(menu);
}

// The window of every cell's widget, on a GtkFixed, and the menu it opens.
struct Sheet {
  GtkWidget *window, *fixed, *menu;
  GtkWidget *list, *text_list;  // also drawn in the backdrop state
  std::vector<Placed> placed;
};

Sheet build_sheet() {
  Sheet s{gtk_window_new(), gtk_fixed_new(), nullptr, rows(false), rows(true), {}};
  gtk_window_set_child(GTK_WINDOW(s.window), s.fixed);
  int x = 4, y = 4, row = 0;
  const auto put = [&](const std::string &name, GtkWidget *w, int width, int height) {
    place(s.fixed, s.placed, name, w, width, height, x, y, row);
  };
  for (const FigureSize &f : kFigures)
    if (GtkWidget *w = make(f)) put(f.name, w, f.width, f.height);
  put("scrollbar-vertical-without-steppers", scrollbar(GTK_ORIENTATION_VERTICAL), 15, 80);
  put("scrollbar-horizontal-without-steppers", scrollbar(GTK_ORIENTATION_HORIZONTAL), 80, 15);
  // Text in widgets of their natural sizes (0 x 0: whatever GTK lays out).
  for (const char *kind : {"button", "button-toggled", "button-prelight", "entry"})
    put(std::string("text-") + kind, with_text(kind), 0, 0);
  put("text-row-selected-focused", s.text_list, 0, 0);
  put("list-row-selected-focused", s.list, 42, 24);
  for (const Placed &p : s.placed)
    if (p.name == "button-default") gtk_window_set_default_widget(GTK_WINDOW(s.window), p.widget);

  GSimpleActionGroup *group = g_simple_action_group_new();
  const GActionEntry item[] = {{"item", nullptr, nullptr, nullptr, nullptr, {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(group), item, 1, nullptr);
  gtk_widget_insert_action_group(s.window, "win", G_ACTION_GROUP(group));
  g_object_unref(group);
  GMenuModel *model = menu_model();
  s.menu = gtk_popover_menu_new_from_model(model);
  g_object_unref(model);
  gtk_popover_set_has_arrow(GTK_POPOVER(s.menu), FALSE);
  gtk_widget_set_parent(s.menu, s.fixed);
  return s;
}

struct Pictures {
  Picture sheet, backdrop, menu;
};

// The window as shown, then with the lists in the backdrop state, as in a window without
// the focus; the menu with its first item under the pointer's highlight.
Pictures draw(Sheet &s) {
  Pictures p;
  gtk_window_present(GTK_WINDOW(s.window));
  brindle_gtk4::settle();
  p.sheet = brindle_gtk4::picture_of(s.window);
  for (GtkWidget *w : {s.list, s.text_list}) gtk_widget_set_state_flags(w, GTK_STATE_FLAG_BACKDROP, FALSE);
  brindle_gtk4::settle();
  p.backdrop = brindle_gtk4::picture_of(s.window);
  for (GtkWidget *w : {s.list, s.text_list}) gtk_widget_unset_state_flags(w, GTK_STATE_FLAG_BACKDROP);
  gtk_popover_popup(GTK_POPOVER(s.menu));
  brindle_gtk4::settle();
  if (GtkWidget *item = first_item(s.menu)) gtk_widget_set_state_flags(item, GTK_STATE_FLAG_SELECTED, FALSE);
  brindle_gtk4::settle();
  p.menu = brindle_gtk4::picture_of(s.menu);
  return p;
}

// The cells' places in the window's picture (past its frame, where it has one), and the
// sizes of those of natural size.
bool locate(Sheet &s) {
  graphene_point_t origin;
  const graphene_point_t zero = GRAPHENE_POINT_INIT(0, 0);
  if (!gtk_widget_compute_point(s.fixed, s.window, &zero, &origin)) return false;
  for (Placed &p : s.placed) {
    p.x += int(origin.x);
    p.y += int(origin.y);
    if (p.width == 0) {
      GtkAllocation a;
      gtk_widget_get_allocation(p.widget, &a);
      p.width = a.width;
      p.height = a.height;
    }
  }
  return true;
}

// Writes every cell; the number of widgets laid out at another size than their cells'.
int write_cells(std::FILE *out, const Sheet &s, const Pictures &pictures, int scale) {
  int failures = 0;
  for (const Placed &p : s.placed) {
    // The allocation holds the CSS margins; GtkWidget's own lie outside it.
    GtkAllocation a;
    gtk_widget_get_allocation(p.widget, &a);
    const int cw = a.width + gtk_widget_get_margin_start(p.widget) +
                   gtk_widget_get_margin_end(p.widget);
    const int ch = a.height + gtk_widget_get_margin_top(p.widget) +
                   gtk_widget_get_margin_bottom(p.widget);
    if (cw != p.width || ch != p.height) {
      std::fprintf(stderr, "%s: laid out %d x %d\n", p.name.c_str(), cw, ch);
      ++failures;
    }
    write_cell(out, pictures.sheet, p.x, p.y, p.width, p.height, p.name, scale);
    if (p.widget == s.list || p.widget == s.text_list) {
      const std::string name = p.name.substr(0, p.name.size() - std::strlen("focused"));
      write_cell(out, pictures.backdrop, p.x, p.y, p.width, p.height, name + "unfocused", scale);
    }
  }
  const Picture &menu = pictures.menu;
  if (menu.width == 0) {
    std::fprintf(stderr, "the popover menu did not show\n");
    return failures + 1;
  }
  write_cell(out, menu, 0, 0, menu.width / scale, menu.height / scale, "popover-menu", scale);
  return failures;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  g_log_set_writer_func(count, nullptr, nullptr);
  if (!gtk_init_check()) return 1;
  Sheet sheet = build_sheet();
  const Pictures pictures = draw(sheet);
  if (!locate(sheet)) return 1;
  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const int failures = write_cells(out, sheet, pictures, gtk_widget_get_scale_factor(sheet.window));
  std::fclose(out);
  gtk_widget_unparent(sheet.menu);
  gtk_window_destroy(GTK_WINDOW(sheet.window));
  return failures == 0 && messages == 0 ? 0 : 3;
}
