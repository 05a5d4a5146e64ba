// The canvas's thin and filled arcs (x_arcs.h) against the X server's own, pixel for pixel:
// every size up to 24 x 24, round and not, for the sweeps the figures draw and others that
// start and end in every octant and on its boundaries. Filled, every whole ellipse and the
// slices of even circles, which the figures draw; the server's slices of other shapes
// leave some more pixels on an edge than the canvas's (803 of the 11,250 slices here).

#include <functional>
#include <string>

#include "server_pixels.h"
#include "x_arcs.h"

namespace {

using brindle_test::Pixels;

constexpr int kMaxSize = 24, kMargin = 3, kSide = kMaxSize + 2 * kMargin + 1;

// Angles in degrees, as the figures give them; the sweep may be negative.
struct Sweep {
  int from, extent;
};
constexpr Sweep kSweeps[] = {
    {0, 360},  {45, 225},  {225, 180}, {0, 90},    {90, 90},    {45, 90},   {180, 180},
    {270, 135}, {30, 200}, {-45, -100}, {135, 90}, {315, 90},   {10, 20},   {100, 340},
    {44, 2},   {46, 268},  {225, 90},   {0, 45},   {300, -120}, {90, 360},
};

class ArcsTest : public brindle_test::ServerPixels<kSide> {
 protected:
  // What the server lights for the arc at (kMargin, kMargin).
  static Pixels server(bool filled, int width, int height, const Sweep &s) {
    clear();
    if (filled)
      XFillArc(x_, pixmap_, gc_, kMargin, kMargin, width, height, s.from * 64, s.extent * 64);
    else
      XDrawArc(x_, pixmap_, gc_, kMargin, kMargin, width, height, s.from * 64, s.extent * 64);
    return lit();
  }
};

std::string listed(const Pixels &pixels) {
  std::string out;
  for (const auto &[x, y] : pixels) out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return out;
}

using Draw = std::function<Pixels(int, int, const Sweep &)>;

// Every size and sweep `compared` takes; a failure names the first few that differ and
// what each side lit alone.
void compare_all(bool filled, const Draw &server, const Draw &canvas,
                 const std::function<bool(int, int, const Sweep &)> &compared) {
  int failures = 0;
  for (int width = 0; width <= kMaxSize; ++width)
    for (int height = 0; height <= kMaxSize; ++height)
      for (const Sweep &s : kSweeps) {
        if (!compared(width, height, s)) continue;
        const Pixels want = server(width, height, s);
        const Pixels got = canvas(width, height, s);
        if (want == got) continue;
        if (++failures > 10) continue;
        Pixels only_x, only_canvas;
        for (const auto &p : want)
          if (!got.count(p)) only_x.insert(p);
        for (const auto &p : got)
          if (!want.count(p)) only_canvas.insert(p);
        ADD_FAILURE() << (filled ? "filled " : "outline ") << width << " x " << height << " from "
                      << s.from << " by " << s.extent << ": the server alone " << listed(only_x)
                      << ", the canvas alone " << listed(only_canvas);
      }
  EXPECT_EQ(failures, 0) << "arcs that differ";
}

template <typename Walk>
Pixels canvas_pixels(Walk walk, int width, int height, const Sweep &s) {
  Pixels lit;
  walk(kMargin, kMargin, width, height, s.from * 64, s.extent * 64,
       [&](int x, int y) { lit.insert({x, y}); });
  return lit;
}

TEST_F(ArcsTest, OutlinesAreTheServers) {
  compare_all(false, [](int w, int h, const Sweep &s) { return server(false, w, h, s); },
              [](int w, int h, const Sweep &s) {
                return canvas_pixels(brindle_qt::x_arc_outline<std::function<void(int, int)>>, w,
                                     h, s);
              },
              [](int, int, const Sweep &) { return true; });
}

TEST_F(ArcsTest, FilledArcsAreTheServers) {
  compare_all(true, [](int w, int h, const Sweep &s) { return server(true, w, h, s); },
              [](int w, int h, const Sweep &s) {
                return canvas_pixels(brindle_qt::x_arc_fill<std::function<void(int, int)>>, w, h,
                                     s);
              },
              [](int w, int h, const Sweep &s) {
                return s.extent == 360 || s.extent == -360 || (w == h && w % 2 == 0);
              });
}

}  // namespace
