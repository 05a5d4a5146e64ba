// Boxes: the default fill and frame, with or without a background pixmap; troughs, menu
// highlights and progress bars, each chosen by its exact detail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// The calls at `depth`, without what GTK's type system is asked about the widget.
std::vector<std::string> without_type_queries(const std::vector<host::TraceCall> &trace,
                                              int depth) {
  // How often the type system is asked is left open here, so that the drawing calls can be
  // compared in full whatever the widget's class.
  std::vector<host::TraceCall> out;
  for (const host::TraceCall &call : calls_at(trace, depth))
    if (call.call != "gtk_type_is_a" && call.call != "gtk_progress_bar_get_type")
      out.push_back(call);
  return at_depth(out, depth);
}

// The plain trough as a window gets it: a fresh checker tile becomes its background.
std::vector<std::string> plain_trough(const std::string &win) {
  // The 2 x 2 tile has the background where x + y is even and the light colour elsewhere, both of
  // the normal state. Setting a background repaints nothing by itself, hence the clear after it.
  // The tile can be released at the end because the X server keeps a window's background without
  // the client's reference.
  return {
      "gdk_window_get_type(" + win + ")",
      "gdk_window_get_geometry(" + win + ", NULL, NULL, NULL, NULL, &depth)",
      "gdk_pixmap_new(" + win + ", 2, 2, 24)",
      "gdk_draw_point(pixmap, bg_gc[0], 0, 0)",
      "gdk_draw_point(pixmap, bg_gc[0], 1, 1)",
      "gdk_draw_point(pixmap, light_gc[0], 1, 0)",
      "gdk_draw_point(pixmap, light_gc[0], 0, 1)",
      "gdk_window_set_back_pixmap(" + win + ", pixmap, FALSE)",
      "gdk_window_clear(" + win + ")",
      "gdk_pixmap_unref(pixmap)",
  };
}

// Runs a box through gtk_paint_box and records the calls it leads to. In the trace gtk_paint_box
// itself is at depth 0, so box_trace, which keeps depth 1, shows what the engine's box calls
// directly: a frame appears there as the single gtk_paint_shadow line, without the lines drawn
// inside it.
class Boxes : public EngineTest {
 protected:
  std::vector<std::string> box_trace(GtkStyle *s, GdkWindow *target, GtkStateType state,
                                     GtkShadowType shadow, GdkRectangle *area,
                                     GtkWidget *widget, const char *detail, gint x, gint y,
                                     gint width, gint height) {
    return at_depth(box_calls(s, target, state, shadow, area, widget, detail, x, y, width,
                              height), 1);
  }

  std::vector<host::TraceCall> box_calls(GtkStyle *s, GdkWindow *target, GtkStateType state,
                                         GtkShadowType shadow, GdkRectangle *area,
                                         GtkWidget *widget, const char *detail, gint x, gint y,
                                         gint width, gint height) {
    // The trace covers the paint call alone, so making windows, styles and widgets beforehand adds
    // nothing to the expected lists.
    host::trace_start();
    gtk_paint_box(s, target, state, shadow, area, widget, detail_of(detail), x, y, width,
                  height);
    return host::trace_stop_calls();
  }
};

// ---- Default branch ---------------------------------------------------------------------

// A raised button of 10 x 7 at (2, 1), and a box with a background pixmap drawn into a
// pixmap, which is filled flat.
const std::vector<std::string> kRaisedButton = {
    "..............",
    "..LLLLLLLLLK..",
    "..LBBBBBBBBK..",
    "..LBBBBBBBDK..",
    "..LBBBBBBBDK..",
    "..LBBBBBBBDK..",
    "..LBDDDDDDDK..",
    "..KKKKKKKKKK..",
    "..............",
};

// The box takes columns 2 to 11 and rows 1 to 7; the dots around it check that nothing is drawn
// outside.
TEST_F(Boxes, ARaisedButton) {
  GdkWindow *win = make_window(14, 9);
  gtk_paint_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                detail_of("button"), 2, 1, 10, 7);
  EXPECT_EQ(picture(win, 14, 9), lines(kRaisedButton));
}

// GTK lays the pixmap over the box, the frame comes on top; into a pixmap the box is
// filled flat.
TEST_F(Boxes, ABackgroundPixmapOnAWindowAndOnAPixmap) {
  // Both targets get the same style, state and rectangle, so the difference between the two
  // pictures comes from the kind of drawable alone.
  GtkStyle *s = style_with_pixmap(GTK_STATE_ACTIVE);
  GdkWindow *win = make_window(14, 9);
  GdkPixmap *pix = make_pixmap(14, 9);
  for (GdkWindow *target : {win, pix})
    gtk_paint_box(s, target, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, nullptr, nullptr,
                  detail_of("button"), 2, 1, 10, 7);
  // The frame covers two pixels on each side, so of the 10 x 7 box the background pixmap (W) shows
  // in the 6 x 3 in the middle.
  EXPECT_EQ(picture(win, 14, 9, GTK_STATE_ACTIVE), lines({
                                                       "..............",
                                                       "..LLLLLLLLLK..",
                                                       "..LBBBBBBBBK..",
                                                       "..LBWWWWWWDK..",
                                                       "..LBWWWWWWDK..",
                                                       "..LBWWWWWWDK..",
                                                       "..LBDDDDDDDK..",
                                                       "..KKKKKKKKKK..",
                                                       "..............",
                                                   }));
  // Nothing of the background pixmap is left here: the rows are those of the plain raised button.
  EXPECT_EQ(picture(pix, 14, 9, GTK_STATE_ACTIVE), lines(kRaisedButton));
}

// One call of the default branch or of a menu item, and the depth 1 trace it must leave.
struct DefaultCase {
  const char *name;
  bool pixmap_style;   // bg_pixmap[GTK_STATE_ACTIVE] is set
  bool pixmap_target;  // drawn into a pixmap rather than a window
  GtkStateType state;
  bool with_area;      // area {1, 1, 12, 7}
  const char *detail;
  std::vector<std::string> expected;  // the box's own calls, at (2, 1), 10 x 7
};

// The numbers in the expected lines are GTK's enum values: the states are NORMAL 0, ACTIVE 1,
// PRELIGHT 2, SELECTED 3 and INSENSITIVE 4, the shadows IN 1 and OUT 2. "gtk_paint_shadow(win, 1,
// 2, ...)" is thus an active, raised frame. The lists are compared whole, so a missing
// gdk_window_get_type is checked too: the drawable's type is asked where the state has a
// background pixmap and the box is not a flat menu item.
const DefaultCase kDefaultCases[] = {
    {"flat fill, no type asked",
     false, false, GTK_STATE_NORMAL, false, "button",
     {"gdk_draw_rectangle(win, bg_gc[0], TRUE, 2, 1, 10, 7)",
      "gtk_paint_shadow(win, 0, 2, NULL, NULL, \"button\", 2, 1, 10, 7)"}},
    {"flat fill clipped to the area",
     false, false, GTK_STATE_NORMAL, true, nullptr,
     {"gdk_gc_set_clip_rectangle(bg_gc[0], {1, 1, 12, 7})",
      "gdk_draw_rectangle(win, bg_gc[0], TRUE, 2, 1, 10, 7)",
      "gdk_gc_set_clip_rectangle(bg_gc[0], NULL)",
      "gtk_paint_shadow(win, 0, 2, {1, 1, 12, 7}, NULL, NULL, 2, 1, 10, 7)"}},
    {"pixmap, window: GTK's default background",
     true, false, GTK_STATE_ACTIVE, true, "button",
     {"gdk_window_get_type(win)",
      "gtk_style_apply_default_background(win, TRUE, 1, {1, 1, 12, 7}, 2, 1, 10, 7)",
      "gtk_paint_shadow(win, 1, 2, {1, 1, 12, 7}, NULL, \"button\", 2, 1, 10, 7)"}},
    {"pixmap of another state",
     true, false, GTK_STATE_NORMAL, false, "button",
     {"gdk_draw_rectangle(win, bg_gc[0], TRUE, 2, 1, 10, 7)",
      "gtk_paint_shadow(win, 0, 2, NULL, NULL, \"button\", 2, 1, 10, 7)"}},
    {"pixmap, pixmap target: flat fill",
     true, true, GTK_STATE_ACTIVE, false, "button",
     {"gdk_window_get_type(pix)",
      "gdk_draw_rectangle(pix, bg_gc[1], TRUE, 2, 1, 10, 7)",
      "gtk_paint_shadow(pix, 1, 2, NULL, NULL, \"button\", 2, 1, 10, 7)"}},
    {"menuitem: flat even with a pixmap, no frame",
     true, false, GTK_STATE_ACTIVE, true, "menuitem",
     {"gdk_gc_set_clip_rectangle(bg_gc[1], {1, 1, 12, 7})",
      "gdk_draw_rectangle(win, bg_gc[1], TRUE, 2, 1, 10, 7)",
      "gdk_gc_set_clip_rectangle(bg_gc[1], NULL)"}},
};

TEST_F(Boxes, DefaultBranchByTrace) {
  for (const DefaultCase &c : kDefaultCases) {
    SCOPED_TRACE(c.name);
    GtkStyle *s = c.pixmap_style ? style_with_pixmap(GTK_STATE_ACTIVE) : style;
    // The default names of the two kinds, win and pix, are what the expected lines call the
    // target.
    GdkWindow *target = c.pixmap_target ? make_pixmap(14, 9) : make_window(14, 9);
    // Columns 1 to 12 and rows 1 to 7 contain the whole box, so the area changes which clip calls
    // are made but cuts nothing off.
    GdkRectangle area{1, 1, 12, 7};
    EXPECT_EQ(box_trace(s, target, c.state, GTK_SHADOW_OUT, c.with_area ? &area : nullptr,
                        nullptr, c.detail, 2, 1, 10, 7),
              c.expected);
  }
}

TEST_F(Boxes, SizesOfMinusOneAreTheWindows) {
  GdkWindow *win = make_window(14, 9);
  // Both sizes come from one query, and the frame is handed the resolved 14 x 9 rather than the -1
  // it would have to look up again.
  EXPECT_EQ(box_trace(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                      0, 0, -1, -1),
            (std::vector<std::string>{
                "gdk_window_get_size(win, &width, &height)",
                "gdk_draw_rectangle(win, bg_gc[0], TRUE, 0, 0, 14, 9)",
                "gtk_paint_shadow(win, 0, 2, NULL, NULL, NULL, 0, 0, 14, 9)",
            }));
  // With a height given, only the width is asked for. It is the window's full width, not what
  // remains to the right of x: from x = 2 the 14 columns run past the edge, and the window cuts
  // them.
  EXPECT_EQ(box_trace(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                      "menubar", 2, 1, -1, 3),
            (std::vector<std::string>{
                "gdk_window_get_size(win, &width, NULL)",
                "gdk_draw_rectangle(win, bg_gc[0], TRUE, 2, 1, 14, 3)",
            }));
}

// ---- The four details ----------------------------------------------------------------

struct DetailCase {
  // Null stands for a call without a detail.
  const char *detail;
  std::vector<std::string> expected;  // PRELIGHT, SHADOW_IN, at (2, 1), 10 x 6, no widget
};

// The detail is passed as the trace prints it, with its quotes, or as a bare NULL.
std::vector<std::string> default_box(const char *quoted_detail) {
  return {"gdk_draw_rectangle(win, bg_gc[2], TRUE, 2, 1, 10, 6)",
          std::string("gtk_paint_shadow(win, 2, 1, NULL, NULL, ") + quoted_detail +
              ", 2, 1, 10, 6)"};
}

// The near misses differ from a known detail by case, by a trailing space or letter, or by a
// missing one. Comparing without case or by prefix would send one of them down a special branch,
// whereas here they must all get the default fill and frame.
TEST_F(Boxes, TheFourDetailsMatchExactly) {
  // Menu items and menu bars get the state's background and no frame, although the call asks for
  // SHADOW_IN.
  const std::vector<std::string> menu_fill = {
      "gdk_draw_rectangle(win, bg_gc[2], TRUE, 2, 1, 10, 6)"};
  // The "bar" entry shows the inset: 10 x 6 at (2, 1) becomes 8 x 4 at (3, 2). Its GC is the
  // selected state's, though the call passes PRELIGHT.
  const DetailCase cases[] = {
      {"trough", plain_trough("win")},
      {"menuitem", menu_fill},
      {"menubar", menu_fill},
      {"bar", {"gdk_draw_rectangle(win, bg_gc[3], TRUE, 3, 2, 8, 4)"}},
      {"Trough", default_box("\"Trough\"")},
      {"trough ", default_box("\"trough \"")},
      {"troughs", default_box("\"troughs\"")},
      {"menuItem", default_box("\"menuItem\"")},
      {"menuitem ", default_box("\"menuitem \"")},
      {"MENUBAR", default_box("\"MENUBAR\"")},
      {"ba", default_box("\"ba\"")},
      {"bar ", default_box("\"bar \"")},
      {"", default_box("\"\"")},
      {nullptr, default_box("NULL")},
  };
  for (const DetailCase &c : cases) {
    // The quotes make a trailing space visible in a failure message.
    SCOPED_TRACE(c.detail != nullptr ? std::string("\"") + c.detail + "\"" : "NULL");
    GdkWindow *win = make_window(14, 8);
    EXPECT_EQ(box_trace(style, win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, nullptr, nullptr,
                        c.detail, 2, 1, 10, 6),
              c.expected);
  }
}

// ---- Troughs -------------------------------------------------------------------------

// A progress bar's trough is filled light and framed; any other trough is the checker.
TEST_F(Boxes, AProgressBarIsKnownByItsType) {
  const GtkType progress_bar = host::type_from_name("GtkProgressBar");
  // A type of 0 means the name is unknown, and the derived type below needs a real parent.
  ASSERT_NE(progress_bar, 0u);
  // A subclass under another name must count as a progress bar too, which a comparison of names or
  // of exact types would miss.
  const GtkType derived = host::type_register("TestProgressBar", progress_bar);
  struct WidgetCase {
    const char *name;
    GtkWidget *widget;
    bool progress;
  };
  // GtkProgress is the parent class of GtkProgressBar, so it checks the other direction: being an
  // ancestor is not enough. A widget without a class and no widget at all both have to end in the
  // plain trough.
  const WidgetCase cases[] = {
      {"GtkProgressBar", host::widget_new(progress_bar), true},
      {"TestProgressBar", host::widget_new(derived), true},
      {"GtkProgress", host::widget_new(host::type_from_name("GtkProgress")), false},
      {"GtkButton", host::widget_new(host::type_from_name("GtkButton")), false},
      {"classless", host::widget_new_classless(), false},
      {"no widget", nullptr, false},
  };
  for (const WidgetCase &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(14, 8);
    // This is how the trace names the widget argument: NULL for none, "widget" where there is no
    // class to take a name from, else the type's name.
    const std::string name = c.widget == nullptr                    ? "NULL"
                             : c.widget->object.klass == nullptr ? "widget"
                                                                    : c.name;
    // The fill is the normal state's light colour even though PRELIGHT is passed, while the frame
    // keeps the state and shadow of the call.
    const std::vector<std::string> expected =
        c.progress ? std::vector<std::string>{
                         "gdk_draw_rectangle(win, light_gc[0], TRUE, 2, 1, 10, 6)",
                         "gtk_paint_shadow(win, 2, 1, NULL, " + name +
                             ", \"trough\", 2, 1, 10, 6)"}
                   : plain_trough("win");
    EXPECT_EQ(without_type_queries(box_calls(style, win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN,
                                             nullptr, c.widget, "trough", 2, 1, 10, 6), 1),
              expected);
    // The test owns its widgets and frees each after its last use, since the trace above still
    // names it.
    if (c.widget != nullptr) host::widget_free(c.widget);
  }
}

// The size is resolved before the fill, and the clip is taken off the GC right after it: the
// style's GCs are shared, so a clip left behind would cut later drawing. The frame is handed the
// area to clip by itself.
TEST_F(Boxes, AProgressBarsTroughIsClippedToTheArea) {
  GtkWidget *bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  GdkWindow *win = make_window(14, 8);
  GdkRectangle area{0, 0, 5, 8};
  EXPECT_EQ(without_type_queries(box_calls(style, win, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area,
                                           bar, "trough", 0, 0, -1, -1), 1),
            (std::vector<std::string>{
                "gdk_window_get_size(win, &width, &height)",
                "gdk_gc_set_clip_rectangle(light_gc[0], {0, 0, 5, 8})",
                "gdk_draw_rectangle(win, light_gc[0], TRUE, 0, 0, 14, 8)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gtk_paint_shadow(win, 0, 1, {0, 0, 5, 8}, GtkProgressBar, \"trough\", 0, 0, 14, 8)",
            }));
  host::widget_free(bar);
}

// The trough, then the bar inset by one pixel: light of the normal state inside a frame
// of the widget's state, the bar in the selected background.
TEST_F(Boxes, AProgressBar) {
  GtkWidget *bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  GdkWindow *win = make_window(16, 8);
  // Order matters: the trough fills its whole rectangle and would cover a bar drawn before it.
  gtk_paint_box(style, win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, nullptr, bar,
                detail_of("trough"), 0, 0, 16, 8);
  // The rectangle starts just inside the trough's two-pixel frame. The inset makes 6 x 2 at (3, 3)
  // of it, which leaves a rim of the trough's light colour (N) above, below and to the left of the
  // bar (S).
  gtk_paint_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, bar, detail_of("bar"),
                2, 2, 8, 4);
  EXPECT_EQ(picture(win, 16, 8, GTK_STATE_PRELIGHT), lines({
                                                         "DDDDDDDDDDDDDDDD",
                                                         "DKKKKKKKKKKKKKKL",
                                                         "DKNNNNNNNNNNNNBL",
                                                         "DKNSSSSSSNNNNNBL",
                                                         "DKNSSSSSSNNNNNBL",
                                                         "DKNNNNNNNNNNNNBL",
                                                         "DKBBBBBBBBBBBBBL",
                                                         "DLLLLLLLLLLLLLLL",
                                                     }));
  host::widget_free(bar);
}

// The whole window takes the checker as its background, whatever the rectangle, state,
// shadow and area; the tile is released at once and the window keeps the pattern.
TEST_F(Boxes, APlainTroughIsTheWholeWindowDithered) {
  GdkWindow *win = make_window(9, 5);
  GtkWidget *button = host::widget_new(host::type_from_name("GtkButton"));
  // Neither this 2 x 2 area nor the 3 x 2 rectangle of the call limits the result: all 45 pixels
  // of the window are expected dithered.
  GdkRectangle area{3, 1, 2, 2};
  gtk_paint_box(style, win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &area, button,
                detail_of("trough"), 2, 1, 3, 2);
  // A tile still held by the engine would be counted here, and one more would pile up with each
  // trough drawn.
  EXPECT_EQ(host::live_engine_pixmaps(), 0);
  const std::string dither = lines({
      "BLBLBLBLB",
      "LBLBLBLBL",
      "BLBLBLBLB",
      "LBLBLBLBL",
      "BLBLBLBLB",
  });
  EXPECT_EQ(picture(win, 9, 5), dither);

  // A default box over the whole window hides the pattern, and clearing must bring it back. That
  // tells a real window background from a dither merely painted once. The inequality in between
  // makes sure that the box did cover it, without which the last comparison would prove nothing.
  gtk_paint_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0,
                -1, -1);
  EXPECT_NE(picture(win, 9, 5), dither);
  gdk_window_clear(win);
  EXPECT_EQ(picture(win, 9, 5), dither);
  host::widget_free(button);
}

// A pixmap has no background to set, and a window request on it would be an X error: the
// same dither, in phase with the pixmap's origin, goes into the rectangle within the
// area and the pixmap's bounds, without a frame.
TEST_F(Boxes, APlainTroughIntoAPixmapIsPaintedIntoItsRectangle) {
  // Columns 2 to 7 and rows 1 to 4 of the rectangle, cut with columns from 3 on and rows 0 to 3 of
  // the area, leave columns 3 to 7 and rows 1 to 3. As in the window's tile, a pixel is B where x
  // + y is even, so (3, 1) starts with B; counted from the rectangle's corner it would be L.
  GdkPixmap *pix = make_pixmap(10, 6);
  GdkRectangle area{3, 0, 10, 4};
  const std::vector<host::TraceCall> trace = calls_at(
      box_calls(style, pix, GTK_STATE_ACTIVE, GTK_SHADOW_IN, &area, nullptr, "trough", 2, 1, 6, 4),
      1);
  // Forbidden calls are named instead of listing the expected ones, so the way the dither is
  // painted stays open and the picture below decides whether it is right.
  for (const host::TraceCall &call : trace)
    for (const char *window_only : {"gdk_window_set_back_pixmap", "gdk_window_clear",
                                    "gdk_window_clear_area", "gdk_pixmap_new",
                                    "gtk_paint_shadow"})
      EXPECT_NE(call.call, window_only) << call.text();
  EXPECT_EQ(picture(pix, 10, 6), lines({
                                     "..........",
                                     "...BLBLB..",
                                     "...LBLBL..",
                                     "...BLBLB..",
                                     "..........",
                                     "..........",
                                 }));

  // Sizes of -1 stand for the pixmap's own, here 5 x 3.
  GdkPixmap *whole = make_pixmap(5, 3, "whole");
  gtk_paint_box(style, whole, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                detail_of("trough"), 0, 0, -1, -1);
  EXPECT_EQ(picture(whole, 5, 3), lines({"BLBLB", "LBLBL", "BLBLB"}));

  // From (-3, -2) a 6 x 4 rectangle reaches column 2 and row 1, so 3 x 2 pixels are left in the
  // corner. The phase still comes from the pixmap: (0, 0) is B, though it lies 3 + 2 steps, an odd
  // number, from the rectangle's corner.
  GdkPixmap *corner = make_pixmap(5, 3, "corner");
  gtk_paint_box(style, corner, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                detail_of("trough"), -3, -2, 6, 4);
  EXPECT_EQ(picture(corner, 5, 3), lines({"BLB..", "LBL..", "....."}));

  // The area is column 4 alone and the rectangle ends at column 2: an empty intersection must
  // paint nothing.
  GdkPixmap *apart = make_pixmap(5, 3, "apart");
  GdkRectangle elsewhere{4, 0, 1, 3};
  gtk_paint_box(style, apart, GTK_STATE_NORMAL, GTK_SHADOW_IN, &elsewhere, nullptr,
                detail_of("trough"), 0, 0, 3, 3);
  EXPECT_EQ(picture(apart, 5, 3), lines({".....", ".....", "....."}));
}

// A destroyed window answers no depth and gets no pixmap: nothing more is asked.
TEST_F(Boxes, APlainTroughOnADestroyedWindowDrawsNothing) {
  GdkWindow *win = make_window(10, 6);
  host::window_destroy(win);
  host::trace_start();
  gtk_paint_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                detail_of("trough"), 0, 0, 10, 6);
  // The depth stays -1 and is passed on to gdk_pixmap_new. The trace ending there shows that no
  // point is drawn, no background set and nothing released once there is no pixmap. This is the
  // full trace, so it starts with the gtk_paint_box line itself.
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_box(win, 0, 1, NULL, NULL, \"trough\", 0, 0, 10, 6)",
                                    "  gdk_window_get_type(win)",
                                    "  gdk_window_get_geometry(win, NULL, NULL, NULL, NULL, &depth)",
                                    "  gdk_pixmap_new(win, 2, 2, -1)",
                                }));
  // Giving up must also be quiet: a logged message fails the test.
  EXPECT_TRUE(log->messages().empty());
}

// ---- The bar -------------------------------------------------------------------------

TEST_F(Boxes, ABarIsInsetByOnePixelInEveryState) {
  // The 6 x 3 rectangle at (1, 1) shrinks to 4 x 1 at (2, 2), in the selected background although
  // the state is INSENSITIVE.
  GdkWindow *win = make_window(8, 5);
  gtk_paint_box(style, win, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, nullptr, nullptr,
                detail_of("bar"), 1, 1, 6, 3);
  EXPECT_EQ(picture(win, 8, 5), lines({
                                    "........",
                                    "........",
                                    "..SSSS..",
                                    "........",
                                    "........",
                                }));
  GdkWindow *large = make_window(80, 40, "large");
  GdkRectangle area{0, 0, 30, 30};
  // The rectangle is not cut to the area beforehand: 50 x 8 at (10, 20) is drawn as 48 x 6 at (11,
  // 21), and the clip on the GC does the cutting.
  EXPECT_EQ(box_trace(style, large, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &area, nullptr, "bar", 10,
                      20, 50, 8),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(bg_gc[3], {0, 0, 30, 30})",
                "gdk_draw_rectangle(large, bg_gc[3], TRUE, 11, 21, 48, 6)",
                "gdk_gc_set_clip_rectangle(bg_gc[3], NULL)",
            }));
}

// A bar too small for its inset has nothing to fill: a negative size handed to GDK would
// flood the drawable (-1) or 65536 pixels of it.
TEST_F(Boxes, ABarTooSmallForItsInsetChangesNothing) {
  struct Size {
    gint width;
    gint height;
  };
  // The inset takes two from each size, so 1 becomes -1, 0 becomes -2 and 2 becomes 0; one such
  // side is enough to leave nothing to fill. A size of -1 is not in the list, as for a box it
  // stands for the window's.
  for (const Size size : {Size{1, 6}, Size{0, 6}, Size{6, 1}, Size{6, 0}, Size{1, 1},
                          Size{0, 0}, Size{2, 6}, Size{1, 0}, Size{-3, 6}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    GdkWindow *win = make_window(12, 10);
    // The position (3, 2) stays positive after the inset, so a negative number in a call points to
    // a size that slipped through.
    for (const host::TraceCall &call :
         calls_at(box_calls(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                            "bar", 3, 2, size.width, size.height), 1))
      EXPECT_FALSE(has_negative_number(call)) << call.text();
    EXPECT_EQ(picture(win, 12, 10), lines(std::vector<std::string>(10, "............")));
  }
}

// The same holds for every fill of a box: a negative size fills nothing, and only the
// frame, where there is one, is still asked for.
TEST_F(Boxes, ANegativeSizeFillsNothing) {
  GtkWidget *bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  GdkWindow *win = make_window(12, 10);
  // The size is -2 because -1 would be replaced by the window's. The fill is dropped, while the
  // frame receives the size unchanged.
  EXPECT_EQ(box_trace(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                      2, 1, -2, 6),
            (std::vector<std::string>{
                "gtk_paint_shadow(win, 0, 2, NULL, NULL, NULL, 2, 1, -2, 6)"}));
  // The progress bar's trough follows the same rule on its own branch, here with the height
  // negative.
  EXPECT_EQ(without_type_queries(box_calls(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT,
                                           nullptr, bar, "trough", 2, 1, 6, -2), 1),
            (std::vector<std::string>{
                "gtk_paint_shadow(win, 0, 2, NULL, GtkProgressBar, \"trough\", 2, 1, 6, -2)"}));
  GdkWindow *menu = make_window(12, 10, "menu");
  // A menu item has no frame, so without its fill no call remains at all.
  EXPECT_EQ(box_trace(style, menu, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                      "menuitem", 2, 1, -2, -2),
            std::vector<std::string>{});
  EXPECT_EQ(picture(menu, 12, 10), lines(std::vector<std::string>(10, "............")));
  host::widget_free(bar);
}

}  // namespace
}  // namespace brindle_test
