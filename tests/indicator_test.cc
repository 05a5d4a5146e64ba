// Check boxes and radio buttons: the light field, the black mark and the inset frame the
// check indicator asks GTK for; the radio indicator's rings, centre and dot; indicators
// too small for their figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

class CheckIndicator : public RectMethodTest<&GtkStyleClass::draw_check> {};

// The field and the mark are in the normal state's colours whatever the widget's state;
// only the frame, two pixels outside the field, is in the state's. N is the normal light,
// which in the normal state itself is L.
TEST_F(CheckIndicator, CheckedInEveryStateByPixels) {
  const std::vector<std::string> checked = {
      "..................",
      "..................",
      "..DDDDDDDDDDDDDD..",
      "..DKKKKKKKKKKKKL..",
      "..DKNNNNNNNNNNBL..",
      "..DKNNNNNNNNKNBL..",
      "..DKNNNNNNNKKNBL..",
      "..DKNNNNNNKKKNBL..",
      "..DKNKNNNKKKNNBL..",
      "..DKNKKNKKKNNNBL..",
      "..DKNKKKKKNNNNBL..",
      "..DKNNKKKNNNNNBL..",
      "..DKNNNKNNNNNNBL..",
      "..DKNNNNNNNNNNBL..",
      "..DKBBBBBBBBBBBL..",
      "..DLLLLLLLLLLLLL..",
      "..................",
      "..................",
  };
  for (int s = 0; s < 5; ++s) {
    SCOPED_TRACE(host::kStateNames[s]);
    const auto state = static_cast<GtkStateType>(s);
    GdkWindow *win = make_window(18, 18);
    draw(win, state, GTK_SHADOW_IN, nullptr, 4, 4, 10, 10);
    std::vector<std::string> expected = checked;
    if (state == GTK_STATE_NORMAL)
      for (std::string &row : expected)
        for (char &c : row)
          if (c == 'N') c = 'L';
    EXPECT_EQ(picture(win, 18, 18, state), lines(expected));
  }
}

// Any shadow type but IN leaves the field empty, and the frame is the inset one for all.
TEST_F(CheckIndicator, UncheckedForEveryOtherShadowTypeByPixels) {
  const std::string unchecked = lines({
      "..............",
      ".DDDDDDDDDDDD.",
      ".DKKKKKKKKKKL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKNNNNNNNNBL.",
      ".DKBBBBBBBBBL.",
      ".DLLLLLLLLLLL.",
      "..............",
  });
  const GtkShadowType shadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN,
                                   GTK_SHADOW_ETCHED_OUT, static_cast<GtkShadowType>(7)};
  for (GtkShadowType shadow : shadows) {
    SCOPED_TRACE(static_cast<int>(shadow));
    GdkWindow *win = make_window(14, 13);
    draw(win, GTK_STATE_PRELIGHT, shadow, nullptr, 3, 3, 8, 7);
    EXPECT_EQ(picture(win, 14, 13, GTK_STATE_PRELIGHT), unchecked);
  }
}

// The six lines of the mark, in order, between the field and the frame GTK is asked for.
struct MarkCase {
  const char *name;
  int x, y, width, height;
  std::vector<std::string> expected;
};

TEST_F(CheckIndicator, MarkLinesByTrace) {
  const MarkCase cases[] = {
      {"10x10", 0, 0, 10, 10,
       {
           "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 10, 10)",
           "gdk_draw_line(win, black_gc, 8, 1, 3, 6)",
           "gdk_draw_line(win, black_gc, 1, 4, 3, 6)",
           "gdk_draw_line(win, black_gc, 8, 2, 3, 7)",
           "gdk_draw_line(win, black_gc, 1, 5, 3, 7)",
           "gdk_draw_line(win, black_gc, 8, 3, 3, 8)",
           "gdk_draw_line(win, black_gc, 1, 6, 3, 8)",
           "gtk_paint_shadow(win, 3, 1, NULL, NULL, NULL, -2, -2, 14, 14)",
       }},
      // Not forced to 45 degrees: the long stroke falls 8 rows over 7 columns.
      {"13x13", 0, 0, 13, 13,
       {
           "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 13, 13)",
           "gdk_draw_line(win, black_gc, 11, 1, 4, 9)",
           "gdk_draw_line(win, black_gc, 1, 6, 4, 9)",
           "gdk_draw_line(win, black_gc, 11, 2, 4, 10)",
           "gdk_draw_line(win, black_gc, 1, 7, 4, 10)",
           "gdk_draw_line(win, black_gc, 11, 3, 4, 11)",
           "gdk_draw_line(win, black_gc, 1, 8, 4, 11)",
           "gtk_paint_shadow(win, 3, 1, NULL, NULL, NULL, -2, -2, 17, 17)",
       }},
      // Away from the origin and not square: vx = 3 + 1 + 10 / 3, ky = 5 + 14 / 3.
      {"12x9 at (3, 5)", 3, 5, 12, 9,
       {
           "gdk_draw_rectangle(win, light_gc[0], TRUE, 3, 5, 12, 9)",
           "gdk_draw_line(win, black_gc, 13, 6, 7, 10)",
           "gdk_draw_line(win, black_gc, 4, 8, 7, 10)",
           "gdk_draw_line(win, black_gc, 13, 7, 7, 11)",
           "gdk_draw_line(win, black_gc, 4, 9, 7, 11)",
           "gdk_draw_line(win, black_gc, 13, 8, 7, 12)",
           "gdk_draw_line(win, black_gc, 4, 10, 7, 12)",
           "gtk_paint_shadow(win, 3, 1, NULL, NULL, NULL, 1, 3, 16, 13)",
       }},
  };
  for (const MarkCase &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(20, 20);
    host::trace_start();
    draw(win, GTK_STATE_SELECTED, GTK_SHADOW_IN, nullptr, c.x, c.y, c.width, c.height);
    EXPECT_EQ(top_level(host::trace_stop_calls()), c.expected);
  }
}

// The style's GCs are shared: both are clipped for the field and mark, and cleared before
// GTK is asked for the frame, which gets the area and the widget's state.
TEST_F(CheckIndicator, ClipsAndClearsBeforeAskingForTheFrame) {
  GdkWindow *win = make_window(20, 20);
  GdkRectangle area{2, 3, 5, 6};
  host::trace_start();
  draw(win, GTK_STATE_ACTIVE, GTK_SHADOW_IN, &area, 0, 0, 10, 10);
  EXPECT_EQ(top_level(host::trace_stop_calls()),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(black_gc, {2, 3, 5, 6})",
                "gdk_gc_set_clip_rectangle(light_gc[0], {2, 3, 5, 6})",
                "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 10, 10)",
                "gdk_draw_line(win, black_gc, 8, 1, 3, 6)",
                "gdk_draw_line(win, black_gc, 1, 4, 3, 6)",
                "gdk_draw_line(win, black_gc, 8, 2, 3, 7)",
                "gdk_draw_line(win, black_gc, 1, 5, 3, 7)",
                "gdk_draw_line(win, black_gc, 8, 3, 3, 8)",
                "gdk_draw_line(win, black_gc, 1, 6, 3, 8)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gtk_paint_shadow(win, 1, 1, {2, 3, 5, 6}, NULL, NULL, -2, -2, 14, 14)",
            }));

  // Unchecked: the same clip scope around the field alone.
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, 0, 0, 10, 10);
  EXPECT_EQ(top_level(host::trace_stop_calls()),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(black_gc, {2, 3, 5, 6})",
                "gdk_gc_set_clip_rectangle(light_gc[0], {2, 3, 5, 6})",
                "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 10, 10)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gtk_paint_shadow(win, 0, 1, {2, 3, 5, 6}, NULL, NULL, -2, -2, 14, 14)",
            }));

  // No area: no clip rectangle is touched by the indicator itself.
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, 0, 0, 10, 10);
  EXPECT_EQ(top_level(host::trace_stop_calls()),
            (std::vector<std::string>{
                "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 10, 10)",
                "gtk_paint_shadow(win, 0, 1, NULL, NULL, NULL, -2, -2, 14, 14)",
            }));
}

TEST_F(CheckIndicator, AreaClipsFieldMarkAndFrame) {
  GdkWindow *win = make_window(18, 18);
  GdkRectangle area{2, 2, 8, 7};
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, 4, 4, 10, 10);
  EXPECT_EQ(picture(win, 18, 18), lines({
                                      "..................",
                                      "..................",
                                      "..DDDDDDDD........",
                                      "..DKKKKKKK........",
                                      "..DKLLLLLL........",
                                      "..DKLLLLLL........",
                                      "..DKLLLLLL........",
                                      "..DKLLLLLL........",
                                      "..DKLKLLLK........",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                      "..................",
                                  }));
}

class OptionIndicator : public RectMethodTest<&GtkStyleClass::draw_option> {};

// Outer ring dark upper left and light lower right, inner ring black and background, a
// light centre and the black dot, all in the normal state's colours.
TEST_F(OptionIndicator, SelectedByPixels) {
  // An outline of width w spans w + 1 pixels, so the rings reach column x + w + 1.
  const std::vector<std::string> selected = {
      "................",
      "................",
      "......DDDDD.....",
      ".....DKKKKKD....",
      "....DKKLLLKBL...",
      "...DKLLLLLLLBL..",
      "..DKKLLKKKLLBBL.",
      "..DKLLKKKKKLLBL.",
      "..DKLLKKKKKLLBL.",
      "..DKLLKKKKKLLBL.",
      "..DKKLLKKKLLBBL.",
      "...DKLLLLLLLBL..",
      "....LBBLLLBBL...",
      ".....LBBBBBL....",
      "......LLLLL.....",
      "................",
  };
  for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_INSENSITIVE}) {
    SCOPED_TRACE(host::kStateNames[state]);
    GdkWindow *win = make_window(16, 16);
    draw(win, state, GTK_SHADOW_IN, nullptr, 3, 3, 10, 10);
    EXPECT_EQ(picture(win, 16, 16, GTK_STATE_NORMAL), lines(selected));
  }
}

TEST_F(OptionIndicator, RectanglesByTrace) {
  GdkWindow *win = make_window(12, 12);
  GdkRectangle area{0, 0, 5, 12};
  host::trace_start();
  draw(win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &area, 0, 0, 10, 10);
  EXPECT_EQ(host::trace_stop(),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(light_gc[0], {0, 0, 5, 12})",
                "gdk_gc_set_clip_rectangle(bg_gc[0], {0, 0, 5, 12})",
                "gdk_gc_set_clip_rectangle(dark_gc[0], {0, 0, 5, 12})",
                "gdk_gc_set_clip_rectangle(black_gc, {0, 0, 5, 12})",
                "gdk_draw_arc(win, dark_gc[0], FALSE, -1, -1, 12, 12, 2880, 14400)",
                "gdk_draw_arc(win, dark_gc[0], TRUE, -1, -1, 12, 12, 2880, 14400)",
                "gdk_draw_arc(win, light_gc[0], FALSE, -1, -1, 12, 12, 14400, 11520)",
                "gdk_draw_arc(win, light_gc[0], TRUE, -1, -1, 12, 12, 14400, 11520)",
                "gdk_draw_arc(win, black_gc, FALSE, 0, 0, 10, 10, 2880, 14400)",
                "gdk_draw_arc(win, black_gc, TRUE, 0, 0, 10, 10, 2880, 14400)",
                "gdk_draw_arc(win, bg_gc[0], FALSE, 0, 0, 10, 10, 14400, 11520)",
                "gdk_draw_arc(win, bg_gc[0], TRUE, 0, 0, 10, 10, 14400, 11520)",
                "gdk_draw_arc(win, light_gc[0], FALSE, 1, 1, 8, 8, 0, 23040)",
                "gdk_draw_arc(win, light_gc[0], TRUE, 1, 1, 8, 8, 0, 23040)",
                "gdk_draw_arc(win, black_gc, FALSE, 3, 3, 4, 4, 0, 23040)",
                "gdk_draw_arc(win, black_gc, TRUE, 3, 3, 4, 4, 0, 23040)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(bg_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
            }));

  // Unselected: the first ten arcs, no dot; no area, no clip rectangle.
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, 0, 0, 10, 10);
  EXPECT_EQ(host::trace_stop(),
            (std::vector<std::string>{
                "gdk_draw_arc(win, dark_gc[0], FALSE, -1, -1, 12, 12, 2880, 14400)",
                "gdk_draw_arc(win, dark_gc[0], TRUE, -1, -1, 12, 12, 2880, 14400)",
                "gdk_draw_arc(win, light_gc[0], FALSE, -1, -1, 12, 12, 14400, 11520)",
                "gdk_draw_arc(win, light_gc[0], TRUE, -1, -1, 12, 12, 14400, 11520)",
                "gdk_draw_arc(win, black_gc, FALSE, 0, 0, 10, 10, 2880, 14400)",
                "gdk_draw_arc(win, black_gc, TRUE, 0, 0, 10, 10, 2880, 14400)",
                "gdk_draw_arc(win, bg_gc[0], FALSE, 0, 0, 10, 10, 14400, 11520)",
                "gdk_draw_arc(win, bg_gc[0], TRUE, 0, 0, 10, 10, 14400, 11520)",
                "gdk_draw_arc(win, light_gc[0], FALSE, 1, 1, 8, 8, 0, 23040)",
                "gdk_draw_arc(win, light_gc[0], TRUE, 1, 1, 8, 8, 0, 23040)",
            }));
}

// ---- Indicators too small for their figures ---------------------------------------------
//
// GDK fills the whole drawable for a rectangle or arc of size -1, and X takes any other
// negative size as one near 65536: a figure whose size comes out empty or negative is not
// drawn, and neither is a check mark that would leave its field (narrower than 2 or lower
// than 4). Neither method defaults a size of -1.

struct TinyCase {
  int width, height;
  bool mark;  // the check mark fits its field
};

const TinyCase kTinyCases[] = {
    {0, 0, false},   {1, 1, false},   {2, 2, false}, {1, 4, false}, {2, 3, false},
    {2, 4, true},    {5, 5, true},    {6, 6, true},  {7, 7, true},  {-1, -1, false},
    {-1, 10, false}, {10, -1, false},
};

// Every pixel of the window outside (bx, by, bw, bh) is still the paper.
::testing::AssertionResult only_inside(const std::string &pic, int bx, int by, int bw,
                                       int bh) {
  int row = -1;
  int col = 0;
  for (char c : pic) {
    if (c == '\n') {
      ++row;
      col = 0;
      continue;
    }
    const bool inside = col >= bx && col < bx + bw && row >= by && row < by + bh;
    if (!inside && c != '.')
      return ::testing::AssertionFailure() << "pixel (" << col << ", " << row
                                           << ") changed outside the indicator:" << pic;
    ++col;
  }
  return ::testing::AssertionSuccess();
}

// No rectangle or arc of negative size reaches GDK; the window is never asked its size.
::testing::AssertionResult no_negative_size(const std::vector<host::TraceCall> &trace) {
  for (const host::TraceCall &call : trace) {
    if (call.call == "gdk_window_get_size") return ::testing::AssertionFailure() << call.text();
    if (call.call != "gdk_draw_rectangle" && call.call != "gdk_draw_arc") continue;
    // win, gc, filled, x, y, width, height[, angle1, angle2]
    if (call.number(5) < 0 || call.number(6) < 0)
      return ::testing::AssertionFailure() << call.text();
  }
  return ::testing::AssertionSuccess();
}

TEST_F(CheckIndicator, TinyFieldsStayInsideTheirFrame) {
  for (const TinyCase &c : kTinyCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    GdkWindow *win = make_window(24, 24);
    host::trace_start();
    draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, 8, 8, c.width, c.height);
    const std::vector<host::TraceCall> trace = calls_at(host::trace_stop_calls(), 0);
    EXPECT_TRUE(no_negative_size(trace));
    int mark_lines = 0;
    for (const host::TraceCall &call : trace)
      if (call.call == "gdk_draw_line" && call.gc() == "black_gc") ++mark_lines;
    EXPECT_EQ(mark_lines, c.mark ? 6 : 0);
    // The frame is still asked for, around the field.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().text(), "gtk_paint_shadow(win, 0, 1, NULL, NULL, NULL, 6, 6, " +
                                std::to_string(c.width + 4) + ", " +
                                std::to_string(c.height + 4) + ")");
    EXPECT_TRUE(only_inside(picture(win, 24, 24), 6, 6, c.width + 4, c.height + 4));
  }
}

// A mark that fits stays on its field: nothing but the field and black inside it.
TEST_F(CheckIndicator, SmallestMarkStaysOnItsField) {
  GdkWindow *win = make_window(8, 8);
  draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, 2, 2, 2, 4);
  EXPECT_EQ(picture(win, 8, 8), lines({
                                    "DDDDDD..",
                                    "DKKKKL..",
                                    "DKLKBL..",
                                    "DKKKBL..",
                                    "DKKKBL..",
                                    "DKKLBL..",
                                    "DKBBBL..",
                                    "DLLLLL..",
                                }));
}

TEST_F(OptionIndicator, TinyIndicatorsStayInsideTheirRing) {
  for (const TinyCase &c : kTinyCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    GdkWindow *win = make_window(24, 24);
    host::trace_start();
    draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, 8, 8, c.width, c.height);
    EXPECT_TRUE(no_negative_size(host::trace_stop_calls()));
    // The outer figures' rectangle, one pixel beyond the indicator's, outline included.
    EXPECT_TRUE(only_inside(picture(win, 24, 24), 7, 7, c.width + 3, c.height + 3));
  }
}

// Which figures a small indicator keeps: the dot from 7 pixels, the centre from 3.
TEST_F(OptionIndicator, SmallIndicatorsDrawOnlyTheFiguresThatFit) {
  struct Case {
    int size;
    int arcs;
  };
  for (const Case c : {Case{7, 12}, Case{6, 10}, Case{3, 10}, Case{2, 8}, Case{0, 4},
                       Case{-1, 4}, Case{-2, 0}}) {
    SCOPED_TRACE(c.size);
    GdkWindow *win = make_window(12, 12);
    host::trace_start();
    draw(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, 2, 2, c.size, c.size);
    EXPECT_EQ(static_cast<int>(host::trace_stop().size()), c.arcs);
  }
}

}  // namespace
}  // namespace brindle_test
