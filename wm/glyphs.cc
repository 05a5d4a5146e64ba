#include "glyphs.h"

#include <span>

namespace brindle_wm {

namespace {

// One stroke of a glyph: a line from (x1, y1) to (x2, y2), in button coordinates.
struct Stroke {
  int x1, y1, x2, y2;
};

// A cross of two-pixel diagonals, 8 x 7.
constexpr Stroke kClose[] = {
    {4, 3, 10, 9}, {5, 3, 11, 9},  // falling
    {10, 3, 4, 9}, {11, 3, 5, 9},  // rising
};
// A window, 9 x 9, its top edge two pixels deep.
constexpr Stroke kMaximize[] = {
    {3, 2, 11, 2},  {3, 3, 11, 3},  // top
    {3, 4, 3, 10},  {11, 4, 11, 10},  // sides
    {4, 10, 10, 10},  // bottom
};
// A bar along the bottom, 6 x 2.
constexpr Stroke kMinimize[] = {{4, 9, 9, 9}, {4, 10, 9, 10}};
// Two windows of 6 x 6, the back one's hidden edges left out.
constexpr Stroke kRestore[] = {
    {5, 2, 10, 2}, {5, 3, 10, 3}, {5, 4, 5, 4}, {10, 4, 10, 7}, {9, 7, 9, 7},  // back
    {3, 5, 8, 5},  {3, 6, 8, 6},  {3, 7, 3, 10}, {8, 7, 8, 10}, {4, 10, 7, 10},  // front
};
// A triangle pointing down, 7 x 4: the window's menu drops from the button.
constexpr Stroke kMenu[] = {{4, 6, 10, 6}, {5, 7, 9, 7}, {6, 8, 8, 8}, {7, 9, 7, 9}};
// A bar along the top, 8 x 2: the window rolled up into its title.
constexpr Stroke kShade[] = {{4, 3, 11, 3}, {4, 4, 11, 4}};
// A square of 4 x 4 in the middle: the window pinned to every workspace.
constexpr Stroke kStick[] = {{6, 5, 9, 5}, {6, 6, 9, 6}, {6, 7, 9, 7}, {6, 8, 9, 8}};

// A triangle pointing up, 7 x 4: the window kept above the others.
constexpr Stroke kAbove[] = {{7, 4, 7, 4}, {6, 5, 8, 5}, {5, 6, 9, 6}, {4, 7, 10, 7}};

std::span<const Stroke> strokes_of(Glyph glyph) {
  switch (glyph) {
    case Glyph::close: return kClose;
    case Glyph::maximize: return kMaximize;
    case Glyph::minimize: return kMinimize;
    case Glyph::restore: return kRestore;
    case Glyph::menu: return kMenu;
    case Glyph::shade: return kShade;
    case Glyph::stick: return kStick;
    case Glyph::above: return kAbove;
  }
  return {};
}

}  // namespace

void draw_glyph(GdkDrawable *drawable, GdkGC *gc, Glyph glyph, int x, int y) {
  for (const Stroke &s : strokes_of(glyph))
    gdk_draw_line(drawable, gc, x + s.x1, y + s.y1, x + s.x2, y + s.y2);
}

void draw_glyph_insensitive(GdkDrawable *drawable, GdkGC *white, GdkGC *grey, Glyph glyph,
                            int x, int y) {
  draw_glyph(drawable, white, glyph, x + 1, y + 1);
  draw_glyph(drawable, grey, glyph, x, y);
}

}  // namespace brindle_wm
