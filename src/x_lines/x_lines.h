// X's thin lines as the server draws them: both end points lit, and between them the
// pixels of Bresenham's walk, a step to the minor side at a tie in every direction (as
// Xvfb draws them, held against it); and a triangle's pixels as runs of rows. For the Qt
// canvas, which draws GDK's lines itself, and the figures that draw an arrow's rows in
// place of X's polygons.
#ifndef BRINDLE_X_LINES_H
#define BRINDLE_X_LINES_H

#include <algorithm>
#include <array>
#include <limits>

namespace brindle::x_lines {

// Calls plot(x, y) for each pixel of the line from (x1, y1) to (x2, y2), in order; a line
// along a row or a column is every pixel between its ends.
template <typename Plot>
void walk(long long x1, long long y1, long long x2, long long y2, Plot plot) {
  long long adx = x2 - x1, ady = y2 - y1;
  const int sx = adx < 0 ? -1 : 1, sy = ady < 0 ? -1 : 1;
  if (adx < 0) adx = -adx;
  if (ady < 0) ady = -ady;
  const bool y_major = ady > adx;
  const long long major = y_major ? ady : adx, minor = y_major ? adx : ady;
  long long e = 2 * minor - major;
  long long x = x1, y = y1;
  for (long long i = 0;; ++i) {
    plot(x, y);
    if (i == major) break;
    if (e >= 0) {
      (y_major ? x : y) += y_major ? sx : sy;
      e -= 2 * major;
    }
    (y_major ? y : x) += y_major ? sy : sx;
    e += 2 * minor;
  }
}

// The most rows, and columns, of a triangle drawn by triangle_runs: its walk costs the
// length of its sides, which a larger one leaves to the server.
inline constexpr long long kMaxTriangleSide = 64;

// The pixels X lights when it fills a triangle and then outlines it, as one run a row, in
// calls run(left, right, row) from the top: every row of the outline from its leftmost
// pixel to its rightmost, since the pixels inside lie between them. The same pixels as the
// server's for the marks' arrows: a base along a row or a column, of odd length, and a tip
// level with its middle; false, nothing called, for another triangle or one of more than
// kMaxTriangleSide rows or columns.
template <typename Run>
bool triangle_runs(const long long (&x)[3], const long long (&y)[3], Run run) {
  // A base along a row or a column, of odd length, the third point level with its middle.
  bool arrow = false;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    arrow = arrow || (y[i] == y[j] && x[i] != x[j] && 2 * x[k] == x[i] + x[j] && y[k] != y[i]) ||
            (x[i] == x[j] && y[i] != y[j] && 2 * y[k] == y[i] + y[j] && x[k] != x[i]);
  }
  const long long top = std::min({y[0], y[1], y[2]});
  const long long rows = std::max({y[0], y[1], y[2]}) - top + 1;
  const long long columns = std::max({x[0], x[1], x[2]}) - std::min({x[0], x[1], x[2]}) + 1;
  if (!arrow || rows > kMaxTriangleSide || columns > kMaxTriangleSide) return false;

  std::array<long long, kMaxTriangleSide> lo, hi;
  lo.fill(std::numeric_limits<long long>::max());
  hi.fill(std::numeric_limits<long long>::min());
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    walk(x[i], y[i], x[j], y[j], [&](long long px, long long py) {
      lo[py - top] = std::min(lo[py - top], px);
      hi[py - top] = std::max(hi[py - top], px);
    });
  }
  for (long long r = 0; r < rows; ++r) run(lo[r], hi[r], top + r);
  return true;
}

}  // namespace brindle::x_lines

#endif
