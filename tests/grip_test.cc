// Grips and small figures: the slider's box and line, the handle's ridges, the focus
// outline and the option-menu tab.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// ---- Sliders ---------------------------------------------------------------------------

class Sliders : public EngineTest {};

// The line is measured from the window's origin: at x = width / 2 from y = 2, above the
// box that lies at (4, 3). Box and line are in the colours of the widget's state.
TEST_F(Sliders, TheLineLiesAtWindowCoordinates) {
  // The box covers columns 4 to 15 and rows 3 to 10, but the line ignores that offset: width 12
  // puts it in columns 6 and 7, from row 2 down to row 8 - 3 = 5. Row 2 therefore shows DD above
  // the box, and the line ends inside it.
  for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_SELECTED}) {
    SCOPED_TRACE(state);
    GdkWindow *win = make_window(18, 12);
    gtk_paint_slider(style, win, state, GTK_SHADOW_OUT, nullptr, nullptr,
                     detail_of("slider"), 4, 3, 12, 8, GTK_ORIENTATION_HORIZONTAL);
    // Where two strokes of a column share a pixel, the later one wins. In column 6 light goes down
    // first and dark then covers row 4, leaving L in row 5 alone; in column 7 dark is first and
    // light takes over from row 3. Swapping the strokes of a column would change this picture.
    EXPECT_EQ(picture(win, 18, 12, state), lines({
                                        "..................",
                                        "..................",
                                        "......DD..........",
                                        "....LLDLLLLLLLLK..",
                                        "....LBDLBBBBBBBK..",
                                        "....LBLLBBBBBBDK..",
                                        "....LBBBBBBBBBDK..",
                                        "....LBBBBBBBBBDK..",
                                        "....LBBBBBBBBBDK..",
                                        "....LBDDDDDDDDDK..",
                                        "....KKKKKKKKKKKK..",
                                        "..................",
                                    }));
  }
}

// One slider call and the calls it must make in turn. The list is compared as a whole, so the
// order and number of calls count as much as their coordinates.
struct SliderCase {
  const char *name;
  gint x, y, width, height;
  GtkOrientation orientation;
  bool with_area;  // {0, 0, 40, 20}
  std::vector<std::string> expected;  // the slider's own calls, on a 30 x 14 window
};

// For 30 x 14 the horizontal line is dark at 30 / 2 = 15 and light at 16, with ends at 14 - 4 = 10
// and 14 - 3 = 11; the offset (10, 5) moves the box alone. Width 31 gives the same columns, since
// 31 / 2 truncates to 15. Vertical swaps the axes, but its second dark stroke is the single pixel
// (2, 16), where the horizontal one spans rows 2 and 3. Sizes of -1 become the window's 30 x 14:
// row 14 / 2 = 7, ends at 30 - 4 = 26 and 27.
const SliderCase kSliderCases[] = {
    {"horizontal at (10, 5), clipped line", 10, 5, 30, 14, GTK_ORIENTATION_HORIZONTAL, true,
     {"gtk_draw_box(win, 0, 2, 10, 5, 30, 14)",
      "gdk_gc_set_clip_rectangle(light_gc[0], {0, 0, 40, 20})",
      "gdk_gc_set_clip_rectangle(dark_gc[0], {0, 0, 40, 20})",
      "gdk_draw_line(win, light_gc[0], 15, 10, 15, 11)",
      "gdk_draw_line(win, dark_gc[0], 15, 2, 15, 10)",
      "gdk_draw_line(win, dark_gc[0], 16, 2, 16, 3)",
      "gdk_draw_line(win, light_gc[0], 16, 3, 16, 11)",
      "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
      "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)"}},
    {"horizontal, odd width", 0, 0, 31, 14, GTK_ORIENTATION_HORIZONTAL, false,
     {"gtk_draw_box(win, 0, 2, 0, 0, 31, 14)",
      "gdk_draw_line(win, light_gc[0], 15, 10, 15, 11)",
      "gdk_draw_line(win, dark_gc[0], 15, 2, 15, 10)",
      "gdk_draw_line(win, dark_gc[0], 16, 2, 16, 3)",
      "gdk_draw_line(win, light_gc[0], 16, 3, 16, 11)"}},
    {"vertical", 0, 0, 14, 30, GTK_ORIENTATION_VERTICAL, false,
     {"gtk_draw_box(win, 0, 2, 0, 0, 14, 30)",
      "gdk_draw_line(win, light_gc[0], 10, 15, 11, 15)",
      "gdk_draw_line(win, dark_gc[0], 2, 15, 10, 15)",
      "gdk_draw_line(win, dark_gc[0], 2, 16, 2, 16)",
      "gdk_draw_line(win, light_gc[0], 2, 16, 11, 16)"}},
    {"vertical, -1 sizes", 0, 0, -1, -1, GTK_ORIENTATION_VERTICAL, false,
     {"gdk_window_get_size(win, &width, &height)",
      "gtk_draw_box(win, 0, 2, 0, 0, 30, 14)",
      "gdk_draw_line(win, light_gc[0], 26, 7, 27, 7)",
      "gdk_draw_line(win, dark_gc[0], 2, 7, 26, 7)",
      "gdk_draw_line(win, dark_gc[0], 2, 8, 2, 8)",
      "gdk_draw_line(win, light_gc[0], 2, 8, 27, 8)"}},
};

TEST_F(Sliders, TheBoxThroughGtkAndTheLineByDirectCall) {
  for (const SliderCase &c : kSliderCases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(30, 14);
    GdkRectangle area{0, 0, 40, 20};
    host::trace_start();
    gtk_paint_slider(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, c.with_area ? &area : nullptr,
                     nullptr, detail_of("slider"), c.x, c.y, c.width, c.height, c.orientation);
    const std::vector<host::TraceCall> trace = host::trace_stop_calls();
    // Depth 0 is gtk_paint_slider itself, depth 1 what the slider asks for, and depth 2 what comes
    // of those requests, here of gtk_draw_box.
    EXPECT_EQ(at_depth(trace, 1), c.expected);
    // The box is the default one, unclipped whatever the area: its fill in the normal
    // background, then an OUT frame without area, widget or detail.
    const std::vector<host::TraceCall> box = calls_at(trace, 2);
    // This has to be an ASSERT: the checks below index box[0] and box[1], which a shorter list
    // would not have.
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0].call, "gdk_draw_rectangle");
    EXPECT_EQ(box[0].gc(), "bg_gc[0]");
    EXPECT_EQ(box[0].args.at(2), host::TraceCall::Arg("TRUE")) << box[0].text();
    EXPECT_EQ(box[1].call, "gtk_paint_shadow");
    // The six arguments are window, state, shadow type, area, widget and detail, with 0 for
    // GTK_STATE_NORMAL and 2 for GTK_SHADOW_OUT. The rectangle that follows them is left out of
    // the comparison.
    EXPECT_EQ(std::vector<host::TraceCall::Arg>(box[1].args.begin(), box[1].args.begin() + 6),
              (std::vector<host::TraceCall::Arg>{"win", 0LL, 2LL, "NULL", "NULL", "NULL"}))
        << box[1].text();
  }
}

// ---- Handles -------------------------------------------------------------------------

class Handles : public EngineTest {};

// Ridges repeat as L, D, B from column 2 on. The D in column 18 belongs to the frame's inner edge
// and not to a ridge, and rows 8 and 9 stay whole because the ridges are clipped to the inner 16 x
// 6 pixels at (2, 2).
const std::vector<std::string> kHandle20x10 = {
    "LLLLLLLLLLLLLLLLLLLK",
    "LBBBBBBBBBBBBBBBBBBK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBLDBLDBLDBLDBLDBLDK",
    "LBDDDDDDDDDDDDDDDDDK",
    "KKKKKKKKKKKKKKKKKKKK",
};

// Light ridges at 2, 5, ... 17, dark at 3, 6, ... 15 over rows 2 to 7; the dark line of
// the last round, at 18, is cut away by the inner rectangle. Orientation plays no part,
// -1 sizes are the window's, and box and ridges are in the colours of the widget's state.
TEST_F(Handles, RidgesOfPeriodThreeAcrossTheInnerRectangle) {
  for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT})
    for (const GtkOrientation orientation :
         {GTK_ORIENTATION_HORIZONTAL, GTK_ORIENTATION_VERTICAL}) {
      SCOPED_TRACE(orientation == GTK_ORIENTATION_HORIZONTAL ? "horizontal" : "vertical");
      SCOPED_TRACE(state);
      GdkWindow *win = make_window(20, 10);
      gtk_paint_handle(style, win, state, GTK_SHADOW_OUT, nullptr, nullptr,
                       detail_of("handlebox"), 0, 0, 20, 10, orientation);
      EXPECT_EQ(picture(win, 20, 10, state), lines(kHandle20x10));

      // The second call differs in two ways, -1 for both sizes and no detail, and must still give
      // the same picture. Its window has a name of its own because both exist in the same round.
      GdkWindow *whole = make_window(20, 10, "whole");
      gtk_paint_handle(style, whole, state, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0,
                       -1, -1, orientation);
      EXPECT_EQ(picture(whole, 20, 10, state), lines(kHandle20x10));
    }
}

TEST_F(Handles, AtAnOffset) {
  // Unlike the slider's line, the ridges move with the box: the first light one is at column 5 + 2
  // = 7. The window leaves blank space on each side, so a stroke outside the box would show.
  GdkWindow *win = make_window(27, 15);
  gtk_paint_handle(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                   detail_of("handlebox"), 5, 3, 20, 10, GTK_ORIENTATION_HORIZONTAL);
  // The rows add up to the window: 3 blank, 10 of the handle, each 5 + 20 + 2 = 27 wide, and 2
  // more blank ones from the resize to 15.
  std::vector<std::string> expected(3, std::string(27, '.'));
  for (const std::string &row : kHandle20x10) expected.push_back("....." + row + "..");
  expected.resize(15, std::string(27, '.'));
  EXPECT_EQ(picture(win, 27, 15), lines(expected));
}

// The box keeps to the area; the ridges keep to the inner rectangle alone.
TEST_F(Handles, TheAreaClipsOnlyTheBox) {
  GdkWindow *win = make_window(20, 10);
  // The area covers columns 4 to 9 and rows 3 and 4, wholly inside the frame. Of the box only its
  // fill gets through, seen as B in columns 4 and 7 between ridges that run on outside the area.
  GdkRectangle area{4, 3, 6, 2};
  host::trace_start();
  gtk_paint_handle(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, nullptr,
                   detail_of("handlebox"), 0, 0, 20, 10, GTK_ORIENTATION_HORIZONTAL);
  // Six rounds start at x = 2, 5, ... 17, and each line is asked for down to y = 10, the handle's
  // height. The clip {2, 2, 16, 6} is what ends them at row 7 and drops the dark line at 18.
  // Clearing it afterwards matters because the GCs belong to the style, and a clip left on them
  // would cut later drawing.
  EXPECT_EQ(at_depth(host::trace_stop_calls(), 1),
            (std::vector<std::string>{
                "gtk_paint_box(win, 0, 2, {4, 3, 6, 2}, NULL, \"handlebox\", 0, 0, 20, 10)",
                "gdk_gc_set_clip_rectangle(light_gc[0], {2, 2, 16, 6})",
                "gdk_gc_set_clip_rectangle(dark_gc[0], {2, 2, 16, 6})",
                "gdk_draw_line(win, light_gc[0], 2, 2, 2, 10)",
                "gdk_draw_line(win, dark_gc[0], 3, 2, 3, 10)",
                "gdk_draw_line(win, light_gc[0], 5, 2, 5, 10)",
                "gdk_draw_line(win, dark_gc[0], 6, 2, 6, 10)",
                "gdk_draw_line(win, light_gc[0], 8, 2, 8, 10)",
                "gdk_draw_line(win, dark_gc[0], 9, 2, 9, 10)",
                "gdk_draw_line(win, light_gc[0], 11, 2, 11, 10)",
                "gdk_draw_line(win, dark_gc[0], 12, 2, 12, 10)",
                "gdk_draw_line(win, light_gc[0], 14, 2, 14, 10)",
                "gdk_draw_line(win, dark_gc[0], 15, 2, 15, 10)",
                "gdk_draw_line(win, light_gc[0], 17, 2, 17, 10)",
                "gdk_draw_line(win, dark_gc[0], 18, 2, 18, 10)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
            }));
  EXPECT_EQ(picture(win, 20, 10), lines({
                                      "....................",
                                      "....................",
                                      "..LD.LD.LD.LD.LD.L..",
                                      "..LDBLDBLD.LD.LD.L..",
                                      "..LDBLDBLD.LD.LD.L..",
                                      "..LD.LD.LD.LD.LD.L..",
                                      "..LD.LD.LD.LD.LD.L..",
                                      "..LD.LD.LD.LD.LD.L..",
                                      "....................",
                                      "....................",
                                  }));
}

// Without an inner rectangle there is nothing for a ridge: the clip is still set and
// cleared. A height below twice the thickness would make the rectangle's height
// negative; it is taken as none, so no ridge runs over the box's bottom edge or below it.
TEST_F(Handles, NoInnerRectangleNoRidge) {
  // The inner rectangle is the size less 2 on each side, held at 0: width 4 gives 0, width 3 gives
  // -1 and so 0, and height 0 gives -4 and so 0. The other side keeps its normal value, 10 - 4 = 6
  // or 20 - 4 = 16.
  struct EmptyCase {
    const char *name;
    gint width, height;
    const char *inner;
  };
  const EmptyCase cases[] = {
      {"as narrow as the frame", 4, 10, "{2, 2, 0, 6}"},
      {"narrower than the frame", 3, 10, "{2, 2, 0, 6}"},
      {"as low as the frame", 20, 4, "{2, 2, 16, 0}"},
      {"lower than the frame", 20, 3, "{2, 2, 16, 0}"},
      {"no height at all", 20, 0, "{2, 2, 16, 0}"},
  };
  for (const EmptyCase &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(20, 10);
    host::trace_start();
    gtk_paint_handle(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                     0, 0, c.width, c.height, GTK_ORIENTATION_HORIZONTAL);
    // The box is asked for with the size as given, even 3 or 0; the limit at 0 applies to the clip
    // rectangle alone. The list holds no gdk_draw_line, so a single ridge would fail the
    // comparison.
    EXPECT_EQ(at_depth(host::trace_stop_calls(), 1),
              (std::vector<std::string>{
                  "gtk_paint_box(win, 0, 2, NULL, NULL, NULL, 0, 0, " + std::to_string(c.width) +
                      ", " + std::to_string(c.height) + ")",
                  std::string("gdk_gc_set_clip_rectangle(light_gc[0], ") + c.inner + ")",
                  std::string("gdk_gc_set_clip_rectangle(dark_gc[0], ") + c.inner + ")",
                  "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                  "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
              }));
  }

  // The same limit seen in pixels. A box of height 3 has its bottom edge in row 2, just where
  // ridges would start, and the window's two extra rows would show any that ran further.
  GdkWindow *low = make_window(20, 5, "low");
  gtk_paint_handle(style, low, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0,
                   0, 20, 3, GTK_ORIENTATION_HORIZONTAL);
  EXPECT_EQ(picture(low, 20, 5), lines({
                                     "LLLLLLLLLLLLLLLLLLLK",
                                     "LBBBBBBBBBBBBBBBBBBK",
                                     "KKKKKKKKKKKKKKKKKKKK",
                                     "....................",
                                     "....................",
                                 }));
}

// ---- Focus ---------------------------------------------------------------------------

class Focus : public EngineTest {};

// The outline passes through x + width and y + height: (width + 1) x (height + 1) pixels,
// the same for any widget and detail.
TEST_F(Focus, AnOutlineOneLargerThanItsSize) {
  const std::string expected = lines({
      ".........",
      ".KKKKKKK.",
      ".K.....K.",
      ".K.....K.",
      ".KKKKKKK.",
      ".........",
  });
  GtkWidget *button = host::widget_new(host::type_from_name("GtkButton"));
  // The cast gives the braced list one element type; a bare nullptr next to string literals would
  // not compile here. The widget goes along only with a detail, and "entry" is paired with a
  // button on purpose, since neither may matter.
  for (const char *detail : {static_cast<const char *>(nullptr), "button", "entry"}) {
    SCOPED_TRACE(detail != nullptr ? detail : "NULL");
    GdkWindow *win = make_window(9, 6);
    gtk_paint_focus(style, win, nullptr, detail != nullptr ? button : nullptr,
                    detail_of(detail), 1, 1, 6, 3);
    EXPECT_EQ(picture(win, 9, 6), expected);
  }
  // The checks in the loop are EXPECTs, which do not leave the test, so the button is freed after
  // a mismatch too.
  host::widget_free(button);
}

// A size taken from the window is one less, so that the outline is the window's ring.
TEST_F(Focus, SizesOfMinusOneAreTheWindowsLessOne) {
  GdkWindow *win = make_window(9, 6);
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 0, 0, -1, -1);
  EXPECT_EQ(picture(win, 9, 6), lines({
                                    "KKKKKKKKK",
                                    "K.......K",
                                    "K.......K",
                                    "K.......K",
                                    "K.......K",
                                    "KKKKKKKKK",
                                }));

  // Each -1 is resolved by itself, and the window is asked only for the side that is missing:
  // width 9 - 1 = 8 beside the given 3, then height 6 - 1 = 5 beside the given 6. Indentation in
  // the trace shows the depth of a call.
  host::trace_start();
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 0, 0, -1, 3);
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 0, 0, 6, -1);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_focus(win, NULL, NULL, NULL, 0, 0, -1, 3)",
                                    "  gdk_window_get_size(win, &width, NULL)",
                                    "  gdk_draw_rectangle(win, black_gc, FALSE, 0, 0, 8, 3)",
                                    "gtk_paint_focus(win, NULL, NULL, NULL, 0, 0, 6, -1)",
                                    "  gdk_window_get_size(win, NULL, &height)",
                                    "  gdk_draw_rectangle(win, black_gc, FALSE, 0, 0, 6, 5)",
                                }));
}

TEST_F(Focus, ClippedToTheArea) {
  GdkWindow *win = make_window(9, 6);
  // The outline runs over columns 1 to 7 and rows 1 to 4, the area over columns 0 to 3 and rows 0
  // to 2. What they share is three pixels of the top edge and one of the left. The clip on
  // black_gc is set for an area only and cleared after the drawing.
  GdkRectangle area{0, 0, 4, 3};
  host::trace_start();
  gtk_paint_focus(style, win, &area, nullptr, nullptr, 1, 1, 6, 3);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_focus(win, {0, 0, 4, 3}, NULL, NULL, 1, 1, 6, 3)",
                                    "  gdk_gc_set_clip_rectangle(black_gc, {0, 0, 4, 3})",
                                    "  gdk_draw_rectangle(win, black_gc, FALSE, 1, 1, 6, 3)",
                                    "  gdk_gc_set_clip_rectangle(black_gc, NULL)",
                                }));
  EXPECT_EQ(picture(win, 9, 6), lines({
                                    ".........",
                                    ".KKK.....",
                                    ".K.......",
                                    ".........",
                                    ".........",
                                    ".........",
                                }));
}

// A negative size given by the caller outlines nothing: GDK would take -1 for the whole
// window and any other negative size for one of about 65536 pixels.
TEST_F(Focus, ANegativeSizeOutlinesNothing) {
  GdkWindow *win = make_window(9, 6);
  host::trace_start();
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 1, 1, -2, 3);
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 1, 1, 6, -3);
  // Nothing is indented below the two requests: no window size is asked for and no rectangle is
  // drawn.
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_focus(win, NULL, NULL, NULL, 1, 1, -2, 3)",
                                    "gtk_paint_focus(win, NULL, NULL, NULL, 1, 1, 6, -3)",
                                }));
  // A size of 0 is a line: still (width + 1) x (height + 1) pixels.
  gtk_paint_focus(style, win, nullptr, nullptr, nullptr, 1, 1, 0, 3);
  // Width 0 and height 3 give 1 x 4 pixels in column 1. The window is the one used above, so the
  // picture also shows that the two negative sizes left no pixel behind.
  EXPECT_EQ(picture(win, 9, 6), lines({
                                    ".........",
                                    ".K.......",
                                    ".K.......",
                                    ".K.......",
                                    ".K.......",
                                    ".........",
                                }));
}

// ---- Option-menu tab -------------------------------------------------------------------

class Tabs : public EngineTest {};

// A tab is the box over the same rectangle, asked for through GTK with every argument as
// received.
TEST_F(Tabs, ATabIsTheBoxOverItsRectangle) {
  GdkWindow *tab = make_window(60, 20, "tab");
  GdkWindow *box = make_window(60, 20, "box");
  // The tab spans columns 50 to 56 and the area ends before column 55, so the clip has something
  // to cut. Were the area lost on the way to the box, the two pictures would differ.
  GdkRectangle area{0, 0, 55, 20};
  host::trace_start();
  gtk_paint_tab(style, tab, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &area, nullptr,
                detail_of("optionmenutab"), 50, 5, 7, 13);
  EXPECT_EQ(at_depth(host::trace_stop_calls(), 1),
            (std::vector<std::string>{
                "gtk_paint_box(tab, 1, 2, {0, 0, 55, 20}, NULL, \"optionmenutab\", 50, 5, 7, 13)"}));
  gtk_paint_box(style, box, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &area, nullptr,
                detail_of("optionmenutab"), 50, 5, 7, 13);
  const std::string drawn = picture(tab, 60, 20, GTK_STATE_ACTIVE);
  EXPECT_EQ(drawn, picture(box, 60, 20, GTK_STATE_ACTIVE));
  // Two blank windows would be equal as well, so this asks for real pixels: the light edge at
  // column 50 and four of fill, up to the area's end at 55.
  EXPECT_NE(drawn.find("LBBBB"), std::string::npos) << drawn;

  // -1 goes on unchanged; the box makes it the window's size.
  GdkWindow *whole_tab = make_window(10, 6, "whole_tab");
  GdkWindow *whole_box = make_window(10, 6, "whole_box");
  host::trace_start();
  gtk_paint_tab(style, whole_tab, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr, nullptr,
                0, 0, -1, -1);
  EXPECT_EQ(at_depth(host::trace_stop_calls(), 1),
            (std::vector<std::string>{
                "gtk_paint_box(whole_tab, 0, 1, NULL, NULL, NULL, 0, 0, -1, -1)"}));
  // The reference box is given the window's 10 x 6 outright, so equal pictures mean that -1 was
  // resolved to that size.
  gtk_draw_box(style, whole_box, GTK_STATE_NORMAL, GTK_SHADOW_IN, 0, 0, 10, 6);
  EXPECT_EQ(picture(whole_tab, 10, 6), picture(whole_box, 10, 6));
}

// The tab hands its detail on, so "bar" reaches the box and selects its bar drawing instead of a
// framed box. The result lies one pixel inside the rectangle on each side: 6 - 2 = 4 wide and 3 -
// 2 = 1 high, at (2, 2).
TEST_F(Tabs, ATabWithTheBarDetailIsABar) {
  GdkWindow *win = make_window(8, 5);
  gtk_paint_tab(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                detail_of("bar"), 1, 1, 6, 3);
  EXPECT_EQ(picture(win, 8, 5), lines({
                                    "........",
                                    "........",
                                    "..SSSS..",
                                    "........",
                                    "........",
                                }));
}

}  // namespace
}  // namespace brindle_test
