// The GTK+ 1.2 side of the pixel test: the engine's figure for each widget of figures.h,
// drawn through the stand-in host with the calls, details, states and windows GTK+ 1.2's
// widgets use, in the theme's colours. Writes what figures3 writes, in the same order.

#include <cstdio>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "colour_table.h"
#include "figures.h"

namespace {

using namespace brindle_gtk3;

gchar *detail(const char *d) { return const_cast<gchar *>(d); }

// A cell: the window's background, with figures drawn into pixmaps of their own (each
// with its own origin, as GTK+ 1.2's child windows have) and put in at their places.
class Cell {
 public:
  Cell(int width, int height, GtkStyle *style) : width_(width), height_(height) {
    pixels_.assign(static_cast<std::size_t>(width * height), host::rgb_of(style->bg[GTK_STATE_NORMAL]));
  }
  template <typename Draw>
  void put(int x, int y, int width, int height, GtkStyle *style, Draw draw) {
    GdkPixmap *pix = host::pixmap_new(width, height);
    host::drawable_fill(pix, host::rgb_of(style->bg[GTK_STATE_NORMAL]));
    draw(pix);
    const std::vector<std::uint32_t> part = host::read_pixels(pix, 0, 0, width, height);
    host::drawable_free(pix);
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        pixels_[static_cast<std::size_t>((y + row) * width_ + x + col)] =
            part[static_cast<std::size_t>(row * width + col)];
  }
  template <typename Draw>
  void whole(GtkStyle *style, Draw draw) { put(0, 0, width_, height_, style, draw); }
  void write(std::FILE *out) const {
    for (std::uint32_t p : pixels_) {
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                    static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, out);
    }
  }

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

// GtkButton: the box one pixel inside the allocation.
void button(Cell &c, GtkStyle *s, int w, int h, GtkStateType state, GtkShadowType shadow) {
  c.put(0, 0, w, h, s, [&](GdkPixmap *p) {
    gtk_paint_box(s, p, state, shadow, nullptr, nullptr, detail("button"), 1, 1, w - 2, h - 2);
  });
}

// GtkEntry: the text area in the base colour of the entry's state, the sunken frame in the
// normal state.
void entry(Cell &c, GtkStyle *s, int w, int h, GtkStateType state) {
  c.whole(s, [&](GdkPixmap *p) {
    gdk_draw_rectangle(p, s->base_gc[state], TRUE, 2, 2, w - 4, h - 4);
    gtk_paint_shadow(s, p, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr, detail("entry"),
                     0, 0, w, h);
  });
}

// The 10 x 10 indicator, its frame two pixels around it, one pixel in from the widget's
// edge, drawn by the engine built with the GTK 2 twin's forms: a mixed check is GTK 2's
// etched shadow, the empty field with a bar across it.
void check(Cell &c, GtkStyle *s, GtkStateType state, GtkShadowType shadow) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_check(s, p, state, shadow, nullptr, nullptr, detail("checkbutton"), 3, 3, 10, 10);
  });
}

void radio(Cell &c, GtkStyle *s, GtkStateType state, GtkShadowType shadow) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_option(s, p, state, shadow, nullptr, nullptr, detail("radiobutton"), 2, 2, 10, 10);
  });
}

// GtkScrollbar: the whole bar is its trough's window, dithered; the 11 x 11 steppers two
// pixels in at both ends, and the slider between them.
void scrollbar(Cell &c, GtkStyle *s, int w, int h, bool vertical) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_box(s, p, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, nullptr, detail("trough"), 0,
                  0, w, h);
  });
  const char *d = vertical ? "vscrollbar" : "hscrollbar";
  const int far = (vertical ? h : w) - 13;
  const auto stepper = [&](int x, int y, GtkArrowType arrow) {
    c.put(x, y, 11, 11, s, [&](GdkPixmap *p) {
      gtk_paint_arrow(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, detail(d), arrow,
                      TRUE, 0, 0, 11, 11);
    });
  };
  stepper(2, 2, vertical ? GTK_ARROW_UP : GTK_ARROW_LEFT);
  stepper(vertical ? 2 : far, vertical ? far : 2, vertical ? GTK_ARROW_DOWN : GTK_ARROW_RIGHT);
  const int sw = vertical ? 11 : kScrollbarSliderLength;
  const int sh = vertical ? kScrollbarSliderLength : 11;
  c.put(vertical ? 2 : kScrollbarSliderStart, vertical ? kScrollbarSliderStart : 2, sw, sh, s,
        [&](GdkPixmap *p) {
          gtk_paint_box(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                        detail("slider"), 0, 0, sw, sh);
        });
}

// GtkScale: the trough's window in a sunken frame, as the GTK 2 twin draws a scale's
// trough, and the 31 x 11 slider window two pixels in.
void scale(Cell &c, GtkStyle *s, int w, int h, bool vertical) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_box(s, p, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, nullptr, detail("trough"), 0,
                  0, w, h);
    gtk_paint_shadow(s, p, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, nullptr, detail("trough"),
                     0, 0, w, h);
  });
  const int sw = vertical ? 11 : 31, sh = vertical ? 31 : 11;
  c.put(vertical ? 2 : kScaleSliderStart, vertical ? kScaleSliderStart : 2, sw, sh, s,
        [&](GdkPixmap *p) {
          gtk_paint_slider(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                           detail(vertical ? "vscale" : "hscale"), 0, 0, sw, sh,
                           vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
        });
}

// The figures that are one widget's figure in a state and shadow type (or orientation).
enum class Kind { button, entry, check, radio, scrollbar, scale };

struct Plain {
  Figure figure;
  Kind kind;
  GtkStateType state;
  GtkShadowType shadow;
  bool vertical;
};

constexpr Plain kPlain[] = {
    {Figure::button_raised, Kind::button, GTK_STATE_NORMAL, GTK_SHADOW_OUT, false},
    {Figure::button_prelight, Kind::button, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, false},
    {Figure::button_pressed, Kind::button, GTK_STATE_ACTIVE, GTK_SHADOW_IN, false},
    {Figure::button_insensitive, Kind::button, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, false},
    {Figure::button_toggled, Kind::button, GTK_STATE_ACTIVE, GTK_SHADOW_IN, false},
    // A button without relief, as in GTK+ 1.2's tool bars, under the pointer.
    {Figure::button_flat_prelight, Kind::button, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, false},
    {Figure::entry, Kind::entry, GTK_STATE_NORMAL, GTK_SHADOW_IN, false},
    {Figure::entry_insensitive, Kind::entry, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, false},
    {Figure::check_off, Kind::check, GTK_STATE_NORMAL, GTK_SHADOW_OUT, false},
    {Figure::check_on, Kind::check, GTK_STATE_NORMAL, GTK_SHADOW_IN, false},
    {Figure::check_on_prelight, Kind::check, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, false},
    {Figure::check_on_insensitive, Kind::check, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, false},
    {Figure::check_mixed, Kind::check, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, false},
    {Figure::radio_off, Kind::radio, GTK_STATE_NORMAL, GTK_SHADOW_OUT, false},
    {Figure::radio_on, Kind::radio, GTK_STATE_NORMAL, GTK_SHADOW_IN, false},
    {Figure::radio_on_insensitive, Kind::radio, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, false},
    {Figure::scrollbar_vertical, Kind::scrollbar, GTK_STATE_NORMAL, GTK_SHADOW_OUT, true},
    {Figure::scrollbar_horizontal, Kind::scrollbar, GTK_STATE_NORMAL, GTK_SHADOW_OUT, false},
    {Figure::scale_horizontal, Kind::scale, GTK_STATE_NORMAL, GTK_SHADOW_OUT, false},
    {Figure::scale_vertical, Kind::scale, GTK_STATE_NORMAL, GTK_SHADOW_OUT, true},
};

bool draw_plain(const FigureSize &f, GtkStyle *s, Cell &c) {
  const int w = f.width, h = f.height;
  for (const Plain &k : kPlain) {
    if (k.figure != f.figure) continue;
    switch (k.kind) {
      case Kind::button: button(c, s, w, h, k.state, k.shadow); break;
      case Kind::entry: entry(c, s, w, h, k.state); break;
      case Kind::check: check(c, s, k.state, k.shadow); break;
      case Kind::radio: radio(c, s, k.state, k.shadow); break;
      case Kind::scrollbar: scrollbar(c, s, w, h, k.vertical); break;
      case Kind::scale: scale(c, s, w, h, k.vertical); break;
    }
    return true;
  }
  return false;
}

// A notebook with its tabs on side `tabs`: the page, the other tab in the active state
// and three pixels back, the current tab last, reaching two pixels into the page's frame.
void notebook(Cell &c, GtkStyle *s, int w, int h, GtkPositionType tabs) {
  const GtkPositionType towards_page = tabs == GTK_POS_TOP      ? GTK_POS_BOTTOM
                                       : tabs == GTK_POS_BOTTOM ? GTK_POS_TOP
                                                                : GTK_POS_RIGHT;
  c.whole(s, [&](GdkPixmap *p) {
    const auto page = [&](int x, int y, int pw, int ph, gint gap_width) {
      gtk_paint_box_gap(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                        detail("notebook"), x, y, pw, ph, tabs, 0, gap_width);
    };
    const auto tab = [&](GtkStateType state, int x, int y, int tw, int th) {
      gtk_paint_extension(s, p, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"), x, y,
                          tw, th, towards_page);
    };
    if (tabs == GTK_POS_LEFT) {
      // One above the other: the current tab five pixels wider.
      const int tab_width = kTabWidth + 5;
      const int tab_height = kTabLabelHeight + 2 + 2 + 1 + 1;
      const int left = tab_width - 2;
      page(left, 0, w - left, h, tab_height);
      tab(GTK_STATE_ACTIVE, 3, tab_height, kTabWidth, tab_height);
      tab(GTK_STATE_NORMAL, 0, 0, tab_width, tab_height);
      return;
    }
    const int tab_height = kTabLabelHeight + 2 + 2 + 4 + 3;
    if (tabs == GTK_POS_TOP) {
      const int top = tab_height - 2;
      page(0, top, w, h - top, kTabWidth);
      tab(GTK_STATE_ACTIVE, kTabWidth, 3, kTabWidth, top - 3);
      tab(GTK_STATE_NORMAL, 0, 0, kTabWidth, tab_height);
    } else {
      // Upside down: the page above its tabs.
      const int top = h - tab_height + 2;
      page(0, 0, w, top, kTabWidth);
      tab(GTK_STATE_ACTIVE, kTabWidth, top, kTabWidth, tab_height - 5);
      tab(GTK_STATE_NORMAL, 0, top - 2, kTabWidth, tab_height);
    }
  });
}

// The sunken default frame inside the focus ring, the button's box four pixels in.
void default_button(Cell &c, GtkStyle *s, int w, int h) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_box(s, p, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                  detail("buttondefault"), 1, 1, w - 2, h - 2);
    gtk_paint_box(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, detail("button"), 5,
                  5, w - 10, h - 10);
  });
}

// The trough, and the bar one pixel inside the rectangle it is given.
void progress(Cell &c, GtkStyle *s, int w, int h, GtkWidget *widget) {
  c.whole(s, [&](GdkPixmap *p) {
    gtk_paint_box(s, p, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, widget, detail("trough"), 0,
                  0, w, h);
    gtk_paint_box(s, p, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, widget, detail("bar"), 2,
                  2, kProgressBar + 2, h - 4);
  });
}

void menu_bar_item(Cell &c, const Theme &styles, int w, int h) {
  c.whole(styles.main, [&](GdkPixmap *p) {
    gtk_paint_box(styles.main, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                  detail("menubar"), 0, 0, w, h);
    gtk_paint_box(styles.menu, p, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, nullptr,
                  detail("menuitem"), 2, 2, kMenuItemWidth, h - 4);
  });
}

// GtkMenu's raised box; its first item highlighted, a separator line in the middle of its
// own item, and the last item.
void menu(Cell &c, GtkStyle *m, int w, int h) {
  c.whole(m, [&](GdkPixmap *p) {
    gtk_paint_box(m, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, detail("menu"), 0,
                  0, w, h);
    gtk_paint_box(m, p, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, nullptr,
                  detail("menuitem"), 2, 2, w - 4, kMenuItemHeight);
    gtk_paint_hline(m, p, GTK_STATE_NORMAL, nullptr, nullptr, detail("menuitem"), 2, w - 3,
                    kMenuSeparatorTop);
  });
}

// A list's rows on the base colour; a selected row is a flat box in the selected state,
// whether the list has the focus or not.
void tree_row_selected(Cell &c, GtkStyle *s, int w, int h) {
  c.whole(s, [&](GdkPixmap *p) {
    gdk_draw_rectangle(p, s->base_gc[GTK_STATE_NORMAL], TRUE, 0, 0, w, h);
    gtk_paint_flat_box(s, p, GTK_STATE_SELECTED, GTK_SHADOW_NONE, nullptr, nullptr,
                       detail("text"), 0, h / 2, w, h / 2);
  });
}

// The figures of one paint call over the whole cell; false for the others.
bool draw_single(const FigureSize &f, const Theme &styles, Cell &c) {
  GtkStyle *s = styles.main;
  const int w = f.width, h = f.height;
  switch (f.figure) {
    case Figure::frame_etched:
    case Figure::frame_in:
      c.whole(s, [&](GdkPixmap *p) {
        gtk_paint_shadow(s, p, GTK_STATE_NORMAL,
                         f.figure == Figure::frame_in ? GTK_SHADOW_IN : GTK_SHADOW_ETCHED_IN,
                         nullptr, nullptr, detail("frame"), 0, 0, w, h);
      });
      return true;
    case Figure::separator_horizontal:
      c.whole(s, [&](GdkPixmap *p) {
        gtk_paint_hline(s, p, GTK_STATE_NORMAL, nullptr, nullptr, detail("hseparator"), 0,
                        w - 1, 0);
      });
      return true;
    case Figure::separator_vertical:
      c.whole(s, [&](GdkPixmap *p) {
        gtk_paint_vline(s, p, GTK_STATE_NORMAL, nullptr, nullptr, detail("vseparator"), 0,
                        h - 1, 0);
      });
      return true;
    case Figure::tooltip:
      c.whole(styles.tooltips, [&](GdkPixmap *p) {
        gtk_paint_flat_box(styles.tooltips, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr,
                           nullptr, detail("tooltip"), 0, 0, w, h);
      });
      return true;
    case Figure::paned_handle:
      // The gutter between two panes a pixel wide each: the middle of a handle, its ends
      // beyond the cell.
      c.whole(s, [&](GdkPixmap *p) {
        gtk_paint_handle(s, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                         detail("paned"), 1, -3, w - 2, h + 6, GTK_ORIENTATION_VERTICAL);
      });
      return true;
    default: return false;
  }
}

void draw(const FigureSize &f, const Theme &styles, Cell &c, GtkWidget *progress_widget) {
  GtkStyle *s = styles.main;
  if (draw_plain(f, s, c) || draw_single(f, styles, c)) return;
  const int w = f.width, h = f.height;
  switch (f.figure) {
    case Figure::button_default: default_button(c, s, w, h); break;
    // A button without relief, as in GTK+ 1.2's tool bars: nothing but its parent's
    // background until the pointer is over it.
    case Figure::button_flat: break;
    case Figure::progress: progress(c, s, w, h, progress_widget); break;
    case Figure::notebook: notebook(c, s, w, h, GTK_POS_TOP); break;
    case Figure::notebook_bottom: notebook(c, s, w, h, GTK_POS_BOTTOM); break;
    case Figure::notebook_left: notebook(c, s, w, h, GTK_POS_LEFT); break;
    case Figure::menu_bar_item: menu_bar_item(c, styles, w, h); break;
    case Figure::menu: menu(c, styles.menu, w, h); break;
    case Figure::tree_row_selected: tree_row_selected(c, s, w, h); break;
    default: break;  // drawn above
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.rgb\n", argv[0]);
    return 2;
  }
  std::vector<Colour> colours;
  std::string error;
  if (!read_table(BRINDLE_COLOURS, &colours, &error) || !host::open_display(nullptr, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  host::LogCapture log;
  Theme styles;
  if (!load_theme(BRINDLE_ENGINE_DIR, colours, &styles, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  GtkWidget *progress = host::widget_new(host::type_from_name("GtkProgressBar"));

  std::FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (const FigureSize &f : kFigures) {
    Cell cell(f.width, f.height, styles.main);
    draw(f, styles, cell, progress);
    cell.write(out);
    std::printf("%s %d %d\n", f.name, f.width, f.height);
  }
  std::fclose(out);
  for (const host::LogCapture::Message &m : log.messages())
    std::fprintf(stderr, "%s: %s\n", m.domain.c_str(), m.text.c_str());
  const bool clean = log.messages().empty() && host::x_error_count() == 0;
  host::widget_free(progress);
  unload_theme(&styles);
  host::close_display();
  return clean ? 0 : 3;
}
