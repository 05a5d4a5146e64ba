// The resize grips of the Qt test drawn by the GTK 2 twin on the real GTK 2, as a status
// bar asks for its grip: on the window's background, in the status bar's style. Writes the
// cells as run_program reads them: "name width height" on standard output, the pixels as
// RGB bytes in OUT.

#include <gtk/gtk.h>

#include <cstdio>
#include <string_view>

#include "cases.h"

namespace {

using namespace brindle_qt_test;

GdkWindowEdge edge_of(GripCorner corner) {
  switch (corner) {
    case GripCorner::top_left: return GDK_WINDOW_EDGE_NORTH_WEST;
    case GripCorner::top_right: return GDK_WINDOW_EDGE_NORTH_EAST;
    case GripCorner::bottom_left: return GDK_WINDOW_EDGE_SOUTH_WEST;
    case GripCorner::bottom_right: break;
  }
  return GDK_WINDOW_EDGE_SOUTH_EAST;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *statusbar = gtk_statusbar_new();
  gtk_container_add(GTK_CONTAINER(window), statusbar);
  gtk_widget_realize(window);
  gtk_widget_realize(statusbar);
  GtkStyle *style = gtk_widget_get_style(statusbar);
  if (std::string_view(G_OBJECT_TYPE_NAME(style)) != "BrindleStyle") {
    std::fprintf(stderr, "%s: the twin did not load (the style is a %s)\n", argv[0],
                 G_OBJECT_TYPE_NAME(style));
    return 1;
  }
  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (const GripCase &c : kGrips) {
    GdkPixmap *pixmap = gdk_pixmap_new(window->window, c.width, c.height, -1);
    gdk_draw_rectangle(pixmap, style->bg_gc[GTK_STATE_NORMAL], TRUE, 0, 0, c.width, c.height);
    gtk_paint_resize_grip(style, pixmap, GTK_STATE_NORMAL, nullptr, statusbar, "statusbar",
                          edge_of(c.corner), 0, 0, c.width, c.height);
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_drawable(nullptr, pixmap, nullptr, 0, 0, 0, 0,
                                                     c.width, c.height);
    g_object_unref(pixmap);
    if (pixbuf == nullptr) return 1;
    const guchar *data = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) std::fwrite(data + y * stride + x * channels, 1, 3, out);
    g_object_unref(pixbuf);
    std::printf("%s %d %d\n", c.name, c.width, c.height);
  }
  std::fclose(out);
  gtk_widget_destroy(window);
  return 0;
}
