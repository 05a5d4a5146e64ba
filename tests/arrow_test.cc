// Arrows: solid black triangles inset by the frame's thickness, on a box drawn by the
// engine's own draw_box when asked; menu-item arrows in the state's foreground, inset 1.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "c_calls.h"
#include "engine_test.h"

namespace brindle_test {
namespace {

// Called from C, as GTK calls it, so that an arrow type outside the four can be passed.
class Arrow : public EngineTest {
 protected:
  void draw(GdkWindow *win, GtkStateType state, GdkRectangle *area, const char *detail,
            gint arrow, gint fill, int x, int y, int width, int height) {
    c_draw_arrow(style, win, state, GTK_SHADOW_OUT, area, nullptr, const_cast<gchar *>(detail),
                 arrow, fill, x, y, width, height);
  }
};

struct ArrowPicture {
  GtkArrowType arrow;
  std::vector<std::string> rows;
};

// The four arrows at 15 x 15 without their box: the triangle in the 11 x 11 inner square.
TEST_F(Arrow, FourArrowsByPixels) {
  const ArrowPicture cases[] = {
      {GTK_ARROW_UP,
       {
           "...............",
           "...............",
           "...............",
           "...............",
           "...............",
           ".......K.......",
           "......KKK......",
           "....KKKKKKK....",
           "...KKKKKKKKK...",
           "..KKKKKKKKKKK..",
           "...............",
           "...............",
           "...............",
           "...............",
           "...............",
       }},
      {GTK_ARROW_DOWN,
       {
           "...............",
           "...............",
           "...............",
           "...............",
           "...............",
           "..KKKKKKKKKKK..",
           "...KKKKKKKKK...",
           "....KKKKKKK....",
           "......KKK......",
           ".......K.......",
           "...............",
           "...............",
           "...............",
           "...............",
           "...............",
       }},
      {GTK_ARROW_LEFT,
       {
           "...............",
           "...............",
           ".........K.....",
           "........KK.....",
           ".......KKK.....",
           ".......KKK.....",
           "......KKKK.....",
           ".....KKKKK.....",
           "......KKKK.....",
           ".......KKK.....",
           ".......KKK.....",
           "........KK.....",
           ".........K.....",
           "...............",
           "...............",
       }},
      {GTK_ARROW_RIGHT,
       {
           "...............",
           "...............",
           ".....K.........",
           ".....KK........",
           ".....KKK.......",
           ".....KKK.......",
           ".....KKKK......",
           ".....KKKKK.....",
           ".....KKKK......",
           ".....KKK.......",
           ".....KKK.......",
           ".....KK........",
           ".....K.........",
           "...............",
           "...............",
       }},
  };
  for (const ArrowPicture &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.arrow));
    GdkWindow *win = make_window(15, 15);
    draw(win, GTK_STATE_NORMAL, nullptr, "arrow", c.arrow, FALSE, 0, 0, 15, 15);
    EXPECT_EQ(picture(win, 15, 15), lines(c.rows));
  }
}

// With fill, the arrow sits on a raised box; in every state the triangle is black.
TEST_F(Arrow, OnItsBoxByPixels) {
  const std::string on_box = lines({
      "LLLLLLLLLLLLLLK",
      "LBBBBBBBBBBBBBK",
      "LBBBBBBBBBBBBDK",
      "LBBBBBBBBBBBBDK",
      "LBBBBBBBBBBBBDK",
      "LBKKKKKKKKKKKDK",
      "LBBKKKKKKKKKBDK",
      "LBBBKKKKKKKBBDK",
      "LBBBBBKKKBBBBDK",
      "LBBBBBBKBBBBBDK",
      "LBBBBBBBBBBBBDK",
      "LBBBBBBBBBBBBDK",
      "LBBBBBBBBBBBBDK",
      "LBDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKK",
  });
  for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_INSENSITIVE}) {
    SCOPED_TRACE(static_cast<int>(state));
    GdkWindow *win = make_window(15, 15);
    draw(win, state, nullptr, "arrow", GTK_ARROW_DOWN, TRUE, 0, 0, 15, 15);
    EXPECT_EQ(picture(win, 15, 15, state), on_box);
  }
}

// The triangle's points, as GDK is handed them: filled first, then outlined.
struct PointsCase {
  const char *name;
  GtkStateType state;
  const char *detail;
  gint arrow;
  gint fill;
  int x, y, width, height;
  std::vector<std::string> expected;  // the calls at the method's own level
};

std::vector<std::string> triangle(const std::string &gc, const std::string &points) {
  return {"gdk_draw_polygon(win, " + gc + ", TRUE, " + points + ")",
          "gdk_draw_polygon(win, " + gc + ", FALSE, " + points + ")"};
}

std::vector<std::string> operator+(std::vector<std::string> a,
                                   const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Arrow, PointsByTrace) {
  const std::string up = "[(2, 9), (12, 9), (7, 5)]";
  const std::string down = "[(2, 5), (12, 5), (7, 9)]";
  const std::string left = "[(9, 2), (9, 12), (5, 7)]";
  const std::string right = "[(5, 2), (5, 12), (9, 7)]";
  const GtkStateType normal = GTK_STATE_NORMAL;
  const PointsCase cases[] = {
      {"15x15 up", normal, nullptr, GTK_ARROW_UP, FALSE, 0, 0, 15, 15, triangle("black_gc", up)},
      {"15x15 down", normal, nullptr, GTK_ARROW_DOWN, FALSE, 0, 0, 15, 15,
       triangle("black_gc", down)},
      {"15x15 left", normal, nullptr, GTK_ARROW_LEFT, FALSE, 0, 0, 15, 15,
       triangle("black_gc", left)},
      {"15x15 right", normal, nullptr, GTK_ARROW_RIGHT, FALSE, 0, 0, 15, 15,
       triangle("black_gc", right)},
      // An even inner size is made odd: 16 x 16 draws the triangles of 15 x 15.
      {"16x16 up", normal, nullptr, GTK_ARROW_UP, FALSE, 0, 0, 16, 16, triangle("black_gc", up)},
      {"16x16 down", normal, nullptr, GTK_ARROW_DOWN, FALSE, 0, 0, 16, 16,
       triangle("black_gc", down)},
      {"16x16 left", normal, nullptr, GTK_ARROW_LEFT, FALSE, 0, 0, 16, 16,
       triangle("black_gc", left)},
      {"16x16 right", normal, nullptr, GTK_ARROW_RIGHT, FALSE, 0, 0, 16, 16,
       triangle("black_gc", right)},
      // The window's size, fetched once, stands for -1.
      {"-1 x -1 in 16 x 16", normal, nullptr, GTK_ARROW_UP, FALSE, 0, 0, -1, -1,
       std::vector<std::string>{"gdk_window_get_size(win, &width, &height)"} +
           triangle("black_gc", up)},
      {"offset origin", normal, nullptr, GTK_ARROW_RIGHT, FALSE, 10, 20, 15, 15,
       triangle("black_gc", "[(15, 22), (15, 32), (19, 27)]")},
      // Menu items: no box even with fill, inset 1, the state's foreground.
      {"menuitem", GTK_STATE_PRELIGHT, "menuitem", GTK_ARROW_RIGHT, TRUE, 0, 0, 10, 10,
       triangle("fg_gc[2]", "[(3, 1), (3, 7), (5, 4)]")},
      {"not quite menuitem", GTK_STATE_PRELIGHT, "Menuitem", GTK_ARROW_UP, FALSE, 0, 0, 15, 15,
       triangle("black_gc", up)},
      {"insensitive", GTK_STATE_INSENSITIVE, "arrow", GTK_ARROW_UP, FALSE, 0, 0, 15, 15,
       triangle("black_gc", up)},
      // Not squared: W = 11, H = 1, so the triangle is deeper than the inner rectangle.
      {"15x5 up", normal, nullptr, GTK_ARROW_UP, FALSE, 0, 0, 15, 5,
       triangle("black_gc", "[(2, 4), (12, 4), (7, 0)]")},
      // No minimum: W = H = -1.
      {"4x4 up", normal, nullptr, GTK_ARROW_UP, FALSE, 0, 0, 4, 4,
       triangle("black_gc", "[(2, 2), (0, 2), (2, 2)]")},
      {"arrow type out of range", normal, nullptr, 4, FALSE, 0, 0,
       15, 15, {}},
      // Points are 16-bit: every coordinate is taken to its low 16 bits.
      {"beyond 32767", normal, nullptr, GTK_ARROW_UP, FALSE, 32760, 0, 40, 15,
       triangle("black_gc", "[(32762, 15), (-32740, 15), (-32757, -1)]")},
      {"at the ends of int", normal, nullptr, GTK_ARROW_UP, FALSE, INT_MAX - 2, INT_MIN, 15, 15,
       triangle("black_gc", "[(-1, 9), (9, 9), (4, 5)]")},
      {"width and height INT_MAX", normal, nullptr, GTK_ARROW_UP, FALSE, 100, 0, INT_MAX,
       INT_MAX, triangle("black_gc", "[(102, -3), (96, -3), (99, 1)]")},
  };
  for (const PointsCase &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(16, 16);
    host::trace_start();
    draw(win, c.state, nullptr, c.detail, c.arrow, c.fill, c.x, c.y, c.width, c.height);
    EXPECT_EQ(host::trace_stop(), c.expected);
  }
}

// The box comes from the engine's own draw_box, called directly: its lines are at the
// arrow's level, with no gtk_paint_box before them, and it clips and clears its own GC
// before the arrow's GC is clipped for the triangle alone.
TEST_F(Arrow, BoxIsDrawnDirectlyThenTheClippedTriangle) {
  GdkWindow *win = make_window(15, 15);
  GdkRectangle area{1, 2, 10, 11};
  host::trace_start();
  draw(win, GTK_STATE_ACTIVE, &area, "arrow", GTK_ARROW_UP, TRUE, 0, 0, 15, 15);
  const std::vector<host::TraceCall> trace = host::trace_stop_calls();
  for (const host::TraceCall &call : trace) EXPECT_NE(call.call, "gtk_paint_box") << call.text();
  EXPECT_EQ(top_level(trace),
            std::vector<std::string>({
                "gdk_gc_set_clip_rectangle(bg_gc[1], {1, 2, 10, 11})",
                "gdk_draw_rectangle(win, bg_gc[1], TRUE, 0, 0, 15, 15)",
                "gdk_gc_set_clip_rectangle(bg_gc[1], NULL)",
                "gtk_paint_shadow(win, 1, 2, {1, 2, 10, 11}, NULL, \"arrow\", 0, 0, 15, 15)",
                "gdk_gc_set_clip_rectangle(black_gc, {1, 2, 10, 11})",
            }) + triangle("black_gc", "[(2, 9), (12, 9), (7, 5)]") +
                std::vector<std::string>({"gdk_gc_set_clip_rectangle(black_gc, NULL)"}));

  // Without fill there is no box; the menu item's GC is clipped the same way.
  host::trace_start();
  draw(win, GTK_STATE_SELECTED, &area, "menuitem", GTK_ARROW_RIGHT, TRUE, 0, 0, 10, 10);
  EXPECT_EQ(host::trace_stop(),
            std::vector<std::string>({"gdk_gc_set_clip_rectangle(fg_gc[3], {1, 2, 10, 11})"}) +
                triangle("fg_gc[3]", "[(3, 1), (3, 7), (5, 4)]") +
                std::vector<std::string>({"gdk_gc_set_clip_rectangle(fg_gc[3], NULL)"}));
}

// An arrow type outside the four draws the box alone, and the clip set for the triangle
// is cleared all the same.
TEST_F(Arrow, UnknownArrowTypeDrawsOnlyTheBox) {
  GdkWindow *win = make_window(15, 15);
  GdkRectangle area{0, 0, 15, 15};
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, &area, nullptr, 7, TRUE, 0, 0, 15,
       15);
  EXPECT_EQ(top_level(host::trace_stop_calls()),
            std::vector<std::string>({
                "gdk_gc_set_clip_rectangle(bg_gc[0], {0, 0, 15, 15})",
                "gdk_draw_rectangle(win, bg_gc[0], TRUE, 0, 0, 15, 15)",
                "gdk_gc_set_clip_rectangle(bg_gc[0], NULL)",
                "gtk_paint_shadow(win, 0, 2, {0, 0, 15, 15}, NULL, NULL, 0, 0, 15, 15)",
                "gdk_gc_set_clip_rectangle(black_gc, {0, 0, 15, 15})",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
            }));
  EXPECT_EQ(picture(win, 15, 15), lines({
                                      "LLLLLLLLLLLLLLK",
                                      "LBBBBBBBBBBBBBK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBDK",
                                      "LBDDDDDDDDDDDDK",
                                      "KKKKKKKKKKKKKKK",
                                  }));
}

}  // namespace
}  // namespace brindle_test
