// The widgets the GTK 3 theme draws as the GTK 2 twin does, on the real GTK 2 with the
// twin: a scrollbar, a combo box without an active item and a scale, at the sizes of the
// GTK 3 side (gtk3/tests/glyphs.h). Writes their cells as that side does: "name width
// height" on standard output, the pixels as RGB bytes in OUT.

#include <gtk/gtk.h>

#include <cstdio>
#include <vector>

#include "glyphs.h"

namespace {

using namespace brindle_gtk3;

GtkWidget *sized(GtkWidget *w, int width, int height) {
  gtk_widget_set_size_request(w, width, height);
  return w;
}

GtkWidget *make(Glyph g) {
  switch (g) {
    case Glyph::stepper: {
      GtkObject *adj = gtk_adjustment_new(20, 0, 100, 1, 10, 25);
      return sized(gtk_vscrollbar_new(GTK_ADJUSTMENT(adj)), 15, kCompareScrollbarLength);
    }
    case Glyph::combo: {
      GtkWidget *c = gtk_combo_box_new_text();
      gtk_combo_box_append_text(GTK_COMBO_BOX(c), "One");
      return sized(c, kCompareComboWidth, kCompareComboHeight);
    }
    case Glyph::scale: {
      GtkWidget *s = gtk_hscale_new_with_range(0, 100, 1);
      gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
      return sized(s, kCompareScaleLength, 15);
    }
    default:
      return nullptr;
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), fixed);
  std::vector<std::pair<const GlyphCase *, GtkWidget *>> placed;
  int x = 4;
  for (const GlyphCase &c : kGlyphs)
    if (GtkWidget *w = make(c.glyph)) {
      gtk_fixed_put(GTK_FIXED(fixed), w, x, 4);
      x += 100;
      placed.push_back({&c, w});
    }
  gtk_widget_show_all(window);
  for (int i = 0; i < 50; ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(10000);
  }
  GdkWindow *gdk_window = gtk_widget_get_window(window);
  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (const auto &[c, w] : placed) {
    const GtkAllocation a = w->allocation;
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_drawable(nullptr, gdk_window, nullptr, a.x, a.y, 0,
                                                     0, a.width, a.height);
    if (pixbuf == nullptr) return 1;
    const guchar *data = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (int y = 0; y < a.height; ++y)
      for (int col = 0; col < a.width; ++col) std::fwrite(data + y * stride + col * channels, 1, 3, out);
    g_object_unref(pixbuf);
    std::printf("%s %d %d\n", c->name, a.width, a.height);
  }
  std::fclose(out);
  gtk_widget_destroy(window);
  return 0;
}
