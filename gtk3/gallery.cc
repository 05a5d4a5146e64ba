/*
 * Builds one window full of sample GTK 3 widgets in fixed states, and has the helpers to pop up
 * its menus, wait for drawing to finish and take a picture of it. Small builders each return an
 * unshown widget, which gallery_new packs into three columns and then into a notebook or a row.
 * Widgets a caller needs later are kept in Gallery as plain pointers; the window's widget tree
 * keeps them alive. The usual order is to build, show, settle, then pop up or draw. cells_window
 * stands apart: it starts GTK for test programs and counts the warnings logged.
 */
#include "gallery.h"

#include <initializer_list>

namespace brindle_gtk3 {

namespace {

// The border goes on the child, not the frame, so the gap lies between the frame's line and its
// content. The child must therefore be a container.
GtkWidget *framed(const char *title, GtkWidget *child) {
  GtkWidget *frame = gtk_frame_new(title);
  gtk_container_set_border_width(GTK_CONTAINER(child), 4);
  gtk_container_add(GTK_CONTAINER(frame), child);
  return frame;
}

// The spacing of 4 is only a default: the linked buttons and the window's outer box set theirs
// back to 0.
GtkWidget *vbox() { return gtk_box_new(GTK_ORIENTATION_VERTICAL, 4); }
GtkWidget *hbox() { return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4); }
// Without expand or fill, a child keeps its natural size along the box; spare room stays empty at
// the end.
void add(GtkWidget *box, GtkWidget *child) { gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 0); }

// The default button is handed out because it can take the default only once it is inside a
// window, which it is not yet here.
GtkWidget *buttons(GtkWidget **default_button) {
  GtkWidget *box = vbox();
  GtkWidget *row = hbox();
  add(row, gtk_button_new_with_label("Button"));
  GtkWidget *toggled = gtk_toggle_button_new_with_label("Toggled");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggled), TRUE);
  add(row, toggled);
  GtkWidget *off = gtk_button_new_with_label("Insensitive");
  gtk_widget_set_sensitive(off, FALSE);
  add(row, off);
  add(box, row);
  row = hbox();
  GtkWidget *def = gtk_button_new_with_label("Default");
  // gtk_widget_grab_default needs this flag on the widget.
  gtk_widget_set_can_default(def, TRUE);
  *default_button = def;
  add(row, def);
  GtkWidget *flat = gtk_button_new_with_label("Flat");
  gtk_button_set_relief(GTK_BUTTON(flat), GTK_RELIEF_NONE);
  add(row, flat);
  GtkWidget *linked = hbox();
  // The "linked" class asks the theme to draw neighbours as one joined strip, so no gap may part
  // them.
  gtk_box_set_spacing(GTK_BOX(linked), 0);
  gtk_style_context_add_class(gtk_widget_get_style_context(linked), "linked");
  for (const char *l : {"Left", "Right"}) add(linked, gtk_button_new_with_label(l));
  add(row, linked);
  add(box, row);

  row = hbox();
  GtkWidget *on = gtk_check_button_new_with_label("Check");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(on), TRUE);
  add(row, on);
  add(row, gtk_check_button_new_with_label("Off"));
  GtkWidget *mixed = gtk_check_button_new_with_label("Mixed");
  // Inconsistent changes only how the box is drawn; its active value stays off.
  gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(mixed), TRUE);
  add(row, mixed);
  GtkWidget *dead = gtk_check_button_new_with_label("Insensitive");
  // Active as well as insensitive, so that the greyed check mark is seen and not just an empty
  // box.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(dead), TRUE);
  gtk_widget_set_sensitive(dead, FALSE);
  add(row, dead);
  // Shown as while the pointer holds it down.
  GtkWidget *pressed = gtk_check_button_new_with_label("Pressed");
  // FALSE adds the flag to those the widget has instead of replacing them.
  gtk_widget_set_state_flags(pressed, GTK_STATE_FLAG_ACTIVE, FALSE);
  add(row, pressed);
  add(box, row);
  row = hbox();
  // A null group starts a new one, and its first button is the chosen one. The two made from r1
  // join that group and so stay off, which shows a radio button on, off and insensitive.
  GtkWidget *r1 = gtk_radio_button_new_with_label(nullptr, "Radio");
  add(row, r1);
  GtkWidget *r2 = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(r1), "Other");
  add(row, r2);
  GtkWidget *r3 = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(r1), "Insensitive");
  gtk_widget_set_sensitive(r3, FALSE);
  add(row, r3);
  add(box, row);
  return framed("Buttons", box);
}

GtkWidget *entries() {
  GtkWidget *box = vbox();
  GtkWidget *entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "Entry");
  add(box, entry);
  GtkWidget *row = hbox();
  add(row, gtk_spin_button_new_with_range(0, 100, 1));
  GtkWidget *combo = gtk_combo_box_text_new();
  for (const char *t : {"Combo box", "Second", "Third"})
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), t);
  // A combo box has no row chosen until told, and would show an empty field.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  add(row, combo);
  add(box, row);
  GtkWidget *with_entry = gtk_combo_box_text_new_with_entry();
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(with_entry), "Editable");
  // Choosing the row also copies its text into the entry.
  gtk_combo_box_set_active(GTK_COMBO_BOX(with_entry), 0);
  add(box, with_entry);
  GtkWidget *off = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(off), "Insensitive");
  gtk_widget_set_sensitive(off, FALSE);
  add(box, off);
  return framed("Entries", box);
}

GtkWidget *ranges() {
  GtkWidget *box = vbox();
  // Value 30 in 0 to 100 with a page of 20: the slider covers a fifth of the trough and starts 30%
  // along it. The value can reach 100 - 20 = 80 at most.
  GtkAdjustment *adj = gtk_adjustment_new(30, 0, 100, 1, 10, 20);
  GtkWidget *hs = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, adj);
  // -1 leaves the height to the theme; only the length is fixed.
  gtk_widget_set_size_request(hs, 160, -1);
  add(box, hs);
  GtkWidget *scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  // Hides the number GTK would print beside the slider.
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_range_set_value(GTK_RANGE(scale), 40);
  add(box, scale);
  GtkWidget *progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.6);
  add(box, progress);
  GtkWidget *text = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(text), 0.4);
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(text), TRUE);
  add(box, text);
  GtkWidget *level = gtk_level_bar_new_for_interval(0, 10);
  gtk_level_bar_set_value(GTK_LEVEL_BAR(level), 7);
  add(box, level);
  GtkWidget *row = hbox();
  GtkWidget *sw = gtk_switch_new();
  gtk_switch_set_active(GTK_SWITCH(sw), TRUE);
  add(row, sw);
  add(row, gtk_switch_new());
  GtkWidget *spinner = gtk_spinner_new();
  // A started spinner keeps asking for frames, which is why settle has a time limit.
  gtk_spinner_start(GTK_SPINNER(spinner));
  add(row, spinner);
  GtkWidget *vs = gtk_scale_new_with_range(GTK_ORIENTATION_VERTICAL, 0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(vs), FALSE);
  // A vertical scale is packed at its natural height, so it needs a length to show a useful
  // trough. The scrollbar below gets one for the same reason.
  gtk_widget_set_size_request(vs, -1, 60);
  add(row, vs);
  // At value 0 with a page of 30, the slider sits at the top and covers 30% of the trough.
  GtkWidget *vbar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL,
                                      gtk_adjustment_new(0, 0, 100, 1, 10, 30));
  gtk_widget_set_size_request(vbar, -1, 60);
  add(row, vbar);
  add(box, row);
  return framed("Ranges", box);
}

// Each title serves twice, as the page's content and as its tab. The size request on the page
// keeps the content area visible, since a bare label would make it tiny.
GtkWidget *notebook(GtkPositionType side) {
  GtkWidget *nb = gtk_notebook_new();
  gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), side);
  for (const char *t : {"One", "Two", "Three"}) {
    GtkWidget *page = gtk_label_new(t);
    gtk_widget_set_size_request(page, 100, 40);
    gtk_notebook_append_page(GTK_NOTEBOOK(nb), page, gtk_label_new(t));
  }
  return nb;
}

// Besides returning the bar, it stores the File menu and its item in g, the pair popup_menu_below
// takes.
GtkWidget *menu_bar(Gallery &g) {
  GtkWidget *bar = gtk_menu_bar_new();
  GtkWidget *file = gtk_menu_item_new_with_label("File");
  GtkWidget *menu = gtk_menu_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("Open"));
  GtkWidget *check = gtk_check_menu_item_new_with_label("Check");
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(check), TRUE);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), check);
  // The only radio item of its group, so it starts out chosen.
  GtkWidget *radio = gtk_radio_menu_item_new_with_label(nullptr, "Radio");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), radio);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
  GtkWidget *more = gtk_menu_item_new_with_label("More");
  GtkWidget *sub = gtk_menu_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(sub), gtk_menu_item_new_with_label("Inside"));
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(more), sub);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), more);
  GtkWidget *off = gtk_menu_item_new_with_label("Insensitive");
  gtk_widget_set_sensitive(off, FALSE);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), off);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("Quit"));
  // Popping a menu up does not show its items, so they must be made visible beforehand.
  gtk_widget_show_all(menu);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(file), menu);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), file);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("Edit"));
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("Help"));
  g.menu = menu;
  g.menu_item = file;
  return bar;
}

GtkWidget *tool_bar() {
  GtkWidget *bar = gtk_toolbar_new();
  // Text style, because the tool buttons are made without icons.
  gtk_toolbar_set_style(GTK_TOOLBAR(bar), GTK_TOOLBAR_TEXT);
  for (const char *t : {"New", "Open", "Save"})
    gtk_toolbar_insert(GTK_TOOLBAR(bar), gtk_tool_button_new(nullptr, t), -1);
  gtk_toolbar_insert(GTK_TOOLBAR(bar), gtk_separator_tool_item_new(), -1);
  GtkToolItem *toggle = gtk_toggle_tool_button_new();
  gtk_tool_button_set_label(GTK_TOOL_BUTTON(toggle), "Bold");
  gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(toggle), TRUE);
  gtk_toolbar_insert(GTK_TOOLBAR(bar), toggle, -1);
  return bar;
}

GtkWidget *tree() {
  GtkTreeStore *store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  GtkTreeIter parent, child;
  const char *rows[][2] = {{"Folder", "open"}, {"Second", "row"}, {"Third", "row"}};
  for (auto &r : rows) {
    gtk_tree_store_append(store, &parent, nullptr);
    gtk_tree_store_set(store, &parent, 0, r[0], 1, r[1], -1);
  }
  // After the loop parent points at "Third", the last row added. It must go back to the first row,
  // or "Inside" would be put under "Third" and "Folder" would have nothing to expand.
  gtk_tree_model_get_iter_first(GTK_TREE_MODEL(store), &parent);
  gtk_tree_store_append(store, &child, &parent);
  gtk_tree_store_set(store, &child, 0, "Inside", 1, "child", -1);
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  // The view holds its own reference, so the store now lives as long as the view does.
  g_object_unref(store);
  const char *titles[] = {"Name", "Kind"};
  // View column i takes its text from model column i, so the titles must follow the store's column
  // order.
  for (int i = 0; i < 2; ++i)
    gtk_tree_view_append_column(GTK_TREE_VIEW(view),
        gtk_tree_view_column_new_with_attributes(titles[i], gtk_cell_renderer_text_new(),
                                                 "text", i, nullptr));
  GtkTreePath *path = gtk_tree_path_new_first();
  // Works only because the child row already exists; FALSE opens this level and not the ones below
  // it.
  gtk_tree_view_expand_row(GTK_TREE_VIEW(view), path, FALSE);
  gtk_tree_path_free(path);
  // Paths count rows per level, so "1" is "Second" even though the expanded "Inside" is drawn
  // between it and "Folder".
  path = gtk_tree_path_new_from_string("1");
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
  gtk_tree_path_free(path);
  GtkWidget *scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  // The vertical scrollbar is shown even when the rows fit. With overlay scrolling off, it also
  // keeps its own place beside the rows instead of fading in over them.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
  gtk_widget_set_size_request(scrolled, 170, 100);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  return scrolled;
}

GtkWidget *lists() {
  GtkWidget *box = vbox();
  GtkWidget *list = gtk_list_box_new();
  for (const char *t : {"List row", "Selected row", "Third row"})
    gtk_container_add(GTK_CONTAINER(list), gtk_label_new(t));
  // The list box wraps each label in a row of its own, so the row to select is fetched by index
  // and not through the label.
  gtk_list_box_select_row(GTK_LIST_BOX(list), gtk_list_box_get_row_at_index(GTK_LIST_BOX(list), 1));
  add(box, list);
  GtkWidget *expander = gtk_expander_new("Expander");
  gtk_container_add(GTK_CONTAINER(expander), gtk_label_new("Inside the expander"));
  // Expanded, so that the arrow is drawn in its open state and the child is seen.
  gtk_expander_set_expanded(GTK_EXPANDER(expander), TRUE);
  add(box, expander);
  GtkWidget *text = gtk_text_view_new();
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text)), "A text view", -1);
  GtkWidget *scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_widget_set_size_request(scrolled, 150, 40);
  gtk_container_add(GTK_CONTAINER(scrolled), text);
  add(box, scrolled);
  return box;
}

GtkWidget *info_bar() {
  // The list of button texts and responses has to end with a null pointer.
  GtkWidget *bar = gtk_info_bar_new_with_buttons("OK", GTK_RESPONSE_OK, nullptr);
  gtk_info_bar_set_message_type(GTK_INFO_BAR(bar), GTK_MESSAGE_INFO);
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(bar))),
                    gtk_label_new("An info bar"));
  return bar;
}

// A gear menu as GTK 3 programs have them: a menu button whose popover is a menu of the
// window's actions, one of them a check, one disabled.
GtkWidget *gear_menu(GtkWidget *window) {
  // The "true" state makes "wrap" a boolean action, which the menu draws as a check item. With no
  // handler of its own, activating it simply flips that state.
  GSimpleActionGroup *actions = g_simple_action_group_new();
  const GActionEntry entries[] = {{"wrap", nullptr, nullptr, "true", nullptr, {}},
                                  {"preferences", nullptr, nullptr, nullptr, nullptr, {}},
                                  {"close", nullptr, nullptr, nullptr, nullptr, {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(actions), entries, 3, nullptr);
  // The menu shows an item insensitive while its action is disabled.
  g_simple_action_set_enabled(
      G_SIMPLE_ACTION(g_action_map_lookup_action(G_ACTION_MAP(actions), "close")), FALSE);
  // Menu items find their action by climbing from the button to the window, so the button must end
  // up inside this window. "gallery" is the prefix the items below use, and the rest of each name
  // must match an entry above.
  gtk_widget_insert_action_group(window, "gallery", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  GMenu *model = g_menu_new();
  g_menu_append(model, "Preferences", "gallery.preferences");
  g_menu_append(model, "Wrap lines", "gallery.wrap");
  g_menu_append(model, "Close all", "gallery.close");
  GtkWidget *button = gtk_menu_button_new();
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(button), G_MENU_MODEL(model));
  gtk_menu_button_set_use_popover(GTK_MENU_BUTTON(button), TRUE);
  // The button keeps its own reference to the model; this one came from g_menu_new.
  g_object_unref(model);
  return button;
}

// Reads g.window, so the window has to be made before this is called.
GtkWidget *header_bar(Gallery &g) {
  GtkWidget *bar = gtk_header_bar_new();
  gtk_header_bar_set_title(GTK_HEADER_BAR(bar), "Header bar");
  gtk_header_bar_pack_start(GTK_HEADER_BAR(bar), gtk_button_new_with_label("Back"));
  g.gear = gear_menu(g.window);
  gtk_header_bar_pack_end(GTK_HEADER_BAR(bar), g.gear);
  return bar;
}

GtkWidget *panes() {
  GtkWidget *paned = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
  // TRUE lets a side share in extra width, and FALSE keeps it from shrinking below its minimum
  // size.
  gtk_paned_pack1(GTK_PANED(paned), gtk_label_new("Left"), TRUE, FALSE);
  gtk_paned_pack2(GTK_PANED(paned), gtk_label_new("Right"), TRUE, FALSE);
  gtk_widget_set_size_request(paned, 150, 30);
  return paned;
}

}  // namespace

// The window comes first because header_bar hangs the gear menu's actions on it. The columns are
// then filled the same way for both layouts, and only their parent differs. The pointers in the
// result are borrowed: once the window is destroyed they must not be used.
Gallery gallery_new(bool paged) {
  Gallery g;
  g.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(g.window), "Brindle");
  GtkWidget *outer = vbox();
  gtk_box_set_spacing(GTK_BOX(outer), 0);
  g.menu_bar = menu_bar(g);
  add(outer, g.menu_bar);
  add(outer, tool_bar());
  GtkWidget *columns[3] = {vbox(), vbox(), vbox()};
  add(columns[0], buttons(&g.default_button));
  add(columns[0], entries());
  add(columns[0], framed("Notebook", notebook(GTK_POS_TOP)));
  add(columns[1], ranges());
  add(columns[1], tree());
  add(columns[1], panes());
  GtkWidget *sides = hbox();
  add(sides, notebook(GTK_POS_LEFT));
  add(sides, notebook(GTK_POS_BOTTOM));
  add(columns[2], lists());
  add(columns[2], info_bar());
  add(columns[2], header_bar(g));
  add(columns[2], gtk_separator_new(GTK_ORIENTATION_HORIZONTAL));
  add(columns[2], sides);
  GtkWidget *body;
  if (paged) {
    body = gtk_notebook_new();
    const char *titles[] = {"Controls", "Views", "Containers"};
    for (int i = 0; i < 3; ++i) {
      gtk_container_set_border_width(GTK_CONTAINER(columns[i]), 4);
      gtk_notebook_append_page(GTK_NOTEBOOK(body), columns[i], gtk_label_new(titles[i]));
    }
    // Stays null in the other layout, so callers can tell the two apart by it.
    g.pages = body;
  } else {
    body = hbox();
    gtk_container_set_border_width(GTK_CONTAINER(body), 6);
    for (GtkWidget *c : columns) add(body, c);
    // Stands after the last column, to show a vertical separator.
    add(body, gtk_separator_new(GTK_ORIENTATION_VERTICAL));
  }
  // Only the body expands; the menu bar, toolbar and status bar keep their natural height when the
  // window grows.
  gtk_box_pack_start(GTK_BOX(outer), body, TRUE, TRUE, 0);
  GtkWidget *status = gtk_statusbar_new();
  gtk_statusbar_push(GTK_STATUSBAR(status), 0, "A status bar");
  add(outer, status);
  gtk_container_add(GTK_CONTAINER(g.window), outer);
  return g;
}

namespace {

// The press of a mouse button on the realized `window`, the event GTK wants for a pop-up.
GdkEvent *button_press(GtkWidget *window, guint button) {
  // Null before the window is realized, when there is nothing to address the event to.
  GdkWindow *gdk_window = gtk_widget_get_window(window);
  GdkEvent *click = gdk_event_new(GDK_BUTTON_PRESS);
  // gdk_event_free drops a reference to the event's window, so the event needs one of its own.
  click->button.window = GDK_WINDOW(g_object_ref(gdk_window));
  click->button.time = GDK_CURRENT_TIME;
  click->button.button = button;
  // GTK takes the device to grab for the menu from the event that triggers it.
  gdk_event_set_device(click, gdk_seat_get_pointer(gdk_display_get_default_seat(
                                  gdk_window_get_display(gdk_window))));
  return click;
}

}  // namespace

void popup_menu_at(GtkWidget *menu, GtkWidget *window, int x, int y) {
  GdkEvent *click = button_press(window, 3);
  // A rectangle of one pixel stands for the point. Both anchors are north-west, so for (40, 30)
  // the menu's top left corner goes there, unless GTK moves it to keep it on the screen.
  GdkRectangle at{x, y, 1, 1};
  gtk_menu_popup_at_rect(GTK_MENU(menu), gtk_widget_get_window(window), &at,
                         GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, click);
  gdk_event_free(click);
}

void popup_menu_below(GtkWidget *menu, GtkWidget *item, GtkWidget *window) {
  // Selecting the item would pop the menu up without an event to hold GTK's grab by.
  gtk_widget_set_state_flags(item, GTK_STATE_FLAG_PRELIGHT, FALSE);
  // Button 1, the left one. The item's bottom left corner is then matched with the menu's top
  // left, so the menu hangs flush below the item.
  GdkEvent *click = button_press(window, 1);
  gtk_menu_popup_at_widget(GTK_MENU(menu), item, GDK_GRAVITY_SOUTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           click);
  gdk_event_free(click);
}

void settle() {
  // A running spinner always has a frame to draw: stop after a second at most.
  const gint64 end = g_get_monotonic_time() + G_USEC_PER_SEC;
  // One empty queue is not enough, since events and frames can still arrive a moment later. It
  // takes three empty checks in a row, 20 ms apart, and pending work starts the count again: empty
  // at 20 and 40 ms but busy at 60 means 120 ms at the earliest. The inner loop tests the deadline
  // too, so a queue that keeps refilling cannot hold it here.
  for (int quiet = 0; quiet < 3 && g_get_monotonic_time() < end;) {
    g_usleep(20000);
    if (gtk_events_pending()) {
      quiet = 0;
      while (gtk_events_pending() && g_get_monotonic_time() < end) gtk_main_iteration_do(FALSE);
    } else {
      ++quiet;
    }
  }
}

// Needs a window that is shown and laid out, since the size comes from its allocation. That is in
// GTK's units: 300 x 200 at scale 2 makes a picture of 600 x 400 pixels.
Picture picture_of(GtkWidget *toplevel) {
  const int scale = gtk_widget_get_scale_factor(toplevel);
  return brindle::picture_drawn(scale * gtk_widget_get_allocated_width(toplevel),
                                scale * gtk_widget_get_allocated_height(toplevel), scale,
                                [&](cairo_t *cr) { gtk_widget_draw(toplevel, cr); });
}

namespace {

void count_warning(const gchar *domain, GLogLevelFlags level, const gchar *message,
                   gpointer count) {
  // Tests bits instead of comparing, because the level can carry flags such as the fatal one.
  // Plain messages, info and debug output are dropped without a trace.
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0) return;
  // count is the int given to cells_window. The handlers are not removed, so it has to outlive
  // whatever may still log.
  ++*static_cast<int *>(count);
  std::fprintf(stderr, "%s: %s\n", domain != nullptr ? domain : "", message);
}

}  // namespace

GtkWidget *cells_window(int argc, char **argv, int *count, GtkWidget **fixed) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return nullptr;
  }
  // Set before GTK starts, so that warnings from its start are counted too. This handler serves
  // the domains that have none of their own.
  g_log_set_default_handler(count_warning, count);
  // GLib picks a domain's handler only when its mask covers all bits of the message's level. The
  // fatal flag is therefore in the mask, or messages marked fatal would pass these handlers by.
  for (const char *domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "Pango"})
    g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL),
                      count_warning, count);
  // GTK is given no arguments to parse. *fixed is written only after this succeeds, so it means
  // nothing when null is returned.
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  *fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), *fixed);
  return window;
}

}  // namespace brindle_gtk3
