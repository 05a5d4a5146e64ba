/*
 * Builds a window of GTK 2 widgets fixed in various states, and drives some of them into states
 * that normally need a user. The builders in the unnamed namespace create widgets, pack them and
 * record the ones needed later in the Gallery passed by reference; gallery_new calls them and
 * assembles the window without showing it. The remaining functions act on the recorded widgets
 * once the window is on screen, opening popups or sending made-up focus and pointer events.
 * Several of them end by running settle, so that the result has been drawn when they return.
 */
#include "gallery.h"

#include <unistd.h>

#include <initializer_list>

namespace brindle_gtk2 {
namespace {

// The border is set on the child, not the frame, so the gap lies inside the frame's line. The
// child must therefore be a container, which the boxes from buttons and states are.
GtkWidget *framed(const char *title, GtkWidget *child) {
  GtkWidget *frame = gtk_frame_new(title);
  gtk_container_set_border_width(GTK_CONTAINER(child), 4);
  gtk_container_add(GTK_CONTAINER(frame), child);
  return frame;
}

GtkWidget *buttons(Gallery &gallery) {
  GtkWidget *box = gtk_vbox_new(FALSE, 4);
  gallery.button = gtk_button_new_with_label("Button");
  gtk_box_pack_start(GTK_BOX(box), gallery.button, FALSE, FALSE, 0);
  GtkWidget *insensitive = gtk_button_new_with_label("Insensitive");
  gtk_widget_set_sensitive(insensitive, FALSE);
  gtk_box_pack_start(GTK_BOX(box), insensitive, FALSE, FALSE, 0);
  GtkWidget *toggle = gtk_toggle_button_new_with_label("Toggled");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), TRUE);
  gtk_box_pack_start(GTK_BOX(box), toggle, FALSE, FALSE, 0);
  gallery.checked = gtk_check_button_new_with_label("Checked");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(gallery.checked), TRUE);
  gtk_box_pack_start(GTK_BOX(box), gallery.checked, FALSE, FALSE, 0);
  gallery.unchecked = gtk_check_button_new_with_label("Unchecked");
  gtk_box_pack_start(GTK_BOX(box), gallery.unchecked, FALSE, FALSE, 0);
  // A null group starts a new one, and GTK makes its first member active. The second button joins
  // through the first and so starts off, which is why neither needs an explicit set_active.
  GtkWidget *radio = gtk_radio_button_new_with_label(nullptr, "Radio on");
  GtkWidget *other =
      gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(radio), "Radio off");
  gtk_box_pack_start(GTK_BOX(box), radio, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), other, FALSE, FALSE, 0);
  GtkWidget *entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "Entry");
  gtk_box_pack_start(GTK_BOX(box), entry, FALSE, FALSE, 0);
  gallery.spin = gtk_spin_button_new_with_range(0, 100, 1);
  gtk_box_pack_start(GTK_BOX(box), gallery.spin, FALSE, FALSE, 0);
  return box;
}

GtkWidget *ranges(Gallery &gallery) {
  GtkWidget *box = gtk_vbox_new(FALSE, 4);
  GtkWidget *hscale = gtk_hscale_new_with_range(0, 100, 1);
  // Hides the number GTK would otherwise draw beside the slider.
  gtk_scale_set_draw_value(GTK_SCALE(hscale), FALSE);
  gtk_range_set_value(GTK_RANGE(hscale), 30);
  gtk_box_pack_start(GTK_BOX(box), hscale, FALSE, FALSE, 0);
  // The arguments are value, lower, upper, step, page increment and page size. A page size of 20
  // in a range of 100 makes the slider a fifth of the trough, here covering 20 to 40, and limits
  // the value to 100 - 20 = 80.
  GtkObject *adjustment = gtk_adjustment_new(20, 0, 100, 1, 10, 20);
  GtkWidget *hscrollbar = gtk_hscrollbar_new(GTK_ADJUSTMENT(adjustment));
  gtk_box_pack_start(GTK_BOX(box), hscrollbar, FALSE, FALSE, 0);
  GtkWidget *progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.6);
  // The text is independent of the fraction, so the two have to be changed together.
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(progress), "60 %");
  gallery.progress = progress;
  gtk_box_pack_start(GTK_BOX(box), progress, FALSE, FALSE, 0);

  GtkWidget *row = gtk_hbox_new(FALSE, 4);
  // With value 0 and page size 30 the slider sits at the top and fills 30% of the trough. The size
  // request below keeps the natural width (-1) but asks for 90 pixels of height, giving the slider
  // room to show.
  GtkWidget *vscrollbar =
      gtk_vscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 100, 1, 10, 30)));
  gtk_widget_set_size_request(vscrollbar, -1, 90);
  gtk_box_pack_start(GTK_BOX(row), vscrollbar, FALSE, FALSE, 0);
  GtkWidget *paned = gtk_hpaned_new();
  // For both halves, TRUE lets the pane grow with the window and FALSE stops the divider from
  // squeezing it below the size its label needs.
  gtk_paned_pack1(GTK_PANED(paned), gtk_label_new("Left"), TRUE, FALSE);
  gtk_paned_pack2(GTK_PANED(paned), gtk_label_new("Right"), TRUE, FALSE);
  gtk_box_pack_start(GTK_BOX(row), paned, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(box), row, TRUE, TRUE, 0);

  // Appends rather than assigns, because tree adds its own scrollbar to the same two lists. As
  // gallery_new calls this function first, the tree's scrollbar comes last in both. The scale is a
  // range but not a scrollbar, so it goes into the first list alone.
  gallery.ranges.insert(gallery.ranges.end(), {hscale, hscrollbar, vscrollbar});
  gallery.scrollbars.insert(gallery.scrollbars.end(), {hscrollbar, vscrollbar});
  return box;
}

GtkWidget *tree(Gallery &gallery) {
  // A name, and a toggle that is on for the first row and partly on for the second.
  GtkTreeStore *store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_BOOLEAN, G_TYPE_BOOLEAN);
  GtkTreeIter parent;
  GtkTreeIter child;
  int row = 0;
  for (const char *name : {"Fruit", "Vegetables", "Grains", "Nuts", "Herbs", "Spices"}) {
    gtk_tree_store_append(store, &parent, nullptr);
    // Column 1 is the toggle's active value and column 2 its inconsistent flag: row 0 stores TRUE,
    // FALSE, row 1 stores FALSE, TRUE, and later rows FALSE, FALSE. The -1 ends the argument list.
    gtk_tree_store_set(store, &parent, 0, name, 1, row == 0, 2, row == 1, -1);
    ++row;
    for (const char *item : {"First", "Second"}) {
      gtk_tree_store_append(store, &child, &parent);
      // The two boolean columns are left unset, which the toggle renderer reads as FALSE.
      gtk_tree_store_set(store, &child, 0, item, -1);
    }
  }
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  gallery.tree = view;
  // The view holds its own reference to the model, so dropping this one lets the store go away
  // with the view.
  g_object_unref(store);
  gtk_tree_view_set_rules_hint(GTK_TREE_VIEW(view), TRUE);
  GtkTreeViewColumn *column = gtk_tree_view_column_new_with_attributes(
      "Name", gtk_cell_renderer_text_new(), "text", 0, nullptr);
  // Sortable, but left in the model's order until its header is clicked.
  gtk_tree_view_column_set_sort_column_id(column, 0);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  // The header button belongs to the column; it is recorded so that the header can be reached as a
  // widget.
  gallery.tree_column_button = column->button;
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "On",
                                              gtk_cell_renderer_toggle_new(), "active", 1,
                                              "inconsistent", 2, nullptr);
  // Every row but the last open, so that the list is longer than its window.
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  // Paths count from zero, so "5" is the sixth top-level row, Spices. It must be collapsed after
  // expand_all, which would open it again. That leaves 6 parents and 5 * 2 children, 16 rows in
  // all.
  GtkTreePath *last = gtk_tree_path_new_from_string("5");
  gtk_tree_view_collapse_row(GTK_TREE_VIEW(view), last);
  gtk_tree_path_free(last);
  GtkTreePath *path = gtk_tree_path_new_first();
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
  gtk_tree_path_free(path);

  GtkWidget *scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                 GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  gtk_widget_set_size_request(scrolled, 190, 120);
  // This scrollbar is created and owned by the scrolled window; the lists merely borrow the
  // pointer.
  gallery.ranges.push_back(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled)));
  gallery.scrollbars.push_back(gallery.ranges.back());
  return scrolled;
}

GtkWidget *check_button(const char *label, bool active, bool sensitive) {
  GtkWidget *button = gtk_check_button_new_with_label(label);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), active);
  gtk_widget_set_sensitive(button, sensitive);
  return button;
}

GtkWidget *states(Gallery &gallery) {
  GtkWidget *box = gtk_vbox_new(FALSE, 4);
  gallery.partly = check_button("Partly checked", false, true);
  // Inconsistent is purely a matter of drawing: the active value underneath stays FALSE, and a
  // click does not clear the flag by itself.
  gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(gallery.partly), TRUE);
  gallery.insensitive_checked = check_button("Checked", true, false);
  gallery.insensitive_unchecked = check_button("Unchecked", false, false);
  gallery.insensitive_radio_on = gtk_radio_button_new_with_label(nullptr, "Radio on");
  gallery.insensitive_radio_off = gtk_radio_button_new_with_label_from_widget(
      GTK_RADIO_BUTTON(gallery.insensitive_radio_on), "Radio off");
  GtkWidget *spin = gtk_spin_button_new_with_range(0, 100, 1);
  GtkWidget *combo = gtk_combo_box_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "Insensitive");
  // A new combo box has nothing selected, so without this it would be drawn blank.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  // The two check buttons are already insensitive from check_button, and setting it again changes
  // nothing. The radio buttons, the spin button and the combo box get it here.
  for (GtkWidget *w : {gallery.insensitive_checked, gallery.insensitive_unchecked,
                       gallery.insensitive_radio_on, gallery.insensitive_radio_off, spin,
                       combo})
    gtk_widget_set_sensitive(w, FALSE);
  gallery.combo = gtk_combo_box_new_text();
  for (const char *item : {"First", "Second", "Third"})
    gtk_combo_box_append_text(GTK_COMBO_BOX(gallery.combo), item);
  gtk_combo_box_set_active(GTK_COMBO_BOX(gallery.combo), 0);
  // The order of this list is the order from top to bottom on screen.
  for (GtkWidget *w : {gallery.partly, gallery.insensitive_checked,
                       gallery.insensitive_unchecked, gallery.insensitive_radio_on,
                       gallery.insensitive_radio_off, spin, combo, gallery.combo})
    gtk_box_pack_start(GTK_BOX(box), w, FALSE, FALSE, 0);
  return box;
}

// Builds two separate things: the bar, which is returned for packing, and a menu that is kept in
// the gallery for popup_menu. The menu is not attached to "File", so clicking that item does not
// open it.
GtkWidget *menu_bar(Gallery &gallery) {
  GtkWidget *bar = gtk_menu_bar_new();
  GtkWidget *file = gtk_menu_item_new_with_label("File");
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), file);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("Edit"));

  GtkWidget *menu = gtk_menu_new();
  gallery.menu_item = gtk_menu_item_new_with_label("Open");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gallery.menu_item);
  GtkWidget *check = gtk_check_menu_item_new_with_label("Checked item");
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(check), TRUE);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), check);
  gallery.check_item = check;
  gallery.unchecked_item = gtk_check_menu_item_new_with_label("Unchecked item");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gallery.unchecked_item);
  gallery.partly_item = gtk_check_menu_item_new_with_label("Partly checked item");
  gtk_check_menu_item_set_inconsistent(GTK_CHECK_MENU_ITEM(gallery.partly_item), TRUE);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gallery.partly_item);
  gallery.insensitive_item = gtk_check_menu_item_new_with_label("Insensitive item");
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(gallery.insensitive_item), TRUE);
  gtk_widget_set_sensitive(gallery.insensitive_item, FALSE);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gallery.insensitive_item);
  GtkWidget *radio = gtk_radio_menu_item_new_with_label(nullptr, "Radio item");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), radio);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
  GtkWidget *more = gtk_menu_item_new_with_label("More");
  GtkWidget *submenu = gtk_menu_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(submenu), gtk_menu_item_new_with_label("Nothing"));
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(more), submenu);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), more);
  // The menu is outside the window's widget tree, so showing the window would not reach its items.
  // For a GtkMenu, show_all shows the items without popping up the menu itself.
  gtk_widget_show_all(menu);
  gallery.menu = menu;
  return bar;
}

}  // namespace

// GTK must be initialised before this is called, and the caller has to show the window. The
// returned struct holds plain pointers, so widgets inside the window must not be used through it
// after the window is destroyed.
Gallery gallery_new() {
  Gallery gallery;
  gallery.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(gallery.window), "Brindle for GTK 2");
  GtkWidget *outer = gtk_vbox_new(FALSE, 0);
  gtk_box_pack_start(GTK_BOX(outer), menu_bar(gallery), FALSE, FALSE, 0);

  GtkWidget *body = gtk_hbox_new(FALSE, 8);
  gtk_container_set_border_width(GTK_CONTAINER(body), 10);
  gtk_box_pack_start(GTK_BOX(body), framed("Buttons", buttons(gallery)), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(body), framed("States", states(gallery)), FALSE, FALSE, 0);

  GtkWidget *notebook = gtk_notebook_new();
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), ranges(gallery),
                           gtk_label_new("Ranges"));
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new("Nothing here"),
                           gtk_label_new("Other"));
  gtk_box_pack_start(GTK_BOX(body), notebook, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(body), tree(gallery), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(outer), body, TRUE, TRUE, 0);

  GtkWidget *status = gtk_statusbar_new();
  gallery.statusbar = status;
  gtk_statusbar_push(GTK_STATUSBAR(status), 0, "Ready");
  gtk_box_pack_start(GTK_BOX(outer), status, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(gallery.window), outer);
  return gallery;
}

// Opens the menu with its top left corner at x, y in screen coordinates and highlights its first
// item, as if the pointer were over it. It does not call settle, so drawing is left to later event
// processing.
void popup_menu(Gallery &gallery, gint x, gint y) {
  gtk_menu_popup(GTK_MENU(gallery.menu), nullptr, nullptr, nullptr, nullptr, 0,
                 GDK_CURRENT_TIME);
  // gtk_menu_popup chooses a position itself, since it is given no position function, so the move
  // has to come after it. The window moved is the popup that GTK wraps around the menu.
  gtk_window_move(GTK_WINDOW(GTK_MENU(gallery.menu)->toplevel), x, y);
  gtk_menu_shell_select_item(GTK_MENU_SHELL(gallery.menu), gallery.menu_item);
}

// Returns the combo box's open list, or null if no mapped menu is found, for example when the
// theme shows the choices as a list instead of a menu.
GtkWidget *popup_combo(Gallery &gallery) {
  gtk_combo_box_popup(GTK_COMBO_BOX(gallery.combo));
  // Gives the popup time to be mapped, which the search below depends on.
  settle();
  // The list is a menu in a pop-up window of its own.
  GtkWidget *menu = nullptr;
  GList *toplevels = gtk_window_list_toplevels();
  for (GList *l = toplevels; l != nullptr; l = l->next) {
    GtkWidget *child = gtk_bin_get_child(GTK_BIN(l->data));
    // Windows without a child are skipped, as is the gallery's own menu, which may be open too.
    // The mapped test rules out menus that exist but are closed.
    if (child != nullptr && GTK_IS_MENU(child) && child != gallery.menu &&
        gtk_widget_get_mapped(child))
      menu = child;
  }
  // Frees the list cells; the windows in them are not owned here.
  g_list_free(toplevels);
  return menu;
}

// Makes the widget look focused even if the window system has not given its window the focus.
// Grabbing selects the focus widget within the window, and the made-up focus-in event then makes
// the window treat itself as focused. The window must already be realized, as its GdkWindow is
// used.
void give_focus(GtkWidget *widget) {
  GtkWidget *window = gtk_widget_get_toplevel(widget);
  gtk_widget_grab_focus(widget);
  GdkEvent *focus = gdk_event_new(GDK_FOCUS_CHANGE);
  // gdk_event_free drops a reference on the event's window, so one is taken here to keep the count
  // balanced.
  focus->focus_change.window = GDK_WINDOW(g_object_ref(window->window));
  focus->focus_change.in = TRUE;
  gtk_widget_send_focus_change(window, focus);
  gdk_event_free(focus);
  gtk_widget_queue_draw(window);
  settle();
}

// Puts a button into its pressed look, or takes it out again, without a real pointer. The button
// must be realized, because its event_window receives the events. A call with true needs a later
// one with false to let go.
void hold_down(GtkWidget *button, bool down) {
  const auto send = [button](GdkEventType type) {
    GdkEvent *event = gdk_event_new(type);
    GdkWindow *input = GDK_WINDOW(g_object_ref(GTK_BUTTON(button)->event_window));
    if (type == GDK_ENTER_NOTIFY || type == GDK_LEAVE_NOTIFY) {
      event->crossing.window = input;
      event->crossing.detail = GDK_NOTIFY_NONLINEAR;
    } else {
      event->button.window = input;
      // Button 1 is the one GtkButton reacts to, and the point 2, 2 lies just inside its top left
      // corner.
      event->button.button = 1;
      event->button.x = event->button.y = 2;
    }
    gtk_main_do_event(event);
    gdk_event_free(event);
  };
  // A GtkButton is drawn pressed when the pointer is both inside and down, so entering comes
  // before the press. On the way out, leaving comes before the release, so the release does not
  // count as a click and a check button keeps its value.
  send(down ? GDK_ENTER_NOTIFY : GDK_LEAVE_NOTIFY);
  send(down ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
  settle();
}

// One pass is not enough, since handling events can queue redraws and timers fire later. Each of
// the 40 rounds empties the event queue, paints pending areas, waits for the display to catch up
// and sleeps 10 ms, so a call takes at least 400 ms.
void settle() {
  for (int i = 0; i < 40; ++i) {
    while (gtk_events_pending()) gtk_main_iteration();
    gdk_window_process_all_updates();
    gdk_flush();
    usleep(10000);
  }
}

}  // namespace brindle_gtk2
