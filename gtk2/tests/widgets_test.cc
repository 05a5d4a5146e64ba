// Real GTK 2 widgets with the twin's theme: the engine is the one drawing, GTK reports
// nothing wrong, and the trough's checker shows in troughs and nowhere else.

#include <gtest/gtest.h>
#include <glib/gstdio.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gallery.h"
#include "glib_warnings.h"
#include "gtk_environment.h"

namespace brindle_gtk2 {
namespace {

using brindle_gtk2_test::messages;

// What GTK says from its start on is kept.
class GtkEnvironment : public brindle_gtk2_test::GtkEnvironment {
  void before_gtk() override { brindle_gtk2_test::collect_warnings(); }
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new GtkEnvironment);

// Pixels of a window as the X server holds them, children included.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<guint32> rgb;
  guint32 at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// The whole of a window or pixmap.
Pixels read(GdkDrawable *drawable) {
  Pixels p;
  gdk_drawable_get_size(drawable, &p.width, &p.height);
  GdkImage *image = gdk_drawable_get_image(drawable, 0, 0, p.width, p.height);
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
  give_focus(gallery->button);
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

// A button's or menu item's part left of its label, where its indicator lies, in the
// toplevel's coordinates.
GdkRectangle left_of_label(GtkWidget *w) {
  const GdkRectangle r = in_toplevel(w);
  const int label = in_toplevel(gtk_bin_get_child(GTK_BIN(w))).x;
  return GdkRectangle{r.x, r.y, label - r.x, r.height};
}

// A tree row's background area in a column (the first by default), in the toplevel's
// coordinates.
GdkRectangle row_area(GtkWidget *tree, const char *path_text,
                      GtkTreeViewColumn *column = nullptr) {
  GtkTreeView *view = GTK_TREE_VIEW(tree);
  GtkTreePath *path = gtk_tree_path_new_from_string(path_text);
  GdkRectangle cell;
  gtk_tree_view_get_background_area(
      view, path, column != nullptr ? column : gtk_tree_view_get_column(view, 0), &cell);
  gtk_tree_path_free(path);
  gint x = 0;
  gint y = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x, cell.y, &x, &y);
  const GdkRectangle r = in_toplevel(tree);
  return {r.x + x, r.y + y, cell.width, cell.height};
}

// Tree rows as GTK+ 1.2's lists painted theirs: the others in the base colour, the selected
// row (of a view without the focus) in the ACTIVE base; the open row's expander a square
// with a minus, whose field changes under the pointer.
TEST_F(Widgets, TreeRowsAndExpandersLookLikeGtk12Lists) {
  const Pixels p = read(gallery->window->window);
  GtkStyle *style = gallery->tree->style;
  const auto row_pixel = [&](const char *path_text, int from_right) {
    const GdkRectangle row = row_area(gallery->tree, path_text);
    return p.at(row.x + row.width - from_right, row.y + row.height / 2);
  };
  ASSERT_FALSE(gtk_widget_has_focus(gallery->tree));
  EXPECT_EQ(row_pixel("0", 3), style->base[GTK_STATE_ACTIVE].pixel);
  // The view asks for rules: odd rows take the theme's odd-row colour.
  GdkColor *odd_colour = nullptr;
  gtk_widget_style_get(gallery->tree, "odd-row-color", &odd_colour, nullptr);
  ASSERT_NE(odd_colour, nullptr);
  const guint32 odd = guint32(odd_colour->red >> 8) << 16 |
                      guint32(odd_colour->green >> 8) << 8 | guint32(odd_colour->blue >> 8);
  gdk_color_free(odd_colour);
  const GdkColor &base = style->base[GTK_STATE_NORMAL];
  ASSERT_NE(odd, base.pixel);
  EXPECT_EQ(row_pixel("0:0", 3), odd);
  EXPECT_EQ(row_pixel("0:1", 3), base.pixel);
  EXPECT_EQ(row_pixel("1", 3), odd);

  // The expander of the open row 1 sits left of its text, centred in the row: a frame in
  // fg, a field in base, and a minus through the middle.
  GtkTreeView *view = GTK_TREE_VIEW(gallery->tree);
  const GdkRectangle r = in_toplevel(gallery->tree);
  const GdkRectangle open_row = row_area(gallery->tree, "1");
  // The row's left end at its middle, in the view's coordinates.
  const gint x = open_row.x - r.x;
  const gint y = open_row.y + open_row.height / 2 - r.y;
  std::string row;
  for (int i = 0; i < 18; ++i) {
    const guint32 c = p.at(r.x + x + i, r.y + y);
    row += c == style->fg[GTK_STATE_NORMAL].pixel     ? 'F'
           : c == style->base[GTK_STATE_NORMAL].pixel ? 'W'
                                                      : '?';
  }
  // Across the middle row: base, the frame, the field, the minus, the field, the frame.
  EXPECT_NE(row.find("FWFFFFFFFWF"), std::string::npos) << row;

  // Under the pointer, as GTK sees it from a motion over the square, the field takes the
  // prelight background.
  const std::size_t square = row.find("FWFFFFFFFWF");
  ASSERT_NE(square, std::string::npos);
  gint bx = 0;
  gint by = 0;
  gtk_tree_view_convert_widget_to_bin_window_coords(view, x + int(square) + 5, y, &bx, &by);
  GdkEvent *motion = gdk_event_new(GDK_MOTION_NOTIFY);
  motion->motion.window = GDK_WINDOW(g_object_ref(gtk_tree_view_get_bin_window(view)));
  motion->motion.x = bx;
  motion->motion.y = by;
  gtk_main_do_event(motion);
  gdk_event_free(motion);
  settle();
  const Pixels prelit = read(gallery->window->window);
  EXPECT_EQ(prelit.at(r.x + x + int(square) + 1, r.y + y), style->bg[GTK_STATE_PRELIGHT].pixel);
  GdkEvent *leave = gdk_event_new(GDK_LEAVE_NOTIFY);
  leave->crossing.window = GDK_WINDOW(g_object_ref(gtk_tree_view_get_bin_window(view)));
  gtk_main_do_event(leave);
  gdk_event_free(leave);
  settle();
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

// ---------------------------------------------------------------------------------------
// What real programs show: selections with and without the focus, highlighted items,
// progress text, headers, grips, insensitive and partly checked indicators, their spacing.

bool detail_is_row(const char *detail) {
  return detail != nullptr && std::string(detail).rfind("cell_", 0) == 0;
}

double luminance(guint32 rgb) {
  return 0.2126 * (rgb >> 16 & 0xff) + 0.7152 * (rgb >> 8 & 0xff) + 0.0722 * (rgb & 0xff);
}

// How far the text's darkest or lightest pixel in `r` lies from the fill's luminance.
double text_contrast(const Pixels &p, const GdkRectangle &r, guint32 fill) {
  double most = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      most = std::max(most, std::abs(luminance(p.at(x, y)) - luminance(fill)));
  return most;
}

// The bounding box of the points of `r` that satisfy `keep`; width 0 if none.
template <typename Keep>
GdkRectangle bounds(const GdkRectangle &r, Keep keep) {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      if (keep(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// An indicator's field: inside the frame (or the outer ring) of the figure found in `where`,
// whose first pixel shows the background around it.
GdkRectangle indicator_field(const Pixels &p, const GdkRectangle &where, int thickness) {
  const guint32 around = p.at(where.x, where.y);
  const GdkRectangle figure =
      bounds(where, [&](int x, int y) { return p.at(x, y) != around; });
  return {figure.x + thickness, figure.y + thickness, figure.width - 2 * thickness,
          figure.height - 2 * thickness};
}

// The selected row's text stands out from the row, whether or not its view has the focus
// (GTK 2 then writes it in the ACTIVE colours), and so do a highlighted item of a combo
// box's pop-up and a progress bar's text over its fill. The threshold is well above black
// on the dark-blue selection (about 38) and well below black on white (255).
TEST_F(Widgets, TextOnSelectionsHighlightsAndProgressFillsIsReadable) {
  constexpr double readable = 120;
  GtkStyle *style = gallery->tree->style;
  for (bool focused : {true, false}) {
    give_focus(focused ? gallery->tree : gallery->button);
    ASSERT_EQ(gtk_widget_has_focus(gallery->tree), focused);
    const Pixels p = read(gallery->window->window);
    const GdkRectangle row = row_area(gallery->tree, "0");
    const guint32 fill = p.at(row.x + row.width - 3, row.y + row.height / 2);
    EXPECT_EQ(fill, focused ? style->bg[GTK_STATE_SELECTED].pixel
                            : style->base[GTK_STATE_ACTIVE].pixel);
    EXPECT_GT(text_contrast(p, {row.x + 1, row.y + 1, row.width - 8, row.height - 2}, fill),
              readable)
        << (focused ? "focused" : "unfocused");
  }
  give_focus(gallery->button);

  // The bar's fill, clear of the trough's frame; the text is centred in the trough.
  const Pixels p = read(gallery->window->window);
  const GdkRectangle bar = in_toplevel(gallery->progress);
  const GdkRectangle fill = bounds(bar, [&](int x, int y) {
    return p.at(x, y) == gallery->progress->style->bg[GTK_STATE_SELECTED].pixel;
  });
  ASSERT_GT(fill.width, bar.width / 2);
  EXPECT_GT(text_contrast(p, fill, gallery->progress->style->bg[GTK_STATE_SELECTED].pixel),
            readable);

  GtkWidget *menu = popup_combo(*gallery);
  ASSERT_NE(menu, nullptr);
  GtkWidget *item = GTK_MENU_SHELL(menu)->active_menu_item;
  ASSERT_NE(item, nullptr);
  const Pixels m = read(GTK_MENU(menu)->toplevel->window);
  const GdkRectangle r = in_toplevel(item);
  const guint32 highlight = item->style->bg[GTK_STATE_PRELIGHT].pixel;
  EXPECT_EQ(m.at(r.x + r.width - 4, r.y + r.height / 2), highlight);
  EXPECT_GT(text_contrast(m, {r.x + 2, r.y + 2, r.width - 4, r.height - 4}, highlight),
            readable);
  gtk_combo_box_popdown(GTK_COMBO_BOX(gallery->combo));
  settle();
}

// A sortable column that is not sorted shows no arrow and no box for one: right of its
// title, inside the header's frame, only the header's background. The status bar's corner
// shows the grip's ridges in the light and dark colours.
TEST_F(Widgets, AnUnsortedHeaderIsEmptyAndTheStatusBarHasItsGrip) {
  const Pixels p = read(gallery->window->window);
  GtkWidget *header = gallery->tree_column_button;
  const GdkRectangle h = in_toplevel(header);
  GtkWidget *title = gtk_bin_get_child(GTK_BIN(header));
  const GdkRectangle t = in_toplevel(title);
  const guint32 bg = header->style->bg[GTK_STATE_NORMAL].pixel;
  const int from = t.x + t.width / 2 + 30;  // clear of the title "Name"
  ASSERT_LT(from, h.x + h.width - 20);
  const GdkRectangle rest{from, h.y + 3, h.x + h.width - 3 - from, h.height - 6};
  EXPECT_EQ(bounds(rest, [&](int x, int y) { return p.at(x, y) != bg; }).width, 0);

  GtkStyle *style = gallery->statusbar->style;
  const GdkRectangle s = in_toplevel(gallery->statusbar);
  const GdkRectangle corner{s.x + s.width - 16, s.y + s.height - 16, 16, 16};
  int light = 0;
  int dark = 0;
  for (int y = corner.y; y < corner.y + corner.height; ++y)
    for (int x = corner.x; x < corner.x + corner.width; ++x) {
      light += p.at(x, y) == style->light[GTK_STATE_NORMAL].pixel;
      dark += p.at(x, y) == style->dark[GTK_STATE_NORMAL].pixel;
    }
  // Three ridges or more: a light line and two dark ones each.
  EXPECT_GE(light, 3 * 3);
  EXPECT_GE(dark, 2 * 3 * 3);
}

// The pixels of `r` that are not as the insensitive figure makes them from its sensitive
// twin: every pixel of the mark (black in the sensitive one, within `r`) in fg[INSENSITIVE], a white
// copy of it one pixel right and down, the rest of a white field in bg[INSENSITIVE], and
// every other pixel as it was.
// On failure, `picture` shows the insensitive one by rows: 'K' black, 'g' fg[INSENSITIVE],
// 'w' white, 'b' bg[INSENSITIVE], '?' other colours; upper case where it is unlike.
int unlike_insensitive_figure(const Pixels &sensitive, const Pixels &insensitive,
                              const GdkRectangle &r, GtkStyle *style, std::string *picture) {
  const guint32 black = style->black.pixel;
  const guint32 white = style->white.pixel;
  const guint32 grey = style->fg[GTK_STATE_INSENSITIVE].pixel;
  const guint32 bg = style->bg[GTK_STATE_INSENSITIVE].pixel;
  int unlike = 0;
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) {
      const guint32 was = sensitive.at(x, y);
      const bool copy = inside(r, x - 1, y - 1) && sensitive.at(x - 1, y - 1) == black;
      const guint32 expected = was == black ? grey : copy ? white : was == white ? bg : was;
      const guint32 is = insensitive.at(x, y);
      const char letter = is == black ? 'k' : is == grey ? 'g' : is == white ? 'w'
                          : is == bg  ? 'b' : '?';
      *picture += is == expected ? letter : static_cast<char>(std::toupper(letter));
      unlike += is != expected;
    }
    *picture += '\n';
  }
  return unlike;
}

GtkWidget *find_arrow(GtkWidget *widget) {
  if (GTK_IS_ARROW(widget)) return widget;
  GtkWidget *found = nullptr;
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), [](GtkWidget *child, gpointer data) {
      auto *result = static_cast<GtkWidget **>(data);
      if (*result == nullptr) *result = find_arrow(child);
    }, &found);
  return found;
}

// A child window's rectangle in its toplevel's window.
GdkRectangle window_in_toplevel(GdkWindow *window, GtkWidget *toplevel) {
  gint x = 0, y = 0, ox = 0, oy = 0, width = 0, height = 0;
  gdk_window_get_origin(window, &x, &y);
  gdk_window_get_origin(toplevel->window, &ox, &oy);
  gdk_drawable_get_size(window, &width, &height);
  return {x - ox, y - oy, width, height};
}

// Each insensitive indicator and arrow against its sensitive twin, the same widget made
// insensitive (or its range at its limit) in place: the two differ, and the insensitive one
// is the figure insensitive text has, in the mark's place.
TEST_F(Widgets, InsensitiveIndicatorsAndArrowsAreDrawnAsInsensitiveText) {
  GtkTreeView *view = GTK_TREE_VIEW(gallery->tree);
  GtkTreeViewColumn *toggles = gtk_tree_view_get_column(view, 1);
  GList *renderers = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(toggles));
  GObject *toggle = G_OBJECT(renderers->data);
  g_list_free(renderers);
  GtkAdjustment *stepped = gtk_range_get_adjustment(GTK_RANGE(gallery->scrollbars[1]));
  GtkAdjustment *spun = gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(gallery->spin));

  const auto field_of = [](GtkWidget *w, GdkRectangle where) {
    return [w, where](const Pixels &p) { return indicator_field(p, where, w->style->xthickness); };
  };
  const auto sensitive = [](GtkWidget *w) {
    return [w](bool on) { gtk_widget_set_sensitive(w, on); };
  };
  struct Case {
    const char *name;
    GtkWidget *widget;
    bool in_menu;
    std::function<void(bool)> make_sensitive;
    std::function<GdkRectangle(const Pixels &)> where;
  };
  // Row 1's toggle, partly on and not selected.
  const GdkRectangle toggle_cell = row_area(gallery->tree, "1", toggles);
  const GdkRectangle vbar = in_toplevel(gallery->scrollbars[1]);
  const GdkRectangle panel = window_in_toplevel(GTK_SPIN_BUTTON(gallery->spin)->panel,
                                                gallery->window);
  GtkWidget *combo_arrow = find_arrow(gallery->combo);
  ASSERT_NE(combo_arrow, nullptr);
  const GdkRectangle arrow = in_toplevel(combo_arrow);
  const Case cases[] = {
      {"check button", gallery->checked, false, sensitive(gallery->checked),
       field_of(gallery->checked, left_of_label(gallery->checked))},
      // Inside the round field: its corners are the rings'.
      {"radio button", gallery->insensitive_radio_on, false,
       sensitive(gallery->insensitive_radio_on),
       [radio = left_of_label(gallery->insensitive_radio_on)](const Pixels &p) {
         const GdkRectangle f = indicator_field(p, radio, 2);
         return GdkRectangle{f.x + 1, f.y + 1, f.width - 2, f.height - 2};
       }},
      {"tree toggle", gallery->tree, false,
       [toggle](bool on) { g_object_set(toggle, "activatable", on, nullptr); },
       field_of(gallery->tree, toggle_cell)},
      {"check menu item", gallery->check_item, true, sensitive(gallery->check_item),
       field_of(gallery->check_item, left_of_label(gallery->check_item))},
      {"combo box arrow", gallery->combo, false, sensitive(gallery->combo),
       [arrow](const Pixels &) {
         return GdkRectangle{arrow.x, arrow.y, arrow.width + 1, arrow.height + 1};
       }},
      {"spin button's arrow at its limit", gallery->spin, false,
       [spun](bool on) { gtk_adjustment_set_value(spun, on ? 50 : 0); },
       // The lower half, inside its frame.
       [panel](const Pixels &) {
         return GdkRectangle{panel.x + 2, panel.y + panel.height / 2 + 2, panel.width - 4,
                             panel.height / 2 - 4};
       }},
      {"stepper at its end", gallery->scrollbars[1], false,
       [stepped](bool on) { gtk_adjustment_set_value(stepped, on ? 30 : 0); },
       // The first stepper, 11 x 11, inside its frame but for the copy's last column and row.
       [vbar](const Pixels &) { return GdkRectangle{vbar.x + 4, vbar.y + 4, 8, 8}; }},
  };
  for (const Case &c : cases) {
    const auto pixels = [&](bool on) {
      c.make_sensitive(on);
      if (c.in_menu) popup_menu(*gallery, 40, 40);
      gtk_widget_queue_draw(gallery->window);
      settle();
      Pixels p = read(c.in_menu ? GTK_MENU(gallery->menu)->toplevel->window
                                : gallery->window->window);
      if (c.in_menu) {
        gtk_menu_popdown(GTK_MENU(gallery->menu));
        settle();
      }
      return p;
    };
    const Pixels off = pixels(false);
    const Pixels on = pixels(true);
    const GdkRectangle r = c.where(on);
    ASSERT_GT(r.width, 0) << c.name;
    int differing = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) differing += on.at(x, y) != off.at(x, y);
    EXPECT_GT(differing, 0) << c.name << ": as its sensitive twin";
    std::string picture;
    EXPECT_EQ(unlike_insensitive_figure(on, off, r, c.widget->style, &picture), 0)
        << c.name << ":\n" << picture;
  }
  gtk_adjustment_set_value(spun, 0);
  gtk_adjustment_set_value(stepped, 0);
  settle();
}

// A check or radio button held down (GTK 2 passes ACTIVE) shows its field in the
// background of that state, as a pressed button does; let go, it is white again.
TEST_F(Widgets, AHeldDownIndicatorShowsTheBackgroundInItsField) {
  GtkWidget *radio = gallery->insensitive_radio_off;
  gtk_widget_set_sensitive(radio, TRUE);
  for (GtkWidget *w : {gallery->unchecked, radio}) {
    const GdkRectangle r = in_toplevel(w);
    const GdkRectangle strip{r.x, r.y, in_toplevel(gtk_bin_get_child(GTK_BIN(w))).x - r.x,
                             r.height};
    const auto centre = [&](const Pixels &p) {
      const GdkRectangle f = indicator_field(p, strip, w->style->xthickness);
      return p.at(f.x + f.width / 2, f.y + f.height / 2);
    };
    settle();
    const Pixels up = read(gallery->window->window);
    hold_down(w, true);
    const Pixels down = read(gallery->window->window);
    hold_down(w, false);
    EXPECT_EQ(centre(up), w->style->white.pixel) << G_OBJECT_TYPE_NAME(w);
    EXPECT_EQ(centre(down), w->style->bg[GTK_STATE_ACTIVE].pixel) << G_OBJECT_TYPE_NAME(w);
  }
  gtk_widget_set_sensitive(radio, FALSE);
  settle();
}

// A list as file managers' places panes show one: two rows with a row-separator row
// between them, a column of progress cells, and the first column sorted.
struct PlacesList {
  GtkWidget *window = nullptr;
  GtkTreeView *view = nullptr;
  GtkTreeViewColumn *name = nullptr;
  GtkTreeViewColumn *progress = nullptr;

  PlacesList() {
    GtkListStore *store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_INT);
    GtkTreeIter row;
    for (auto [text, value] : {std::pair{"Home", 40}, {nullptr, 0}, {"Desktop", 70}}) {
      gtk_list_store_append(store, &row);
      gtk_list_store_set(store, &row, 0, text, 1, value, -1);
    }
    view = GTK_TREE_VIEW(gtk_tree_view_new_with_model(GTK_TREE_MODEL(store)));
    g_object_unref(store);
    gtk_tree_view_set_row_separator_func(
        view,
        [](GtkTreeModel *model, GtkTreeIter *iter, gpointer) -> gboolean {
          gchar *text = nullptr;
          gtk_tree_model_get(model, iter, 0, &text, -1);
          g_free(text);
          return text == nullptr;
        },
        nullptr, nullptr);
    name = gtk_tree_view_column_new_with_attributes("Name", gtk_cell_renderer_text_new(),
                                                    "text", 0, nullptr);
    gtk_tree_view_column_set_sort_indicator(name, TRUE);
    gtk_tree_view_append_column(view, name);
    progress = gtk_tree_view_column_new_with_attributes(
        "Progress", gtk_cell_renderer_progress_new(), "value", 1, nullptr);
    gtk_tree_view_column_set_min_width(progress, 80);
    gtk_tree_view_append_column(view, progress);
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_window_move(GTK_WINDOW(window), 0, 400);
    gtk_widget_show_all(window);
    settle();
  }
  ~PlacesList() { gtk_widget_destroy(window); }

  // A row's background area in one column, in the toplevel's coordinates.
  GdkRectangle cell(const char *path_text, GtkTreeViewColumn *column) const {
    return row_area(GTK_WIDGET(view), path_text, column);
  }
};

// The separator row is the engine's groove, its dark row across the column: the row is not
// left in the base colour.
TEST_F(Widgets, ARowSeparatorRowShowsTheGroove) {
  PlacesList list;
  const Pixels p = read(list.window->window);
  GtkStyle *style = GTK_WIDGET(list.view)->style;
  const GdkRectangle row = list.cell("1", list.name);
  int darkest_run = 0;
  for (int y = row.y; y < row.y + row.height; ++y) {
    int dark = 0;
    for (int x = row.x; x < row.x + row.width; ++x) dark += p.at(x, y) == style->dark[GTK_STATE_NORMAL].pixel;
    darkest_run = std::max(darkest_run, dark);
  }
  EXPECT_GE(darkest_run, row.width - 2) << "row " << row.width << " x " << row.height;
}

// A progress cell is a progress bar's trough, light inside a sunken frame, with the fill
// inside the frame's two rings on every side.
TEST_F(Widgets, AProgressCellKeepsItsFillInsideTheTroughsFrame) {
  PlacesList list;
  const Pixels p = read(list.window->window);
  GtkStyle *style = GTK_WIDGET(list.view)->style;
  const GdkRectangle cell = list.cell("0", list.progress);
  // The frame's top and left rings are dark and black; the fill is the selection's colour.
  const GdkRectangle frame = bounds(cell, [&](int x, int y) {
    return p.at(x, y) == style->dark[GTK_STATE_NORMAL].pixel || p.at(x, y) == style->black.pixel;
  });
  const GdkRectangle fill = bounds(
      cell, [&](int x, int y) { return p.at(x, y) == style->bg[GTK_STATE_SELECTED].pixel; });
  ASSERT_GT(frame.width, 8);
  ASSERT_GT(fill.width, 0);
  EXPECT_GE(fill.x, frame.x + 2);
  EXPECT_GE(fill.y, frame.y + 2);
  EXPECT_LE(fill.y + fill.height, frame.y + frame.height - 2);
  EXPECT_LT(fill.x + fill.width, frame.x + frame.width - 2);
  // Right of the fill, at 40 %, the trough's light field.
  EXPECT_EQ(p.at(frame.x + frame.width - 4, fill.y + fill.height / 2),
            style->light[GTK_STATE_NORMAL].pixel);
}

// A sorted column's header shows the arrow alone, 9 x 5 as GTK 2's default style draws it,
// with no sunken square around it.
TEST_F(Widgets, ASortArrowIsTheArrowAloneAtGtk2sSize) {
  PlacesList list;
  const Pixels p = read(list.window->window);
  GtkWidget *arrow = find_arrow(list.name->button);
  ASSERT_NE(arrow, nullptr);
  const GdkRectangle r = in_toplevel(arrow);
  GtkStyle *style = arrow->style;
  const GdkRectangle black =
      bounds(r, [&](int x, int y) { return p.at(x, y) == style->black.pixel; });
  EXPECT_EQ(black.width, 9);
  EXPECT_EQ(black.height, 5);
  const GdkRectangle other = bounds(r, [&](int x, int y) {
    return p.at(x, y) != style->black.pixel && p.at(x, y) != style->bg[GTK_STATE_NORMAL].pixel;
  });
  EXPECT_EQ(other.width, 0) << "a frame around the arrow";
}

// A focused expander's outline keeps a pixel clear of its label's text: no pixel of the
// text lies in the ring just inside the outline.
TEST_F(Widgets, AnExpandersFocusLineKeepsClearOfItsText) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *expander = gtk_expander_new("Details, gjy");
  gtk_container_add(GTK_CONTAINER(expander), gtk_label_new("Inside"));
  gtk_container_add(GTK_CONTAINER(window), expander);
  gtk_window_move(GTK_WINDOW(window), 0, 400);
  gtk_widget_show_all(window);
  give_focus(expander);
  ASSERT_TRUE(gtk_widget_has_focus(expander));
  const Pixels p = read(window->window);
  GtkStyle *style = expander->style;
  const guint32 black = style->black.pixel;
  const guint32 bg = style->bg[GTK_STATE_NORMAL].pixel;
  // The outline: the first and last rows and columns of the allocation that are black
  // nearly all along.
  const GdkRectangle a = in_toplevel(expander);
  std::vector<int> rows, columns;
  for (int y = a.y; y < a.y + a.height; ++y) {
    int n = 0;
    for (int x = a.x; x < a.x + a.width; ++x) n += p.at(x, y) == black;
    if (n >= a.width / 2) rows.push_back(y);
  }
  for (int x = a.x; x < a.x + a.width; ++x) {
    int n = 0;
    for (int y = a.y; y < a.y + a.height; ++y) n += p.at(x, y) == black;
    if (n >= a.height / 2) columns.push_back(x);
  }
  ASSERT_GE(rows.size(), 2u);
  ASSERT_GE(columns.size(), 2u);
  const GdkRectangle label = in_toplevel(gtk_expander_get_label_widget(GTK_EXPANDER(expander)));
  const auto text = [&](int x, int y) { return inside(label, x, y) && p.at(x, y) != bg; };
  int touching = 0;
  const int x0 = columns.front() + 1, x1 = columns.back() - 1;
  const int y0 = rows.front() + 1, y1 = rows.back() - 1;
  for (int x = x0; x <= x1; ++x) touching += text(x, y0) + text(x, y1);
  for (int y = y0 + 1; y < y1; ++y) touching += text(x0, y) + text(x1, y);
  EXPECT_EQ(touching, 0);
  gtk_widget_destroy(window);
}

// WCAG's contrast ratio of two colours (0xRRGGBB).
double contrast_ratio(guint32 a, guint32 b) {
  const auto relative = [](guint32 rgb) {
    const auto channel = [](guint32 c) {
      const double v = c / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) +
           0.0722 * channel(rgb & 0xff);
  };
  const double la = relative(a), lb = relative(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An icon view as file managers show one: a single item whose icon is drawn by a pixbuf
// cell that follows the item's state, as GtkIconView's own is, and a button to take the
// focus. The icon has two colours, left and right.
struct IconView {
  static constexpr guint32 left = 0xe0a040, right = 0x40a0e0;
  GtkWidget *window = nullptr;
  GtkWidget *view = nullptr;
  GtkWidget *button = nullptr;

  IconView() {
    GdkPixbuf *icon = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 32, 32);
    gdk_pixbuf_fill(icon, left << 8 | 0xff);
    GdkPixbuf *half = gdk_pixbuf_new_subpixbuf(icon, 16, 0, 16, 32);
    gdk_pixbuf_fill(half, right << 8 | 0xff);
    g_object_unref(half);
    GtkListStore *store = gtk_list_store_new(2, G_TYPE_STRING, GDK_TYPE_PIXBUF);
    GtkTreeIter row;
    gtk_list_store_append(store, &row);
    gtk_list_store_set(store, &row, 0, "Folder", 1, icon, -1);
    g_object_unref(icon);
    view = gtk_icon_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    GtkCellRenderer *pixbuf = gtk_cell_renderer_pixbuf_new();
    g_object_set(pixbuf, "follow-state", TRUE, nullptr);
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(view), pixbuf, FALSE);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(view), pixbuf, "pixbuf", 1);
    GtkCellRenderer *text = gtk_cell_renderer_text_new();
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(view), text, FALSE);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(view), text, "text", 0);
    button = gtk_button_new_with_label("Elsewhere");
    GtkWidget *box = gtk_vbox_new(FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), view, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_container_add(GTK_CONTAINER(window), box);
    gtk_window_set_default_size(GTK_WINDOW(window), 200, 150);
    gtk_window_move(GTK_WINDOW(window), 0, 400);
    gtk_widget_show_all(window);
    settle();
  }
  ~IconView() { gtk_widget_destroy(window); }
};

// GTK 2 tints a selected icon itself, multiplying each channel by the icon view's
// base[SELECTED] (base[ACTIVE] while it is unfocused): the icon keeps its colours, each
// channel at least four fifths of its own (the theme's tints are a fifth of the
// selection's colours over white; the selection's blue left red at 0 and the icon a navy
// silhouette), while the item around it is filled with the selection's colour and its
// label stands out from the fill at 4.5:1 or more.
TEST_F(Widgets, ASelectedIconKeepsItsColoursOnTheSelectionsFill) {
  IconView icons;
  const Pixels before = read(icons.window->window);
  const GdkRectangle view = in_toplevel(icons.view);
  const GdkRectangle icon = bounds(view, [&](int x, int y) {
    return before.at(x, y) == IconView::left || before.at(x, y) == IconView::right;
  });
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  GtkTreePath *first = gtk_tree_path_new_first();
  gtk_icon_view_select_path(GTK_ICON_VIEW(icons.view), first);
  gtk_tree_path_free(first);
  GtkStyle *style = icons.view->style;
  for (bool focused : {true, false}) {
    give_focus(focused ? icons.view : icons.button);
    ASSERT_EQ(gtk_widget_has_focus(icons.view), focused);
    const Pixels p = read(icons.window->window);
    int faded = 0;
    for (int y = icon.y; y < icon.y + icon.height; ++y)
      for (int x = icon.x; x < icon.x + icon.width; ++x)
        for (int shift : {16, 8, 0}) {
          const int own = before.at(x, y) >> shift & 0xff, now = p.at(x, y) >> shift & 0xff;
          faded += now > own || 5 * now < 4 * own - 5;
        }
    EXPECT_EQ(faded, 0) << (focused ? "focused" : "unfocused") << ": icon pixel "
                        << std::hex << p.at(icon.x, icon.y) << " for " << IconView::left;
    const guint32 fill = p.at(icon.x - 2, icon.y);
    EXPECT_EQ(fill, style->bg[GTK_STATE_SELECTED].pixel);
    // The label: inside the item's fill, below the icon.
    const GdkRectangle item = bounds(view, [&](int x, int y) { return p.at(x, y) == fill; });
    const int top = icon.y + icon.height;
    const GdkRectangle below{item.x, top, item.width, item.y + item.height - top};
    ASSERT_GT(below.height, 4);
    double label = 1;
    for (int y = below.y; y < below.y + below.height; ++y)
      for (int x = below.x; x < below.x + below.width; ++x)
        label = std::max(label, contrast_ratio(p.at(x, y), fill));
    EXPECT_GE(label, 4.5) << (focused ? "focused" : "unfocused");
  }
}

// An insensitive entry's and spin button's text, which GTK 2 writes itself in grey on the
// grey insensitive base, carries the white emboss insensitive text has: without it the
// text area holds no white pixel.
TEST_F(Widgets, InsensitiveEntryTextCarriesTheWhiteEmboss) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *box = gtk_vbox_new(FALSE, 4);
  GtkWidget *entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "Insensitive");
  GtkWidget *spin = gtk_spin_button_new_with_range(100, 200, 1);
  for (GtkWidget *w : {entry, spin}) {
    gtk_widget_set_sensitive(w, FALSE);
    gtk_box_pack_start(GTK_BOX(box), w, FALSE, FALSE, 0);
  }
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_window_move(GTK_WINDOW(window), 0, 400);
  gtk_widget_show_all(window);
  settle();
  const Pixels p = read(window->window);
  for (GtkWidget *w : {entry, spin}) {
    GtkStyle *style = w->style;
    const GdkRectangle area = window_in_toplevel(GTK_ENTRY(w)->text_area, window);
    int white = 0;
    int text = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
      for (int x = area.x; x < area.x + area.width; ++x) {
        text += p.at(x, y) == style->text[GTK_STATE_INSENSITIVE].pixel;
        white += p.at(x, y) == style->white.pixel;
      }
    EXPECT_GT(text, 10) << G_OBJECT_TYPE_NAME(w) << ": no text";
    EXPECT_GT(white, 0) << G_OBJECT_TYPE_NAME(w) << ": no emboss";
  }
  gtk_widget_destroy(window);
}

// A partly checked indicator shows a black bar across its field and nothing else black
// there: in a check button, a check menu item and a tree view's toggle.
TEST_F(Widgets, PartlyCheckedIndicatorsShowABarAcrossTheField) {
  const Pixels window = read(gallery->window->window);
  popup_menu(*gallery, 40, 40);
  settle();
  const Pixels menu = read(GTK_MENU(gallery->menu)->toplevel->window);
  gtk_menu_popdown(GTK_MENU(gallery->menu));
  settle();

  struct Case {
    const char *name;
    const Pixels &pixels;
    GdkRectangle where;
  };
  const Case cases[] = {
      {"check button", window, left_of_label(gallery->partly)},
      {"check menu item", menu, left_of_label(gallery->partly_item)},
      {"tree toggle", window,
       row_area(gallery->tree, "1", gtk_tree_view_get_column(GTK_TREE_VIEW(gallery->tree), 1))},
  };
  GtkStyle *style = gallery->partly->style;
  for (const Case &c : cases) {
    const Pixels &p = c.pixels;
    const GdkRectangle field = indicator_field(p, c.where, style->xthickness);
    ASSERT_GT(field.width, 0) << c.name;
    const GdkRectangle bar =
        bounds(field, [&](int x, int y) { return p.at(x, y) == style->black.pixel; });
    EXPECT_EQ(bar.width, field.width - 2) << c.name;
    EXPECT_EQ(bar.height, field.height % 2 == 0 ? 2 : 3) << c.name;
    EXPECT_EQ(bar.y - field.y, field.y + field.height - (bar.y + bar.height)) << c.name;
    int black = 0;
    for (int y = field.y; y < field.y + field.height; ++y)
      for (int x = field.x; x < field.x + field.width; ++x)
        black += p.at(x, y) == style->black.pixel;
    EXPECT_EQ(black, bar.width * bar.height) << c.name << ": not a solid bar";
  }
}

// From the indicator's outermost pixel to its label's allocation: four pixels, in check and
// radio buttons and in menus. In menus, an unchecked item shows no indicator at all, a
// partly checked one its bar.
TEST_F(Widgets, IndicatorsKeepTheirDistanceFromTheLabelAndMenusShowOnlyMarkedOnes) {
  constexpr int spacing = 4;
  const Pixels window = read(gallery->window->window);
  popup_menu(*gallery, 40, 40);
  settle();
  const Pixels menu = read(GTK_MENU(gallery->menu)->toplevel->window);
  struct Case {
    const char *name;
    GtkWidget *widget;
    const Pixels &pixels;
  };
  const Case cases[] = {{"check button", gallery->checked, window},
                        {"unchecked check button", gallery->unchecked, window},
                        {"radio button", gallery->insensitive_radio_on, window},
                        {"check menu item", gallery->check_item, menu},
                        {"partly checked menu item", gallery->partly_item, menu}};
  for (const Case &c : cases) {
    const GdkRectangle r = in_toplevel(c.widget);
    const int label = in_toplevel(gtk_bin_get_child(GTK_BIN(c.widget))).x;
    const guint32 bg = c.widget->style->bg[GTK_STATE_NORMAL].pixel;
    const GdkRectangle indicator = bounds({r.x + 1, r.y + 1, label - r.x - 1,
                                                     r.height - 2},
                                          [&](int x, int y) { return c.pixels.at(x, y) != bg; });
    ASSERT_GT(indicator.width, 0) << c.name;
    EXPECT_EQ(label - (indicator.x + indicator.width), spacing) << c.name;
  }
  const GdkRectangle r = in_toplevel(gallery->unchecked_item);
  const int label = in_toplevel(gtk_bin_get_child(GTK_BIN(gallery->unchecked_item))).x;
  const guint32 bg = gallery->unchecked_item->style->bg[GTK_STATE_NORMAL].pixel;
  EXPECT_EQ(bounds({r.x, r.y, label - r.x, r.height},
                   [&](int x, int y) { return menu.at(x, y) != bg; })
                .width,
            0)
      << "an unchecked menu item shows an indicator";
  gtk_menu_popdown(GTK_MENU(gallery->menu));
  settle();
}

// A stepper's arrow is GTK+ 1.2's 7 x 3 of an 11-pixel stepper, as the GTK 3 theme's
// image of it; a scale's trough lies in a sunken frame.
TEST_F(Widgets, StepperArrowsAreTheEnginesFigureAndTheScaleTroughIsFramed) {
  const Pixels p = read(gallery->window->window);
  for (GtkWidget *scrollbar : gallery->scrollbars) {
    const GdkRectangle r = in_toplevel(scrollbar);
    const bool vertical = GTK_IS_VSCROLLBAR(scrollbar);
    // The first stepper: 11 x 11, two pixels in from the scrollbar's corner.
    const GdkRectangle stepper{r.x + 2, r.y + 2, 11, 11};
    const GdkRectangle inner{stepper.x + 2, stepper.y + 2, 7, 7};
    // A stepper at the end of its range draws its arrow as insensitive text is drawn.
    const guint32 black = scrollbar->style->black.pixel;
    const guint32 dimmed = scrollbar->style->fg[GTK_STATE_INSENSITIVE].pixel;
    const GdkRectangle arrow = bounds(
        inner, [&](int x, int y) { return p.at(x, y) == black || p.at(x, y) == dimmed; });
    EXPECT_EQ(vertical ? arrow.width : arrow.height, 7);
    EXPECT_EQ(vertical ? arrow.height : arrow.width, 3);
  }

  GtkWidget *scale = gallery->ranges.front();
  ASSERT_TRUE(GTK_IS_HSCALE(scale));
  const GdkRectangle r = in_toplevel(scale);
  GtkStyle *style = scale->style;
  // Down a column clear of the slider: the frame's dark and black rows, then the checker.
  const int x = r.x + r.width - 12;
  std::string column;
  for (int y = r.y; y < r.y + r.height; ++y) {
    const guint32 c = p.at(x, y);
    column += c == style->dark[GTK_STATE_ACTIVE].pixel    ? 'D'
              : c == style->black.pixel                   ? 'K'
              : c == style->light[GTK_STATE_NORMAL].pixel ? 'L'
              : c == style->bg[GTK_STATE_NORMAL].pixel    ? 'B'
                                                          : '?';
  }
  EXPECT_NE(column.find("DK"), std::string::npos) << column;
  EXPECT_TRUE(column.find("DKBL") != std::string::npos ||
              column.find("DKLB") != std::string::npos)
      << column;
}

// ---------------------------------------------------------------------------------------
// Every figure inside its rectangle, at every size down to one pixel: other toolkits draw
// through GTK 2's style into pixmaps of exactly that size, or clip to it.

enum class Paint { arrow, check, option, box, flat_box, shadow, grip, tab, slider, handle, focus,
                   extension, box_gap, shadow_gap, diamond };

struct Figure {
  Paint paint;
  const char *detail;
  int variant;  // arrow type, edge, orientation or gap side
  bool fill;
};

void paint(const Figure &f, GtkStyle *style, GdkPixmap *pix, GtkWidget *widget,
           GtkShadowType shadow, gint x, gint y, gint w, gint h, GdkRectangle *a = nullptr) {
  const GtkStateType s = GTK_STATE_NORMAL;
  switch (f.paint) {
    case Paint::arrow:
      gtk_paint_arrow(style, pix, s, shadow, a, widget, f.detail, GtkArrowType(f.variant),
                      f.fill, x, y, w, h);
      break;
    case Paint::check: gtk_paint_check(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::option: gtk_paint_option(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::box: gtk_paint_box(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::flat_box: gtk_paint_flat_box(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::shadow: gtk_paint_shadow(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::grip:
      gtk_paint_resize_grip(style, pix, s, a, widget, f.detail, GdkWindowEdge(f.variant), x, y, w, h);
      break;
    case Paint::tab: gtk_paint_tab(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
    case Paint::slider:
      gtk_paint_slider(style, pix, s, shadow, a, widget, f.detail, x, y, w, h, GtkOrientation(f.variant));
      break;
    case Paint::handle:
      gtk_paint_handle(style, pix, s, shadow, a, widget, f.detail, x, y, w, h, GtkOrientation(f.variant));
      break;
    case Paint::focus: gtk_paint_focus(style, pix, s, a, widget, f.detail, x, y, w, h); break;
    case Paint::extension:
      gtk_paint_extension(style, pix, s, shadow, a, widget, f.detail, x, y, w, h, GtkPositionType(f.variant));
      break;
    case Paint::box_gap:
      gtk_paint_box_gap(style, pix, s, shadow, a, widget, f.detail, x, y, w, h,
                        GtkPositionType(f.variant), 1, w / 2);
      break;
    case Paint::shadow_gap:
      gtk_paint_shadow_gap(style, pix, s, shadow, a, widget, f.detail, x, y, w, h,
                           GtkPositionType(f.variant), 1, w / 2);
      break;
    case Paint::diamond: gtk_paint_diamond(style, pix, s, shadow, a, widget, f.detail, x, y, w, h); break;
  }
}

// Every slot with the details and variants GTK 2's widgets pass.
std::vector<Figure> every_figure() {
  std::vector<Figure> figures;
  for (const char *detail : {(const char *)nullptr, "arrow", "menuitem", "spinbutton",
                             "vscrollbar", "hscrollbar", "button"})
    for (int type = GTK_ARROW_UP; type <= GTK_ARROW_RIGHT; ++type)
      for (bool fill : {false, true}) figures.push_back({Paint::arrow, detail, type, fill});
  for (const char *detail : {(const char *)nullptr, "check", "checkbutton", "cellcheck"})
    figures.push_back({Paint::check, detail, 0, false});
  for (const char *detail : {(const char *)nullptr, "option", "radiobutton", "cellradio"})
    figures.push_back({Paint::option, detail, 0, false});
  for (const char *detail : {(const char *)nullptr, "trough", "bar", "menuitem", "button",
                             "spinbutton_up", "hscrollbar"})
    figures.push_back({Paint::box, detail, 0, false});
  for (const char *detail : {(const char *)nullptr, "tooltip", "cell_odd_ruled", "entry_bg"})
    figures.push_back({Paint::flat_box, detail, 0, false});
  figures.push_back({Paint::shadow, nullptr, 0, false});
  for (int edge = GDK_WINDOW_EDGE_NORTH_WEST; edge <= GDK_WINDOW_EDGE_SOUTH_EAST; ++edge)
    figures.push_back({Paint::grip, "statusbar", edge, false});
  figures.push_back({Paint::tab, "optionmenutab", 0, false});
  for (int o : {0, 1}) {
    figures.push_back({Paint::slider, "slider", o, false});
    figures.push_back({Paint::slider, "hscale", o, false});
    figures.push_back({Paint::handle, "paned", o, false});
    figures.push_back({Paint::handle, "handlebox", o, false});
  }
  figures.push_back({Paint::focus, nullptr, 0, false});
  for (int side = GTK_POS_LEFT; side <= GTK_POS_BOTTOM; ++side) {
    figures.push_back({Paint::extension, "tab", side, false});
    figures.push_back({Paint::box_gap, "notebook", side, false});
    figures.push_back({Paint::shadow_gap, "frame", side, false});
  }
  figures.push_back({Paint::diamond, nullptr, 0, false});
  return figures;
}

// A realized window with the widgets some details are drawn for: a tree view's rows, a
// scale's trough.
struct FigureWindow {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *scale = gtk_hscale_new_with_range(0, 1, 1);
  GtkWidget *tree = gtk_tree_view_new();

  FigureWindow() {
    GtkWidget *box = gtk_vbox_new(FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), scale, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), tree, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    gtk_widget_realize(window);
    gtk_widget_realize(scale);
    gtk_widget_realize(tree);
  }
  ~FigureWindow() { gtk_widget_destroy(window); }
  GtkWidget *widget_for(const Figure &f) const {
    if (detail_is_row(f.detail)) return tree;
    return f.paint == Paint::box && f.detail != nullptr && std::string(f.detail) == "trough"
               ? scale
               : nullptr;
  }
};

TEST(Figures, StayInsideTheirRectangleAtEverySize) {
  messages()->clear();
  const FigureWindow fw;
  GtkWidget *window = fw.window;
  GtkStyle *style = window->style;
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");

  const std::vector<Figure> figures = every_figure();
  const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16};
  const GtkShadowType shadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_IN, GTK_SHADOW_OUT,
                                   GTK_SHADOW_ETCHED_IN};

  // One cell per case, the figure's rectangle four pixels in from the cell's edges; the
  // cells are cleared to a colour no figure uses.
  constexpr int margin = 4;
  constexpr int cell = 16 + 2 * margin;
  constexpr int columns = 64;
  const int count = int(figures.size() * std::size(shadows) * std::size(sizes) * std::size(sizes));
  const int rows = (count + columns - 1) / columns;
  GdkPixmap *pix = gdk_pixmap_new(window->window, columns * cell, rows * cell, -1);
  GdkGC *guard = gdk_gc_new(pix);
  GdkColor magenta{0, 0xffff, 0, 0xffff};
  gdk_gc_set_rgb_fg_color(guard, &magenta);
  gdk_draw_rectangle(pix, guard, TRUE, 0, 0, columns * cell, rows * cell);
  struct Drawn {
    std::string name;
    GdkRectangle r;
  };
  std::vector<Drawn> drawn;
  for (const Figure &f : figures)
    for (GtkShadowType shadow : shadows)
      for (int w : sizes)
        for (int h : sizes) {
          const int i = int(drawn.size());
          const GdkRectangle r{i % columns * cell + margin, i / columns * cell + margin, w, h};
          paint(f, style, pix, fw.widget_for(f), shadow, r.x, r.y, w, h);
          drawn.push_back({"paint " + std::to_string(int(f.paint)) + " detail " +
                               (f.detail != nullptr ? f.detail : "NULL") + " variant " +
                               std::to_string(f.variant) + " fill " + std::to_string(f.fill) +
                               " shadow " + std::to_string(int(shadow)) + " " +
                               std::to_string(w) + "x" + std::to_string(h),
                           r});
        }
  const Pixels p = read(pix);
  const guint32 clear = p.at(0, 0);

  int outside = 0;
  for (const Drawn &d : drawn) {
    const int cx = d.r.x - margin;
    const int cy = d.r.y - margin;
    for (int y = cy; y < cy + cell; ++y)
      for (int x = cx; x < cx + cell; ++x)
        if (!inside(d.r, x, y) && p.at(x, y) != clear && outside++ < 100000)
          ADD_FAILURE() << d.name << ": pixel at " << x - d.r.x << "," << y - d.r.y;
  }
  EXPECT_EQ(outside, 0);
  for (const std::string &message : *messages()) ADD_FAILURE() << message;
  g_object_unref(guard);
  g_object_unref(pix);
}

// Under an area a figure shows what it shows without one, there and nowhere else: the
// figures that skip their clip where they lie inside the area must know where they draw.
TEST(Figures, UnderAnAreaShowTheirPixelsThereAndNothingElse) {
  messages()->clear();
  const FigureWindow fw;
  GtkStyle *style = fw.window->style;
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");
  // All but those GTK+ 1.2 draws partly outside the area: the tooltip's outline along its
  // edge, a scale slider's box, which it asks of gtk_draw_box (no area), and a handle box's
  // ridges, clipped to its inner rectangle alone.
  std::vector<Figure> figures = every_figure();
  std::erase_if(figures, [](const Figure &f) {
    const std::string detail = f.detail != nullptr ? f.detail : "";
    return detail == "tooltip" || detail == "hscale" || detail == "handlebox";
  });
  const GdkRectangle sizes[] = {{0, 0, 3, 3}, {0, 0, 7, 7}, {0, 0, 16, 16}, {0, 0, 16, 5}};
  const GtkShadowType shadows[] = {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN};
  // Areas around the rectangle r: itself, larger, one or two pixels short on a side, its
  // top left quarter, a band across it.
  const auto areas = [](const GdkRectangle &r) {
    return std::vector<GdkRectangle>{
        r,
        {r.x - 2, r.y - 2, r.width + 4, r.height + 4},
        {r.x + 1, r.y, r.width - 1, r.height},
        {r.x, r.y + 2, r.width, r.height - 2},
        {r.x, r.y, r.width - 1, r.height},
        {r.x, r.y, r.width, r.height - 2},
        {r.x, r.y, std::max(r.width / 2, 1), std::max(r.height / 2, 1)},
        {r.x - 2, r.y + r.height / 3, r.width + 4, std::max(r.height / 3, 1)}};
  };
  constexpr int margin = 4;
  constexpr int cell = 16 + 2 * margin;
  constexpr int columns = 64;
  const int cases = int(figures.size() * std::size(shadows) * std::size(sizes));
  const int per_case = int(areas(sizes[0]).size()) + 1;  // the whole figure, then each area
  const int rows = (cases * per_case + columns - 1) / columns;
  GdkPixmap *pix = gdk_pixmap_new(fw.window->window, columns * cell, rows * cell, -1);
  GdkGC *guard = gdk_gc_new(pix);
  GdkColor magenta{0, 0xffff, 0, 0xffff};
  gdk_gc_set_rgb_fg_color(guard, &magenta);
  gdk_draw_rectangle(pix, guard, TRUE, 0, 0, columns * cell, rows * cell);
  struct Drawn {
    std::string name;
    GdkRectangle whole;  // where the figure lies without an area
    GdkRectangle r;
    GdkRectangle area;   // in r's cell
  };
  std::vector<Drawn> drawn;
  int index = 0;
  const auto place = [&](const GdkRectangle &size) {
    const GdkRectangle r{index % columns * cell + margin, index / columns * cell + margin,
                         size.width, size.height};
    ++index;
    return r;
  };
  for (const Figure &f : figures)
    for (GtkShadowType shadow : shadows)
      for (const GdkRectangle &size : sizes) {
        const GdkRectangle whole = place(size);
        paint(f, style, pix, fw.widget_for(f), shadow, whole.x, whole.y, size.width, size.height);
        int a = 0;
        for (GdkRectangle area : areas(GdkRectangle{0, 0, size.width, size.height})) {
          const GdkRectangle r = place(size);
          area.x += r.x;
          area.y += r.y;
          paint(f, style, pix, fw.widget_for(f), shadow, r.x, r.y, size.width, size.height,
                &area);
          drawn.push_back({"paint " + std::to_string(int(f.paint)) + " detail " +
                               (f.detail != nullptr ? f.detail : "NULL") + " variant " +
                               std::to_string(f.variant) + " shadow " +
                               std::to_string(int(shadow)) + " " + std::to_string(size.width) +
                               "x" + std::to_string(size.height) + " area " + std::to_string(a++),
                           whole, r, area});
        }
      }
  const Pixels p = read(pix);
  const guint32 clear = p.at(0, 0);
  int wrong = 0;
  for (const Drawn &d : drawn)
    for (int dy = -margin; dy < cell - margin; ++dy)
      for (int dx = -margin; dx < cell - margin; ++dx) {
        const int x = d.r.x + dx;
        const int y = d.r.y + dy;
        const guint32 expected =
            inside(d.area, x, y) ? p.at(d.whole.x + dx, d.whole.y + dy) : clear;
        if (p.at(x, y) != expected && wrong++ < 200)
          ADD_FAILURE() << d.name << ": pixel at " << dx << "," << dy
                        << (inside(d.area, x, y) ? " differs" : " outside the area");
      }
  EXPECT_EQ(wrong, 0);
  for (const std::string &message : *messages()) ADD_FAILURE() << message;
  g_object_unref(guard);
  g_object_unref(pix);
}

// The grip's ridges under an area are those of the whole grip there, and a grip far larger
// than its drawable shows the same corner as a small one: its lines are cut to what can be
// seen, whose coordinates X can carry, and the ridges that cannot reach it are skipped.
TEST(Figures, AGripShowsTheSameRidgesHoweverClippedOrLarge) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkStyle *style = window->style;
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");
  constexpr int size = 24;
  const auto draw = [&](GdkRectangle *area, gint x, gint y, gint w, gint h) {
    GdkPixmap *pix = gdk_pixmap_new(window->window, size, size, -1);
    gdk_draw_rectangle(pix, style->black_gc, TRUE, 0, 0, size, size);
    gtk_paint_resize_grip(style, pix, GTK_STATE_NORMAL, area, window, "statusbar",
                          GDK_WINDOW_EDGE_SOUTH_EAST, x, y, w, h);
    const Pixels p = read(pix);
    g_object_unref(pix);
    return p;
  };
  const Pixels whole = draw(nullptr, 0, 0, size, size);
  const guint32 black = style->black.pixel;
  GdkRectangle areas[] = {{17, 17, 7, 7}, {0, 0, 9, 9}, {5, 12, 14, 3}, {20, 0, 4, 24},
                          {-5, -5, 100, 100}};
  for (GdkRectangle &area : areas) {
    const Pixels clipped = draw(&area, 0, 0, size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        EXPECT_EQ(clipped.at(x, y), inside(area, x, y) ? whole.at(x, y) : black)
            << "area " << area.x << "," << area.y << " at " << x << "," << y;
  }
  // Within the small grip's ridges; beyond them the huge one has more.
  const Pixels huge = draw(nullptr, size - 1000000, size - 1000000, 1000000, 1000000);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if ((size - 1 - x) + (size - 1 - y) < size) {
        EXPECT_EQ(huge.at(x, y), whole.at(x, y)) << x << "," << y;
      }
  gtk_widget_destroy(window);
}

// An indicator is given its size: -1 or 0 draws nothing, not a frame over the window.
TEST(Figures, IndicatorsOfNoSizeDrawNothing) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkStyle *style = window->style;
  constexpr int size = 16;
  GdkPixmap *pix = gdk_pixmap_new(window->window, size, size, -1);
  gdk_draw_rectangle(pix, style->black_gc, TRUE, 0, 0, size, size);
  for (GtkShadowType shadow : {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN})
    for (auto [w, h] : {std::pair{-1, -1}, std::pair{-1, 10}, std::pair{10, -1},
                        std::pair{0, 0}, std::pair{0, 10}}) {
      for (const char *detail : {"checkbutton", "check", "cellcheck"})
        gtk_paint_check(style, pix, GTK_STATE_NORMAL, shadow, nullptr, window, detail, 2, 2, w,
                        h);
      for (const char *detail : {"radiobutton", "option"})
        gtk_paint_option(style, pix, GTK_STATE_NORMAL, shadow, nullptr, window, detail, 2, 2,
                         w, h);
    }
  const Pixels p = read(pix);
  EXPECT_EQ(std::count(p.rgb.begin(), p.rgb.end(), style->black.pixel), size * size);
  g_object_unref(pix);
  gtk_widget_destroy(window);
}

// A stepper's arrow in a style of any thickness: an inset of half the rectangle or more
// leaves no row, so the largest one draws what half does (an inset walked pixel by pixel
// would not end within the test's time-out).
TEST(Figures, AnArrowInAStyleOfAnyThicknessDrawsWhatHalfItsSizeDoes) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkStyle *thick = gtk_style_copy(window->style);
  thick = gtk_style_attach(thick, window->window);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(thick), "BrindleStyle");
  constexpr int size = 11;
  const auto draw = [&](gint thickness) {
    thick->xthickness = thickness;
    thick->ythickness = thickness;
    GdkPixmap *pix = gdk_pixmap_new(window->window, 4 * size, size, -1);
    gdk_draw_rectangle(pix, thick->white_gc, TRUE, 0, 0, 4 * size, size);
    for (int type = GTK_ARROW_UP; type <= GTK_ARROW_RIGHT; ++type)
      gtk_paint_arrow(thick, pix, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, window,
                      "vscrollbar", GtkArrowType(type), TRUE, type * size, 0, size, size);
    const Pixels p = read(pix);
    g_object_unref(pix);
    return p;
  };
  const Pixels half = draw(size / 2);
  for (const gint thickness : {size, 1000, INT_MAX})
    EXPECT_EQ(draw(thickness).rgb, half.rgb) << "thickness " << thickness;
  gtk_style_detach(thick);
  g_object_unref(thick);
  gtk_widget_destroy(window);
}

// A style makes its trough's tile and GC once and keeps them: a second trough costs the
// fill alone and looks the same; a style of other colours has a tile of its own. (The
// theme-switch test sees them freed with the style.)
TEST(Figures, ATroughsTileIsMadeOncePerStyleAndColour) {
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkStyle *plain = gtk_style_attach(gtk_style_copy(window->style), window->window);
  GtkRcStyle *rc = gtk_rc_style_new();
  rc->bg[GTK_STATE_NORMAL] = GdkColor{0, 0x2000, 0x8000, 0x2000};
  rc->color_flags[GTK_STATE_NORMAL] = GTK_RC_BG;
  gtk_widget_modify_style(window, rc);
  g_object_unref(rc);
  GtkStyle *green = gtk_style_attach(gtk_style_copy(window->style), window->window);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(green), "BrindleStyle");
  ASSERT_NE(green->bg[GTK_STATE_NORMAL].pixel, plain->bg[GTK_STATE_NORMAL].pixel);
  Display *dpy = GDK_WINDOW_XDISPLAY(window->window);
  const auto trough = [&](GtkStyle *style, unsigned long *requests) {
    GdkPixmap *pix = gdk_pixmap_new(window->window, 12, 8, -1);
    gdk_flush();
    const unsigned long first = XNextRequest(dpy);
    gtk_paint_box(style, pix, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, window, "trough", 1, 1,
                  10, 6);
    *requests = XNextRequest(dpy) - first;
    const Pixels p = read(pix);
    g_object_unref(pix);
    return p;
  };
  unsigned long made = 0;
  unsigned long kept = 0;
  unsigned long other = 0;
  const Pixels once = trough(plain, &made);
  const Pixels again = trough(plain, &kept);
  const Pixels greens = trough(green, &other);
  EXPECT_EQ(again.rgb, once.rgb);
  EXPECT_LE(kept, 2u) << "made: " << made;
  EXPECT_GT(other, kept);
  EXPECT_EQ(greens.at(1, 1), green->bg[GTK_STATE_NORMAL].pixel);
  EXPECT_EQ(greens.at(2, 1), green->light[GTK_STATE_NORMAL].pixel);
  EXPECT_EQ(once.at(1, 1), plain->bg[GTK_STATE_NORMAL].pixel);
  gtk_style_detach(plain);
  gtk_style_detach(green);
  g_object_unref(plain);
  g_object_unref(green);
  gtk_widget_destroy(window);
}

}  // namespace
}  // namespace brindle_gtk2
