// The figure strip drawn by the GTK+ 1.2 engine (through the stand-in host) and by the GTK 2
// twin (on the real GTK 2), in two processes on one X server: every cell must agree pixel
// for pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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
  ASSERT_GT(gtk12.cells.size(), 500u);
  ASSERT_EQ(gtk12.rgb.size(), gtk2.rgb.size());

  std::size_t offset = 0;
  int differing = 0;
  for (const std::string &cell : gtk12.cells) {
    std::istringstream fields(cell);
    std::string name;
    int width = 0;
    int height = 0;
    fields >> name >> width >> height;
    const std::size_t size = 3u * static_cast<std::size_t>(width * height);
    ASSERT_LE(offset + size, gtk12.rgb.size());
    const unsigned char *a = gtk12.rgb.data() + offset;
    const unsigned char *b = gtk2.rgb.data() + offset;
    if (!std::equal(a, a + size, b) && ++differing <= 12)
      ADD_FAILURE() << name << " differs:\n" << diff_picture(a, b, width, height);
    offset += size;
  }
  EXPECT_EQ(differing, 0) << "of " << gtk12.cells.size() << " cells";
}

}  // namespace
