// brindle-gtk3-preview OUT.png [ZOOM]: real GTK 3 widgets with the theme GTK 3 loaded, and
// their menu popped up beside them, as one picture.
// brindle-gtk3-preview --pages: the same widgets on three pages, each shown in turn with
// the menu open, then quits; for checking what GTK 3 says about the theme while it draws.
// brindle-gtk3-preview --switch THEME: the same widgets (a scale among them) under the theme
// GTK started with, then switched to THEME and back at run time, as a settings change does.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gallery.h"

namespace {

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
  gtk_window_move(GTK_WINDOW(g.window), 0, 0);
  gtk_widget_show_all(g.window);
  // A focused button that receives the default would keep it.
  gtk_window_set_focus(GTK_WINDOW(g.window), nullptr);
  gtk_widget_grab_default(g.default_button);
  brindle_gtk3::settle();
  const int width = gtk_widget_get_allocated_width(g.window);
  const int height = gtk_widget_get_allocated_height(g.window);
  popup(g, width + 8, 8);
  GtkWidget *menu = gtk_widget_get_toplevel(g.menu);
  const int menu_width = gtk_widget_get_allocated_width(menu);
  const int menu_height = MIN(gtk_widget_get_allocated_height(menu), height - 8);

  GtkStyleContext *context = gtk_widget_get_style_context(g.window);
  GdkRGBA bg;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_style_context_get_background_color(context, GTK_STATE_FLAG_NORMAL, &bg);
  G_GNUC_END_IGNORE_DEPRECATIONS
  const int total = width + 16 + menu_width;
  GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, total, height);
  gdk_pixbuf_fill(picture, (guint32(bg.red * 255) << 24) | (guint32(bg.green * 255) << 16) |
                               (guint32(bg.blue * 255) << 8) | 0xff);
  GdkPixbuf *window = gdk_pixbuf_get_from_window(gtk_widget_get_window(g.window), 0, 0, width,
                                                 height);
  GdkPixbuf *popped = gdk_pixbuf_get_from_window(gtk_widget_get_window(menu), 0, 0,
                                                 menu_width, menu_height);
  if (window == nullptr || popped == nullptr) {
    std::fprintf(stderr, "%s: cannot read the windows back\n", argv[0]);
    return 1;
  }
  gdk_pixbuf_copy_area(window, 0, 0, width, height, picture, 0, 0);
  gdk_pixbuf_copy_area(popped, 0, 0, menu_width, menu_height, picture, width + 8, 8);
  g_object_unref(window);
  g_object_unref(popped);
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
