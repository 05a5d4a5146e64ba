// A redraw of real GTK 2 widgets with the twin's theme: no figure waits for the X server.
// GTK 2 keeps every drawable's depth and size, so that even the trough, which makes a
// pixmap of its window's depth, needs no reply.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "gallery.h"
#include "redraw.h"
#include "gtk_environment.h"

namespace brindle_gtk2_bench {
namespace {

const auto *const environment =
    ::testing::AddGlobalTestEnvironment(new brindle_gtk2_test::GtkEnvironment);

// The count sees the waits of Xlib's own calls, and nothing where no reply is due.
TEST(Redraw, TheCountSeesEveryWaitForAReplyAndNoOther) {
  GdkPixmap *pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 4, 4, -1);
  const struct {
    const char *what;
    void (*call)(GdkPixmap *);
    std::uint64_t waits;
  } cases[] = {
      {"gdk_flush", [](GdkPixmap *) { gdk_flush(); }, 1},
      {"gdk_drawable_get_image",
       [](GdkPixmap *p) { g_object_unref(gdk_drawable_get_image(p, 0, 0, 4, 4)); }, 1},
      {"a pixmap made and dropped",
       [](GdkPixmap *p) { g_object_unref(gdk_pixmap_new(p, 2, 2, -1)); }, 0},
      {"a line drawn", [](GdkPixmap *p) {
         GdkGC *gc = gdk_gc_new(p);
         gdk_draw_line(p, gc, 0, 0, 3, 3);
         g_object_unref(gc);
       }, 0},
  };
  for (const auto &c : cases) {
    const std::uint64_t before = round_trips();
    c.call(pixmap);
    EXPECT_EQ(round_trips() - before, c.waits) << c.what;
  }
  g_object_unref(pixmap);
}

TEST(Redraw, NoFigureOfTheTwinWaitsForTheServer) {
  brindle_gtk2::Gallery gallery = brindle_gtk2::gallery_new();
  gtk_widget_show_all(gallery.window);
  // Every state the gallery shows, and a highlighted item of a popped-up menu.
  brindle_gtk2::popup_menu(gallery, 40, 40);
  gtk_widget_grab_focus(gallery.button);
  brindle_gtk2::settle();
  GtkStyle *style = gtk_widget_get_style(gallery.window);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");

  measure_figures(GTK_STYLE_GET_CLASS(style));
  redraw(gallery.window, 2);
  redraw(GTK_MENU(gallery.menu)->toplevel, 2);
  for (const Figure &f : figures_by_detail())
    EXPECT_EQ(f.round_trips, 0u) << f.name << ": " << f.round_trips << " round trips in "
                                 << f.calls << " calls";
  // What was drawn: every scrollbar's and the scale's trough, the menu's highlight.
  std::uint64_t troughs = 0;
  std::uint64_t menu_items = 0;
  for (const Figure &f : figures_by_detail()) {
    if (f.name == "box trough") troughs = f.calls;
    if (f.name == "box menuitem") menu_items = f.calls;
  }
  EXPECT_GE(troughs, gallery.ranges.size());
  EXPECT_GE(menu_items, 1u);
  gtk_widget_destroy(gallery.menu);
  gtk_widget_destroy(gallery.window);
}

}  // namespace
}  // namespace brindle_gtk2_bench
