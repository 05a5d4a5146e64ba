// Real GTK 3 widgets with the theme against the GTK+ 1.2 engine's figures for the same
// widgets, in two processes on one X server (GTK 3 and the stand-in host both define
// gdk_*): every cell must agree pixel for pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_program.h"
#include "xvfb.h"

namespace {

// A cell as letters: '.' where both agree, else the letter of GTK 3's colour: 'w' white,
// 'k' black, 'g' grey, 'b' the selection's blue, 'x' another.
std::string diff_picture(const unsigned char *engine, const unsigned char *gtk3, int width,
                         int height) {
  std::string picture;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int i = 3 * (y * width + x);
      if (std::equal(engine + i, engine + i + 3, gtk3 + i)) {
        picture += '.';
        continue;
      }
      const unsigned char r = gtk3[i], g = gtk3[i + 1], b = gtk3[i + 2];
      picture += r == 255 && g == 255 && b == 255 ? 'w'
                 : r == 0 && g == 0 && b == 0     ? 'k'
                 : r == g && g == b               ? 'g'
                 : b > r && b > g                 ? 'b'
                                                  : 'x';
    }
    picture += '\n';
  }
  return picture;
}

TEST(Gtk3Pixels, EveryWidgetMatchesTheEnginesFigure) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const std::string dir = BRINDLE_FIGURES_DIR;
  const brindle::ProgramOutput engine =
      brindle::run_program(BRINDLE_FIGURES_GTK12, dir + "/figures-gtk12.rgb");
  const brindle::ProgramOutput gtk3 =
      brindle::run_program(BRINDLE_FIGURES_GTK3, dir + "/figures-gtk3.rgb");
  ASSERT_EQ(engine.status, 0) << "the engine's side failed";
  ASSERT_EQ(gtk3.status, 0) << "the GTK 3 side failed (see its messages above)";
  ASSERT_EQ(engine.cells, gtk3.cells);
  ASSERT_FALSE(engine.cells.empty());
  ASSERT_EQ(engine.rgb.size(), gtk3.rgb.size());

  std::vector<brindle::Cell> a, b;
  ASSERT_TRUE(brindle::split_cells(engine, &a, &error)) << error;
  ASSERT_TRUE(brindle::split_cells(gtk3, &b, &error)) << error;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(std::equal(a[i].rgb, a[i].rgb + a[i].size, b[i].rgb))
        << a[i].name << " differs ('.' agrees; GTK 3's colour elsewhere):\n"
        << diff_picture(a[i].rgb, b[i].rgb, a[i].width, a[i].height);
  }
}

// At GDK_SCALE=2 every figure has the colours it has at scale 1, each pixel a 2 x 2 block:
// GTK takes the images drawn for scale 2 instead of scaling the others.
TEST(Gtk3Pixels, AtScaleTwoEveryWidgetIsTheEnginesFigurePixelDoubled) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const std::string dir = BRINDLE_FIGURES_DIR;
  const brindle::ProgramOutput engine =
      brindle::run_program(BRINDLE_FIGURES_GTK12, dir + "/figures-gtk12-for-2.rgb");
  const brindle::ProgramOutput gtk3 = brindle::run_program(
      std::string("GDK_SCALE=2 ") + BRINDLE_FIGURES_GTK3, dir + "/figures-gtk3-at-2.rgb");
  ASSERT_EQ(engine.status, 0) << "the engine's side failed";
  ASSERT_EQ(gtk3.status, 0) << "the GTK 3 side failed (see its messages above)";
  std::vector<brindle::Cell> a, b;
  ASSERT_TRUE(brindle::split_cells(engine, &a, &error)) << error;
  ASSERT_TRUE(brindle::split_cells(gtk3, &b, &error)) << error;
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(b[i].name, a[i].name);
    ASSERT_EQ(b[i].width, 2 * a[i].width) << a[i].name;
    ASSERT_EQ(b[i].height, 2 * a[i].height) << a[i].name;
    std::vector<unsigned char> doubled;
    for (int y = 0; y < b[i].height; ++y)
      for (int x = 0; x < b[i].width; ++x) {
        const unsigned char *p = a[i].rgb + 3 * (y / 2 * a[i].width + x / 2);
        doubled.insert(doubled.end(), p, p + 3);
      }
    EXPECT_TRUE(std::equal(doubled.begin(), doubled.end(), b[i].rgb))
        << a[i].name << " differs at scale 2 ('.' agrees; GTK 3's colour elsewhere):\n"
        << diff_picture(doubled.data(), b[i].rgb, b[i].width, b[i].height);
  }
}

}  // namespace
