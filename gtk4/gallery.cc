/*
 * Builds a window of sample widgets under a menu bar, plus a popover menu, and turns a laid-out
 * widget into pixels. Small builders each return one framed or bare sample, and gallery_new hands
 * these to either a notebook or a grid, which then own them. The menu bar and the popover share
 * one menu model, whose items find their actions through the group installed on the window. A
 * caller presents the window first, then lets settle run the main loop, and only then opens the
 * menu or takes pictures, since picture_of gives an empty result for a widget without a size.
 */
#include "gallery.h"

#include <initializer_list>

namespace brindle_gtk4 {

namespace {

GtkWidget *vbox() { return gtk_box_new(GTK_ORIENTATION_VERTICAL, 4); }
GtkWidget *hbox() { return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4); }
void add(GtkWidget *box, GtkWidget *child) { gtk_box_append(GTK_BOX(box), child); }

GtkWidget *framed(const char *title, GtkWidget *child) {
  GtkWidget *frame = gtk_frame_new(title);
  // The margins go on the child, not the frame, so the 4 pixels lie between the frame's border and
  // its content.
  for (auto side : {gtk_widget_set_margin_start, gtk_widget_set_margin_end,
                    gtk_widget_set_margin_top, gtk_widget_set_margin_bottom})
    side(child, 4);
  gtk_frame_set_child(GTK_FRAME(frame), child);
  return frame;
}

// Hands back the widget it was given, so that the call can be nested inside add.
GtkWidget *insensitive(GtkWidget *w) {
  gtk_widget_set_sensitive(w, FALSE);
  return w;
}

GtkWidget *buttons() {
  GtkWidget *box = vbox();
  GtkWidget *row = hbox();
  add(row, gtk_button_new_with_label("Button"));
  GtkWidget *toggled = gtk_toggle_button_new_with_label("Toggled");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggled), TRUE);
  add(row, toggled);
  add(row, insensitive(gtk_button_new_with_label("Insensitive")));
  add(box, row);
  row = hbox();
  GtkWidget *flat = gtk_button_new_with_label("Flat");
  gtk_button_set_has_frame(GTK_BUTTON(flat), FALSE);
  add(row, flat);
  GtkWidget *linked = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  // The "linked" class has the theme join neighbouring buttons into one shape; the box's spacing
  // is 0 because a gap would part them.
  gtk_widget_add_css_class(linked, "linked");
  for (const char *l : {"Left", "Right"}) add(linked, gtk_button_new_with_label(l));
  add(row, linked);
  GtkWidget *menu_button = gtk_menu_button_new();
  gtk_menu_button_set_label(GTK_MENU_BUTTON(menu_button), "Menu");
  GMenu *items = g_menu_new();
  g_menu_append(items, "Item", "win.item");
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(menu_button), G_MENU_MODEL(items));
  // The button holds the model from here on, so the local reference is dropped.
  g_object_unref(items);
  add(row, menu_button);
  add(box, row);

  row = hbox();
  const struct {
    const char *label;
    bool on, mixed, sensitive;
  } checks[] = {{"Check", true, false, true},
                {"Off", false, false, true},
                {"Mixed", false, true, true},
                {"Insensitive", true, false, false}};
  for (const auto &c : checks) {
    GtkWidget *check = gtk_check_button_new_with_label(c.label);
    gtk_check_button_set_active(GTK_CHECK_BUTTON(check), c.on);
    // Inconsistent is a property apart from active: "Mixed" is off and inconsistent at once.
    gtk_check_button_set_inconsistent(GTK_CHECK_BUTTON(check), c.mixed);
    gtk_widget_set_sensitive(check, c.sensitive);
    add(row, check);
  }
  add(box, row);
  row = hbox();
  GtkWidget *first = gtk_check_button_new_with_label("Radio");
  add(row, first);
  GtkWidget *second = gtk_check_button_new_with_label("Other");
  // Sharing a group is what makes GTK 4 check buttons into radio buttons: they get the radio
  // indicator, and turning one on turns the other off.
  gtk_check_button_set_group(GTK_CHECK_BUTTON(second), GTK_CHECK_BUTTON(first));
  add(row, second);
  gtk_check_button_set_active(GTK_CHECK_BUTTON(first), TRUE);
  add(row, gtk_switch_new());
  GtkWidget *on_switch = gtk_switch_new();
  gtk_switch_set_active(GTK_SWITCH(on_switch), TRUE);
  add(row, on_switch);
  add(box, row);
  return framed("Buttons", box);
}

GtkWidget *entries() {
  GtkWidget *box = vbox();
  GtkWidget *entry = gtk_entry_new();
  gtk_editable_set_text(GTK_EDITABLE(entry), "Entry");
  add(box, entry);
  GtkWidget *dead = gtk_entry_new();
  gtk_editable_set_text(GTK_EDITABLE(dead), "Insensitive");
  add(box, insensitive(dead));
  GtkWidget *row = hbox();
  add(row, gtk_spin_button_new_with_range(0, 100, 1));
  // GTK reads the strings up to the closing nullptr, so it has to stay last.
  const char *choices[] = {"Drop-down", "Second", "Third", nullptr};
  add(row, gtk_drop_down_new_from_strings(choices));
  add(box, row);
  GtkWidget *combo = gtk_combo_box_text_new();
  for (const char *c : {"Combo box", "Other"})
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), c);
  // Without an active row the combo box would show no text.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  add(box, combo);
  return framed("Entries", box);
}

GtkWidget *ranges() {
  GtkWidget *box = vbox();
  GtkWidget *scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  gtk_range_set_value(GTK_RANGE(scale), 40);
  gtk_widget_set_size_request(scale, 160, -1);
  add(box, scale);
  GtkWidget *progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.6);
  add(box, progress);
  GtkWidget *level = gtk_level_bar_new();
  gtk_level_bar_set_value(GTK_LEVEL_BAR(level), 0.4);
  add(box, level);
  // The arguments are value, lower, upper, step, page step and page size. A page of 25 in 0 to 100
  // makes the slider a quarter of the trough, and the value can reach 75 at most.
  GtkAdjustment *adj = gtk_adjustment_new(20, 0, 100, 1, 10, 25);
  add(box, gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, adj));
  add(box, gtk_separator_new(GTK_ORIENTATION_HORIZONTAL));
  return framed("Ranges", box);
}

GtkWidget *list() {
  GtkStringList *strings = gtk_string_list_new(nullptr);
  for (const char *s : {"First row", "Selected row", "Third row", "Fourth row"})
    gtk_string_list_append(strings, s);
  // The selection takes over the reference to the strings, and the list view below takes over the
  // selection and the factory, so none of them is unreferenced here.
  GtkSingleSelection *selection = gtk_single_selection_new(G_LIST_MODEL(strings));
  gtk_single_selection_set_selected(selection, 1);
  GtkListItemFactory *factory = gtk_signal_list_item_factory_new();
  // Setup makes a row's empty label and bind fills it in. GTK reuses row widgets for other items,
  // so text that depends on the item belongs in bind. The plus sign turns the lambda into the
  // plain function pointer that G_CALLBACK casts.
  g_signal_connect(factory, "setup", G_CALLBACK(+[](GtkListItemFactory *, GtkListItem *item) {
                     GtkWidget *label = gtk_label_new(nullptr);
                     gtk_label_set_xalign(GTK_LABEL(label), 0);
                     gtk_list_item_set_child(item, label);
                   }), nullptr);
  g_signal_connect(factory, "bind", G_CALLBACK(+[](GtkListItemFactory *, GtkListItem *item) {
                     GtkStringObject *s = GTK_STRING_OBJECT(gtk_list_item_get_item(item));
                     gtk_label_set_text(GTK_LABEL(gtk_list_item_get_child(item)),
                                        gtk_string_object_get_string(s));
                   }), nullptr);
  GtkWidget *view = gtk_list_view_new(GTK_SELECTION_MODEL(selection), factory);
  GtkWidget *scrolled = gtk_scrolled_window_new();
  gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scrolled), TRUE);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                 GTK_POLICY_ALWAYS);
  // With overlay scrolling off and the vertical policy at always, the scrollbar keeps its own
  // space beside the rows instead of fading in over them.
  gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
  gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scrolled), view);
  gtk_widget_set_size_request(scrolled, 160, 70);
  return framed("List", scrolled);
}

GtkWidget *notebook() {
  GtkWidget *nb = gtk_notebook_new();
  for (const char *t : {"Tab", "Other", "Third"})
    gtk_notebook_append_page(GTK_NOTEBOOK(nb), gtk_label_new(t), gtk_label_new(t));
  gtk_widget_set_size_request(nb, 160, 60);
  return nb;
}

// The caller owns the returned reference. The part after "::" is the action's target: a radio item
// is marked while the action's state equals it, so "Radio" starts marked from the state 'a'.
// "win.none" names no action in add_actions, which leaves its item insensitive.
GMenuModel *menu_model() {
  GMenu *menu = g_menu_new();
  g_menu_append(menu, "Item", "win.item");
  g_menu_append(menu, "Check", "win.check");
  GMenu *section = g_menu_new();
  g_menu_append(section, "Radio", "win.radio::a");
  g_menu_append(section, "Other", "win.radio::b");
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(section));
  g_object_unref(section);
  GMenu *sub = g_menu_new();
  g_menu_append(sub, "Inside", "win.item");
  g_menu_append_submenu(menu, "Submenu", G_MENU_MODEL(sub));
  g_object_unref(sub);
  g_menu_append(menu, "Insensitive", "win.none");
  return G_MENU_MODEL(menu);
}

void add_actions(GtkWidget *window) {
  GSimpleActionGroup *group = g_simple_action_group_new();
  // The fields are name, activate handler, parameter type, initial state and state handler. States
  // are GVariant text, hence the inner quotes of 'a'. With no handlers, GSimpleAction itself
  // toggles the boolean state and sets the radio state to the chosen target.
  const GActionEntry entries[] = {
      {"item", nullptr, nullptr, nullptr, nullptr, {}},
      {"check", nullptr, nullptr, "true", nullptr, {}},
      {"radio", nullptr, "s", "'a'", nullptr, {}},
  };
  g_action_map_add_action_entries(G_ACTION_MAP(group), entries, G_N_ELEMENTS(entries), nullptr);
  gtk_widget_insert_action_group(window, "win", G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace

Gallery gallery_new(bool paged) {
  Gallery g;
  g.window = gtk_window_new();
  gtk_window_set_title(GTK_WINDOW(g.window), "Brindle");
  add_actions(g.window);
  // A menu bar's items are submenus.
  GMenu *bar_model = g_menu_new();
  GMenuModel *model = menu_model();
  g_menu_append_submenu(bar_model, "File", model);
  g_menu_append_submenu(bar_model, "Edit", model);
  GtkWidget *bar = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(bar_model));
  g_object_unref(bar_model);
  g.menu = gtk_popover_menu_new_from_model(model);
  // Both submenus and the popover hold the model by now, so this must come after the last use of
  // it.
  g_object_unref(model);
  // A widget can have only one parent, so each branch below places each of these five exactly
  // once.
  GtkWidget *sheets[] = {buttons(), entries(), ranges(), list(), notebook()};
  GtkWidget *outer = vbox();
  add(outer, bar);
  if (paged) {
    g.pages = gtk_notebook_new();
    // The counts must add up to the number of sheets, as next runs on across pages: buttons and
    // entries, then ranges and list, then the notebook alone.
    const int per_page[] = {2, 2, 1};
    int next = 0;
    for (int page = 0; page < 3; ++page) {
      GtkWidget *box = hbox();
      for (int i = 0; i < per_page[page]; ++i) add(box, sheets[next++]);
      gtk_notebook_append_page(GTK_NOTEBOOK(g.pages), box, nullptr);
    }
    add(outer, g.pages);
  } else {
    GtkWidget *grid = gtk_grid_new();
    gtk_grid_set_column_spacing(GTK_GRID(grid), 6);
    gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
    // Fills rows of three: the list, i = 3, lands in column 0 of row 1, and the notebook, i = 4,
    // in column 1.
    for (int i = 0; i < 5; ++i) gtk_grid_attach(GTK_GRID(grid), sheets[i], i % 3, i / 3, 1, 1);
    for (auto side : {gtk_widget_set_margin_start, gtk_widget_set_margin_end,
                      gtk_widget_set_margin_bottom})
      side(grid, 6);
    add(outer, grid);
  }
  // The menu opens from the window's corner, below its menu bar.
  gtk_widget_set_parent(g.menu, outer);
  gtk_popover_set_has_arrow(GTK_POPOVER(g.menu), FALSE);
  gtk_widget_set_halign(g.menu, GTK_ALIGN_START);
  gtk_window_set_child(GTK_WINDOW(g.window), outer);
  return g;
}

void popup_menu(Gallery &g) {
  // The window must already be shown, as a popover appears on its parent's surface.
  gtk_popover_popup(GTK_POPOVER(g.menu));
  settle();
}

void settle() {
  GMainContext *context = g_main_context_default();
  for (int i = 0; i < 50; ++i) {
    // Handles whatever is ready without blocking; the sleep then lets timers and frame ticks come
    // due for the next round. The 50 sleeps of 10 ms make half a second, and the time spent in
    // handlers comes on top.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_usleep(10000);
  }
}

Picture picture_of(GtkWidget *widget) {
  Picture p;
  const int w = gtk_widget_get_width(widget), h = gtk_widget_get_height(widget);
  // A widget outside any window, or one not yet laid out, gives the default Picture.
  if (gtk_widget_get_native(widget) == nullptr || w <= 0 || h <= 0) return p;
  GdkPaintable *paintable = gtk_widget_paintable_new(widget);
  GtkSnapshot *snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(paintable, snapshot, w, h);
  // This consumes the snapshot, so only the node needs releasing later; the node is null when the
  // widget drew nothing.
  GskRenderNode *node = gtk_snapshot_free_to_node(snapshot);
  g_object_unref(paintable);
  if (node == nullptr) return p;
  // Drawn as the cairo renderer draws a window: on a surface of the window's scale, where
  // GTK picks the images drawn for scale 2.
  const int scale = gtk_widget_get_scale_factor(widget);
  // The size is in device pixels: a 200 x 100 widget at scale 2 asks for 400 x 200. The lambda
  // uses the node, which is therefore released only after this call returns.
  p = brindle::picture_drawn(scale * w, scale * h, scale,
                             [&](cairo_t *cr) { gsk_render_node_draw(node, cr); });
  gsk_render_node_unref(node);
  return p;
}

}  // namespace brindle_gtk4
