// The twin's polygon on GTK 2, whose points hold any int: an edge is classed by its true
// heading and drawn with its offset line beside it, wherever in the int range its ends
// lie. Points so far out draw no pixels X can show, so the lines GDK is asked for are
// recorded; the sanitizer build also sees any overflow on the way.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <climits>
#include <string>
#include <vector>

#include "gtk_environment.h"
#include "interpose.h"

namespace {

struct Line {
  GdkGC *gc;
  gint x1, y1, x2, y2;
};

bool recording = false;
std::vector<Line> &lines() {
  static std::vector<Line> recorded;
  return recorded;
}

}  // namespace

// In front of GDK's: the twin's lines are recorded, and drawn.
extern "C" [[gnu::visibility("default")]] void gdk_draw_line(GdkDrawable *drawable, GdkGC *gc,
                                                             gint x1, gint y1, gint x2,
                                                             gint y2) {
  static const auto real = brindle::next_definition(&gdk_draw_line, "gtk2_polygon_test",
                                                    "gdk_draw_line");
  if (recording) lines().push_back({gc, x1, y1, x2, y2});
  real(drawable, gc, x1, y1, x2, y2);
}

namespace brindle_gtk2 {
namespace {

const auto *const environment =
    ::testing::AddGlobalTestEnvironment(new brindle_gtk2_test::GtkEnvironment);

// Where a coordinate one pixel beside the edge lands, as GDK's int carries it.
gint beside(gint v, int d) { return static_cast<gint>(static_cast<long long>(v) + d); }

enum class Side { up, down };  // the up pens (rightward, upward) or the down pens

struct Edge {
  const char *name;
  GdkPoint p, q;
  Side side;
  int ox, oy;  // the offset line's step from the edge
};

TEST(TwinPolygon, EdgesAcrossTheWholeIntRangeTakeTheirTruePenAndSide) {
  const Edge edges[] = {
      {"rightward, end to end", {INT_MIN, 5}, {INT_MAX, 5}, Side::up, 0, -1},
      {"leftward, end to end", {INT_MAX, 5}, {INT_MIN, 5}, Side::down, 0, 1},
      {"upward, end to end", {5, INT_MAX}, {5, INT_MIN}, Side::up, -1, 0},
      {"downward, end to end", {5, INT_MIN}, {5, INT_MAX}, Side::down, 1, 0},
      {"down-right diagonal", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Side::down, 1, 0},
      {"up-right diagonal", {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, Side::up, -1, 0},
      {"down-left, steep", {INT_MAX, INT_MIN}, {INT_MAX - 1, INT_MAX}, Side::down, 1, 0},
      {"rightward along the top", {0, INT_MIN}, {10, INT_MIN}, Side::up, 0, -1},
      {"downward along the right", {INT_MAX, 0}, {INT_MAX, 10}, Side::down, 1, 0},
      {"leftward along the bottom", {10, INT_MAX}, {0, INT_MAX}, Side::down, 0, 1},
  };
  GtkWidget *toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(toplevel);
  GtkStyle *style = gtk_widget_get_style(toplevel);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");
  GdkPixmap *pixmap = gdk_pixmap_new(gtk_widget_get_window(toplevel), 16, 16, -1);
  const GtkStateType state = GTK_STATE_NORMAL;
  // GTK_SHADOW_IN: bg beside and light on the up edges, black beside and dark on the down.
  GdkGC *const up[] = {style->bg_gc[state], style->light_gc[state]};
  GdkGC *const down[] = {style->black_gc, style->dark_gc[state]};
  for (const Edge &e : edges) {
    SCOPED_TRACE(e.name);
    GdkPoint points[] = {e.p, e.q};
    lines().clear();
    recording = true;
    GTK_STYLE_GET_CLASS(style)->draw_polygon(style, pixmap, state, GTK_SHADOW_IN, nullptr,
                                             toplevel, nullptr, points, 2, FALSE);
    recording = false;
    ASSERT_EQ(lines().size(), 2u);
    GdkGC *const *pens = e.side == Side::up ? up : down;
    const Line &offset = lines()[0];
    const Line &edge = lines()[1];
    EXPECT_EQ(offset.gc, pens[0]);
    EXPECT_EQ(edge.gc, pens[1]);
    EXPECT_EQ(std::vector<gint>({offset.x1, offset.y1, offset.x2, offset.y2}),
              std::vector<gint>({beside(e.p.x, e.ox), beside(e.p.y, e.oy), beside(e.q.x, e.ox),
                                 beside(e.q.y, e.oy)}));
    EXPECT_EQ(std::vector<gint>({edge.x1, edge.y1, edge.x2, edge.y2}),
              std::vector<gint>({e.p.x, e.p.y, e.q.x, e.q.y}));
  }
  g_object_unref(pixmap);
  gtk_widget_destroy(toplevel);
}

}  // namespace
}  // namespace brindle_gtk2
