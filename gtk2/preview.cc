// brindle-gtk2-preview OUT.png [ZOOM]: real GTK 2 widgets with the twin's theme, and a menu
// popped up beside them, as one picture, each pixel ZOOM times as large (1 by default).
// Run it on an X server with GTK_PATH and GTK2_RC_FILES naming the built engine and the
// theme, or with the theme chosen by name.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gallery.h"

int main(int argc, char **argv) {
  const int zoom = argc == 3 ? std::atoi(argv[2]) : 1;
  if ((argc != 2 && argc != 3) || zoom < 1 || zoom > 16) {
    std::fprintf(stderr, "usage: %s OUT.png [ZOOM]\n", argv[0]);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  brindle_gtk2::Gallery gallery = brindle_gtk2::gallery_new();
  gtk_window_move(GTK_WINDOW(gallery.window), 0, 0);
  gtk_widget_show_all(gallery.window);
  brindle_gtk2::settle();
  // Without the engine the picture would show GTK's own look.
  if (std::strcmp(G_OBJECT_TYPE_NAME(gallery.window->style), "BrindleStyle") != 0) {
    std::fprintf(stderr, "%s: the theme's engine did not load (the style is a %s)\n",
                 argv[0], G_OBJECT_TYPE_NAME(gallery.window->style));
    return 1;
  }
  const gint width = gallery.window->allocation.width;
  const gint height = gallery.window->allocation.height;
  brindle_gtk2::popup_menu(gallery, width + 8, 8);
  brindle_gtk2::settle();
  GtkWidget *menu = GTK_MENU(gallery.menu)->toplevel;
  const gint total_width = width + 16 + menu->allocation.width;

  // Both toplevels side by side on the window's background.
  const GdkColor bg = gallery.window->style->bg[GTK_STATE_NORMAL];
  GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, total_width, height);
  gdk_pixbuf_fill(picture, (guint32(bg.red >> 8) << 24) | (guint32(bg.green >> 8) << 16) |
                               (guint32(bg.blue >> 8) << 8) | 0xff);
  gdk_pixbuf_get_from_drawable(picture, gallery.window->window, nullptr, 0, 0, 0, 0, width,
                               height);
  gdk_pixbuf_get_from_drawable(picture, menu->window, nullptr, 0, 0, width + 8, 8,
                               menu->allocation.width,
                               MIN(menu->allocation.height, height - 8));
  if (picture != nullptr && zoom > 1) {
    GdkPixbuf *zoomed = gdk_pixbuf_scale_simple(picture, total_width * zoom, height * zoom,
                                                GDK_INTERP_NEAREST);
    g_object_unref(picture);
    picture = zoomed;
  }
  if (picture == nullptr || !gdk_pixbuf_save(picture, argv[1], "png", nullptr, nullptr)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  g_object_unref(picture);
  return 0;
}
