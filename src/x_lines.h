// X's thin lines as the server draws them: both end points lit, and between them the
// pixels of Bresenham's walk with the server's choice at ties (no step to the minor side
// in the octants of its bias: those running leftward or, steeper than 45 degrees,
// upward). For the Qt canvas, which draws GDK's lines itself, and the figures that draw a
// triangle's rows in place of X's polygons.
#ifndef BRINDLE_X_LINES_H
#define BRINDLE_X_LINES_H

namespace brindle::x_lines {

inline constexpr unsigned kYMajor = 1, kYDecreasing = 2, kXDecreasing = 4;
inline constexpr unsigned kTieBias = (1u << (kYDecreasing | kYMajor)) |
                                     (1u << (kXDecreasing | kYDecreasing | kYMajor)) |
                                     (1u << (kXDecreasing | kYDecreasing)) |
                                     (1u << kXDecreasing);

// Calls plot(x, y) for each pixel of the line from (x1, y1) to (x2, y2), in order; a line
// along a row or a column is every pixel between its ends.
template <typename Plot>
void walk(long long x1, long long y1, long long x2, long long y2, Plot plot) {
  long long adx = x2 - x1, ady = y2 - y1;
  unsigned octant = 0;
  const int sx = adx < 0 ? -1 : 1, sy = ady < 0 ? -1 : 1;
  if (adx < 0) adx = -adx, octant |= kXDecreasing;
  if (ady < 0) ady = -ady, octant |= kYDecreasing;
  const bool y_major = ady > adx;
  if (y_major) octant |= kYMajor;
  const long long major = y_major ? ady : adx, minor = y_major ? adx : ady;
  long long e = 2 * minor - major - ((kTieBias >> octant) & 1);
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

}  // namespace brindle::x_lines

#endif
