// brindle-gtk3-preview OUT.png [ZOOM]: real GTK 3 widgets with the theme GTK 3 loaded, the
// menu bar's menu open below its item and the header bar's popover menu open, as one
// picture.
// brindle-gtk3-preview --pages: the same widgets on three pages, each shown in turn with
// the menu open, then quits; for checking what GTK 3 says about the theme while it draws.
// brindle-gtk3-preview --switch THEME: the same widgets (a scale among them) under the theme
// GTK started with, then switched to THEME and back at run time, as a settings change does.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gallery.h"

namespace {

// The window's background colour, as gdk_pixbuf_fill takes it.
guint32 background(GtkWidget *window) {
  GdkRGBA bg;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_style_context_get_background_color(gtk_widget_get_style_context(window),
                                         GTK_STATE_FLAG_NORMAL, &bg);
  G_GNUC_END_IGNORE_DEPRECATIONS
  return (guint32(bg.red * 255) << 24) | (guint32(bg.green * 255) << 16) |
         (guint32(bg.blue * 255) << 8) | 0xff;
}

void popup(brindle_gtk3::Gallery &g, int x, int y) {
  brindle_gtk3::popup_menu_at(g.menu, g.window, x, y);
  brindle_gtk3::settle();
  // The first item highlighted, as under the pointer.
  GList *items = gtk_container_get_children(GTK_CONTAINER(g.menu));
  gtk_menu_shell_select_item(GTK_MENU_SHELL(g.menu), GTK_WIDGET(items->data));
  g_list_free(items);
  brindle_gtk3::settle();
}

int walk_pages() {
  brindle_gtk3::Gallery g = brindle_gtk3::gallery_new(true);
  gtk_widget_show_all(g.window);
  // A focused button that receives the default would keep it.
  gtk_window_set_focus(GTK_WINDOW(g.window), nullptr);
  gtk_widget_grab_default(g.default_button);
  brindle_gtk3::settle();
  for (int page = 0; page < 3; ++page) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(g.pages), page);
    brindle_gtk3::settle();
  }
  popup(g, 10, 10);
  gtk_menu_popdown(GTK_MENU(g.menu));
  brindle_gtk3::settle();
  gtk_widget_destroy(g.window);
  return 0;
}

// Every widget class is in use before the theme is switched to, as in a program whose
// user picks the theme while it runs.
int switch_theme(const char *theme) {
  brindle_gtk3::Gallery g = brindle_gtk3::gallery_new(false);
  gtk_widget_show_all(g.window);
  brindle_gtk3::settle();
  GtkSettings *settings = gtk_settings_get_default();
  gchar *before = nullptr;
  g_object_get(settings, "gtk-theme-name", &before, nullptr);
  for (int i = 0; i < 3; ++i) {
    g_object_set(settings, "gtk-theme-name", theme, nullptr);
    brindle_gtk3::settle();
    g_object_set(settings, "gtk-theme-name", before, nullptr);
    brindle_gtk3::settle();
  }
  g_free(before);
  gtk_widget_destroy(g.window);
  return 0;
}

// The first widget of the type under `root`, inner children included.
GtkWidget *first_of(GtkWidget *root, const char *type) {
  if (g_strcmp0(G_OBJECT_TYPE_NAME(root), type) == 0) return root;
  std::pair<GtkWidget *, const char *> search{nullptr, type};
  if (GTK_IS_CONTAINER(root))
    gtk_container_forall(GTK_CONTAINER(root), [](GtkWidget *w, gpointer data) {
      auto *s = static_cast<std::pair<GtkWidget *, const char *> *>(data);
      if (s->first == nullptr) s->first = first_of(w, s->second);
    }, &search);
  return search.first;
}

GdkPixbuf *grab(GtkWidget *widget, int x, int y, int width, int height) {
  return gdk_pixbuf_get_from_window(gtk_widget_get_window(widget), x, y, width, height);
}

// The gallery as a picture: the window with its header bar's popover menu open, a model
// button highlighted, and over it the menu bar's first menu as it opens below its item,
// its first item highlighted; the picture as high as the menu needs.
GdkPixbuf *picture_of(brindle_gtk3::Gallery &g) {
  gtk_window_move(GTK_WINDOW(g.window), 0, 0);
  gtk_widget_show_all(g.window);
  // A focused button that receives the default would keep it.
  gtk_window_set_focus(GTK_WINDOW(g.window), nullptr);
  gtk_widget_grab_default(g.default_button);
  brindle_gtk3::settle();
  GtkPopover *popover = gtk_menu_button_get_popover(GTK_MENU_BUTTON(g.gear));
  gtk_popover_popup(popover);
  brindle_gtk3::settle();
  if (GtkWidget *item = first_of(GTK_WIDGET(popover), "GtkModelButton"))
    gtk_widget_set_state_flags(item, GTK_STATE_FLAG_PRELIGHT, FALSE);
  brindle_gtk3::settle();
  const int width = gtk_widget_get_allocated_width(g.window);
  const int height = gtk_widget_get_allocated_height(g.window);
  GdkPixbuf *window = grab(g.window, 0, 0, width, height);
  gtk_popover_popdown(popover);
  brindle_gtk3::settle();

  brindle_gtk3::popup_menu_below(g.menu, g.menu_item, g.window);
  brindle_gtk3::settle();
  GList *items = gtk_container_get_children(GTK_CONTAINER(g.menu));
  gtk_menu_shell_select_item(GTK_MENU_SHELL(g.menu), GTK_WIDGET(items->data));
  g_list_free(items);
  brindle_gtk3::settle();
  GtkWidget *menu = gtk_widget_get_toplevel(g.menu);
  int wx = 0, wy = 0, mx = 0, my = 0, bx = 0, by = 0;
  gdk_window_get_origin(gtk_widget_get_window(g.window), &wx, &wy);
  gdk_window_get_origin(gtk_widget_get_window(menu), &mx, &my);
  gtk_widget_translate_coordinates(g.menu_bar, g.window, 0, 0, &bx, &by);
  const int bar_width = gtk_widget_get_allocated_width(g.menu_bar);
  const int bar_height = gtk_widget_get_allocated_height(g.menu_bar);
  const int menu_width = gtk_widget_get_allocated_width(menu);
  const int menu_height = gtk_widget_get_allocated_height(menu);
  GdkPixbuf *bar = grab(g.window, bx, by, bar_width, bar_height);
  GdkPixbuf *popped = grab(menu, 0, 0, menu_width, menu_height);
  GdkPixbuf *picture = nullptr;
  if (window != nullptr && bar != nullptr && popped != nullptr) {
    const int x = mx - wx, y = my - wy;
    picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, MAX(width, x + menu_width),
                             MAX(height, y + menu_height));
    gdk_pixbuf_fill(picture, background(g.window));
    gdk_pixbuf_copy_area(window, 0, 0, width, height, picture, 0, 0);
    gdk_pixbuf_copy_area(bar, 0, 0, bar_width, bar_height, picture, bx, by);
    gdk_pixbuf_copy_area(popped, 0, 0, menu_width, menu_height, picture, x, y);
  }
  for (GdkPixbuf *p : {window, bar, popped})
    if (p != nullptr) g_object_unref(p);
  gtk_menu_popdown(GTK_MENU(g.menu));
  gtk_widget_unset_state_flags(g.menu_item, GTK_STATE_FLAG_PRELIGHT);
  return picture;
}

}  // namespace

int main(int argc, char **argv) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--pages") == 0) return walk_pages();
  if (argc == 3 && std::strcmp(argv[1], "--switch") == 0) return switch_theme(argv[2]);
  const int zoom = argc == 3 ? std::atoi(argv[2]) : 1;
  if ((argc != 2 && argc != 3) || zoom < 1 || zoom > 16) {
    std::fprintf(stderr, "usage: %s OUT.png [ZOOM] | --pages | --switch THEME\n", argv[0]);
    return 2;
  }
  brindle_gtk3::Gallery g = brindle_gtk3::gallery_new(false);
  GdkPixbuf *picture = picture_of(g);
  if (picture == nullptr) {
    std::fprintf(stderr, "%s: cannot read the windows back\n", argv[0]);
    return 1;
  }
  const int total = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
  if (zoom > 1) {
    GdkPixbuf *zoomed = gdk_pixbuf_scale_simple(picture, total * zoom, height * zoom,
                                                GDK_INTERP_NEAREST);
    g_object_unref(picture);
    picture = zoomed;
  }
  if (!gdk_pixbuf_save(picture, argv[1], "png", nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  g_object_unref(picture);
  return 0;
}
