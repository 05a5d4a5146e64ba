// Real GTK 4 widgets with the theme against the GTK+ 1.2 engine's figures for the same
// widgets (the GTK 3 test's engine side), in two processes on one X server: every cell
// GTK 4 shares with the engine agrees pixel for pixel; GTK 4's own (scrollbars without
// steppers, a popover menu, list rows) are held to the engine's parts, and text to WCAG
// contrast on its fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "run_program.h"
#include "xvfb.h"

namespace {

using Rgb = unsigned;  // 0xRRGGBB

struct Cells {
  std::map<std::string, brindle::Cell> by_name;
  brindle::ProgramOutput output;  // owns the pixels
};

Rgb at(const brindle::Cell &c, int x, int y) {
  const unsigned char *p = c.rgb + 3 * (y * c.width + x);
  return Rgb(p[0]) << 16 | Rgb(p[1]) << 8 | p[2];
}

// A cell as letters: '.' where it agrees with `expected`, 'x' where not.
template <typename Expected>
std::string diff_picture(const brindle::Cell &c, Expected expected, int *differ) {
  std::string picture;
  *differ = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const bool same = at(c, x, y) == expected(x, y);
      *differ += same ? 0 : 1;
      picture += same ? '.' : 'x';
    }
    picture += '\n';
  }
  return picture;
}

double channel(unsigned v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
  return 0.2126 * channel(c >> 16 & 0xff) + 0.7152 * channel(c >> 8 & 0xff) +
         0.0722 * channel(c & 0xff);
}

// WCAG's contrast of the colour in the rectangle that differs most from `fill`.
double text_contrast(const brindle::Cell &c, int x0, int y0, int w, int h, Rgb fill) {
  double most = 1;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const double a = luminance(at(c, x, y)), b = luminance(fill);
      most = std::max(most, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
  return most;
}

class Gtk4Pixels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new brindle::TestDisplay;
    std::string error;
    ASSERT_TRUE(display_->start_and_export(&error)) << error;
    const std::string dir = BRINDLE_FIGURES_DIR;
    engine_ = read(BRINDLE_FIGURES_GTK12, dir + "/figures-gtk12.rgb");
    gtk4_ = read(BRINDLE_FIGURES_GTK4, dir + "/figures-gtk4.rgb");
    gtk4_at_2_ = read(std::string("GDK_SCALE=2 ") + BRINDLE_FIGURES_GTK4,
                      dir + "/figures-gtk4-at-2.rgb");
  }
  static void TearDownTestSuite() {
    delete engine_;
    delete gtk4_;
    delete gtk4_at_2_;
    delete display_;
  }
  static Cells *read(const std::string &program, const std::string &out) {
    auto *cells = new Cells;
    cells->output = brindle::run_program(program, out);
    std::vector<brindle::Cell> list;
    std::string error;
    if (cells->output.status == 0 && brindle::split_cells(cells->output, &list, &error))
      for (const brindle::Cell &c : list) cells->by_name[c.name] = c;
    return cells;
  }
  void SetUp() override {
    ASSERT_FALSE(engine_->by_name.empty()) << "the engine's side failed";
    ASSERT_FALSE(gtk4_->by_name.empty()) << "the GTK 4 side failed (see its messages above)";
    ASSERT_FALSE(gtk4_at_2_->by_name.empty()) << "the GTK 4 side failed at scale 2";
  }
  // Each cell GTK 4 shares with the engine is the engine's figure with each pixel
  // `scale` x `scale`.
  static void expect_engines_figures(const Cells &gtk, int scale) {
    int shared = 0;
    for (const auto &[name, cell] : gtk.by_name) {
      const auto e = engine_->by_name.find(name);
      if (e == engine_->by_name.end()) continue;
      ++shared;
      ASSERT_EQ(cell.width, scale * e->second.width) << name;
      ASSERT_EQ(cell.height, scale * e->second.height) << name;
      int differ = 0;
      const std::string picture = diff_picture(
          cell, [&](int x, int y) { return at(e->second, x / scale, y / scale); }, &differ);
      EXPECT_EQ(differ, 0) << name << " differs at scale " << scale << " ('.' agrees):\n"
                           << picture;
    }
    EXPECT_GT(shared, 0) << "no cell of GTK 4's has the name of one of the engine's";
  }
  static const brindle::Cell &engine(const std::string &name) { return engine_->by_name.at(name); }
  static const brindle::Cell &gtk4(const std::string &name) { return gtk4_->by_name.at(name); }
  static brindle::TestDisplay *display_;
  static Cells *engine_, *gtk4_, *gtk4_at_2_;
};

brindle::TestDisplay *Gtk4Pixels::display_ = nullptr;
Cells *Gtk4Pixels::engine_ = nullptr;
Cells *Gtk4Pixels::gtk4_ = nullptr;
Cells *Gtk4Pixels::gtk4_at_2_ = nullptr;

TEST_F(Gtk4Pixels, EveryWidgetTheEngineDrawsMatchesItsFigure) {
  expect_engines_figures(*gtk4_, 1);
}

// At GDK_SCALE=2 GTK takes the images drawn for scale 2: the same colours, each pixel a
// 2 x 2 block, where it would otherwise blur the 1x images.
TEST_F(Gtk4Pixels, AtScaleTwoEveryWidgetIsTheEnginesFigurePixelDoubled) {
  expect_engines_figures(*gtk4_at_2_, 2);
}

// The bar is the engine's trough (its dither in the phase of the cell), with the engine's
// slider where the engine puts it; GTK 4 has no steppers to draw.
TEST_F(Gtk4Pixels, ScrollbarsAreTheEnginesTroughAndSlider) {
  for (const bool vertical : {true, false}) {
    const std::string name = vertical ? "scrollbar-vertical" : "scrollbar-horizontal";
    const brindle::Cell &e = engine(name), &g = gtk4(name + "-without-steppers");
    ASSERT_EQ(g.width, e.width);
    ASSERT_EQ(g.height, e.height);
    const int sx = vertical ? 2 : 23, sy = vertical ? 23 : 2;
    const int sw = vertical ? 11 : 15, sh = vertical ? 15 : 11;
    int differ = 0;
    const std::string picture = diff_picture(g, [&](int x, int y) {
      const bool slider = x >= sx && x < sx + sw && y >= sy && y < sy + sh;
      return slider ? at(e, x, y) : at(e, x % 2, y % 2);
    }, &differ);
    EXPECT_EQ(differ, 0) << name << " differs ('.' agrees):\n" << picture;
  }
}

// A list's selected row is the engine's selected row whether its window has the focus or
// not, as GTK+ 1.2 draws it.
TEST_F(Gtk4Pixels, SelectedRowsMatchTheEnginesFocusedOrNot) {
  const brindle::Cell &e = engine("tree-row-selected-unfocused");
  for (const char *name : {"list-row-selected-focused", "list-row-selected-unfocused"}) {
    const brindle::Cell &g = gtk4(name);
    ASSERT_EQ(g.width, e.width) << name;
    ASSERT_EQ(g.height, e.height) << name;
    int differ = 0;
    const std::string picture =
        diff_picture(g, [&](int x, int y) { return at(e, x, y); }, &differ);
    EXPECT_EQ(differ, 0) << name << " differs ('.' agrees):\n" << picture;
  }
}

// The popover menu is the engine's raised menu: its ring's corners and edges as the
// engine's menu, its first item filled with the menu's highlight from the ring inwards.
TEST_F(Gtk4Pixels, PopoverMenuIsTheEnginesMenuWithItsItemHighlighted) {
  const brindle::Cell &e = engine("menu-item-selected-and-separator"), &g = gtk4("popover-menu");
  ASSERT_GT(g.width, 8);
  ASSERT_GT(g.height, 8);
  const int ew = e.width, eh = e.height, gw = g.width, gh = g.height;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(at(g, x, y), at(e, x, y)) << "top left " << x << "," << y;
      EXPECT_EQ(at(g, gw - 1 - x, y), at(e, ew - 1 - x, y)) << "top right " << x << "," << y;
      EXPECT_EQ(at(g, x, gh - 1 - y), at(e, x, eh - 1 - y)) << "bottom left " << x << "," << y;
      EXPECT_EQ(at(g, gw - 1 - x, gh - 1 - y), at(e, ew - 1 - x, eh - 1 - y))
          << "bottom right " << x << "," << y;
      EXPECT_EQ(at(g, 8 + x, y), at(e, 8 + x, y)) << "top edge " << x << "," << y;
      EXPECT_EQ(at(g, x, gh / 2 + y), at(e, x, eh / 2 + y)) << "left edge " << x << "," << y;
    }
  // The highlighted item's fill, from the ring inwards, as the engine's.
  EXPECT_EQ(at(g, 2, 2), at(e, 2, 2));
  EXPECT_EQ(at(g, gw - 3, 2), at(e, ew - 3, 2));
}

// Text on the fills programs show it on: WCAG contrast of at least 4.5:1. Each cell's
// fill is read at a point inside its frame; its text is the pixel that differs most.
TEST_F(Gtk4Pixels, TextIsReadableOnItsFill) {
  const struct {
    const char *cell;
    int fill_x, fill_y;  // a pixel of the fill
    int top, height;     // the rows holding the text (-1: the whole cell's inside)
  } cases[] = {
      {"text-button", 4, 4, -1, 0},
      {"text-button-toggled", 4, 4, -1, 0},
      {"text-button-prelight", 4, 4, -1, 0},
      {"text-entry", 3, 3, -1, 0},
      // The second row is the selected one: the lower half of the list.
      {"text-row-selected-focused", 1, -2, -2, 0},
      {"text-row-selected-unfocused", 1, -2, -2, 0},
      // The first item of the menu is highlighted; the second is not.
      {"popover-menu", 2, 2, 2, 12},
      {"popover-menu", 2, -4, -14, 12},
  };
  for (const auto &c : cases) {
    const brindle::Cell &g = gtk4(c.cell);
    const int fy = c.fill_y >= 0 ? c.fill_y : g.height + c.fill_y;
    int top = 2, height = g.height - 4;
    if (c.top == -2) top = g.height / 2 + 1, height = g.height / 2 - 2;
    else if (c.top < -2) top = g.height + c.top, height = c.height;
    else if (c.top >= 0) top = c.top, height = c.height;
    const Rgb fill = at(g, c.fill_x, fy);
    EXPECT_GE(text_contrast(g, 2, top, g.width - 4, height, fill), 4.5)
        << c.cell << " rows " << top << " to " << top + height << " on #" << std::hex << fill;
  }
}

}  // namespace
