// Bevelled polygons, whose edges take their colours from the direction they run in, and
// diamonds of three nested outlines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// Calls the theme engine's draw_polygon and draw_diamond slots directly and checks the outcome in
// two ways: as the text of the GDK calls made between host::trace_start and host::trace_stop, and
// as a picture of the window with one letter per pixel. The helpers line and clip build the
// expected trace text, so the exact spacing and argument order there are part of every comparison.
// Traces pin order, GCs and coordinates, even for lines that fall outside the window; pictures
// show which of several overlapping lines ends up on top. Windows used for a picture are new,
// because leftovers from earlier drawing would show in it.
std::string line(const std::string &gc, int x1, int y1, int x2, int y2) {
  return "gdk_draw_line(win, " + gc + ", " + std::to_string(x1) + ", " + std::to_string(y1) +
         ", " + std::to_string(x2) + ", " + std::to_string(y2) + ")";
}

// The rectangle is pasted in as text, so callers pass "{0, 0, 6, 13}" to set a clip or "NULL" to
// remove it. GC names carry the state's number in brackets, as in dark_gc[1] for GTK_STATE_ACTIVE,
// except black_gc, which has none.
std::string clip(const std::string &gc, const std::string &rect) {
  return "gdk_gc_set_clip_rectangle(" + gc + ", " + rect + ")";
}

// Goes through the class slot rather than a gtk_paint call, so the traces hold just the engine's
// own GDK calls, with no enclosing paint line and no indentation.
class Polygon : public EngineTest {
 protected:
  // The points come by value because the slot takes a pointer to non-const points. Nothing closes
  // the outline here: a caller who wants a closed shape repeats the first point at the end, so a
  // square takes five points.
  void draw(GdkWindow *win, GtkStateType state, GtkShadowType shadow, GdkRectangle *area,
            std::vector<GdkPoint> points, gint fill) {
    klass->draw_polygon(style, win, state, shadow, area, nullptr, nullptr, points.data(),
                        static_cast<gint>(points.size()), fill);
  }
};

// Traced down the left side first, the square's offset lines all lie inside it; traced
// the other way round, all outside.
TEST_F(Polygon, SquareInBothDirectionsByTrace) {
  GdkWindow *win = make_window(12, 12);
  host::trace_start();
  // Five points make four edges, each drawn as an offset line followed by the edge itself. The
  // first edge runs down from (0, 0) to (0, 10), so its offset line is one pixel to the right, at
  // x = 1, in black beside dark. The next runs right along y = 10, and its offset line is one
  // pixel up, at y = 9, in background beside light.
  draw(win, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
       FALSE);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    line("black_gc", 1, 0, 1, 10),
                                    line("dark_gc[1]", 0, 0, 0, 10),
                                    line("bg_gc[1]", 0, 9, 10, 9),
                                    line("light_gc[1]", 0, 10, 10, 10),
                                    line("bg_gc[1]", 9, 10, 9, 0),
                                    line("light_gc[1]", 10, 10, 10, 0),
                                    line("black_gc", 10, 1, 0, 1),
                                    line("dark_gc[1]", 10, 0, 0, 0),
                                }));

  host::trace_start();
  // Reversing the order swaps the colours as well as the side. The top edge now runs right, so it
  // is light where it was dark, and its offset line moves from y = 1 to y = -1. That line is
  // outside the window and leaves no pixel, but the trace still records it.
  draw(win, GTK_STATE_ACTIVE, GTK_SHADOW_IN, nullptr, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
       FALSE);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    line("bg_gc[1]", 0, -1, 10, -1),
                                    line("light_gc[1]", 0, 0, 10, 0),
                                    line("black_gc", 11, 0, 11, 10),
                                    line("dark_gc[1]", 10, 0, 10, 10),
                                    line("black_gc", 10, 11, 0, 11),
                                    line("dark_gc[1]", 10, 10, 0, 10),
                                    line("bg_gc[1]", -1, 10, -1, 0),
                                    line("light_gc[1]", 0, 10, 0, 0),
                                }));
}

// The diamond's down-right edge counts as downward and its up-right edge as upward. The
// two left-going edges count as leftward: their offset lines lie below them, outside the
// diamond like the other two.
TEST_F(Polygon, DiamondByTrace) {
  GdkWindow *win = make_window(12, 12);
  host::trace_start();
  // With GTK_SHADOW_OUT the downward and leftward edges take background beside light, and the
  // upward and rightward ones dark beside black. Here dark is on the offset line and black on the
  // edge, whereas GTK_SHADOW_IN puts black on the offset line and dark on the edge.
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}},
       FALSE);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    line("bg_gc[0]", 6, 0, 11, 5),
                                    line("light_gc[0]", 5, 0, 10, 5),
                                    line("bg_gc[0]", 10, 6, 5, 11),
                                    line("light_gc[0]", 10, 5, 5, 10),
                                    line("bg_gc[0]", 5, 11, 0, 6),
                                    line("light_gc[0]", 5, 10, 0, 5),
                                    line("dark_gc[0]", -1, 5, 4, 0),
                                    line("black_gc", 0, 5, 5, 0),
                                }));
}

// One edge from (10, 10) in every direction, with GTK_SHADOW_IN: rightward/upward edges
// are bg_gc beside light_gc, downward/leftward ones black_gc beside dark_gc.
struct EdgeCase {
  const char *name;
  // The absolute end point, not a distance from the start at (10, 10).
  GdkPoint to;
  bool downward;  // of the downward/leftward pair
  // Added to both ends of the edge, so the offset line is parallel and equally long. One of the
  // two is 0 and the other 1 or -1 in each case.
  int ox, oy;     // where the offset line lies
};

TEST_F(Polygon, EdgeDirections) {
  // The cases go round the circle and sit one pixel either side of each diagonal, where the choice
  // flips: (15, 6) is still rightward, while (15, 5), exactly diagonal, is upward. The exact
  // diagonals that go left count as leftward and the two that go right count as vertical. The
  // "far" cases repeat a diagonal at a greater length, to show that direction decides and not
  // distance.
  const EdgeCase cases[] = {
      {"right", {15, 10}, false, 0, -1},
      {"mostly right, rising", {15, 6}, false, 0, -1},
      {"mostly right, falling", {15, 14}, false, 0, -1},
      {"up and right", {15, 5}, false, -1, 0},
      {"mostly up, right", {14, 5}, false, -1, 0},
      {"up", {10, 5}, false, -1, 0},
      {"mostly up, left", {6, 5}, false, -1, 0},
      {"up and left", {5, 5}, true, 0, 1},
      {"far up and left", {3, 3}, true, 0, 1},
      {"mostly left, rising", {5, 6}, true, 0, 1},
      {"left", {5, 10}, true, 0, 1},
      {"mostly left, falling", {5, 14}, true, 0, 1},
      {"down and left", {5, 15}, true, 0, 1},
      {"far down and left", {3, 17}, true, 0, 1},
      {"mostly down, left", {6, 15}, true, 1, 0},
      {"down", {10, 15}, true, 1, 0},
      {"mostly down, right", {14, 15}, true, 1, 0},
      {"down and right", {15, 15}, true, 1, 0},
      // A zero-length edge counts as rightward.
      {"nowhere", {10, 10}, false, 0, -1},
  };
  // One window serves all cases, since they compare traces and never look at pixels.
  GdkWindow *win = make_window(20, 20);
  for (const EdgeCase &c : cases) {
    SCOPED_TRACE(c.name);
    host::trace_start();
    // Two points make a single edge, so each trace holds exactly two lines.
    draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, {{10, 10}, c.to}, FALSE);
    const std::string offset_gc = c.downward ? "black_gc" : "bg_gc[0]";
    const std::string edge_gc = c.downward ? "dark_gc[0]" : "light_gc[0]";
    // For "mostly down, left" the end is (6, 15) and the offset (1, 0): a black line from (11, 10)
    // to (7, 15), then a dark one from (10, 10) to (6, 15).
    EXPECT_EQ(host::trace_stop(),
              std::vector<std::string>({
                  line(offset_gc, 10 + c.ox, 10 + c.oy, c.to.x + c.ox, c.to.y + c.oy),
                  line(edge_gc, 10, 10, c.to.x, c.to.y),
              }));
  }
}

// The fill comes first, then every edge but the closing one.
TEST_F(Polygon, FillAndOpenOutline) {
  GdkWindow *win = make_window(12, 12);
  host::trace_start();
  // Three points give two edges, right and then down. The fill covers the whole triangle, but the
  // side from (9, 9) back to (1, 1) gets no bevel, because the first point is not repeated at the
  // end.
  draw(win, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, {{1, 1}, {9, 1}, {9, 9}}, TRUE);
  EXPECT_EQ(host::trace_stop(),
            std::vector<std::string>({
                "gdk_draw_polygon(win, bg_gc[2], TRUE, [(1, 1), (9, 1), (9, 9)])",
                line("dark_gc[2]", 1, 0, 9, 0),
                line("black_gc", 1, 1, 9, 1),
                line("bg_gc[2]", 10, 1, 10, 9),
                line("light_gc[2]", 9, 1, 9, 9),
            }));
}

struct FewPointsCase {
  const char *name;
  GtkShadowType shadow;
  std::vector<GdkPoint> points;
  gint fill;
  // When empty, this also turns on the check that the window is still blank.
  std::vector<std::string> expected;
};

TEST_F(Polygon, NoShadowFewPointsAndEqualPoints) {
  const std::vector<GdkPoint> square = {{2, 2}, {2, 8}, {8, 8}, {8, 2}, {2, 2}};
  // The shadow types run from 0 to 4, so 5 is the first value past them. A single point has no
  // edge, yet a requested fill is still handed to GDK. Two equal points do form an edge, of zero
  // length: it counts as rightward, so its offset line is at y = 2, one pixel above (3, 3).
  const FewPointsCase cases[] = {
      // No shadow: nothing at all, not even the fill.
      {"none", GTK_SHADOW_NONE, square, TRUE, {}},
      {"shadow out of range", static_cast<GtkShadowType>(5), square, TRUE, {}},
      {"one point, filled", GTK_SHADOW_IN, {{3, 4}}, TRUE,
       {"gdk_draw_polygon(win, bg_gc[0], TRUE, [(3, 4)])"}},
      {"one point", GTK_SHADOW_IN, {{3, 4}}, FALSE, {}},
      // GDK is never handed an empty point list.
      {"no points, filled", GTK_SHADOW_IN, {}, TRUE, {}},
      {"two equal points", GTK_SHADOW_IN, {{3, 3}, {3, 3}}, FALSE,
       {line("bg_gc[0]", 3, 2, 3, 2), line("light_gc[0]", 3, 3, 3, 3)}},
  };
  for (const FewPointsCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, so that the blank check below can't see what an earlier case
    // drew.
    GdkWindow *win = make_window(10, 10);
    std::vector<GdkPoint> points = c.points;
    // The data pointer of an empty vector may be null. Passing a real point with a count of 0
    // leaves the count alone to decide that nothing is drawn.
    GdkPoint dummy{0, 0};
    host::trace_start();
    // Called without the fixture's draw, which would pass the vector's own pointer even when it is
    // empty.
    klass->draw_polygon(style, win, GTK_STATE_NORMAL, c.shadow, nullptr, nullptr, nullptr,
                        points.empty() ? &dummy : points.data(),
                        static_cast<gint>(points.size()), c.fill);
    EXPECT_EQ(host::trace_stop(), c.expected);
    if (c.expected.empty()) {
      const std::string paper(10, '.');
      EXPECT_EQ(picture(win, 10, 10), lines(std::vector<std::string>(10, paper)));
    }
  }
  // A negative count draws nothing either.
  GdkWindow *win = make_window(10, 10);
  GdkPoint point{3, 3};
  host::trace_start();
  // The fill is requested and the pointer is valid, so the negative count is the sole reason for
  // drawing nothing.
  klass->draw_polygon(style, win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr, nullptr,
                      &point, -3, TRUE);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>{});
  // The messages add up over the whole test, so this covers the cases in the loop too: bad counts
  // and shadow types are passed over silently.
  EXPECT_EQ(criticals(), std::vector<std::string>{});
}

// The etched types clip every edge line to the area, but their fill GC is none of the
// four and the fill is not clipped.
TEST_F(Polygon, EtchedClipsTheEdgesButNotTheFill) {
  GdkWindow *win = make_window(13, 13);
  // Covers columns 0 to 5, which cuts the square from x = 1 to x = 11 about in half.
  GdkRectangle area{0, 0, 6, 13};
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_OUT, &area,
       {{1, 1}, {1, 11}, {11, 11}, {11, 1}, {1, 1}}, TRUE);
  const std::string a = "{0, 0, 6, 13}";
  // Both edge groups use dark for the offset line and light for the edge, so the four clip calls
  // name just two GCs, each set twice and later cleared twice. The clearing matters because the
  // GCs belong to the style, and a clip left behind would cut later drawing with them.
  EXPECT_EQ(host::trace_stop(),
            std::vector<std::string>({
                clip("dark_gc[0]", a),
                clip("light_gc[0]", a),
                clip("dark_gc[0]", a),
                clip("light_gc[0]", a),
                "gdk_draw_polygon(win, bg_gc[0], TRUE, "
                "[(1, 1), (1, 11), (11, 11), (11, 1), (1, 1)])",
                line("dark_gc[0]", 2, 1, 2, 11),
                line("light_gc[0]", 1, 1, 1, 11),
                line("dark_gc[0]", 1, 10, 11, 10),
                line("light_gc[0]", 1, 11, 11, 11),
                line("dark_gc[0]", 10, 11, 10, 1),
                line("light_gc[0]", 11, 11, 11, 1),
                line("dark_gc[0]", 11, 2, 1, 2),
                line("light_gc[0]", 11, 1, 1, 1),
                clip("dark_gc[0]", "NULL"),
                clip("light_gc[0]", "NULL"),
                clip("dark_gc[0]", "NULL"),
                clip("light_gc[0]", "NULL"),
            }));
  // Columns 6 to 10 show bare fill, since the clip stops the edge lines after column 5. X leaves
  // the right and bottom boundary out of a filled polygon, so column 11 and the right part of row
  // 11 stay paper.
  EXPECT_EQ(picture(win, 13, 13), lines({
                                      ".............",
                                      ".LLLLLBBBBB..",
                                      ".DDDDDBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".LDBBBBBBBB..",
                                      ".DDDDDBBBBB..",
                                      ".LLLLL.......",
                                      ".............",
                                  }));
}

// Sunken: dark and black along the top and left, background and light along the bottom
// and right, over the background fill.
TEST_F(Polygon, FilledSquareByPixels) {
  GdkWindow *win = make_window(15, 15);
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, {{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}},
       TRUE);
  // The corners follow from the drawing order, later lines covering earlier ones. The bottom's
  // background line at y = 11 covers the lower end of the left side's dark and black. The right
  // side's background line at x = 11 then leaves the B in the row of light at y = 12. The top
  // comes last, so its dark and black rows run unbroken across the full width.
  EXPECT_EQ(picture(win, 15, 15), lines({
                                      "...............",
                                      "...............",
                                      "..DDDDDDDDDDD..",
                                      "..KKKKKKKKKKK..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..DKBBBBBBBBL..",
                                      "..BBBBBBBBBBL..",
                                      "..LLLLLLLLLBL..",
                                      "...............",
                                      "...............",
                                  }));
}

// ---- Diamonds -----------------------------------------------------------------------------

class Diamond : public RectMethodTest<&GtkStyleClass::draw_diamond> {};

// The lower halves of the three outlines, innermost first, then the upper halves; every
// line clipped to the area.
TEST_F(Diamond, TwelveLinesByTrace) {
  GdkWindow *win = make_window(14, 14);
  GdkRectangle area{1, 1, 8, 8};
  const std::string a = "{1, 1, 8, 8}";
  host::trace_start();
  // Half of 12 is 6, so the outermost vertices are (0, 6), (6, 0), (12, 6) and (6, 12), and each
  // inner outline moves them in by one pixel. When sunken, background and black are on the
  // innermost outline, with light and dark on the outer two. The clip is set once before the
  // twelve lines and removed once after them.
  draw(win, GTK_STATE_ACTIVE, GTK_SHADOW_IN, &area, 0, 0, 12, 12);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    clip("light_gc[1]", a),
                                    clip("bg_gc[1]", a),
                                    clip("dark_gc[1]", a),
                                    clip("black_gc", a),
                                    line("bg_gc[1]", 2, 6, 6, 10),
                                    line("bg_gc[1]", 6, 10, 10, 6),
                                    line("light_gc[1]", 1, 6, 6, 11),
                                    line("light_gc[1]", 6, 11, 11, 6),
                                    line("light_gc[1]", 0, 6, 6, 12),
                                    line("light_gc[1]", 6, 12, 12, 6),
                                    line("black_gc", 2, 6, 6, 2),
                                    line("black_gc", 6, 2, 10, 6),
                                    line("dark_gc[1]", 1, 6, 6, 1),
                                    line("dark_gc[1]", 6, 1, 11, 6),
                                    line("dark_gc[1]", 0, 6, 6, 0),
                                    line("dark_gc[1]", 6, 0, 12, 6),
                                    clip("light_gc[1]", "NULL"),
                                    clip("bg_gc[1]", "NULL"),
                                    clip("dark_gc[1]", "NULL"),
                                    clip("black_gc", "NULL"),
                                }));
}

// An odd width is not centred: the top and bottom vertices lie 5 pixels from the left
// vertex and 6 from the right one.
TEST_F(Diamond, OddWidthByTrace) {
  GdkWindow *win = make_window(16, 16);
  host::trace_start();
  // Half of 11 rounds down to 5, so the middle is (7, 8) in a rectangle at (2, 3). The right
  // vertex is at 2 + 11 = 13, and likewise the bottom one at 3 + 11 = 14, 6 pixels below the
  // middle against 5 above it. Without an area there are no clip calls at all.
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, 2, 3, 11, 11);
  // Raised, black moves to the outermost of the lower outlines with dark on the inner two, whereas
  // a sunken diamond has black on the innermost of the upper ones.
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    line("dark_gc[0]", 4, 8, 7, 12),
                                    line("dark_gc[0]", 7, 12, 11, 8),
                                    line("dark_gc[0]", 3, 8, 7, 13),
                                    line("dark_gc[0]", 7, 13, 12, 8),
                                    line("black_gc", 2, 8, 7, 14),
                                    line("black_gc", 7, 14, 13, 8),
                                    line("bg_gc[0]", 4, 8, 7, 5),
                                    line("bg_gc[0]", 7, 5, 11, 8),
                                    line("light_gc[0]", 3, 8, 7, 4),
                                    line("light_gc[0]", 7, 4, 12, 8),
                                    line("light_gc[0]", 2, 8, 7, 3),
                                    line("light_gc[0]", 7, 3, 13, 8),
                                }));
}

// Raised: light above, dark and black below; the outermost outline reaches one pixel
// beyond the rectangle's last column and row, and the shared left and right vertices take
// the upper half's colours.
TEST_F(Diamond, RaisedByPixels) {
  GdkWindow *win = make_window(15, 15);
  // The rectangle's last column and row are 12, but the vertices are at 1 + 12 = 13, so the window
  // needs 15 pixels to leave a blank margin. The middle stays paper, as a diamond is drawn without
  // a fill.
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, 1, 1, 12, 12);
  EXPECT_EQ(picture(win, 15, 15), lines({
                                      "...............",
                                      ".......L.......",
                                      "......LLL......",
                                      ".....LLBLL.....",
                                      "....LLB.BLL....",
                                      "...LLB...BLL...",
                                      "..LLB.....BLL..",
                                      ".LLB.......BLL.",
                                      "..KDD.....DDK..",
                                      "...KDD...DDK...",
                                      "....KDD.DDK....",
                                      ".....KDDDK.....",
                                      "......KDK......",
                                      ".......K.......",
                                      "...............",
                                  }));
}

// Shadow types without a diamond draw nothing, but the four GCs are clipped and cleared
// all the same.
TEST_F(Diamond, OtherShadowTypesDrawNothing) {
  // The 7 is no value of the enum and stands for any unknown type.
  const GtkShadowType shadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_ETCHED_IN, GTK_SHADOW_ETCHED_OUT,
                                   static_cast<GtkShadowType>(7)};
  for (GtkShadowType shadow : shadows) {
    SCOPED_TRACE(static_cast<int>(shadow));
    // A new window each time, so that the blank picture at the end speaks for this shadow type
    // alone.
    GdkWindow *win = make_window(14, 14);
    GdkRectangle area{0, 0, 14, 14};
    const std::string a = "{0, 0, 14, 14}";
    host::trace_start();
    draw(win, GTK_STATE_PRELIGHT, shadow, &area, 0, 0, 12, 12);
    // Clipping does not depend on the shadow type, so setting and clearing stay paired even when
    // no line comes between them.
    EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                      clip("light_gc[2]", a),
                                      clip("bg_gc[2]", a),
                                      clip("dark_gc[2]", a),
                                      clip("black_gc", a),
                                      clip("light_gc[2]", "NULL"),
                                      clip("bg_gc[2]", "NULL"),
                                      clip("dark_gc[2]", "NULL"),
                                      clip("black_gc", "NULL"),
                                  }));
    host::trace_start();
    // Without an area the clip calls go as well, and the trace is empty.
    draw(win, GTK_STATE_PRELIGHT, shadow, nullptr, 0, 0, 12, 12);
    EXPECT_EQ(host::trace_stop(), std::vector<std::string>{});
    // Checked after both calls, so it covers the clipped and the unclipped one.
    EXPECT_EQ(picture(win, 14, 14), lines(std::vector<std::string>(14, std::string(14, '.'))));
  }
}

}  // namespace
}  // namespace brindle_test
