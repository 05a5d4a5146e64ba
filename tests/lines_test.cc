// Separator lines: a band as thick as the class says, dark rows (or columns) first and
// light ones after, with the join between them stepped at the ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

using Separators = EngineTest;

struct ThicknessCase {
  gint thickness;
  std::vector<std::string> hline;  // 12 x 6, x1 = 2, x2 = 9, y = 1
  std::vector<std::string> vline;  // 6 x 12, y1 = 2, y2 = 9, x = 1
};

const ThicknessCase kThicknessCases[] = {
    {1,
     {
         "............",
         "..DDDDDDDL..",
         "............",
         "............",
         "............",
         "............",
     },
     {
         "......", "......", ".D....", ".D....", ".D....", ".D....",
         ".D....", ".D....", ".D....", ".L....", "......", "......",
     }},
    {2,
     {
         "............",
         "..DDDDDDDL..",
         "..LLLLLLLL..",
         "............",
         "............",
         "............",
     },
     {
         "......", "......", ".DD...", ".DL...", ".DL...", ".DL...",
         ".DL...", ".DL...", ".DL...", ".LL...", "......", "......",
     }},
    {3,
     {
         "............",
         "..DDDDDDDL..",
         "..DDDDDDLL..",
         "..LLLLLLLL..",
         "............",
         "............",
     },
     {
         "......", "......", ".DDD..", ".DDL..", ".DDL..", ".DDL..",
         ".DDL..", ".DDL..", ".DLL..", ".LLL..", "......", "......",
     }},
    {4,
     {
         "............",
         "..DDDDDDDL..",
         "..DDDDDDLL..",
         "..DLLLLLLL..",
         "..LLLLLLLL..",
         "............",
     },
     {
         "......", "......", ".DDDD.", ".DDDL.", ".DDLL.", ".DDLL.",
         ".DDLL.", ".DDLL.", ".DLLL.", ".LLLL.", "......", "......",
     }},
};

TEST_F(Separators, WorkedResultsForThicknessOneToFour) {
  for (const ThicknessCase &c : kThicknessCases) {
    SCOPED_TRACE("thickness " + std::to_string(c.thickness));
    // Each line reads only its own thickness: the other one is left at something else.
    set_thickness(7, c.thickness);
    GdkWindow *h = make_window(12, 6, "h");
    gtk_paint_hline(style, h, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 2, 9, 1);
    EXPECT_EQ(picture(h, 12, 6), lines(c.hline));

    set_thickness(c.thickness, 7);
    GdkWindow *v = make_window(6, 12, "v");
    gtk_paint_vline(style, v, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 2, 9, 1);
    EXPECT_EQ(picture(v, 6, 12), lines(c.vline));
  }
}

TEST_F(Separators, TheStatePassedPicksTheColours) {
  GdkWindow *win = make_window(12, 4);
  gtk_paint_hline(style, win, GTK_STATE_PRELIGHT, nullptr, nullptr, const_cast<gchar *>("anything"), 2,
                  9, 1);
  EXPECT_EQ(picture(win, 12, 4, GTK_STATE_PRELIGHT), lines({
                                                         "............",
                                                         "..DDDDDDDL..",
                                                         "..LLLLLLLL..",
                                                         "............",
                                                     }));
}

// With no thickness nothing is drawn, but the clip scope is kept all the same.
TEST_F(Separators, ThicknessZeroDrawsNoLine) {
  set_thickness(0, 0);
  GdkWindow *win = make_window(12, 6);
  GdkRectangle area{0, 0, 12, 6};
  host::trace_start();
  gtk_paint_hline(style, win, GTK_STATE_NORMAL, &area, nullptr, nullptr, 2, 9, 1);
  gtk_paint_vline(style, win, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 1, 4, 3);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_hline(win, 0, {0, 0, 12, 6}, NULL, NULL, 2, 9, 1)",
                                    "  gdk_gc_set_clip_rectangle(light_gc[0], {0, 0, 12, 6})",
                                    "  gdk_gc_set_clip_rectangle(dark_gc[0], {0, 0, 12, 6})",
                                    "  gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                                    "  gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
                                    "gtk_paint_vline(win, 0, NULL, NULL, NULL, 1, 4, 3)",
                                }));
  EXPECT_EQ(picture(win, 12, 6), lines({
                                     "............",
                                     "............",
                                     "............",
                                     "............",
                                     "............",
                                     "............",
                                 }));
}

// The light line covers x1 - 1 and x1, then the dark one runs backwards over both.
TEST_F(Separators, ASpanOfOneColumn) {
  GdkWindow *win = make_window(8, 4);
  gtk_paint_hline(style, win, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 4, 4, 1);
  EXPECT_EQ(picture(win, 8, 4), lines({
                                    "........",
                                    "...DD...",
                                    "....L...",
                                    "........",
                                }));
  EXPECT_TRUE(criticals().empty());
}

TEST_F(Separators, ClippedToTheArea) {
  GdkWindow *win = make_window(12, 6);
  GdkRectangle area{4, 0, 3, 6};
  host::trace_start();
  gtk_paint_hline(style, win, GTK_STATE_NORMAL, &area, nullptr, nullptr, 2, 9, 1);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_hline(win, 0, {4, 0, 3, 6}, NULL, NULL, 2, 9, 1)",
                                    "  gdk_gc_set_clip_rectangle(light_gc[0], {4, 0, 3, 6})",
                                    "  gdk_gc_set_clip_rectangle(dark_gc[0], {4, 0, 3, 6})",
                                    "  gdk_draw_line(win, light_gc[0], 8, 1, 9, 1)",
                                    "  gdk_draw_line(win, dark_gc[0], 2, 1, 8, 1)",
                                    "  gdk_draw_line(win, dark_gc[0], 2, 2, 2, 2)",
                                    "  gdk_draw_line(win, light_gc[0], 2, 2, 9, 2)",
                                    "  gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                                    "  gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
                                }));
  EXPECT_EQ(picture(win, 12, 6), lines({
                                     "............",
                                     "....DDD.....",
                                     "....LLL.....",
                                     "............",
                                     "............",
                                     "............",
                                 }));

  GdkWindow *v = make_window(6, 12, "v");
  GdkRectangle rows{0, 8, 6, 4};
  gtk_paint_vline(style, v, GTK_STATE_NORMAL, &rows, nullptr, nullptr, 2, 9, 1);
  EXPECT_EQ(picture(v, 6, 12), lines({
                                   "......", "......", "......", "......", "......", "......",
                                   "......", "......", ".DL...", ".LL...", "......", "......",
                               }));
}

// A label's mnemonic underline (the detail "label", exactly) is drawn as the label's text:
// a line in the state's foreground, with a white copy one pixel down and right when
// insensitive. Any other detail, and the vertical line, stay a groove.
TEST_F(Separators, LabelUnderlineIsDrawnAsText) {
  struct Case {
    const char *name;
    GtkStateType state;
    const char *detail;
    std::vector<std::string> rows;  // 12 x 4, x1 = 2, x2 = 9, y = 1
  };
  const Case cases[] = {
      {"normal", GTK_STATE_NORMAL, "label",
       {"............", "..FFFFFFFF..", "............", "............"}},
      {"selected", GTK_STATE_SELECTED, "label",
       {"............", "..FFFFFFFF..", "............", "............"}},
      {"insensitive", GTK_STATE_INSENSITIVE, "label",
       {"............", "..FFFFFFFF..", "...WWWWWWWW.", "............"}},
      {"another detail", GTK_STATE_NORMAL, "Label",
       {"............", "..DDDDDDDL..", "..LLLLLLLL..", "............"}},
      {"a detail beginning so", GTK_STATE_NORMAL, "labels",
       {"............", "..DDDDDDDL..", "..LLLLLLLL..", "............"}},
  };
  // A thickness the underline must not read.
  set_thickness(3, 2);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(12, 4);
    gtk_paint_hline(style, win, c.state, nullptr, nullptr, const_cast<gchar *>(c.detail), 2, 9,
                    1);
    EXPECT_EQ(picture(win, 12, 4, c.state), lines(c.rows));
  }
  GdkWindow *v = make_window(4, 12, "v");
  gtk_paint_vline(style, v, GTK_STATE_NORMAL, nullptr, nullptr, const_cast<gchar *>("label"), 2,
                  9, 1);
  EXPECT_EQ(picture(v, 4, 12), lines({"....", "....", ".DDD", ".DDL", ".DDL", ".DDL", ".DDL",
                                      ".DDL", ".DLL", ".LLL", "....", "...."}));
  EXPECT_TRUE(criticals().empty());
}

// The underline's clip frame is the text's: white_gc, then the state's fg_gc, set to the
// area and cleared in the same order; without an area no GC is touched.
TEST_F(Separators, LabelUnderlineClipsAsText) {
  GdkWindow *win = make_window(12, 4);
  GdkRectangle area{3, 0, 5, 4};
  host::trace_start();
  klass->draw_hline(style, win, GTK_STATE_INSENSITIVE, &area, nullptr,
                    const_cast<gchar *>("label"), 2, 9, 1);
  klass->draw_hline(style, win, GTK_STATE_SELECTED, nullptr, nullptr,
                    const_cast<gchar *>("label"), 2, 9, 1);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gdk_gc_set_clip_rectangle(white_gc, {3, 0, 5, 4})",
                                    "gdk_gc_set_clip_rectangle(fg_gc[4], {3, 0, 5, 4})",
                                    "gdk_draw_line(win, white_gc, 3, 2, 10, 2)",
                                    "gdk_draw_line(win, fg_gc[4], 2, 1, 9, 1)",
                                    "gdk_gc_set_clip_rectangle(white_gc, NULL)",
                                    "gdk_gc_set_clip_rectangle(fg_gc[4], NULL)",
                                    "gdk_draw_line(win, fg_gc[3], 2, 1, 9, 1)",
                                }));
}

}  // namespace
}  // namespace brindle_test
