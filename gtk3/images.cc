// brindle-gtk3-theme [--narrow-rings] COLOURS SHEET OUTDIR: the GTK 3 theme, drawn by the
// GTK+ 1.2 engine; with --narrow-rings, the GTK 4 theme, whose ring images are laid otherwise.
//
// Loads lib_brindle.so through the stand-in host, builds the theme's styles from the colour
// table, draws every figure the style sheet shows as an image (bevel rings, the trough's
// checker, indicators, arrows, sliders, a separator, grips) into pixmaps on a
// private X server, and writes those SHEET names, by url or as a figure in braces, as PNGs to
// OUTDIR/images, each also at scale 2 (NAME@2.png, every pixel a 2 x 2 block). OUTDIR/gtk.css
// is SHEET, each {{include FILE}} in it replaced by FILE, every image named for both scales, each {{bevel FORM LIGHT BG DARK}} written as
// the bevel's inset box-shadows, with the table's colours that it uses, and the light and
// dark shades GTK makes of them, put in front as @define-color lines, then GTK's public
// colour names.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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


// Every image the sheet names, url("images/NAME.png"), as GTK's choice of it and its
// scale-2 twin, images/NAME@2.png.
std::string with_scaled_images(const std::string &sheet) {
  static const std::regex url(R"re(url\("(images/[^"@]+)\.png"\))re");
  return std::regex_replace(sheet, url, R"(-gtk-scaled(url("$1.png"), url("$1@2.png")))");
}

// The rings' and separators' images are uniform along each edge: their edge slices are
// laid as tiles (`repeat`), which GTK draws without the scaling transform and filter a
// stretched slice costs, to the same pixels.
// GTK 4 lays `repeat` tiles centred on an edge, half a pixel off on an edge of odd length,
// and its filter blends them; its rings are narrowed (Painter::narrow_rings) and laid
// `round`, as many one-pixel tiles as the edge is long.
std::string with_tiled_edges(const std::string &sheet, const char *tiles = "repeat") {
  static const std::regex ring(R"re((border-image: url\("images/[^"]+"\)(?: \d+){4}) stretch;)re");
  return std::regex_replace(sheet, ring, std::string("$1 ") + tiles + ";");
}

class Painter {
 public:
  // Only the images `sheet` names are drawn.
  Painter(std::string dir, std::string sheet) : dir_(std::move(dir)), sheet_(std::move(sheet)) {}
  bool ok() const { return error_.empty(); }
  const std::string &error() const { return error_; }

  // A figure drawn on a pixmap of the size, cropped to (cx, cy, cw, ch). Drawn twice, on
  // two backgrounds, when `transparent`: the pixels the figure leaves alone are clear.
  template <typename Draw>
  void image(const std::string &name, int width, int height, bool transparent, Draw draw,
             int cx = 0, int cy = 0, int cw = -1, int ch = -1) {
    if (!ok() || !names(name)) return;
    Image out;
    if (!brindle_gtk3::capture(name, width, height, transparent, draw, cx, cy,
                               cw < 0 ? width : cw, ch < 0 ? height : ch, &out, &error_))
      return;
    write_scales(name, out);
    drawn_[name] = std::move(out);
  }

  // The rings, the images the sheet lays with four equal slices, are written with one
  // pixel between their slices: their edges are uniform along them.
  void narrow_rings() {
    static const std::regex ring(
        R"re(border-image: url\("images/([^"]+)\.png"\) (\d+) (\d+) (\d+) (\d+))re");
    for (std::sregex_iterator m(sheet_.begin(), sheet_.end(), ring), end; m != end; ++m)
      if ((*m)[2] == (*m)[3] && (*m)[3] == (*m)[4] && (*m)[4] == (*m)[5])
        rings_[(*m)[1]] = std::stoi((*m)[2]);
  }

  // An image written before, or nullptr.
  const Image *drawn(const std::string &name) const {
    const auto it = drawn_.find(name);
    return it == drawn_.end() ? nullptr : &it->second;
  }

  // An image larger than the figure's cell of `cell_width` x `cell_height` it shows (an
  // insensitive figure's white copy reaches one pixel past it).
  void set_cell(const std::string &name, int cell_width, int cell_height) {
    cells_[name] = {cell_width, cell_height};
  }

  // The cell an image's figure is centred by: the image's own size, or the one it was
  // added with.
  std::pair<int, int> cell_of(const std::string &name) const {
    const auto it = cells_.find(name);
    if (it != cells_.end()) return it->second;
    const Image &image = drawn_.at(name);
    return {image.width, image.height};
  }

 private:
  // Whether the sheet shows the image: by its url, or as a figure, {{NAME}} or {{NAME wide}}.
  bool names(const std::string &name) const {
    return sheet_.find("url(\"images/" + name + ".png\")") != std::string::npos ||
           sheet_.find("{{" + name + "}}") != std::string::npos ||
           sheet_.find("{{" + name + " wide}}") != std::string::npos;
  }

  // NAME.png, and NAME@2.png with each pixel a 2 x 2 block; a ring narrowed.
  void write_scales(const std::string &name, const Image &drawn) {
    const auto ring = rings_.find(name);
    const Image image = ring == rings_.end() ? drawn : narrowed(drawn, ring->second);
    if (brindle_gtk3::write_png(dir_ + "/" + name + ".png", image, &error_))
      brindle_gtk3::write_png(dir_ + "/" + name + "@2.png", brindle_gtk3::doubled(image), &error_);
  }

  // The image without its middle columns and rows but one, for slices of `slice`.
  static Image narrowed(const Image &image, int slice) {
    const auto keep = [slice](int i, int n) { return i <= slice || i >= n - slice; };
    Image out{0, 0, {}};
    for (int y = 0; y < image.height; ++y) {
      if (!keep(y, image.height)) continue;
      ++out.height;
      for (int x = 0; x < image.width; ++x)
        if (keep(x, image.width))
          out.argb.push_back(image.argb[static_cast<std::size_t>(y * image.width + x)]);
    }
    out.width = static_cast<int>(out.argb.size()) / std::max(out.height, 1);
    return out;
  }

  std::string dir_;
  std::string sheet_;
  std::string error_;
  std::map<std::string, Image> drawn_;
  std::map<std::string, std::pair<int, int>> cells_;
  std::map<std::string, int> rings_;  // the rings to narrow, by their slices
};

gchar *detail(const char *d) { return const_cast<gchar *>(d); }

// ---- Arrows ----------------------------------------------------------------------------

// An arrow as a widget of `box` x `box` shows it, cut to the glyph's `cell` x `cell` at
// (`inset`, `inset`).
struct ArrowBox {
  int box;
  int inset;
  int cell;
  const char *detail;
  GtkShadowType shadow;
  gboolean fill;
};

// The arrow in `state`. The engine draws an insensitive arrow as insensitive text, grey
// over a white copy one pixel right and down, so its image is one pixel larger each way
// and centred by the glyph's cell all the same.
void arrow_image(Painter &p, const std::string &name, GtkStyle *style, GtkStateType state,
                 GtkArrowType type, const ArrowBox &b) {
  const int size = state == GTK_STATE_INSENSITIVE ? b.cell + 1 : b.cell;
  p.image(name, b.box, b.box, true, [&](GdkPixmap *pix) {
    gtk_paint_arrow(style, pix, state, b.shadow, nullptr, nullptr, detail(b.detail), type,
                    b.fill, 0, 0, b.box, b.box);
  }, b.inset, b.inset, size, size);
  if (size != b.cell) p.set_cell(name, b.cell, b.cell);
}

void draw_arrows(Painter &p, GtkStyle *style, GtkStyle *menu) {
  const struct {
    const char *name;
    GtkArrowType type;
  } arrows[] = {{"up", GTK_ARROW_UP},
                {"down", GTK_ARROW_DOWN},
                {"left", GTK_ARROW_LEFT},
                {"right", GTK_ARROW_RIGHT}};
  // As GTK+ 1.2 draws them in an 11 x 11 stepper: the 7 x 7 glyph inside the frame, black;
  // spin buttons, notebooks and expanders show the same.
  constexpr ArrowBox stepper{11, 2, 7, "vscrollbar", GTK_SHADOW_OUT, FALSE};
  // A submenu's arrow, in the item's text colour: 10 x 10 one pixel in.
  constexpr ArrowBox submenu{10, 1, 7, "menuitem", GTK_SHADOW_OUT, TRUE};
  for (const auto &arrow : arrows) {
    const std::string name = std::string("arrow-") + arrow.name;
    arrow_image(p, name, style, GTK_STATE_NORMAL, arrow.type, stepper);
    arrow_image(p, name + "-insensitive", style, GTK_STATE_INSENSITIVE, arrow.type, stepper);
    // Submenu arrows point sideways (left, right to left).
    if (arrow.type != GTK_ARROW_LEFT && arrow.type != GTK_ARROW_RIGHT) continue;
    const std::string menu_name = std::string("menu-arrow-") + arrow.name + "-";
    for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT})
      arrow_image(p, menu_name + host::lower_state_name(state), menu, state, arrow.type, submenu);
    arrow_image(p, menu_name + "normal-insensitive", menu, GTK_STATE_INSENSITIVE, arrow.type,
                submenu);
  }
  // A combo box's arrow as GTK 2 lays it out: GtkArrow's 17 x 17 with no shadow, which
  // leaves the 13 x 13 glyph inside the frame.
  constexpr ArrowBox combo{17, 2, 13, "arrow", GTK_SHADOW_NONE, FALSE};
  arrow_image(p, "combo-arrow", style, GTK_STATE_NORMAL, GTK_ARROW_DOWN, combo);
  arrow_image(p, "combo-arrow-insensitive", style, GTK_STATE_INSENSITIVE, GTK_ARROW_DOWN, combo);
}

// ---- The images the sheet uses ---------------------------------------------------------

// How an image is painted: the gtk_paint_* call.
enum class Paint { kShadow, kBox, kCheck, kOption, kSlider, kVline, kHandle };

// The states an image is drawn in: each of the five, or normal and prelight (NAME-STATE);
// or one state, the image named NAME alone.
enum class States { kAll, kNormalPrelight, kNormal, kActive };

struct Area {
  int x, y, width, height;
};

// An image of the sheet: the figure painted at `at` on a `size` pixmap, with the detail and
// shadow GTK+ 1.2's widget passes (`arg`: the orientation), cut to
// `crop` (none: the whole pixmap); clear where the figure leaves it alone if `transparent`.
struct SheetImage {
  const char *name;
  Paint paint;
  States states;
  int width, height;
  bool transparent;
  const char *detail;
  GtkShadowType shadow;
  Area at;
  int arg = 0;
  bool menu = false;  // drawn in the menu's style
  Area crop = {0, 0, -1, -1};
};

constexpr auto kIn = GTK_SHADOW_IN, kOut = GTK_SHADOW_OUT;
constexpr auto kHorizontal = GTK_ORIENTATION_HORIZONTAL, kVertical = GTK_ORIENTATION_VERTICAL;

constexpr SheetImage kSheetImages[] = {
    // Bevel rings, for what GTK cannot draw with inset shadows (a pop-over, whose tail
    // takes the border's colours; a calendar): 6 x 6, two pixels deep, slices of 2.
    {"shadow-in", Paint::kShadow, States::kAll, 6, 6, true, nullptr, kIn, {0, 0, 6, 6}},
    {"shadow-out", Paint::kShadow, States::kAll, 6, 6, true, nullptr, kOut, {0, 0, 6, 6}},
    // Indicators: a 10 x 10 field inside its two-pixel sunken frame, in the GTK 2 twin's
    // forms (the engine is built with them): the field of one held down (ACTIVE) in the
    // background, an insensitive one dimmed, a mixed one (GTK 2's etched shadow) with a bar
    // across the empty field.
    {"check-off", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton", kOut, {2, 2, 10, 10}},
    {"check-on", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton", kIn, {2, 2, 10, 10}},
    {"check-mixed", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton",
     GTK_SHADOW_ETCHED_IN, {2, 2, 10, 10}},
    {"menu-check-off", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton", kOut,
     {2, 2, 10, 10}, 0, true},
    {"menu-check-on", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton", kIn,
     {2, 2, 10, 10}, 0, true},
    {"menu-check-mixed", Paint::kCheck, States::kAll, 14, 14, false, "checkbutton",
     GTK_SHADOW_ETCHED_IN, {2, 2, 10, 10}, 0, true},
    // Radio indicators: a ring around a 10 x 10 field, from one pixel outside it to the far
    // edge of its outline (13 x 13).
    {"radio-off", Paint::kOption, States::kAll, 13, 13, true, "radiobutton", kOut, {1, 1, 10, 10}},
    {"radio-on", Paint::kOption, States::kAll, 13, 13, true, "radiobutton", kIn, {1, 1, 10, 10}},
    {"radio-mixed", Paint::kOption, States::kAll, 13, 13, true, "radiobutton",
     GTK_SHADOW_ETCHED_IN, {1, 1, 10, 10}},
    // A scale's slider, 31 x 11 across its trough, with its groove.
    {"scale-slider-horizontal", Paint::kSlider, States::kAll, 31, 11, false, "hscale", kOut,
     {0, 0, 31, 11}, kHorizontal},
    {"scale-slider-vertical", Paint::kSlider, States::kAll, 11, 31, false, "vscale", kOut,
     {0, 0, 11, 31}, kVertical},
    // The trough's dither, one tile of it.
    {"checker", Paint::kBox, States::kActive, 2, 2, false, "trough", kIn, {0, 0, 2, 2}},
    // A combo box's groove: the vertical separator with its one-pixel ends, slices of 1.
    {"separator-vertical", Paint::kVline, States::kNormal, 2, 4, false, "vseparator",
     GTK_SHADOW_NONE, {0, 0, 0, 3}},
    // Grips: a paned gutter is the handle's figure without its ends, as tiles: across a
    // 10-pixel handle one row from its middle, and along it one period of its ridges with
    // the frame above and below.
    {"grip-vertical", Paint::kHandle, States::kNormalPrelight, 10, 10, false, "paned", kOut,
     {0, 0, 10, 10}, kVertical, false, {0, 5, 10, 1}},
    {"grip-horizontal", Paint::kHandle, States::kNormalPrelight, 16, 10, false, "paned", kOut,
     {0, 0, 16, 10}, kHorizontal, false, {2, 0, 6, 10}},
};

// The image's figure in `state` on `pix`; a line runs along `at`'s width or height.
void paint(const SheetImage &i, GtkStyle *style, GtkStateType state, GdkPixmap *pix) {
  gchar *d = detail(i.detail);
  const Area &a = i.at;
  switch (i.paint) {
    case Paint::kShadow:
      return gtk_paint_shadow(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y,
                              a.width, a.height);
    case Paint::kBox:
      return gtk_paint_box(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y, a.width,
                           a.height);
    case Paint::kCheck:
      return gtk_paint_check(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y,
                             a.width, a.height);
    case Paint::kOption:
      return gtk_paint_option(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y,
                              a.width, a.height);
    case Paint::kSlider:
      return gtk_paint_slider(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y,
                              a.width, a.height, GtkOrientation(i.arg));
    case Paint::kVline:
      return gtk_paint_vline(style, pix, state, nullptr, nullptr, d, a.y, a.y + a.height, a.x);
    case Paint::kHandle:
      return gtk_paint_handle(style, pix, state, i.shadow, nullptr, nullptr, d, a.x, a.y,
                              a.width, a.height, GtkOrientation(i.arg));
  }
}

void draw_images(Painter &p, GtkStyle *style, GtkStyle *menu) {
  for (const SheetImage &i : kSheetImages) {
    const auto draw = [&](const std::string &name, GtkStateType state) {
      p.image(name, i.width, i.height, i.transparent,
              [&](GdkPixmap *pix) { paint(i, i.menu ? menu : style, state, pix); }, i.crop.x,
              i.crop.y, i.crop.width, i.crop.height);
    };
    if (i.states == States::kNormal || i.states == States::kActive) {
      draw(i.name, i.states == States::kActive ? GTK_STATE_ACTIVE : GTK_STATE_NORMAL);
      continue;
    }
    for (int s = 0; s < 5; ++s)
      if (i.states == States::kAll || s == GTK_STATE_NORMAL || s == GTK_STATE_PRELIGHT)
        draw(std::string(i.name) + "-" + host::lower_state_name(s), GtkStateType(s));
  }
  draw_arrows(p, style, menu);
}

// GTK 3 stretches an image over its node's box, and places background images at half
// pixels where the node and the image differ in parity: both blur the figure. Gradients
// are sampled at pixel centres, so a figure made of gradient layers is sharp at any size
// of its node. The figure's cell is centred in the node's content box; in the free
// direction (`tall`: the height) each pixel lands on the row below the half-way point,
// in the other it is sharp where the content box has the cell's parity (odd, for the
// engine's figures). The white copy of an embossed figure reaches one pixel past the cell
// into the padding.
std::string figure_layers(const Image &image, int cell_width, int cell_height, bool tall) {
  const int along = tall ? image.height : image.width;  // the free direction
  const int across = tall ? image.width : image.height;
  const int cell_along = tall ? cell_height : cell_width;
  const int cell_across = tall ? cell_width : cell_height;
  const auto pixel = [&](int a, int c) {
    return image.argb[static_cast<std::size_t>(tall ? a * image.width + c : c * image.width + a)];
  };
  const auto profile = [&](int c) {
    std::vector<std::uint32_t> line;
    for (int a = 0; a < along; ++a) line.push_back(pixel(a, c));
    return line;
  };
  const auto px = [](double v) {
    char text[48];
    std::snprintf(text, sizeof text, "calc(50%% %c %gpx)", v < 0 ? '-' : '+', v < 0 ? -v : v);
    return std::string(text);
  };
  const auto colour = [](std::uint32_t argb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", argb & 0xffffffu);
    return std::string(text);
  };
  std::string images, positions, sizes;
  for (int c = 0; c < across;) {
    const std::vector<std::uint32_t> line = profile(c);
    int end = c + 1;
    while (end < across && profile(end) == line) ++end;
    if (std::any_of(line.begin(), line.end(), [](std::uint32_t v) { return v != 0; })) {
      std::string stops;
      for (int a = 0; a < along;) {
        int run = a + 1;
        while (run < along && line[static_cast<std::size_t>(run)] == line[static_cast<std::size_t>(a)]) ++run;
        if (line[static_cast<std::size_t>(a)] != 0) {
          const std::string from = px(a - cell_along / 2.0 - 0.25);
          const std::string to = px(run - cell_along / 2.0 - 0.25);
          const std::string ink = colour(line[static_cast<std::size_t>(a)]);
          stops += ", transparent " + from + ", " + ink + " " + from + ", " + ink + " " + to +
                   ", transparent " + to;
        }
        a = run;
      }
      const int width = end - c;
      const std::string offset = px(c + (width - cell_across) / 2.0);
      images += std::string(images.empty() ? "" : ", ") + "linear-gradient(" +
                (tall ? "to bottom" : "to right") + stops + ")";
      // A pixel longer than the box at both ends, for an embossed figure's white copy.
      positions += std::string(positions.empty() ? "" : ", ") +
                   (tall ? offset + " 50%" : "50% " + offset);
      const std::string length = "calc(100% + 2px)", breadth = std::to_string(width) + "px";
      sizes += std::string(sizes.empty() ? "" : ", ") +
               (tall ? breadth + " " + length : length + " " + breadth);
    }
    c = end;
  }
  return "background-image: " + images + "; background-position: " + positions +
         "; background-size: " + sizes +
         "; background-repeat: no-repeat; background-origin: content-box; "
         "background-clip: border-box";
}

// Bevel rings two pixels deep as the engine's shadows draw them, as four inset box-shadows
// of one pixel or two. GTK 3 and GTK 4 paint inset shadows inside the padding box, over the
// background and under the content, the first of the list lowest: the corners where the
// light and dark sides meet come out as the engine's. A ringed box has no border and two
// pixels more padding.
// The roles of a bevel's colours: the three it is given, black, and the normal state's (of
// the default button's frame, which GTK+ 1.2 draws in the normal state whatever the
// button's).
enum class Role { light, bg, dark, black, normal_light, normal_bg, normal_dark };

// An inset shadow, its offsets and spread in pixels.
struct Shadow {
  int dx, dy;
  Role role;
  int spread = 0;
};

// A solid layer over the background, of a side's end that no shadow can draw.
struct End {
  Role role;
  int width, height;
  const char *position;
};

struct BevelForm {
  const char *name;
  std::vector<Shadow> shadows;
  std::vector<End> ends;
};

// "out" (raised), "in" (sunken) and "etched-in"; a notebook tab's raised ring, open on the
// page's side, by the tab's place ("tab-top": above its page): without the shadows of that
// side, whose ends the engine draws otherwise, in a one-pixel transparent border there; the
// raised ring open at the top or the left ("out-open-top"), for a GTK 4 notebook's page,
// whose header draws that side under its tabs; and
// the separators' grooves, dark over light, across a box two pixels deep ("hline") or wide;
// and the default button's six-pixel ring, a sunken frame in the normal state around a gap
// of the normal background and the button's own ring ("default-out", "default-in") two
// pixels inside it, whose shadows are spread by four pixels.
const BevelForm kBevelForms[] = {
    {"out", {{-2, -2, Role::dark}, {2, 2, Role::bg}, {1, 1, Role::light}, {-1, -1, Role::black}}, {}},
    {"in", {{-2, -2, Role::bg}, {2, 2, Role::black}, {-1, -1, Role::light}, {1, 1, Role::dark}}, {}},
    {"etched-in",
     {{2, 2, Role::light}, {-2, -2, Role::dark}, {1, 1, Role::dark}, {-1, -1, Role::light}}, {}},
    {"tab-top",
     {{-2, 0, Role::dark}, {2, 2, Role::bg}, {1, 1, Role::light}, {-1, 0, Role::black}},
     {{Role::black, 2, 1, "left bottom"}, {Role::black, 2, 1, "right bottom"}}},
    {"tab-bottom",
     {{-2, -2, Role::dark}, {2, 1, Role::bg}, {1, 0, Role::light}, {-1, -1, Role::black}},
     {{Role::light, 2, 1, "left top"},
      {Role::light, 1, 1, "calc(100% - 1px) top"},
      {Role::black, 1, 1, "right top"}}},
    {"tab-left",
     {{0, -2, Role::dark}, {2, 2, Role::bg}, {1, 1, Role::light}, {0, -1, Role::black}},
     {{Role::black, 1, 2, "right top"}, {Role::black, 1, 2, "right bottom"}}},
    {"tab-right",
     {{-2, -2, Role::dark}, {1, 2, Role::bg}, {0, 1, Role::light}, {-1, -1, Role::black}},
     {{Role::light, 1, 2, "left top"},
      {Role::light, 1, 1, "left calc(100% - 1px)"},
      {Role::black, 1, 1, "left bottom"}}},
    {"out-open-top", {{-2, -2, Role::dark}, {2, 0, Role::bg}, {1, 0, Role::light}, {-1, -1, Role::black}}, {}},
    {"out-open-left", {{-2, -2, Role::dark}, {0, 2, Role::bg}, {0, 1, Role::light}, {-1, -1, Role::black}}, {}},
    {"hline", {{0, 1, Role::dark}, {-1, -1, Role::light}}, {}},
    {"vline", {{1, 0, Role::dark}, {-1, -1, Role::light}, {0, 1, Role::dark}}, {}},
    {"default-out",
     {{-2, -2, Role::dark, 4}, {2, 2, Role::bg, 4}, {1, 1, Role::light, 4}, {-1, -1, Role::black, 4},
      {0, 0, Role::normal_bg, 4}, {-2, -2, Role::normal_bg}, {2, 2, Role::black},
      {-1, -1, Role::normal_light}, {1, 1, Role::normal_dark}},
     {}},
    {"default-in",
     {{-2, -2, Role::bg, 4}, {2, 2, Role::black, 4}, {-1, -1, Role::light, 4}, {1, 1, Role::dark, 4},
      {0, 0, Role::normal_bg, 4}, {-2, -2, Role::normal_bg}, {2, 2, Role::black},
      {-1, -1, Role::normal_light}, {1, 1, Role::normal_dark}},
     {}},
};

// "FORM LIGHT BG DARK", the colours of the state's light, background and dark (@names), as
// declarations; empty for a bevel of no such form or colours.
std::string bevel_declarations(const std::string &bevel) {
  std::istringstream words(bevel);
  std::string form, extra;
  std::string colours[] = {"", "", "", "@black", "@light_normal", "@bg_normal", "@dark_normal"};
  words >> form >> colours[0] >> colours[1] >> colours[2];
  const auto named = [](const std::string &c) { return c.size() > 1 && c[0] == '@'; };
  const BevelForm *f = std::find_if(std::begin(kBevelForms), std::end(kBevelForms),
                                   [&](const BevelForm &r) { return form == r.name; });
  if (f == std::end(kBevelForms) || words >> extra || !std::all_of(colours, colours + 3, named))
    return {};
  const auto colour = [&](Role role) { return colours[static_cast<int>(role)]; };
  std::string out = "box-shadow: ";
  for (const Shadow &s : f->shadows)
    out += std::string(&s == &f->shadows.front() ? "" : ", ") + "inset " +
           std::to_string(s.dx) + "px " + std::to_string(s.dy) + "px " +
           (s.spread != 0 ? "0 " + std::to_string(s.spread) + "px " : "") + colour(s.role);
  if (f->ends.empty()) return out;
  std::string images, sizes, positions;
  for (const End &e : f->ends) {
    const std::string comma = images.empty() ? "" : ", ";
    images += comma + "image(" + colour(e.role) + ")";
    sizes += comma + std::to_string(e.width) + "px " + std::to_string(e.height) + "px";
    positions += comma + e.position;
  }
  return out + "; background-image: " + images + "; background-size: " + sizes +
         "; background-position: " + positions +
         "; background-repeat: no-repeat; background-origin: border-box; "
         "background-clip: border-box";
}

// What {{NAME}} stands for: the figure of image NAME as background layers ({{NAME wide}}
// for a node whose width is free), its name added to `named`, or with NAME "bevel FORM
// LIGHT BG DARK" that bevel's shadows. Empty for a name no image or bevel has.
std::string expansion(std::string name, const Painter &p, std::set<std::string> *named,
                      std::string *error) {
  if (name.rfind("bevel ", 0) == 0) {
    const std::string bevel = bevel_declarations(name.substr(6));
    if (bevel.empty()) *error = "the sheet names a bevel of no form: " + name;
    return bevel;
  }
  const bool wide = name.size() > 5 && name.compare(name.size() - 5, 5, " wide") == 0;
  if (wide) name.resize(name.size() - 5);
  const Image *image = p.drawn(name);
  if (image == nullptr) {
    *error = "the sheet names a figure that is not drawn: " + name;
    return {};
  }
  const auto [cell_width, cell_height] = p.cell_of(name);
  named->insert(name);
  return figure_layers(*image, cell_width, cell_height, !wide);
}

// The sheet with each {{include FILE}}, FILE named from the sheet's folder, replaced by the
// file's text: a section that two sheets share word for word, written once. False for a
// file that cannot be read, or one that includes another.
bool with_includes(const std::string &sheet, const std::filesystem::path &folder,
                   std::string *out, std::string *error) {
  static const std::regex include(R"re(\{\{include ([^}]+)\}\})re");
  out->clear();
  auto at = sheet.cbegin();
  for (std::sregex_iterator m(sheet.begin(), sheet.end(), include), end; m != end; ++m) {
    const std::filesystem::path file = folder / (*m)[1].str();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || std::regex_search(text.str(), include)) {
      *error = file.string() + (in ? ": includes another file" : ": cannot be read");
      return false;
    }
    *out += std::string(at, (*m)[0].first) + text.str();
    at = (*m)[0].second;
  }
  *out += std::string(at, sheet.cend());
  return true;
}

// The sheet with each {{...}} replaced by its expansion; false for one that has none.
bool expand_figures(const std::string &sheet, const Painter &p, std::string *out,
                    std::set<std::string> *named, std::string *error) {
  out->clear();
  std::size_t at = 0;
  for (std::size_t open; (open = sheet.find("{{", at)) != std::string::npos;) {
    const std::size_t close = sheet.find("}}", open);
    if (close == std::string::npos) {
      *error = "an unclosed {{ in the sheet";
      return false;
    }
    const std::string text = expansion(sheet.substr(open + 2, close - open - 2), p, named, error);
    if (text.empty()) return false;
    *out += sheet.substr(at, open - at) + text;
    at = close + 2;
  }
  *out += sheet.substr(at);
  return true;
}

// GTK's public colour names, which programs' own CSS uses, as the sheet's colours. A window
// without the focus keeps its colours, selected rows included (as GTK+ 1.2 draws them).
constexpr struct {
  const char *name, *colour;
} kPublicColours[] = {
    {"theme_bg_color", "bg_normal"},
    {"theme_fg_color", "fg_normal"},
    {"theme_base_color", "base_normal"},
    {"theme_text_color", "text_normal"},
    {"theme_selected_bg_color", "bg_selected"},
    {"theme_selected_fg_color", "fg_selected"},
    {"insensitive_bg_color", "bg_insensitive"},
    {"insensitive_fg_color", "fg_insensitive"},
    {"insensitive_base_color", "base_insensitive"},
    {"theme_unfocused_bg_color", "bg_normal"},
    {"theme_unfocused_fg_color", "fg_normal"},
    {"theme_unfocused_base_color", "base_normal"},
    {"theme_unfocused_text_color", "text_normal"},
    {"theme_unfocused_selected_bg_color", "bg_selected"},
    {"theme_unfocused_selected_fg_color", "fg_selected"},
    {"borders", "dark_normal"},
    {"unfocused_borders", "dark_normal"},
    {"warning_color", "warning_fg_normal"},
    {"error_color", "error_fg_normal"},
    {"success_color", "success_fg_normal"},
};

// Whether the sheet names the colour: "@name", not as the start of a longer name.
bool uses(const std::string &sheet, const std::string &name) {
  const std::string at = "@" + name;
  for (std::size_t i = sheet.find(at); i != std::string::npos; i = sheet.find(at, i + 1)) {
    const char next = i + at.size() < sheet.size() ? sheet[i + at.size()] : ' ';
    if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
  }
  return false;
}

// The sheet's colours: those of each style by role and state, and GTK's shades of bg, that
// the sheet or a public name uses; the table's colours for GTK 3 alone ("brindle-error"
// as "error_fg_normal"); then the public names.
struct SheetStyle {
  const char *table_name;  // the style in theme/colours
  const char *prefix;      // of its colours' names in the sheet
  GtkStyle *style;
};

std::string colour_block(const std::vector<SheetStyle> &styles, const std::vector<Colour> &table,
                         const std::string &sheet) {
  std::string block =
      "/* Brindle's colours, written from theme/colours when the theme is built. */\n";
  char line[128];
  const auto define = [&](const std::string &name, std::uint32_t rgb) {
    bool wanted = uses(sheet, name);
    for (const auto &p : kPublicColours) wanted = wanted || name == p.colour;
    if (!wanted) return;
    std::snprintf(line, sizeof line, "@define-color %s #%06x;\n", name.c_str(), rgb);
    block += line;
  };
  for (const SheetStyle &sheet_style : styles) {
    const GtkStyle *style = sheet_style.style;
    for (int s = 0; s < 5; ++s) {
      const std::string st = "_" + host::lower_state_name(s), pre = sheet_style.prefix;
      define(pre + "bg" + st, host::rgb_of(style->bg[s]));
      define(pre + "fg" + st, host::rgb_of(style->fg[s]));
      define(pre + "base" + st, host::rgb_of(style->base[s]));
      define(pre + "text" + st, host::rgb_of(style->text[s]));
      define(pre + "light" + st, host::rgb_of(style->light[s]));
      define(pre + "dark" + st, host::rgb_of(style->dark[s]));
    }
  }
  for (const Colour &c : table) {
    bool loaded = false;
    for (const SheetStyle &style : styles) loaded = loaded || c.style == style.table_name;
    if (!loaded && c.style.rfind("brindle-", 0) == 0)
      define(brindle_gtk3::colour_prefix(c.style) + c.role + "_" + host::lower_state_name(c.state),
             c.rgb);
  }
  define("black", host::rgb_of(styles.front().style->black));
  define("white", host::rgb_of(styles.front().style->white));
  block += "\n/* GTK's public names. */\n";
  for (const auto &p : kPublicColours)
    block += std::string("@define-color ") + p.name + " @" + p.colour + ";\n";
  return block + "\n";
}

// SHEET's text with its includes, or false and why.
bool read_sheet(const char *path, std::string *sheet, std::string *error) {
  std::ifstream in(path);
  std::stringstream source;
  source << in.rdbuf();
  if (!in) {
    *error = std::string(path) + ": cannot be read";
    return false;
  }
  if (!with_includes(source.str(), std::filesystem::path(path).parent_path(), sheet, error)) {
    *error = std::string(path) + ": " + *error;
    return false;
  }
  return true;
}

// OUTDIR/gtk.css through a file renamed into place; a figure the sheet shows only as
// layers is not shipped as an image.
bool write_sheet(const std::string &dir, const std::string &colours, const std::string &expanded,
                 const std::set<std::string> &figures, bool narrow, std::string *error) {
  const std::string path = dir + "/gtk.css";
  std::ofstream out(path + ".new");
  out << colours << with_scaled_images(with_tiled_edges(expanded, narrow ? "round" : "repeat"));
  out.close();
  if (!out || std::rename((path + ".new").c_str(), path.c_str()) != 0) {
    *error = path + ": cannot be written";
    return false;
  }
  std::error_code ignored;
  for (const std::string &name : figures)
    if (expanded.find("images/" + name + ".png") == std::string::npos)
      for (const char *suffix : {".png", "@2.png"})
        std::filesystem::remove(dir + "/images/" + name + suffix, ignored);
  return true;
}

// The images and the sheet, drawn and written with the loaded theme; false and why, the
// engine's messages included, where anything failed.
bool write_theme(const brindle_gtk3::Theme &theme, const std::vector<Colour> &colours,
                 const char *sheet_path, const std::string &sheet, const std::string &dir,
                 bool narrow, const host::LogCapture &log, std::string *error) {
  Painter painter(dir + "/images", sheet);
  if (narrow) painter.narrow_rings();
  draw_images(painter, theme.main, theme.menu);
  if (!painter.ok()) *error = painter.error();
  for (const host::LogCapture::Message &m : log.messages())
    *error += (error->empty() ? "" : "\n") + m.domain + ": " + m.text;
  if (!error->empty()) return false;

  std::string expanded;
  std::set<std::string> figures;
  if (!expand_figures(sheet, painter, &expanded, &figures, error)) {
    *error = std::string(sheet_path) + ": " + *error;
    return false;
  }
  GtkStyle *const loaded[] = {theme.main, theme.menu, theme.tooltips};  // as kThemeStyles
  std::vector<SheetStyle> styles;
  for (std::size_t i = 0; i < std::size(loaded); ++i)
    styles.push_back({brindle_gtk3::kThemeStyles[i].table_name,
                      brindle_gtk3::kThemeStyles[i].prefix, loaded[i]});
  return write_sheet(dir, colour_block(styles, colours, expanded), expanded, figures, narrow,
                     error);
}

}  // namespace

int main(int argc, char **argv) {
  const bool narrow = argc == 5 && std::string(argv[1]) == "--narrow-rings";
  if (narrow) --argc, ++argv;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s [--narrow-rings] COLOURS SHEET OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[3];
  std::vector<Colour> colours;
  std::string sheet, error;
  if (!read_table(argv[1], &colours, &error) || !read_sheet(argv[2], &sheet, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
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
  const bool written = write_theme(theme, colours, argv[2], sheet, dir, narrow, log, &error);
  if (!written) std::fprintf(stderr, "%s\n", error.c_str());
  brindle_gtk3::unload_theme(&theme);
  host::close_display();
  xvfb.stop();
  return written ? 0 : 1;
}
