// brindle-gtk3-theme COLOURS SHEET OUTDIR: the GTK 3 theme, drawn by the GTK+ 1.2 engine.
//
// Loads lib_brindle.so through the stand-in host, builds the theme's styles from the colour
// table, draws every figure the style sheet shows as an image (bevel rings, the trough's
// checker, indicators, arrows, tab frames, sliders, separators, grips) into pixmaps on a
// private X server, and writes them as PNGs to OUTDIR/images, each also at scale 2 (NAME@2.png,
// every pixel a 2 x 2 block). OUTDIR/gtk.css is SHEET, every image named for both scales, with
// the table's colours, and the light and dark shades GTK makes of them, put in front as
// @define-color lines.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "brindle/host.h"
#include "colour_table.h"
#include "figure_image.h"
#include "xvfb.h"

namespace {

using brindle_gtk3::Colour;
using brindle_gtk3::Image;
using brindle_gtk3::read_table;

constexpr const char *kStates[] = {"normal", "active", "prelight", "selected", "insensitive"};

// Every image the sheet names, url("images/NAME.png"), as GTK's choice of it and its
// scale-2 twin, images/NAME@2.png.
std::string with_scaled_images(const std::string &sheet) {
  static const std::regex url(R"re(url\("(images/[^"@]+)\.png"\))re");
  return std::regex_replace(sheet, url, R"(-gtk-scaled(url("$1.png"), url("$1@2.png")))");
}

// The rings' and separators' images are uniform along each edge: their edge slices are
// laid as tiles (`repeat`), which GTK draws without the scaling transform and filter a
// stretched slice costs, to the same pixels.
std::string with_tiled_edges(const std::string &sheet) {
  static const std::regex ring(R"re((border-image: url\("images/[^"]+"\)(?: \d+){4}) stretch;)re");
  return std::regex_replace(sheet, ring, "$1 repeat;");
}

class Painter {
 public:
  explicit Painter(std::string dir) : dir_(std::move(dir)) {}
  bool ok() const { return error_.empty(); }
  const std::string &error() const { return error_; }

  // A figure drawn on a pixmap of the size, cropped to (cx, cy, cw, ch). Drawn twice, on
  // two backgrounds, when `transparent`: the pixels the figure leaves alone are clear.
  template <typename Draw>
  void image(const std::string &name, int width, int height, bool transparent, Draw draw,
             int cx = 0, int cy = 0, int cw = -1, int ch = -1) {
    if (!ok()) return;
    Image out;
    if (!brindle_gtk3::capture(name, width, height, transparent, draw, cx, cy,
                               cw < 0 ? width : cw, ch < 0 ? height : ch, &out, &error_))
      return;
    if (brindle_gtk3::write_png(dir_ + "/" + name + ".png", out, &error_))
      brindle_gtk3::write_png(dir_ + "/" + name + "@2.png", brindle_gtk3::doubled(out), &error_);
  }

 private:
  std::string dir_;
  std::string error_;
};

gchar *detail(const char *d) { return const_cast<gchar *>(d); }

void draw_images(Painter &p, GtkStyle *style, GtkStyle *menu) {
  const struct {
    const char *name;
    GtkShadowType type;
  } shadows[] = {{"in", GTK_SHADOW_IN},
                 {"out", GTK_SHADOW_OUT},
                 {"etched-in", GTK_SHADOW_ETCHED_IN},
                 {"etched-out", GTK_SHADOW_ETCHED_OUT}};
  for (int s = 0; s < 5; ++s) {
    const GtkStateType state = GtkStateType(s);
    const std::string st = kStates[s];
    // Bevel rings: 6 x 6, two pixels deep, for border-image slices of 2.
    for (const auto &shadow : shadows)
      p.image(std::string("shadow-") + shadow.name + "-" + st, 6, 6, true, [&](GdkPixmap *pix) {
        gtk_paint_shadow(style, pix, state, shadow.type, nullptr, nullptr, nullptr, 0, 0, 6, 6);
      });
    // The default button: GTK+ 1.2's sunken "buttondefault" box around the whole
    // allocation, the button's own box two pixels inside it; 14 x 14 for slices of 6.
    p.image("button-default-" + st, 14, 14, false, [&](GdkPixmap *pix) {
      gtk_paint_box(style, pix, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                    detail("buttondefault"), 0, 0, 14, 14);
      gtk_paint_box(style, pix, state, state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT,
                    nullptr, nullptr, detail("button"), 4, 4, 6, 6);
    });
    // Indicators: a 10 x 10 field inside its two-pixel sunken frame. The engine knows no
    // third state; a mixed check shows a black bar across the empty field.
    const auto check = [&](GtkStyle *st_, GtkShadowType type, bool mixed) {
      return [=](GdkPixmap *pix) {
        gtk_paint_check(st_, pix, state, type, nullptr, nullptr, detail("checkbutton"), 2, 2,
                        10, 10);
        if (mixed) gdk_draw_rectangle(pix, st_->black_gc, TRUE, 4, 6, 6, 2);
      };
    };
    p.image("check-off-" + st, 14, 14, false, check(style, GTK_SHADOW_OUT, false));
    p.image("check-on-" + st, 14, 14, false, check(style, GTK_SHADOW_IN, false));
    p.image("check-mixed-" + st, 14, 14, false, check(style, GTK_SHADOW_OUT, true));
    p.image("menu-check-off-" + st, 14, 14, false, check(menu, GTK_SHADOW_OUT, false));
    p.image("menu-check-on-" + st, 14, 14, false, check(menu, GTK_SHADOW_IN, false));
    p.image("menu-check-mixed-" + st, 14, 14, false, check(menu, GTK_SHADOW_OUT, true));
    // Tab frames, open towards the page: tab-top is a tab above its page.
    const struct {
      const char *name;
      GtkPositionType gap;
    } tabs[] = {{"top", GTK_POS_BOTTOM},
                {"bottom", GTK_POS_TOP},
                {"left", GTK_POS_RIGHT},
                {"right", GTK_POS_LEFT}};
    for (const auto &tab : tabs)
      p.image(std::string("tab-") + tab.name + "-" + st, 6, 6, true, [&](GdkPixmap *pix) {
        gtk_paint_extension(style, pix, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("tab"),
                            0, 0, 6, 6, tab.gap);
      });
    // A scale's slider, 31 x 11 across its trough, with its groove.
    p.image("scale-slider-horizontal-" + st, 31, 11, false, [&](GdkPixmap *pix) {
      gtk_paint_slider(style, pix, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("hscale"),
                       0, 0, 31, 11, GTK_ORIENTATION_HORIZONTAL);
    });
    p.image("scale-slider-vertical-" + st, 11, 31, false, [&](GdkPixmap *pix) {
      gtk_paint_slider(style, pix, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("vscale"),
                       0, 0, 11, 31, GTK_ORIENTATION_VERTICAL);
    });
  }

  // Radio indicators use the normal state's colours in every state: a ring around a
  // 10 x 10 field, from one pixel outside it to the far edge of its outline (13 x 13).
  for (const char *which : {"off", "on", "mixed"})
    p.image(std::string("radio-") + which, 13, 13, true, [&](GdkPixmap *pix) {
      const bool on = std::string(which) == "on";
      gtk_paint_option(style, pix, GTK_STATE_NORMAL, on ? GTK_SHADOW_IN : GTK_SHADOW_OUT,
                       nullptr, nullptr, detail("radiobutton"), 1, 1, 10, 10);
      if (std::string(which) == "mixed")
        gdk_draw_rectangle(pix, style->black_gc, TRUE, 3, 5, 6, 2);
    });

  // The trough's dither, one tile of it.
  p.image("checker", 2, 2, false, [&](GdkPixmap *pix) {
    gtk_paint_box(style, pix, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, nullptr,
                  detail("trough"), 0, 0, 2, 2);
  });

  // Arrows as GTK+ 1.2 draws them in an 11 x 11 stepper: the 7 x 7 glyph inside the frame,
  // black in every state.
  const struct {
    const char *name;
    GtkArrowType type;
  } arrows[] = {{"up", GTK_ARROW_UP},
                {"down", GTK_ARROW_DOWN},
                {"left", GTK_ARROW_LEFT},
                {"right", GTK_ARROW_RIGHT}};
  for (const auto &arrow : arrows) {
    p.image(std::string("arrow-") + arrow.name, 11, 11, true, [&](GdkPixmap *pix) {
      gtk_paint_arrow(style, pix, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                      detail("vscrollbar"), arrow.type, FALSE, 0, 0, 11, 11);
    }, 2, 2, 7, 7);
    // A menu item's arrow, in its text colour: 10 x 10 one pixel in.
    for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_INSENSITIVE})
      p.image(std::string("menu-arrow-") + arrow.name + "-" + kStates[state], 10, 10, true,
              [&](GdkPixmap *pix) {
                gtk_paint_arrow(menu, pix, state, GTK_SHADOW_OUT, nullptr, nullptr,
                                detail("menuitem"), arrow.type, TRUE, 0, 0, 10, 10);
              }, 1, 1, 7, 7);
  }

  // Separators: hline and vline, with their one-pixel ends, for border-image slices of 1.
  p.image("separator-horizontal", 4, 2, false, [&](GdkPixmap *pix) {
    gtk_paint_hline(style, pix, GTK_STATE_NORMAL, nullptr, nullptr, detail("hseparator"), 0, 3, 0);
  });
  p.image("separator-vertical", 2, 4, false, [&](GdkPixmap *pix) {
    gtk_paint_vline(style, pix, GTK_STATE_NORMAL, nullptr, nullptr, detail("vseparator"), 0, 3, 0);
  });

  // Grips: a paned gutter is the handle's figure without its ends, as tiles: across a
  // 10-pixel handle one row from its middle, and along it one period of its ridges with
  // the frame above and below.
  for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT}) {
    p.image(std::string("grip-vertical-") + kStates[state], 10, 10, false, [&](GdkPixmap *pix) {
      gtk_paint_handle(style, pix, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("paned"), 0,
                       0, 10, 10, GTK_ORIENTATION_VERTICAL);
    }, 0, 5, 10, 1);
    p.image(std::string("grip-horizontal-") + kStates[state], 16, 10, false, [&](GdkPixmap *pix) {
      gtk_paint_handle(style, pix, state, GTK_SHADOW_OUT, nullptr, nullptr, detail("paned"), 0,
                       0, 16, 10, GTK_ORIENTATION_HORIZONTAL);
    }, 2, 0, 6, 10);
  }
}

// The sheet's colours: each style's colours by role and state, and GTK's shades of bg.
std::string colour_block(const std::vector<std::pair<std::string, GtkStyle *>> &styles) {
  std::string block =
      "/* Brindle's colours, written from theme/colours when the theme is built. */\n";
  char line[96];
  const auto define = [&](const std::string &name, const GdkColor &c) {
    std::snprintf(line, sizeof line, "@define-color %s #%06x;\n", name.c_str(), host::rgb_of(c));
    block += line;
  };
  for (const auto &[prefix, style] : styles) {
    for (int s = 0; s < 5; ++s) {
      const std::string st = kStates[s];
      define(prefix + "bg_" + st, style->bg[s]);
      define(prefix + "fg_" + st, style->fg[s]);
      define(prefix + "base_" + st, style->base[s]);
      define(prefix + "text_" + st, style->text[s]);
      define(prefix + "light_" + st, style->light[s]);
      define(prefix + "dark_" + st, style->dark[s]);
    }
  }
  define("black", styles.front().second->black);
  define("white", styles.front().second->white);
  return block + "\n";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s COLOURS SHEET OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[3];
  std::vector<Colour> colours;
  std::string error;
  if (!read_table(argv[1], &colours, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::ifstream sheet_in(argv[2]);
  std::stringstream sheet;
  sheet << sheet_in.rdbuf();
  if (!sheet_in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
    return 1;
  }
  // The folder's parents too: a build tree made by another generator than Ninja has none.
  std::error_code made;
  std::filesystem::create_directories(dir + "/images", made);
  if (made) {
    std::fprintf(stderr, "%s/images: %s\n", dir.c_str(), made.message().c_str());
    return 1;
  }

  brindle::Xvfb xvfb;
  if (!xvfb.start(&error) || !host::open_display(xvfb.display().c_str(), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  host::LogCapture log;
  brindle_gtk3::Theme theme;
  if (!brindle_gtk3::load_theme(BRINDLE_ENGINE_DIR, colours, &theme, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The sheet's names of their colours begin with these.
  const std::vector<std::pair<std::string, GtkStyle *>> styles = {
      {"", theme.main}, {"menu_", theme.menu}, {"tooltip_", theme.tooltips}};

  Painter painter(dir + "/images");
  draw_images(painter, styles[0].second, styles[1].second);
  int status = 0;
  if (!painter.ok()) {
    std::fprintf(stderr, "%s\n", painter.error().c_str());
    status = 1;
  }
  for (const host::LogCapture::Message &m : log.messages()) {
    std::fprintf(stderr, "%s: %s\n", m.domain.c_str(), m.text.c_str());
    status = 1;
  }
  if (status == 0) {
    const std::string path = dir + "/gtk.css";
    std::ofstream out(path + ".new");
    out << colour_block(styles) << with_scaled_images(with_tiled_edges(sheet.str()));
    out.close();
    if (!out || std::rename((path + ".new").c_str(), path.c_str()) != 0) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      status = 1;
    }
  }
  brindle_gtk3::unload_theme(&theme);
  host::close_display();
  xvfb.stop();
  return status;
}
