// Flat boxes: one background GC or GTK's background pixmap, never a bevel; viewports take
// the normal background and tooltips a black outline.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// Paints boxes through gtk_paint_flat_box and checks them in two ways: by the calls the paint
// makes, and by the pixels it leaves, read back as rows of letters. The call lists come from
// flat_trace and show which of two routes a box took, a filled rectangle in one GC or a request to
// GTK for its default background. The pictures show what that route put on the drawable, with a
// margin of paper around the box to catch strays. Styles with a background pixmap in a single
// state tell the two routes apart.
class FlatBoxes : public EngineTest {
 protected:
  // The flat box's own calls for a box at (1, 1), 10 x 4.
  std::vector<std::string> flat_trace(GtkStyle *s, GdkWindow *target, GtkStateType state,
                                      GdkRectangle *area, const char *detail) {
    // Recording covers the paint call alone, so windows and styles made beforehand leave no
    // entries in the list.
    host::trace_start();
    gtk_paint_flat_box(s, target, state, GTK_SHADOW_OUT, area, nullptr, detail_of(detail), 1, 1,
                       10, 4);
    // Depth 1 holds what the flat box calls directly; calls made inside those are dropped, so the
    // expected lists do not depend on how GTK carries out a request.
    return at_depth(host::trace_stop_calls(), 1);
  }
};

TEST_F(FlatBoxes, ATooltipIsOutlinedInBlack) {
  GdkWindow *win = make_window(12, 6);
  gtk_paint_flat_box(style, win, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, nullptr,
                     detail_of("tooltip"), 1, 1, 10, 4);
  // K is the black outline and B the fill. The outline lies on the box's own edge pixels, leaving
  // 8 x 2 of the 10 x 4 box to the fill.
  EXPECT_EQ(picture(win, 12, 6, GTK_STATE_PRELIGHT), lines({
                                                         "............",
                                                         ".KKKKKKKKKK.",
                                                         ".KBBBBBBBBK.",
                                                         ".KBBBBBBBBK.",
                                                         ".KKKKKKKKKK.",
                                                         "............",
                                                     }));
}

// The fill keeps to the area; the outline is drawn whole.
TEST_F(FlatBoxes, ATooltipsOutlineIsNotClipped) {
  GdkWindow *win = make_window(12, 6);
  GdkRectangle area{0, 0, 5, 6};
  // Only bg_gc[0] is given the clip, and it is taken off again at the end, because styles can
  // share a GC and a clip left behind would cut later drawing. An unfilled GDK rectangle covers
  // one pixel more than its width and height, so 9 and 3 outline a 10 x 4 box.
  EXPECT_EQ(flat_trace(style, win, GTK_STATE_NORMAL, &area, "tooltip"),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(bg_gc[0], {0, 0, 5, 6})",
                "gdk_draw_rectangle(win, bg_gc[0], TRUE, 1, 1, 10, 4)",
                "gdk_draw_rectangle(win, black_gc, FALSE, 1, 1, 9, 3)",
                "gdk_gc_set_clip_rectangle(bg_gc[0], NULL)",
            }));
  // The area reaches columns 0 to 4 and the fill starts at column 1. The outline then takes column
  // 1, which leaves B in columns 2 to 4.
  EXPECT_EQ(picture(win, 12, 6), lines({
                                     "............",
                                     ".KKKKKKKKKK.",
                                     ".KBBB.....K.",
                                     ".KBBB.....K.",
                                     ".KKKKKKKKKK.",
                                     "............",
                                 }));
}

// GTK lays the pixmap and nothing else is drawn: no outline.
TEST_F(FlatBoxes, ATooltipWithABackgroundPixmapOnAWindow) {
  GtkStyle *s = style_with_pixmap(GTK_STATE_NORMAL);
  GdkWindow *win = make_window(12, 6);
  EXPECT_EQ(flat_trace(s, win, GTK_STATE_NORMAL, nullptr, "tooltip"),
            (std::vector<std::string>{
                "gdk_window_get_type(win)",
                "gtk_style_apply_default_background(win, TRUE, 0, NULL, 1, 1, 10, 4)",
            }));
  // W reaches the box's edge pixels too, where an outline would show as K.
  EXPECT_EQ(picture(win, 12, 6), lines({
                                     "............",
                                     ".WWWWWWWWWW.",
                                     ".WWWWWWWWWW.",
                                     ".WWWWWWWWWW.",
                                     ".WWWWWWWWWW.",
                                     "............",
                                 }));
}

// The pixmap is laid only when the fill GC is the state's own background GC: the very
// same object, which GTK's GC cache makes of two roles with one colour.
TEST_F(FlatBoxes, AViewportTakesTheNormalBackground) {
  {
    SCOPED_TRACE("insensitive, with a pixmap: flat in the normal background");
    GtkStyle *s = style_with_pixmap(GTK_STATE_INSENSITIVE);
    // Were the two GCs one object, this case would take the pixmap route and no longer test the
    // flat one.
    ASSERT_NE(s->bg_gc[GTK_STATE_INSENSITIVE], s->bg_gc[GTK_STATE_NORMAL]);
    GdkWindow *win = make_window(12, 6);
    // The box is asked for in the insensitive state but filled with bg_gc[0], the normal one. The
    // window's type is not even asked for, so the mismatch of GCs alone rules the pixmap out.
    EXPECT_EQ(flat_trace(s, win, GTK_STATE_INSENSITIVE, nullptr, "viewportbin"),
              (std::vector<std::string>{"gdk_draw_rectangle(win, bg_gc[0], TRUE, 1, 1, 10, 4)"}));
    EXPECT_EQ(picture(win, 12, 6), lines({
                                       "............",
                                       ".BBBBBBBBBB.",
                                       ".BBBBBBBBBB.",
                                       ".BBBBBBBBBB.",
                                       ".BBBBBBBBBB.",
                                       "............",
                                   }));
  }
  {
    SCOPED_TRACE("normal, with a pixmap: GTK's default background");
    GtkStyle *s = style_with_pixmap(GTK_STATE_NORMAL);
    GdkWindow *win = make_window(12, 6);
    EXPECT_EQ(flat_trace(s, win, GTK_STATE_NORMAL, nullptr, "viewportbin"),
              (std::vector<std::string>{
                  "gdk_window_get_type(win)",
                  "gtk_style_apply_default_background(win, TRUE, 0, NULL, 1, 1, 10, 4)",
              }));
  }
  {
    SCOPED_TRACE("active sharing the normal background GC: GTK's default background");
    host::StyleRecipe recipe = test_recipe();
    // Both settings are needed: equal colours give one GC only when the style's GCs are shared,
    // and sharing joins only GCs with equal values.
    recipe.share_gcs = true;
    recipe.bg[GTK_STATE_ACTIVE] = recipe.bg[GTK_STATE_NORMAL];
    GtkStyle *s = style_with_pixmap(GTK_STATE_ACTIVE, recipe);
    // The case rests on this identity; with two equal but separate GCs the viewport would be
    // filled flat.
    ASSERT_EQ(s->bg_gc[GTK_STATE_ACTIVE], s->bg_gc[GTK_STATE_NORMAL]);
    GdkWindow *win = make_window(12, 6);
    GdkRectangle area{0, 0, 4, 6};
    // GTK is asked for state 1, the active state whose pixmap is wanted, although the fill GC is
    // also the normal one. The area goes along as an argument, so no clip is set on the GC.
    EXPECT_EQ(flat_trace(s, win, GTK_STATE_ACTIVE, &area, "viewportbin"),
              (std::vector<std::string>{
                  "gdk_window_get_type(win)",
                  "gtk_style_apply_default_background(win, TRUE, 1, {0, 0, 4, 6}, 1, 1, 10, 4)",
              }));
  }
}

TEST_F(FlatBoxes, TextDrawsWhatNoDetailDraws) {
  GdkWindow *text = make_window(12, 6, "text");
  GdkWindow *plain = make_window(12, 6, "plain");
  gtk_paint_flat_box(style, text, GTK_STATE_SELECTED, GTK_SHADOW_IN, nullptr, nullptr,
                     detail_of("text"), 1, 1, 10, 4);
  // The second window takes the same box with a null detail, so each picture shows one paint
  // alone. The in shadow leaves no bevel in either.
  gtk_paint_flat_box(style, plain, GTK_STATE_SELECTED, GTK_SHADOW_IN, nullptr, nullptr, nullptr,
                     1, 1, 10, 4);
  const std::string expected = lines({
      "............",
      ".SSSSSSSSSS.",
      ".SSSSSSSSSS.",
      ".SSSSSSSSSS.",
      ".SSSSSSSSSS.",
      "............",
  });
  EXPECT_EQ(picture(text, 12, 6), expected);
  EXPECT_EQ(picture(plain, 12, 6), expected);
}

// Into a pixmap the fill is always flat, background pixmap or not, and nothing asks GTK
// for its default background.
TEST_F(FlatBoxes, IntoAPixmapAlwaysFlat) {
  GtkStyle *s = style_with_pixmap(GTK_STATE_NORMAL);
  const std::string flat = lines({
      "........",
      ".BBBBBB.",
      ".BBBBBB.",
      ".BBBBBB.",
      "........",
  });
  const std::string outlined = lines({
      "........",
      ".KKKKKK.",
      ".KBBBBK.",
      ".KKKKKK.",
      "........",
  });
  // The cast gives the list one element type; a bare nullptr beside string literals would stop the
  // loop from compiling.
  for (const char *detail : {static_cast<const char *>(nullptr), "viewportbin", "text",
                             "button", "tooltip"}) {
    SCOPED_TRACE(detail != nullptr ? detail : "NULL");
    GdkPixmap *pix = make_pixmap(8, 5);
    host::trace_start();
    gtk_paint_flat_box(s, pix, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, nullptr, nullptr,
                       detail_of(detail), 1, 1, 6, 3);
    // Calls at every depth are looked at here, so a request for the default background made
    // further down would fail the test as well.
    for (const host::TraceCall &call : host::trace_stop_calls())
      EXPECT_NE(call.call, "gtk_style_apply_default_background") << call.text();
    // The null check has to come first, since building a std::string from a null pointer is
    // undefined.
    const bool tooltip = detail != nullptr && std::string(detail) == "tooltip";
    EXPECT_EQ(picture(pix, 8, 5), tooltip ? outlined : flat);
  }
}

// An outline of negative size is not handed to GDK, which would draw it over the whole
// drawable (-1) or 65536 pixels of it: a tooltip too small for one changes nothing
// outside its box.
TEST_F(FlatBoxes, ATinyTooltipStaysInsideItsBox) {
  struct Size {
    gint width;
    gint height;
  };
  // The outline is one less than the box each way, so a size of 0 would give -1, while 1 gives 0
  // and is still drawable. The list leaves out -1 itself, which GTK's paint functions read as the
  // drawable's own size.
  for (const Size size : {Size{0, 5}, Size{1, 5}, Size{6, 0}, Size{6, 1}, Size{1, 1},
                          Size{0, 0}, Size{-2, 5}, Size{6, -3}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    GdkWindow *win = make_window(12, 9);
    host::trace_start();
    gtk_paint_flat_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                       detail_of("tooltip"), 3, 2, size.width, size.height);
    // The box starts at (3, 2), so a negative number in a call can only come from its size.
    for (const host::TraceCall &call : calls_at(host::trace_stop_calls(), 1))
      EXPECT_FALSE(has_negative_number(call)) << call.text();
    const std::vector<std::uint32_t> pixels = host::read_pixels(win, 0, 0, 12, 9);
    // The loop below indexes up to 8 * 12 + 11 = 107, so a short read must end the test here.
    ASSERT_EQ(pixels.size(), 12u * 9u);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 12; ++x) {
        // With a width of 0 or -2 no x satisfies both bounds, so all 108 pixels must still be
        // paper. For 1 x 5 only column 3, rows 2 to 6, is exempt.
        const bool inside = x >= 3 && x < 3 + size.width && y >= 2 && y < 2 + size.height;
        if (!inside) {
          EXPECT_EQ(pixels[static_cast<std::size_t>(y * 12 + x)], host::kPaper) << x << ", " << y;
        }
      }
  }

  // The outline of a box one pixel wide is its one column.
  GdkWindow *win = make_window(4, 5, "column");
  // The outline is asked for as 0 x 2, which GDK draws as 1 x 3 pixels, and it covers the fill
  // completely.
  gtk_paint_flat_box(style, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                     detail_of("tooltip"), 1, 1, 1, 3);
  EXPECT_EQ(picture(win, 4, 5), lines({"....", ".K..", ".K..", ".K..", "...."}));
}

}  // namespace
}  // namespace brindle_test
