// X's thin arcs as the server rasterises them, for the canvas: the pixels of an outline
// and where along it the arc starts and ends, with no drawing of its own, so that the test
// can hold them against the server's.
//
// The outline is walked per quadrant from the vertical axis towards the horizontal one, all
// four quadrants at once by an integer stepping of the ellipse inscribed in (x, y, width,
// height); a mask says which quadrants' pixels the arc covers at each step. The mask changes
// where the walk passes the arc's ends: near the top and bottom (angles within 45 degrees of
// the vertical) at the step whose x offset is |cos a| (width + 1) / 2, elsewhere at the one
// whose y offset from the top is height / 2 - |sin a| height / 2, both truncated. An end's
// pixel belongs to the arc.
#ifndef BRINDLE_QT_X_ARCS_H
#define BRINDLE_QT_X_ARCS_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace brindle_qt {

namespace x_arcs {

inline constexpr int kOctant = 45 * 64, kQuadrant = 90 * 64, kHalf = 180 * 64,
                     kThreeQuadrants = 270 * 64, kFull = 360 * 64;
inline constexpr int kNear45 = 64;  // an end this close to an octant boundary counts as on it

// Exact at the axes, as the server's own.
inline double dsin(int a) {
  return a == 0 ? 0.0 : a == kQuadrant ? 1.0 : a == kHalf ? 0.0 : a == kThreeQuadrants ? -1.0
                      : std::sin(a * (M_PI / 11520.0));
}
inline double dcos(int a) {
  return a == 0 ? 1.0 : a == kQuadrant ? 0.0 : a == kHalf ? -1.0 : a == kThreeQuadrants ? 0.0
                      : std::cos(a * (M_PI / 11520.0));
}

// A place on the walk where the mask changes: at x offset x or y offset y (one of them out
// of reach).
struct Point {
  int x, y, mask;
};
inline constexpr Point kNowhere{65536, 65536, 0};

// The stepping in 64 bits: the server steps only arcs up to 800 pixels (or round ones) so,
// in ints; larger ones step here without overflow, if not as the server draws them.
struct Setup {
  long long x, y, k1, k3, a, b, d, dx, dy;
  int w, h;
  long long xorg, yorg, xorgo, yorgo;
  int initial_mask;
  Point start, alt_start, end, alt_end;
};

// The stepping's start for the ellipse.
inline void setup_stepping(int width, int height, Setup &s) {
  const int l = width & 1;
  if (width == height) {
    s.k1 = -8;
    s.k3 = -16;
    s.b = 12;
    s.a = (width << 2) - 12;
    s.d = 17 - (width << 1);
    if (l) {
      s.b -= 4;
      s.a += 4;
      s.d -= 7;
    }
  } else if (width == 0 || height == 0) {
    s.k1 = s.k3 = 0;
    s.a = -height;
    s.b = 0;
    s.d = -1;
  } else {
    const long long alpha = (static_cast<long long>(width) * width) << 2;
    const long long beta = (static_cast<long long>(height) * height) << 2;
    long long k1 = beta << 1, k3 = k1 + (alpha << 1);
    long long b = l ? 0 : -beta;
    long long a = alpha * height;
    long long d = b - (a >> 1) - (alpha >> 2);
    if (l) d -= beta >> 2;
    a -= b;
    b -= k1;  // the first step: d < 0 always
    a += k1;
    d += b;
    k1 = -k1;  // the change of octant: b < 0 always
    k3 = -k3;
    b = -b;
    d = b - a - d;
    a = a - (b << 1);
    s.k1 = k1;
    s.k3 = k3;
    s.a = a;
    s.b = b;
    s.d = d;
  }
  s.dx = 1;
  s.dy = 0;
}

// Where an end at angle a (in 64ths, 0 to 360 degrees) changes the mask.
inline Point end_point(int a, int width, int height, int h) {
  const int octant = a / kOctant;
  Point p{};
  if (height == 0 || (((octant + 1) & 2) && width != 0)) {
    p.x = static_cast<int>(dcos(a) * ((width + 1) / 2.0));
    if (p.x < 0) p.x = -p.x;
    p.y = -1;
  } else {
    int y = static_cast<int>(dsin(a) * (height / 2.0));
    if (y < 0) y = -y;
    p.y = h - y;
    p.x = 65536;
  }
  return p;
}

// The arc's ends as angles from 0 to 360 degrees, counter-clockwise from start to end; both
// 0 for a whole ellipse from three o'clock. Worked out in 64 bits: any ints may come.
struct Ends {
  int start, end;
};
inline Ends ends_of(int angle1, long long angle2) {
  if (angle1 == 0 && angle2 >= kFull) return {0, 0};
  angle2 = std::clamp<long long>(angle2, -kFull, kFull);
  const long long from = angle2 < 0 ? angle1 + angle2 : angle1;
  const long long to = angle2 < 0 ? angle1 : angle1 + angle2;
  const auto wrap = [](long long a) {
    a %= kFull;
    return static_cast<int>(a < 0 ? a + kFull : a);
  };
  return {wrap(from), wrap(to)};
}

// The quadrants the arc covers at the walk's start and after each end, on the points where
// the ends lie.
inline void trim_at_ends(Point &start, Point &end, int &mask, int start_quadrant,
                         int end_quadrant, bool overlap) {
  const bool same = start.x == end.x && start.y == end.y;
  if (same && overlap) return;
  const bool start_first = start.x < end.x || start.y < end.y;
  const bool end_first = start.x > end.x || start.y > end.y;
  if (start_quadrant & 1) {
    if (!overlap) mask &= ~(1 << start_quadrant);
    if (end_first) end.mask &= ~(1 << start_quadrant);
  } else {
    start.mask &= ~(1 << start_quadrant);
    if ((start_first || (same && (end_quadrant & 1))) && !overlap)
      end.mask &= ~(1 << start_quadrant);
  }
  if (end_quadrant & 1) {
    end.mask &= ~(1 << end_quadrant);
    if ((end_first || same) && !overlap) start.mask &= ~(1 << end_quadrant);
  } else {
    if (!overlap) mask &= ~(1 << end_quadrant);
    if (start_first) start.mask &= ~(1 << end_quadrant);
  }
}

// Both ends near 45 degrees, one on each side of the octant boundary, on the same step:
// they change the mask alike.
inline void join_near_45(const Ends &e, Point &start, Point &end, int height, int h) {
  const auto near45 = [](int a) {
    const int i = (a + kOctant) % kOctant;
    return i < kNear45 || i > kOctant - kNear45;
  };
  if (e.start == 0 || (start.y < 0) == (end.y < 0) || !near45(e.start) || !near45(e.end))
    return;
  const auto rows = [&](int a) { return std::abs(static_cast<int>(dsin(a) * (height / 2.0))); };
  if (start.y < 0) {
    if (h - rows(e.start) == end.y) start.mask = end.mask;
  } else if (h - rows(e.end) == start.y) {
    end.mask = start.mask;
  }
}

// The ends as the walk meets them: an end in an odd quadrant turns the arc on there, in an
// even one off; of two of a kind the nearer comes first.
inline void order_ends(const Point &start, const Point &end, int start_quadrant,
                       int end_quadrant, Setup &s) {
  s.start = start_quadrant & 1 ? start : kNowhere;
  s.end = start_quadrant & 1 ? kNowhere : start;
  if (end_quadrant & 1) {
    s.alt_end = end;
    if (s.alt_end.x < s.end.x || s.alt_end.y < s.end.y) std::swap(s.alt_end, s.end);
    s.alt_start = kNowhere;
  } else {
    s.alt_start = end;
    if (s.alt_start.x < s.start.x || s.alt_start.y < s.start.y) std::swap(s.alt_start, s.start);
    s.alt_end = kNowhere;
  }
}

// The mask the walk starts with and where it changes.
inline void setup_masks(int angle1, int angle2, int width, int height, Setup &s) {
  const Ends e = ends_of(angle1, angle2);
  if (e.start == e.end && angle2 != 0 && width != 0 && height != 0) {
    s.initial_mask = 0xf;
    s.start = s.end = s.alt_start = s.alt_end = kNowhere;
    return;
  }
  Point start = end_point(e.start, width, height, s.h);
  Point end = end_point(e.end, width, height, s.h);
  const bool wraps = angle2 != 0 && e.end <= e.start;
  int mask = 0;
  for (int i = 0; i < 4; ++i) {
    const bool from_start = (i + 1) * kQuadrant > e.start, to_end = i * kQuadrant <= e.end;
    if (wraps ? from_start || to_end : from_start && to_end) mask |= 1 << i;
  }
  start.mask = end.mask = mask;
  const int start_quadrant = e.start / kQuadrant, end_quadrant = e.end / kQuadrant;
  trim_at_ends(start, end, mask, start_quadrant, end_quadrant,
               wraps && end_quadrant == start_quadrant);
  join_near_45(e, start, end, height, s.h);
  order_ends(start, end, start_quadrant, end_quadrant, s);
  if (s.start.x == 0 || s.start.y == 0) {
    mask = s.start.mask;
    s.start = s.alt_start;
  }
  if (width == 0 && height == 1) {
    mask |= s.end.mask;
    mask |= mask << 1;
    s.end.x = 0;
    s.end.mask = 0;
  }
  s.initial_mask = mask;
}

// Once a turns negative, into the octant where y steps every time.
inline void turn_octant(Setup &s) {
  if (s.a >= 0) return;
  if (s.y == s.h) {
    s.d = -1;
    s.a = s.b = s.k1 = 0;
    return;
  }
  s.dx = (s.k1 << 1) - s.k3;
  s.k1 = s.dx - s.k1;
  s.k3 = -s.k3;
  s.b = s.b + s.a - (s.k1 >> 1);
  s.d = s.b + ((-s.a) >> 1) - s.d + (s.k3 >> 3);
  s.a = s.dx < 0 ? -((-s.dx) >> 1) - s.a : (s.dx >> 1) - s.a;
  s.dx = 0;
  s.dy = 1;
}

inline void step(Setup &s) {
  s.b -= s.k1;
  if (s.d < 0) {
    s.x += s.dx;
    s.y += s.dy;
    s.a += s.k1;
    s.d += s.b;
  } else {
    ++s.x;
    ++s.y;
    s.a += s.k3;
    s.d -= s.a;
  }
}

}  // namespace x_arcs

// Calls plot(px, py) for each pixel of the outline of the arc, as X lights them (a pixel
// may come twice). Sizes are the server's 16-bit ones.
template <typename Plot>
void x_arc_outline(int x, int y, int width, int height, int angle1, int angle2, Plot plot) {
  using namespace x_arcs;
  if (width < 0 || height < 0 || width > 0xffff || height > 0xffff) return;
  Setup s{};
  setup_stepping(width, height, s);
  s.w = (width + 1) >> 1;
  s.h = height >> 1;
  s.xorg = static_cast<long long>(x) + (width >> 1);
  s.yorg = y;
  s.xorgo = s.xorg + (width & 1);
  s.yorgo = s.yorg + height;
  if (width == 0 && height == 0) return;
  if (width == 0) {
    s.x = 0;
    s.y = 1;
  } else {
    s.x = 1;
    s.y = 0;
  }
  setup_masks(angle1, angle2, width, height, s);
  int mask = s.initial_mask;
  const auto pixel = [&](int quadrant, long long at_x, long long at_y) {
    if (mask & (1 << quadrant)) plot(static_cast<int>(at_x), static_cast<int>(at_y));
  };
  const auto passed = [&](Point &at, Point &then) {
    if (s.x != at.x && s.y != at.y) return false;
    mask = at.mask;
    at = then;
    return true;
  };
  if (!(width & 1)) {
    pixel(1, s.xorgo, s.yorg);
    pixel(3, s.xorgo, s.yorgo);
  }
  if (s.end.x == 0 || s.end.y == 0) {
    mask = s.end.mask;
    s.end = s.alt_end;
  }
  // Each step lights its pixel in every quadrant the arc covers there: a start before it,
  // an end after it.
  while (s.y < s.h || s.x < s.w) {
    turn_octant(s);
    passed(s.start, s.alt_start);
    pixel(0, s.xorg + s.x, s.yorg + s.y);
    pixel(1, s.xorgo - s.x, s.yorg + s.y);
    pixel(2, s.xorgo - s.x, s.yorgo - s.y);
    pixel(3, s.xorg + s.x, s.yorgo - s.y);
    passed(s.end, s.alt_end);
    step(s);
  }
  passed(s.start, s.alt_start);
  pixel(0, s.xorg + s.x, s.yorg + s.y);
  pixel(2, s.xorgo - s.x, s.yorgo - s.y);
  if (height & 1) {
    pixel(1, s.xorgo - s.x, s.yorg + s.y);
    pixel(3, s.xorg + s.x, s.yorgo - s.y);
  }
}

// Calls span(left, y, length) for each row of the filled ellipse inscribed in (x, y, width,
// height), as the server fills it: the rows from its middle outwards, each the pixels
// whose centres lie inside.
template <typename Span>
void x_ellipse_spans(int x, int y, int width, int height, Span span) {
  long long row = height >> 1;
  const int dy = height & 1;
  const long long yorg = y + row;
  int dx = width & 1;
  const long long xorg = x + (width >> 1) + dx;
  dx = 1 - dx;
  long long ym, xm, yk, xk, e;
  if (width == height) {
    ym = xm = 8;
    yk = row << 3;
    if (!dx) {
      xk = 0;
      e = -1;
    } else {
      ++row;
      yk += 4;
      xk = -4;
      e = -(row << 3);
    }
  } else {
    ym = (static_cast<long long>(width) * width) << 3;
    xm = (static_cast<long long>(height) * height) << 3;
    yk = row * ym;
    if (!dy) yk -= ym >> 1;
    if (!dx) {
      xk = 0;
      e = -(xm >> 3);
    } else {
      ++row;
      yk += ym;
      xk = -(xm >> 1);
      e = xk - yk;
    }
  }
  long long col = 0;
  while (row > 0) {
    e += yk;
    while (e >= 0) {
      ++col;
      xk -= xm;
      e += xk;
    }
    --row;
    yk -= ym;
    long long length = (col << 1) + dx;
    if (e == xk && length > 1) --length;
    span(xorg - col, yorg - row, length);
    if (row + dy != 0 && (length > 1 || e != xk)) span(xorg - col, yorg + row + dy, length);
  }
}

// Calls plot(px, py) for each pixel of the filled arc (a pie slice): the ellipse's rows as
// the server fills them, of which a slice keeps the pixels within its sweep, its angles
// those of the circle the ellipse is scaled from. A pixel on an edge is the slice's where
// the point a hair right of it (and a hair below that) is: the server's spans stop short
// of their right edge, and the row through the centre belongs to the lower half. So for
// every whole ellipse and every slice of an even circle; in slices of other shapes the
// server leaves some more pixels on an edge (arcs_test.cc).
template <typename Plot>
void x_arc_fill(int x, int y, int width, int height, int angle1, int angle2, Plot plot) {
  // The server fills nothing with no sweep, no width or height, or one column of odd height.
  if (width <= 0 || height <= 0 || width > 0xffff || height > 0xffff || angle2 == 0 ||
      (width == 1 && (height & 1)))
    return;
  const double cx = x + width / 2.0, cy = y + height / 2.0;
  const bool whole = angle2 >= x_arcs::kFull || angle2 <= -x_arcs::kFull;
  double from = angle1 / 64.0, sweep = angle2 / 64.0;
  if (sweep < 0) from += sweep, sweep = -sweep;
  constexpr double kRight = 1e-6, kBelow = 1e-9;
  x_ellipse_spans(x, y, width, height, [&](long long left, long long row, long long length) {
    for (long long i = left; i < left + length; ++i) {
      if (!whole) {
        const double u = (i - cx + kRight) / width, v = (row - cy + kBelow) / height;
        double turn = std::fmod(std::atan2(-v, u) * 180.0 / M_PI - from, 360.0);
        if (turn < 0) turn += 360.0;
        if (turn > sweep) continue;
      }
      plot(static_cast<int>(i), static_cast<int>(row));
    }
  });
}

}  // namespace brindle_qt

#endif
