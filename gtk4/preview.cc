// brindle-gtk4-preview OUT.png: real GTK 4 widgets with the theme GTK 4 loaded, and their
// menu open beside them, as one picture.
// brindle-gtk4-preview --pages: the same widgets on three pages, each shown in turn with
// the menu open, then the theme switched away and back at run time; for checking what
// GTK 4 says about the theme while it draws.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>

#include "gallery.h"

namespace {

using brindle_gtk4::Picture;

int walk_pages() {
  brindle_gtk4::Gallery g = brindle_gtk4::gallery_new(true);
  gtk_window_present(GTK_WINDOW(g.window));
  brindle_gtk4::settle();
  for (int page = 0; page < 3; ++page) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(g.pages), page);
    brindle_gtk4::settle();
  }
  brindle_gtk4::popup_menu(g);
  gtk_popover_popdown(GTK_POPOVER(g.menu));
  // As a settings daemon switches themes: GTK 4 reloads the sheet by name.
  GtkSettings *settings = gtk_settings_get_default();
  g_object_set(settings, "gtk-theme-name", "Default", nullptr);
  brindle_gtk4::settle();
  g_object_set(settings, "gtk-theme-name", "Brindle", nullptr);
  brindle_gtk4::settle();
  gtk_window_destroy(GTK_WINDOW(g.window));
  return 0;
}

bool write_png(const Picture &window, const Picture &menu, const char *path) {
  const int gap = 8;
  const int width = window.width + gap + menu.width + gap, height = window.height;
  GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  const guint32 bg = window.at(window.width - 1, window.height - 1);
  gdk_pixbuf_fill(picture, bg << 8 | 0xff);
  guchar *data = gdk_pixbuf_get_pixels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const auto put = [&](const Picture &p, int x0, int y0) {
    for (int y = 0; y < p.height && y0 + y < height; ++y)
      for (int x = 0; x < p.width; ++x) {
        guchar *d = data + (y0 + y) * stride + 3 * (x0 + x);
        const guint32 px = p.at(x, y);
        d[0] = guchar(px >> 16), d[1] = guchar(px >> 8), d[2] = guchar(px);
      }
  };
  put(window, 0, 0);
  put(menu, window.width + gap, gap);
  const bool ok = gdk_pixbuf_save(picture, path, "png", nullptr, nullptr);
  g_object_unref(picture);
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  if (!gtk_init_check()) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--pages") == 0) return walk_pages();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png | --pages\n", argv[0]);
    return 2;
  }
  brindle_gtk4::Gallery g = brindle_gtk4::gallery_new(false);
  gtk_window_present(GTK_WINDOW(g.window));
  brindle_gtk4::settle();
  brindle_gtk4::popup_menu(g);
  const Picture window = brindle_gtk4::picture_of(g.window);
  const Picture menu = brindle_gtk4::picture_of(g.menu);
  if (window.width == 0 || menu.width == 0) {
    std::fprintf(stderr, "%s: cannot draw the windows\n", argv[0]);
    return 1;
  }
  if (!write_png(window, menu, argv[1])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
