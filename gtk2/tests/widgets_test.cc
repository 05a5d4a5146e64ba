// Real GTK 2 widgets with the twin's theme: the engine is the one drawing, GTK reports
// nothing wrong, and the trough's checker shows in troughs and nowhere else.

#include <gtest/gtest.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gallery.h"
#include "xvfb.h"

namespace brindle_gtk2 {
namespace {

std::vector<std::string> *messages() {
  static std::vector<std::string> list;
  return &list;
}

void collect(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer) {
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0) return;
  messages()->push_back(std::string(domain != nullptr ? domain : "") + ": " + message);
}

class GtkEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char *given = std::getenv("BRINDLE_TEST_DISPLAY")) {
      setenv("DISPLAY", given, 1);
    } else {
      std::string error;
      ASSERT_TRUE(xvfb_.start(&error)) << error;
      setenv("DISPLAY", xvfb_.display().c_str(), 1);
    }
    g_log_set_default_handler(collect, nullptr);
    for (const char *domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "Pango", "GdkPixbuf"})
      g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL), collect,
                        nullptr);
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  }
  void TearDown() override { xvfb_.stop(); }

 private:
  brindle_test::Xvfb xvfb_;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new GtkEnvironment);

// Pixels of a window as the X server holds them, children included.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<guint32> rgb;
  guint32 at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

Pixels read(GdkWindow *window) {
  Pixels p;
  gdk_drawable_get_size(window, &p.width, &p.height);
  GdkImage *image = gdk_drawable_get_image(window, 0, 0, p.width, p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.rgb.push_back(gdk_image_get_pixel(image, x, y));
  g_object_unref(image);
  return p;
}

// Pixels that belong to a 4 x 4 checker of the two colours: smaller runs of the two
// alternating colours occur at the edges of round indicators.
std::vector<bool> checker(const Pixels &p, guint32 a, guint32 b) {
  constexpr int n = 4;
  std::vector<bool> in(p.rgb.size(), false);
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * p.width + x); };
  for (int y = 0; y + n <= p.height; ++y)
    for (int x = 0; x + n <= p.width; ++x) {
      const guint32 c = p.at(x, y);
      if (c != a && c != b) continue;
      const guint32 other = c == a ? b : a;
      bool match = true;
      for (int dy = 0; dy < n && match; ++dy)
        for (int dx = 0; dx < n && match; ++dx)
          match = p.at(x + dx, y + dy) == ((dx + dy) % 2 == 0 ? c : other);
      if (!match) continue;
      for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) in[index(x + dx, y + dy)] = true;
    }
  return in;
}

// A widget's allocation in its toplevel's coordinates.
GdkRectangle in_toplevel(GtkWidget *widget) {
  gint x = 0;
  gint y = 0;
  gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y);
  return {x, y, widget->allocation.width, widget->allocation.height};
}

bool inside(const GdkRectangle &r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// Makes GTK read the resource files again, as a theme switch does.
void use_rc_files(const gchar *const *files) {
  gtk_rc_set_default_files(const_cast<gchar **>(files));
  gtk_rc_reparse_all_for_settings(gtk_settings_get_default(), TRUE);
  settle();
}

// Checker pixels within each scrollbar's allocation.
std::vector<int> checker_in_scrollbars(const Gallery &gallery) {
  GtkStyle *style = gallery.window->style;
  const Pixels p = read(gallery.window->window);
  const std::vector<bool> dither =
      checker(p, style->bg[GTK_STATE_NORMAL].pixel, style->light[GTK_STATE_NORMAL].pixel);
  std::vector<int> counts;
  for (GtkWidget *scrollbar : gallery.scrollbars) {
    const GdkRectangle r = in_toplevel(scrollbar);
    int count = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        count += dither[static_cast<std::size_t>(y * p.width + x)];
    counts.push_back(count);
  }
  return counts;
}

class Widgets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gallery = new Gallery(gallery_new());
    gtk_window_move(GTK_WINDOW(gallery->window), 0, 0);
    gtk_widget_show_all(gallery->window);
    settle();
  }
  static Gallery *gallery;
};

Gallery *Widgets::gallery = nullptr;

TEST_F(Widgets, TheEngineDrawsThemAndGtkReportsNothing) {
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(gallery->window->style), "BrindleStyle");
  popup_menu(*gallery, 40, 40);
  settle();
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(gallery->menu_item->style), "BrindleStyle");
  gtk_menu_popdown(GTK_MENU(gallery->menu));
  settle();
  for (const std::string &message : *messages()) ADD_FAILURE() << message;
}

TEST_F(Widgets, TheCheckerShowsInEveryScrollbarsTroughAndOutsideNoRange) {
  GtkStyle *style = gallery->window->style;
  const Pixels p = read(gallery->window->window);
  const std::vector<bool> dither =
      checker(p, style->bg[GTK_STATE_NORMAL].pixel, style->light[GTK_STATE_NORMAL].pixel);

  std::vector<GdkRectangle> ranges;
  for (GtkWidget *range : gallery->ranges) ranges.push_back(in_toplevel(range));
  int stray = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (!dither[static_cast<std::size_t>(y * p.width + x)]) continue;
      bool in_range = false;
      for (const GdkRectangle &r : ranges) in_range = in_range || inside(r, x, y);
      if (!in_range && stray++ == 0)
        ADD_FAILURE() << "checker outside a range at " << x << "," << y;
    }
  EXPECT_EQ(stray, 0);

  const std::vector<int> counts = checker_in_scrollbars(*gallery);
  for (std::size_t i = 0; i < counts.size(); ++i)
    EXPECT_GT(counts[i], 0) << "no checker in scrollbar " << i;
  // The toplevel's border, which no widget covers, keeps the plain background.
  EXPECT_EQ(p.at(p.width - 3, p.height / 2), style->bg[GTK_STATE_NORMAL].pixel);
}

TEST_F(Widgets, AHighlightedMenuItemTakesTheSelectionAndTheMenuNoChecker) {
  popup_menu(*gallery, 40, 40);
  settle();
  GtkStyle *style = gallery->menu->style;
  const Pixels p = read(GTK_MENU(gallery->menu)->toplevel->window);
  const std::vector<bool> dither =
      checker(p, style->bg[GTK_STATE_NORMAL].pixel, style->light[GTK_STATE_NORMAL].pixel);
  int checkered = 0;
  for (bool b : dither) checkered += b;
  EXPECT_EQ(checkered, 0);
  const GdkRectangle item = in_toplevel(gallery->menu_item);
  EXPECT_EQ(p.at(item.x + item.width - 4, item.y + item.height / 2),
            gallery->menu_item->style->bg[GTK_STATE_PRELIGHT].pixel);
  gtk_menu_popdown(GTK_MENU(gallery->menu));
  settle();
}

// GTK 2's focus rectangle is the area the focus takes; with the theme's metrics that is the
// whole button, and the outline runs along its outermost ring, as in GTK+ 1.2.
TEST_F(Widgets, AFocusedButtonHasTheOutlineOnItsOutermostRing) {
  gtk_widget_grab_focus(gallery->button);
  GdkEvent *focus = gdk_event_new(GDK_FOCUS_CHANGE);
  focus->focus_change.window = GDK_WINDOW(g_object_ref(gallery->window->window));
  focus->focus_change.in = TRUE;
  gtk_widget_send_focus_change(gallery->window, focus);
  gdk_event_free(focus);
  gtk_widget_queue_draw(gallery->window);
  settle();
  ASSERT_TRUE(gtk_widget_has_focus(gallery->button));

  const Pixels p = read(gallery->window->window);
  const GdkRectangle r = in_toplevel(gallery->button);
  const guint32 black = gallery->button->style->black.pixel;
  int off = 0;
  for (int x = r.x; x < r.x + r.width; ++x)
    off += (p.at(x, r.y) != black) + (p.at(x, r.y + r.height - 1) != black);
  for (int y = r.y; y < r.y + r.height; ++y)
    off += (p.at(r.x, y) != black) + (p.at(r.x + r.width - 1, y) != black);
  EXPECT_EQ(off, 0) << "pixels of the outermost ring not black";
  // Just outside, the window's background.
  EXPECT_EQ(p.at(r.x - 1, r.y + r.height / 2), gallery->window->style->bg[GTK_STATE_NORMAL].pixel);
  EXPECT_EQ(p.at(r.x + r.width, r.y + r.height / 2),
            gallery->window->style->bg[GTK_STATE_NORMAL].pixel);
}

// GTK 2 passes a checked check button as NORMAL; GTK+ 1.2 passed it as ACTIVE, whose
// colours its frame keeps.
TEST_F(Widgets, ACheckedCheckButtonsFrameTakesTheActiveColours) {
  const Pixels p = read(gallery->window->window);
  GtkStyle *style = gallery->checked->style;
  struct Case {
    GtkWidget *button;
    GtkStateType frame_state;
  };
  for (const Case &c : {Case{gallery->checked, GTK_STATE_ACTIVE},
                        Case{gallery->unchecked, GTK_STATE_NORMAL}}) {
    // The field is the first 2 x 2 square of the normal light colour (the frame's light
    // edges are one pixel wide); the frame's outer corner lies two pixels above and left.
    const GdkRectangle r = in_toplevel(c.button);
    const guint32 light = style->light[GTK_STATE_NORMAL].pixel;
    int fx = -1;
    int fy = -1;
    for (int y = r.y; y < r.y + r.height && fy < 0; ++y)
      for (int x = r.x; x < r.x + r.width && fx < 0; ++x)
        if (p.at(x, y) == light && p.at(x + 1, y) == light && p.at(x, y + 1) == light &&
            p.at(x + 1, y + 1) == light) {
          fx = x;
          fy = y;
        }
    ASSERT_GE(fx, 2);
    EXPECT_EQ(p.at(fx - 2, fy - 2), style->dark[c.frame_state].pixel);
    EXPECT_EQ(p.at(fx - 1, fy - 1), style->black.pixel);
  }
}

// Tree rows as GTK+ 1.2's lists painted theirs: the others in the base colour, the selected
// row (of a view without the focus) in the ACTIVE base; the open row's expander a square
// with a minus.
TEST_F(Widgets, TreeRowsAndExpandersLookLikeGtk12Lists) {
  GtkTreeView *view = GTK_TREE_VIEW(gallery->tree);
  const Pixels p = read(gallery->window->window);
  GtkStyle *style = gallery->tree->style;
  const auto row_pixel = [&](const char *path_text, int from_right) {
    GtkTreePath *path = gtk_tree_path_new_from_string(path_text);
    GdkRectangle cell;
    gtk_tree_view_get_background_area(view, path, gtk_tree_view_get_column(view, 0),
                                      &cell);
    gtk_tree_path_free(path);
    gint x = 0;
    gint y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x + cell.width - from_right,
                                                      cell.y + cell.height / 2, &x, &y);
    const GdkRectangle r = in_toplevel(gallery->tree);
    return p.at(r.x + x, r.y + y);
  };
  ASSERT_FALSE(gtk_widget_has_focus(gallery->tree));
  EXPECT_EQ(row_pixel("0", 3), style->base[GTK_STATE_ACTIVE].pixel);
  EXPECT_EQ(row_pixel("0:0", 3), style->base[GTK_STATE_NORMAL].pixel);

  // The expander of the open row 1 sits left of its text, centred in the row: a frame in
  // fg, a field in base, and a minus through the middle.
  GtkTreePath *path = gtk_tree_path_new_from_string("1");
  GdkRectangle cell;
  gtk_tree_view_get_background_area(view, path, gtk_tree_view_get_column(view, 0), &cell);
  gtk_tree_path_free(path);
  gint x = 0;
  gint y = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x, cell.y + cell.height / 2, &x,
                                                    &y);
  const GdkRectangle r = in_toplevel(gallery->tree);
  std::string row;
  for (int i = 0; i < 18; ++i) {
    const guint32 c = p.at(r.x + x + i, r.y + y);
    row += c == style->fg[GTK_STATE_NORMAL].pixel     ? 'F'
           : c == style->base[GTK_STATE_NORMAL].pixel ? 'W'
                                                      : '?';
  }
  // Across the middle row: base, the frame, the field, the minus, the field, the frame.
  EXPECT_NE(row.find("FWFFFFFFFWF"), std::string::npos) << row;
}

// GTK 2 draws a button into its parent's window: the button's background pixmap is laid
// there, but the parent window's own background stays what GTK set.
TEST_F(Widgets, ABackgroundPixmapStaysOffTheParentsWindow) {
  messages()->clear();
  const std::string rc = std::string("pixmap_path \"") + BRINDLE_GTK2_TESTS_DIR + "\"\n" +
                         "style \"pixmap-button\" { bg_pixmap[NORMAL] = \"red-green.xpm\" " +
                         "engine \"_brindle\" { } }\n" +
                         "widget \"*.pixmap-button\" style \"pixmap-button\"\n";
  gtk_rc_parse_string(rc.c_str());

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_container_set_border_width(GTK_CONTAINER(window), 20);
  GtkWidget *button = gtk_button_new_with_label("Pixmap");
  gtk_widget_set_name(button, "pixmap-button");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_window_move(GTK_WINDOW(window), 700, 600);
  gtk_widget_show_all(window);
  settle();
  ASSERT_NE(button->style->bg_pixmap[GTK_STATE_NORMAL], nullptr);

  // The button shows the pixmap; the window, cleared where no child lies, its colour.
  gdk_window_clear_area(window->window, 0, 0, 10, 10);
  gdk_flush();
  const Pixels p = read(window->window);
  const GdkRectangle r = in_toplevel(button);
  const guint32 inside = p.at(r.x + 4, r.y + 4);
  EXPECT_TRUE(inside == 0xff0000 || inside == 0x00ff00) << std::hex << inside;
  EXPECT_EQ(p.at(3, 3), window->style->bg[GTK_STATE_NORMAL].pixel);
  for (const std::string &message : *messages()) ADD_FAILURE() << message;

  gtk_widget_destroy(window);
}

// A theme switch: GTK drops every style and resource style of the theme and makes them
// anew from the engine's types. (GTK 2.24 on GLib 2.74 keeps the module itself loaded.)
TEST_F(Widgets, AfterTheThemeIsLeftAndTakenAgainTheEngineDrawsAsBefore) {
  messages()->clear();
  gchar **theme = g_strdupv(gtk_rc_get_default_files());
  gchar *plain_path = nullptr;
  const gint fd = g_file_open_tmp("brindle-plain-XXXXXX.gtkrc", &plain_path, nullptr);
  ASSERT_GE(fd, 0);
  close(fd);
  const gchar *const plain[] = {plain_path, nullptr};

  use_rc_files(plain);
  EXPECT_STRNE(G_OBJECT_TYPE_NAME(gallery->window->style), "BrindleStyle");
  for (int count : checker_in_scrollbars(*gallery)) EXPECT_EQ(count, 0);
  use_rc_files(theme);
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(gallery->window->style), "BrindleStyle");
  for (int count : checker_in_scrollbars(*gallery)) EXPECT_GT(count, 0);
  for (const std::string &message : *messages()) ADD_FAILURE() << message;

  g_unlink(plain_path);
  g_free(plain_path);
  g_strfreev(theme);
}

// Only an empty engine block is taken: GTK drops a style whose engine block the engine
// refuses, colours and all. The colours of a style it takes survive the engine's resource
// style, which GTK merges them into.
TEST_F(Widgets, TheEngineBlockTakesNothingButBraces) {
  struct Case {
    const char *block;
    bool engine;
  };
  const Case cases[] = {{"{ }", true}, {"{}", true}, {"{ shape = 1 }", false},
                        {"{ \"x\" }", false}};
  int n = 0;
  for (const Case &c : cases) {
    const std::string name = "block" + std::to_string(n++);
    const std::string rc = "style \"" + name +
                           "\" { bg[NORMAL] = \"#123456\" engine \"_brindle\" " + c.block +
                           " }\nwidget \"" + name + "\" style \"" + name + "\"\n";
    gtk_rc_parse_string(rc.c_str());
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window, name.c_str());
    gtk_widget_realize(window);
    // The theme binds every widget to the engine in any case.
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(window->style), "BrindleStyle") << c.block;
    EXPECT_EQ(window->style->bg[GTK_STATE_NORMAL].red == 0x1212, c.engine) << c.block;
    gtk_widget_destroy(window);
  }
}

}  // namespace
}  // namespace brindle_gtk2
