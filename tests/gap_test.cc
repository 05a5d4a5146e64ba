// Gapped frames: the closed figure through GTK, then the style's background over a strip
// of its outer edge on the open side: notebook pages with a gap, and their tabs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// Runs GTK's three gapped paint functions and checks that each draws a closed figure first and
// then lays the default background over a strip two pixels thick on the open side. A table pairs
// arguments with the exact calls expected, and gap_trace turns each row into a real paint on a
// fresh window and returns the calls it made. One test repeats this with an area and other states,
// to show that both are handed on unchanged. The last two tests read pixels instead, to show that
// the strip really opens the bevel.
enum class Method { box_gap, shadow_gap, extension };

// One row holds the arguments for gap_trace and the calls it must return, in order. An empty or
// negative strip is a matter of the numbers here, not of a separate flag.
struct GapCase {
  const char *name;
  // Selects the paint function and with it the figure: box_gap and extension start from
  // gtk_paint_box, shadow_gap from gtk_paint_shadow.
  Method method;
  gint x, y, width, height;
  gint gap_side;  // a GtkPositionType, or a value outside the four
  // Position and length along the open side: horizontal for top and bottom, vertical for left and
  // right. Extension rows leave both at 0, because a tab's strip is worked out from its size.
  gint gap_x, gap_width;
  // In the figure's call, 0 is the normal state and 2 the out shadow. Strips end on the frame's
  // far edge: on a 200 x 100 frame the bottom one starts at 100 - 2 = 98 and the right one at 200
  // - 2 = 198. The strip comes after the figure, since the figure would otherwise draw its edge
  // back over the gap.
  std::vector<std::string> expected;  // the method's own calls
};

// All in state NORMAL with an out shadow, no area, the detail "notebook", on a 200 x 100
// window.
const GapCase kGapCases[] = {
    {"box gap, top", Method::box_gap, 0, 0, 200, 100, GTK_POS_TOP, 10, 50,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 0, 50, 2)"}},
    {"box gap, bottom", Method::box_gap, 0, 0, 200, 100, GTK_POS_BOTTOM, 10, 50,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 98, 50, 2)"}},
    {"box gap, left", Method::box_gap, 0, 0, 200, 100, GTK_POS_LEFT, 10, 30,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 0, 10, 2, 30)"}},
    {"box gap, right", Method::box_gap, 0, 0, 200, 100, GTK_POS_RIGHT, 10, 30,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 198, 10, 2, 30)"}},
    {"shadow gap, top", Method::shadow_gap, 0, 0, 200, 100, GTK_POS_TOP, 10, 50,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 0, 50, 2)"}},
    {"shadow gap, bottom", Method::shadow_gap, 0, 0, 200, 100, GTK_POS_BOTTOM, 10, 50,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 98, 50, 2)"}},
    {"shadow gap, left", Method::shadow_gap, 0, 0, 200, 100, GTK_POS_LEFT, 10, 30,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 0, 10, 2, 30)"}},
    {"shadow gap, right", Method::shadow_gap, 0, 0, 200, 100, GTK_POS_RIGHT, 10, 30,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 198, 10, 2, 30)"}},
    {"a gap of no length is still painted", Method::box_gap, 0, 0, 200, 100, GTK_POS_TOP, 10, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 0, 0, 2)"}},
    {"a gap past the side is not clamped", Method::box_gap, 0, 0, 200, 100, GTK_POS_TOP, 180, 50,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 180, 0, 50, 2)"}},
    {"extension, bottom", Method::extension, 10, 20, 60, 24, GTK_POS_BOTTOM, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 12, 42, 56, 2)"}},
    {"extension, top", Method::extension, 10, 20, 60, 24, GTK_POS_TOP, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 12, 20, 56, 2)"}},
    {"extension, left", Method::extension, 10, 20, 60, 24, GTK_POS_LEFT, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 22, 2, 20)"}},
    {"extension, right", Method::extension, 10, 20, 60, 24, GTK_POS_RIGHT, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 68, 22, 2, 20)"}},
    {"extension exactly as wide as its corners", Method::extension, 10, 20, 4, 24, GTK_POS_TOP, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 4, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 12, 20, 0, 2)"}},

    // A side outside the four opens nothing: the closed figure is all there is.
    {"box gap, side 4", Method::box_gap, 0, 0, 200, 100, 4, 10, 50,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)"}},
    {"shadow gap, side 7", Method::shadow_gap, 0, 0, 200, 100, 7, 10, 50,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)"}},
    {"extension, side -1", Method::extension, 10, 20, 60, 24, -1, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 24)"}},

    // A strip of negative extent is no strip.
    {"box gap, negative length", Method::box_gap, 0, 0, 200, 100, GTK_POS_TOP, 10, -5,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)"}},
    {"shadow gap, negative length", Method::shadow_gap, 0, 0, 200, 100, GTK_POS_LEFT, 10, -1,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, 100)"}},
    {"extension narrower than its corners", Method::extension, 10, 20, 3, 24, GTK_POS_TOP, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 3, 24)"}},
    {"extension narrower than its corners, opened on the left", Method::extension, 10, 20, 3,
     24, GTK_POS_LEFT, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 3, 24)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 22, 2, 20)"}},
    {"extension lower than its corners", Method::extension, 10, 20, 60, 3, GTK_POS_RIGHT, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 10, 20, 60, 3)"}},

    // -1 goes to the figure as received; the strip lies on the edge of the frame that the
    // figure's method resolves it to.
    {"box gap, -1 sizes, right", Method::box_gap, 0, 0, -1, -1, GTK_POS_RIGHT, 10, 30,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, -1, -1)",
      "gdk_window_get_size(win, &width, &height)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 198, 10, 2, 30)"}},
    {"shadow gap, -1 height, bottom", Method::shadow_gap, 0, 0, 200, -1, GTK_POS_BOTTOM, 10, 50,
     {"gtk_paint_shadow(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, 200, -1)",
      "gdk_window_get_size(win, NULL, &height)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 98, 50, 2)"}},
    {"box gap, -1 sizes, top needs none of them", Method::box_gap, 0, 0, -1, -1, GTK_POS_TOP, 10, 50,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, -1, -1)",
      "gdk_window_get_size(win, &width, &height)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 10, 0, 50, 2)"}},
    {"extension, -1 sizes, bottom", Method::extension, 0, 0, -1, -1, GTK_POS_BOTTOM, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 0, -1, -1)",
      "gdk_window_get_size(win, &width, &height)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 2, 98, 196, 2)"}},
    {"extension, -1 width, left", Method::extension, 0, 20, -1, 24, GTK_POS_LEFT, 0, 0,
     {"gtk_paint_box(win, 0, 2, NULL, NULL, \"notebook\", 0, 20, -1, 24)",
      "gdk_window_get_size(win, &width, NULL)",
      "gtk_style_apply_default_background(win, TRUE, 0, NULL, 0, 22, 2, 20)"}},
};

// Holds the one helper that the traced tests share; the pixel tests call GTK directly, because
// they need the window afterwards.
class GappedFrames : public EngineTest {
 protected:
  // Paints one gapped figure and returns the calls made directly by that method. The calls inside
  // gtk_paint_box or gtk_paint_shadow lie deeper and are left out, so a row lists the figure as a
  // single entry.
  std::vector<std::string> gap_trace(Method method, GtkStateType state, GdkRectangle *area,
                                     gint x, gint y, gint width, gint height, gint side,
                                     gint gap_x, gint gap_width) {
    // The size matters to the rows with -1: they resolve to this window's 200 x 100, which puts a
    // right-hand strip at 198 and a bottom one at 98.
    GdkWindow *win = make_window(200, 100);
    // A writable array, because these GTK functions take the detail as a plain gchar pointer and a
    // string literal would not convert to it.
    gchar detail[] = "notebook";
    const auto gap_side = static_cast<GtkPositionType>(side);
    // Starts only once the window exists, so that making it adds nothing to the calls compared.
    host::trace_start();
    switch (method) {
      case Method::box_gap:
        gtk_paint_box_gap(style, win, state, GTK_SHADOW_OUT, area, nullptr, detail, x, y, width,
                          height, gap_side, gap_x, gap_width);
        break;
      case Method::shadow_gap:
        gtk_paint_shadow_gap(style, win, state, GTK_SHADOW_OUT, area, nullptr, detail, x, y,
                             width, height, gap_side, gap_x, gap_width);
        break;
      case Method::extension:
        // An extension takes no gap position or length, so gap_x and gap_width are not used on
        // this branch. Its strip runs along the open side less two pixels at each end: a tab at x
        // 10, 60 wide, opens from 12 for 60 - 4 = 56.
        gtk_paint_extension(style, win, state, GTK_SHADOW_OUT, area, nullptr, detail, x, y,
                            width, height, gap_side);
        break;
    }
    // Recording has to stop before the method returns, or the next row's window would be traced
    // too.
    return at_depth(host::trace_stop_calls(), 1);
  }
};

TEST_F(GappedFrames, StripsByTrace) {
  // The rows around zero fix the limit for a strip. A tab 4 wide leaves 4 - 4 = 0 and the request
  // is still made; one 3 wide leaves -1 and only the figure is drawn. Opened on the left, the same
  // narrow tab does get its strip, because only the length along the open side counts: 24 - 4 =
  // 20.
  for (const GapCase &c : kGapCases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared, so an extra call or a changed order fails the row. For -1 sizes
    // this also fixes that the window's size is asked for after the figure and before the strip,
    // with NULL in place of a dimension that was given.
    EXPECT_EQ(gap_trace(c.method, GTK_STATE_NORMAL, nullptr, c.x, c.y, c.width, c.height,
                        c.gap_side, c.gap_x, c.gap_width),
              c.expected);
  }
}

// Both requests get the state and the area; the methods clip nothing themselves.
TEST_F(GappedFrames, StateAndAreaGoWithBothRequests) {
  GdkRectangle area{5, 0, 100, 50};
  // The strip runs from x 10 to 59 and the area from 5 to 104, yet the area is passed whole
  // instead of being cut down to the strip. State 1 is the active one and appears in both calls.
  EXPECT_EQ(gap_trace(Method::box_gap, GTK_STATE_ACTIVE, &area, 0, 0, 200, 100, GTK_POS_TOP,
                      10, 50),
            (std::vector<std::string>{
                "gtk_paint_box(win, 1, 2, {5, 0, 100, 50}, NULL, \"notebook\", 0, 0, 200, 100)",
                "gtk_style_apply_default_background(win, TRUE, 1, {5, 0, 100, 50}, 10, 0, 50, 2)",
            }));
  // In the figure's call the first 2 is the prelight state and the second the out shadow. The
  // strip's y is 20 + 24 - 2 = 42.
  EXPECT_EQ(gap_trace(Method::extension, GTK_STATE_PRELIGHT, &area, 10, 20, 60, 24,
                      GTK_POS_BOTTOM, 0, 0),
            (std::vector<std::string>{
                "gtk_paint_box(win, 2, 2, {5, 0, 100, 50}, NULL, \"notebook\", 10, 20, 60, 24)",
                "gtk_style_apply_default_background(win, TRUE, 2, {5, 0, 100, 50}, 12, 42, 56, 2)",
            }));
}

// A page opened at the top where its tab joins it, the tab open towards the page.
TEST_F(GappedFrames, ANotebookPageAndItsTab) {
  GdkWindow *win = make_window(20, 12);
  gchar page[] = "notebook";
  gchar tab[] = "tab";
  // The page's frame starts at row 4, directly below the tab's four rows. Its gap clears columns 2
  // to 9 of rows 4 and 5, exactly the tab's width.
  gtk_paint_box_gap(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, page, 0, 4,
                    20, 8, GTK_POS_TOP, 2, 8);
  // The tab's strip starts at 2 + 2 = 4, is 8 - 4 = 4 wide and covers rows 2 and 3. Page and tab
  // share no pixel, so the picture does not depend on which is painted first.
  gtk_paint_extension(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, tab, 2, 0,
                      8, 4, GTK_POS_BOTTOM);
  // L is the light edge, D and K the dark and black ones. In row 3 the tab keeps KK at both ends,
  // the two corner pixels its strip leaves alone, with four B between them where the black edge
  // was opened.
  EXPECT_EQ(picture(win, 20, 12), lines({
                                      "..LLLLLLLK..........",
                                      "..LBBBBBBK..........",
                                      "..LBBBBBDK..........",
                                      "..KKBBBBKK..........",
                                      "LLBBBBBBBBLLLLLLLLLK",
                                      "LBBBBBBBBBBBBBBBBBBK",
                                      "LBBBBBBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBBBBBBDK",
                                      "LBBBBBBBBBBBBBBBBBDK",
                                      "LBDDDDDDDDDDDDDDDDDK",
                                      "KKKKKKKKKKKKKKKKKKKK",
                                  }));
}

// With -1 sizes the right-hand gap opens the frame the box was drawn with, the window's.
TEST_F(GappedFrames, AGapOnTheRightOfAWholeWindowFrame) {
  GdkWindow *win = make_window(12, 8);
  // Both sizes resolve to 12 x 8, so the strip lies at x 12 - 2 = 10, two wide, over rows 2 to 5.
  // Worked out from the raw -1 it would start left of the window and the frame would stay closed.
  gtk_paint_box_gap(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0,
                    0, -1, -1, GTK_POS_RIGHT, 2, 4);
  // Rows 2 to 5 end in B where D and K stood, while rows 1 and 6 keep their K. The gap therefore
  // removes both layers of the bevel and stops exactly at its ends.
  EXPECT_EQ(picture(win, 12, 8), lines({
                                     "LLLLLLLLLLLK",
                                     "LBBBBBBBBBBK",
                                     "LBBBBBBBBBBB",
                                     "LBBBBBBBBBBB",
                                     "LBBBBBBBBBBB",
                                     "LBBBBBBBBBBB",
                                     "LBDDDDDDDDDK",
                                     "KKKKKKKKKKKK",
                                 }));
}

}  // namespace
}  // namespace brindle_test
