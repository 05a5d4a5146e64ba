// The figure strip drawn by the GTK+ 1.2 engine (through the stand-in host) and by the GTK 2
// twin (on the real GTK 2), in two processes on one X server: every cell must agree pixel
// for pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_program.h"
#include "xvfb.h"

namespace {

// A cell as letters: '.' where both agree, 'X' where they differ.
std::string diff_picture(const unsigned char *a, const unsigned char *b, int width,
                         int height) {
  std::string picture;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int i = 3 * (y * width + x);
      const bool same = a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2];
      picture += same ? '.' : 'X';
    }
    picture += '\n';
  }
  return picture;
}

TEST(Strip, BothEnginesDrawEveryFigureAlike) {
  brindle::TestDisplay display;
  std::string error;
  ASSERT_TRUE(display.start_and_export(&error)) << error;
  const std::string dir = BRINDLE_STRIP_DIR;
  const brindle::ProgramOutput gtk12 =
      brindle::run_program(BRINDLE_STRIP_GTK12, dir + "/strip-gtk12.rgb");
  const brindle::ProgramOutput gtk2 =
      brindle::run_program(BRINDLE_STRIP_GTK2_PROGRAM, dir + "/strip-gtk2.rgb");
  ASSERT_EQ(gtk12.status, 0) << "the GTK+ 1.2 side failed";
  ASSERT_EQ(gtk2.status, 0) << "the GTK 2 side failed";
  ASSERT_EQ(gtk12.cells, gtk2.cells);
  ASSERT_FALSE(gtk12.cells.empty());
  ASSERT_EQ(gtk12.rgb.size(), gtk2.rgb.size());

  std::vector<brindle::Cell> a, b;
  ASSERT_TRUE(brindle::split_cells(gtk12, &a, &error)) << error;
  ASSERT_TRUE(brindle::split_cells(gtk2, &b, &error)) << error;
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!std::equal(a[i].rgb, a[i].rgb + a[i].size, b[i].rgb) && ++differing <= 12)
      ADD_FAILURE() << a[i].name << " differs:\n"
                    << diff_picture(a[i].rgb, b[i].rgb, a[i].width, a[i].height);
  }
  EXPECT_EQ(differing, 0) << "of " << gtk12.cells.size() << " cells";
}

}  // namespace
