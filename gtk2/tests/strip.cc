// A strip of figures with fixed rectangles: every drawing method both toolkits share, in
// every state and shadow type, each cell in a pixmap of its own. The same source is built
// twice: against the stand-in GTK+ 1.2 with the GTK+ 1.2 engine, and against GTK 2 with
// the twin. Each build writes every cell's pixels, row by row as RGB bytes, to the file it
// is given, and prints one line per cell ("name width height"); the two must agree.
// The GTK+ 1.2 side's engine is built with the twin's indicator forms (insensitive, pressed
// and partly checked, which GTK+ 1.2 has not). Both take their colours from the GTK+ 1.2 theme (theme/gtkrc, BRINDLE_THEME_GTKRC), each
// with its toolkit's reader of resource files; text is drawn in the X core font "fixed".

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#if BRINDLE_STRIP_GTK2
#else
#include "brindle/host.h"
#include "brindle/rc.h"
#endif

namespace {

constexpr unsigned paper = 0x204060;

constexpr int cell_width = 30;
constexpr int cell_height = 26;

gchar *detail(const char *name) { return const_cast<gchar *>(name); }

enum class Method {
  hline, vline, shadow, polygon, arrow, diamond, string, box, flat_box, check, option, tab,
  shadow_gap, box_gap, extension, focus, slider, handle
};

struct Cell {
  std::string name;
  Method method;
  GtkStateType state;
  GtkShadowType shadow;
  const char *detail;  // NULL or a detail the engine tells apart
  int variant;         // arrow type, gap side, orientation or fill, by method
  bool clipped;        // drawn with an area over part of the figure
};

std::vector<Cell> cells() {
  struct Kind {
    Method method;
    const char *name;
    bool shadows;                        // drawn in every shadow type
    std::vector<const char *> details;   // each one a row of cells
    int variants;
  };
  const std::vector<Kind> kinds = {
      {Method::hline, "hline", false, {nullptr}, 1},
      {Method::vline, "vline", false, {nullptr}, 1},
      {Method::shadow, "shadow", true, {nullptr}, 1},
      {Method::polygon, "polygon", true, {nullptr}, 2},
      {Method::arrow, "arrow", true, {nullptr, "menuitem"}, 8},
      {Method::diamond, "diamond", true, {nullptr}, 1},
      {Method::string, "string", false, {nullptr}, 1},
      {Method::box, "box", true, {nullptr, "trough", "bar", "menuitem", "buttondefault"}, 1},
      {Method::flat_box, "flat_box", false, {nullptr, "tooltip", "viewportbin"}, 1},
      // Not the menu items' details, whose unchecked indicators GTK 2 leaves empty.
      {Method::check, "check", true, {nullptr}, 1},
      {Method::option, "option", true, {nullptr}, 1},
      {Method::tab, "tab", true, {"optionmenutab"}, 1},
      {Method::shadow_gap, "shadow_gap", true, {"frame"}, 4},
      {Method::box_gap, "box_gap", true, {"notebook"}, 4},
      {Method::extension, "extension", true, {"tab"}, 4},
      {Method::focus, "focus", false, {nullptr}, 1},
      {Method::slider, "slider", true, {"hscale"}, 2},
      {Method::handle, "handle", true, {"handlebox"}, 2},
  };
  std::vector<Cell> list;
  for (const Kind &kind : kinds)
    for (const char *d : kind.details)
      for (int variant = 0; variant < kind.variants; ++variant)
        for (int state = 0; state < 5; ++state)
          for (int shadow = 0; shadow < (kind.shadows ? 5 : 1); ++shadow)
            for (bool clipped : {false, true}) {
              // One clipped cell per row, in the normal state and the shadow type out.
              if (clipped && (state != 0 || shadow != (kind.shadows ? 2 : 0))) continue;
              std::string name = std::string(kind.name) + "/" + (d != nullptr ? d : "NULL") +
                                 "/v" + std::to_string(variant) + "/state" +
                                 std::to_string(state) + "/shadow" + std::to_string(shadow) +
                                 (clipped ? "/clipped" : "");
              list.push_back({name, kind.method, GtkStateType(state), GtkShadowType(shadow),
                              d, variant, clipped});
            }
  return list;
}

void draw(const Cell &c, GtkStyle *style, GdkWindow *pix) {
  GdkRectangle area{6, 5, 13, 11};
  GdkRectangle *a = c.clipped ? &area : nullptr;
  gchar *d = detail(c.detail);
  const GtkStateType s = c.state;
  const GtkShadowType t = c.shadow;
  // Troughs start on an even x + y: GTK 2's checker is in phase with the trough's corner,
  // GTK+ 1.2's pixmap dither with the drawable's.
  constexpr int x = 4, y = 4, w = 22, h = 18;
  switch (c.method) {
    case Method::hline: gtk_paint_hline(style, pix, s, a, nullptr, d, 3, 26, 12); break;
    case Method::vline: gtk_paint_vline(style, pix, s, a, nullptr, d, 3, 22, 14); break;
    case Method::shadow: gtk_paint_shadow(style, pix, s, t, a, nullptr, d, x, y, w, h); break;
    case Method::polygon: {
      GdkPoint points[] = {{4, 12}, {14, 3}, {26, 9}, {22, 22}, {8, 21}, {4, 12}};
      gtk_paint_polygon(style, pix, s, t, a, nullptr, d, points, 6, c.variant == 0);
      break;
    }
    case Method::arrow:
      gtk_paint_arrow(style, pix, s, t, a, nullptr, d, GtkArrowType(c.variant % 4),
                      c.variant < 4, x, y, c.variant % 2 ? 15 : 16, 14);
      break;
    case Method::diamond:
      // GTK 2 passes the area the diamond takes; GTK+ 1.2 its far corner.
#if BRINDLE_STRIP_GTK2
      gtk_paint_diamond(style, pix, s, t, a, nullptr, d, x, y, w + 1, h + 1);
#else
      gtk_paint_diamond(style, pix, s, t, a, nullptr, d, x, y, w, h);
#endif
      break;
    case Method::string: gtk_paint_string(style, pix, s, a, nullptr, d, 2, 16, "Ag&"); break;
    case Method::box: gtk_paint_box(style, pix, s, t, a, nullptr, d, x, y, w, h); break;
    case Method::flat_box: gtk_paint_flat_box(style, pix, s, t, a, nullptr, d, x, y, w, h); break;
    // GTK 2's indicator rectangle holds the check box's frame and the radio button's outer
    // ring, which GTK+ 1.2's engine draws around the rectangle it is given.
#if BRINDLE_STRIP_GTK2
    case Method::check: gtk_paint_check(style, pix, s, t, a, nullptr, d, 6, 5, 14, 14); break;
    case Method::option: gtk_paint_option(style, pix, s, t, a, nullptr, d, 6, 5, 14, 14); break;
#else
    case Method::check: gtk_paint_check(style, pix, s, t, a, nullptr, d, 8, 7, 10, 10); break;
    case Method::option: gtk_paint_option(style, pix, s, t, a, nullptr, d, 8, 7, 10, 10); break;
#endif
    case Method::tab: gtk_paint_tab(style, pix, s, t, a, nullptr, d, 8, 8, 12, 8); break;
    case Method::shadow_gap:
      gtk_paint_shadow_gap(style, pix, s, t, a, nullptr, d, x, y, w, h,
                           GtkPositionType(c.variant), 4, 8);
      break;
    case Method::box_gap:
      gtk_paint_box_gap(style, pix, s, t, a, nullptr, d, x, y, w, h,
                        GtkPositionType(c.variant), 4, 8);
      break;
    case Method::extension:
      gtk_paint_extension(style, pix, s, t, a, nullptr, d, x, y, w, h,
                          GtkPositionType(c.variant));
      break;
    case Method::focus:
      // GTK 2 passes the area the focus takes; GTK+ 1.2 the outline's far corner.
#if BRINDLE_STRIP_GTK2
      gtk_paint_focus(style, pix, s, a, nullptr, d, x, y, w, h);
#else
      gtk_paint_focus(style, pix, a, nullptr, d, x, y, w - 1, h - 1);
#endif
      break;
    case Method::slider:
      // A slider's figure is placed from its own window's origin, which GTK 2's scales do
      // not have: the cell's pixmap stands for that window.
      gtk_paint_slider(style, pix, s, t, a, nullptr, d, 0, 0, c.variant ? 12 : 28,
                       c.variant ? 24 : 12, GtkOrientation(c.variant));
      break;
    case Method::handle:
      gtk_paint_handle(style, pix, s, t, a, nullptr, d, x, y, w, h, GtkOrientation(c.variant));
      break;
  }
}

#if BRINDLE_STRIP_GTK2
int messages = 0;

void count(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer) {
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0) return;
  ++messages;
  std::fprintf(stderr, "%s: %s\n", domain != nullptr ? domain : "", message);
}

GdkPixmap *cell_pixmap(GtkWidget *window) {
  GdkPixmap *pix = gdk_pixmap_new(window->window, cell_width, cell_height, -1);
  GdkGC *gc = gdk_gc_new(pix);
  GdkColor color{0, guint16((paper >> 16) * 257), guint16(((paper >> 8) & 0xff) * 257),
                 guint16((paper & 0xff) * 257)};
  gdk_gc_set_rgb_fg_color(gc, &color);
  gdk_draw_rectangle(pix, gc, TRUE, 0, 0, cell_width, cell_height);
  g_object_unref(gc);
  return pix;
}

std::vector<unsigned char> rgb(GdkPixmap *pix) {
  GdkImage *image = gdk_drawable_get_image(pix, 0, 0, cell_width, cell_height);
  std::vector<unsigned char> bytes;
  for (int y = 0; y < cell_height; ++y)
    for (int x = 0; x < cell_width; ++x) {
      const guint32 p = gdk_image_get_pixel(image, x, y);
      bytes.insert(bytes.end(), {static_cast<unsigned char>(p >> 16),
                                 static_cast<unsigned char>(p >> 8),
                                 static_cast<unsigned char>(p)});
    }
  g_object_unref(image);
  return bytes;
}
#else
std::vector<unsigned char> rgb(GdkPixmap *pix) {
  std::vector<unsigned char> bytes;
  for (std::uint32_t p : host::read_pixels(pix, 0, 0, cell_width, cell_height))
    bytes.insert(bytes.end(), {static_cast<unsigned char>(p >> 16),
                               static_cast<unsigned char>(p >> 8),
                               static_cast<unsigned char>(p)});
  return bytes;
}
#endif

#if BRINDLE_STRIP_GTK2
// Each cell drawn by the twin in GTK 2, on a window's style of the GTK+ 1.2 theme.
int draw_cells(std::FILE *out) {
  // The theme GTK 2 reads is the GTK+ 1.2 one, which binds its style to every widget.
  setenv("GTK2_RC_FILES", BRINDLE_THEME_GTKRC, 1);
  g_log_set_default_handler(count, nullptr);
  for (const char *domain : {"Gtk", "Gdk", "GLib", "GLib-GObject"})
    g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL), count,
                      nullptr);
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkStyle *style = window->style;
  // The core font GTK+ 1.2's style has, in place of the one GTK 2 makes from Pango's.
  GdkFont *fixed = gdk_font_load("fixed");
  if (fixed == nullptr) {
    std::fprintf(stderr, "no X core font \"fixed\"\n");
    return 1;
  }
  gtk_style_set_font(style, fixed);
  gdk_font_unref(fixed);
  if (std::string(G_OBJECT_TYPE_NAME(style)) != "BrindleStyle") {
    std::fprintf(stderr, "the engine did not load: the style is a %s\n",
                 G_OBJECT_TYPE_NAME(style));
    return 1;
  }
  for (const Cell &c : cells()) {
    GdkPixmap *pix = cell_pixmap(window);
    draw(c, style, pix);
    const std::vector<unsigned char> bytes = rgb(pix);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::printf("%s %d %d\n", c.name.c_str(), cell_width, cell_height);
    g_object_unref(pix);
  }
  std::fclose(out);
  return messages == 0 ? 0 : 3;
}
#else
// Each cell drawn by the engine on the stand-in host, in the theme's window style.
int draw_cells(std::FILE *out) {
  std::string error;
  if (!host::open_display(nullptr, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  host::LogCapture log;
  host::RcFile theme(BRINDLE_ENGINE_DIR);
  host::RcError rc_error;
  if (!theme.parse_file(BRINDLE_THEME_GTKRC, &rc_error)) {
    std::fprintf(stderr, "%s\n", rc_error.text().c_str());
    return 1;
  }
  const std::optional<host::RcStyleRecipe> window_style = theme.lookup("GtkWindow");
  if (!window_style || window_style->engine == nullptr) {
    std::fprintf(stderr, "%s binds no engine's style to a window\n", BRINDLE_THEME_GTKRC);
    return 1;
  }
  host::StyleRecipe recipe = window_style->style_recipe();
  recipe.font = "fixed";
  // GTK+ 1.2 reads "#rrggbb" as X does (0xrr00), GTK 2 as 0xrrrr: the strip compares the
  // engines, not the readers, so both sides take GTK 2's reading.
  for (auto *role : {&recipe.fg, &recipe.bg, &recipe.base, &recipe.text})
    for (std::optional<GdkColor> &color : *role)
      if (color) color = host::color_hex(host::rgb_of(*color));
  GtkRcStyle *rc = nullptr;
  GtkStyle *style = host::engine_style(window_style->engine, recipe, &rc, "strip");
  if (style == nullptr) {
    std::fprintf(stderr, "the engine refused an empty block\n");
    return 1;
  }
  for (const Cell &c : cells()) {
    GdkPixmap *pix = host::pixmap_new(cell_width, cell_height);
    host::drawable_fill(pix, paper);
    draw(c, style, pix);
    const std::vector<unsigned char> bytes = rgb(pix);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::printf("%s %d %d\n", c.name.c_str(), cell_width, cell_height);
    host::drawable_free(pix);
  }
  std::fclose(out);
  for (const host::LogCapture::Message &m : log.messages())
    std::fprintf(stderr, "%s: %s\n", m.domain.c_str(), m.text.c_str());
  const bool clean = log.messages().empty() && host::x_error_count() == 0;
  host::style_unref(style);
  host::rc_style_free(rc);
  host::close_display();
  return clean ? 0 : 3;
}
#endif

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  return draw_cells(out);
}
