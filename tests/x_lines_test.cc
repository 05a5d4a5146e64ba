// X's thin lines and the arrows' triangles as runs of rows (x_lines.h) against the X
// server's own, pixel for pixel: every line within 16 pixels of its start, and every arrow
// of odd base from 3 to 63 pixels and depth to 40, in the four directions, filled and
// outlined as X's two polygons draw it.

#include <utility>

#include "server_pixels.h"
#include "x_lines.h"

namespace {

using brindle_test::Pixels;

constexpr int kOrigin = 44;

using XLinesTest = brindle_test::ServerPixels<2 * kOrigin + 1>;

TEST_F(XLinesTest, LinesAsTheServerDrawsThem) {
  int differ = 0;
  for (int dx = -16; dx <= 16; ++dx)
    for (int dy = -16; dy <= 16; ++dy) {
      clear();
      XDrawLine(x_, pixmap_, gc_, kOrigin, kOrigin, kOrigin + dx, kOrigin + dy);
      Pixels walked;
      brindle::x_lines::walk(kOrigin, kOrigin, kOrigin + dx, kOrigin + dy,
                             [&](long long x, long long y) { walked.insert({x, y}); });
      if (walked != lit() && ++differ <= 5) ADD_FAILURE() << "line to +" << dx << ", +" << dy;
    }
  EXPECT_EQ(differ, 0);
}

// An arrow of base `base` (odd) pointing `depth` pixels away from it, along a row or, if
// `column`, along a column; depth's sign gives the direction.
TEST_F(XLinesTest, ArrowsAsTheServerFillsAndOutlinesThem) {
  int differ = 0;
  for (bool column : {false, true})
    for (int base = 3; base <= 63; base += 2)
      for (int depth = -40; depth <= 40; ++depth) {
        if (depth == 0) continue;
        const long long a0 = kOrigin - base / 2, a1 = kOrigin + base / 2;
        const long long b = depth > 0 ? kOrigin - 20 : kOrigin + 20, tip = b + depth;
        long long x[3] = {a0, a1, kOrigin}, y[3] = {b, b, tip};
        if (column) std::swap(x, y);
        clear();
        XPoint points[4];
        for (int i = 0; i < 4; ++i)
          points[i] = {static_cast<short>(x[i % 3]), static_cast<short>(y[i % 3])};
        XFillPolygon(x_, pixmap_, gc_, points, 3, Convex, CoordModeOrigin);
        XDrawLines(x_, pixmap_, gc_, points, 4, CoordModeOrigin);
        Pixels runs;
        ASSERT_TRUE(brindle::x_lines::triangle_runs(x, y, [&](long long l, long long r, long long row) {
          for (long long px = l; px <= r; ++px) runs.insert({px, row});
        }));
        if (runs != lit() && ++differ <= 5)
          ADD_FAILURE() << (column ? "column" : "row") << " base " << base << " depth " << depth;
      }
  EXPECT_EQ(differ, 0);
}

// Another triangle, or a larger one, is left to X's polygons.
TEST_F(XLinesTest, OtherTrianglesAreNotRows) {
  const auto rows = [](long long (&&x)[3], long long (&&y)[3]) {
    return brindle::x_lines::triangle_runs(x, y, [](long long, long long, long long) {});
  };
  EXPECT_FALSE(rows({0, 4, 3}, {0, 0, 5}));    // tip off the base's middle
  EXPECT_FALSE(rows({0, 3, 1}, {0, 0, 4}));    // even base
  EXPECT_FALSE(rows({0, 4, 2}, {0, 0, 0}));    // no area
  EXPECT_FALSE(rows({0, 1, 7}, {0, 5, 9}));    // no straight side
  EXPECT_FALSE(rows({0, 62, 31}, {0, 0, 64}));   // too many rows
  EXPECT_TRUE(rows({0, 62, 31}, {0, 0, 63}));
  EXPECT_FALSE(rows({0, 64, 32}, {0, 0, 10}));   // too many columns
  EXPECT_FALSE(rows({0, 0, 10}, {0, 2000000000, 1000000000}));  // a walk of no end
}

}  // namespace
