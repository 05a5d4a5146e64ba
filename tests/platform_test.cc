// The stand-in platform where the engine depends on GTK+ 1.2's own behaviour: what GDK
// answers from its record of a drawable, default backgrounds, style copies, the engine
// loader and drawing onto core X requests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine_test.h"

namespace brindle_test {
namespace {

class Platform : public EngineTest {};

TEST_F(Platform, SizeAndKindComeFromGdksRecordAndGeometryFromTheServer) {
  GdkWindow *top = make_window(9, 7, "top");
  GdkWindow *child = host::window_new_child(top, 1, 2, 5, 4, "child");
  GdkPixmap *pix = make_pixmap(3, 2);

  const std::uint64_t requests = host::x_requests();
  const std::uint64_t round_trips = host::x_round_trips();
  gint width = 0, height = 0;
  gdk_window_get_size(child, &width, &height);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 4);
  gdk_window_get_size(pix, nullptr, &height);
  EXPECT_EQ(height, 2);
  gdk_window_get_size(pix, nullptr, nullptr);
  EXPECT_EQ(gdk_window_get_type(top), GDK_WINDOW_TOPLEVEL);
  EXPECT_EQ(gdk_window_get_type(child), GDK_WINDOW_CHILD);
  EXPECT_EQ(gdk_window_get_type(pix), GDK_WINDOW_PIXMAP);
  EXPECT_EQ(host::x_requests(), requests);
  EXPECT_EQ(host::x_round_trips(), round_trips);

  gint x = -1, y = -1, depth = -1;
  gdk_window_get_geometry(child, &x, &y, nullptr, nullptr, &depth);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(depth, 24);
  gdk_window_get_geometry(pix, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(host::x_round_trips(), round_trips + 2);

  // A destroyed window keeps its record, answers no geometry and draws nothing.
  host::window_destroy(child);
  depth = -1;
  gdk_window_get_geometry(child, nullptr, nullptr, nullptr, nullptr, &depth);
  EXPECT_EQ(depth, -1);
  gdk_window_get_size(child, &width, nullptr);
  EXPECT_EQ(width, 5);
  gdk_draw_rectangle(child, style->fg_gc[0], TRUE, 0, 0, -1, -1);
  gdk_draw_line(child, style->fg_gc[0], 0, 0, 3, 3);
  gdk_window_clear(child);
  EXPECT_EQ(gdk_pixmap_new(child, 2, 2, -1), nullptr);
  host::drawable_free(child);
}

// Outlines pass through x and x + width; an open polygon outline is closed by GDK; -1
// stands for the drawable's size in a rectangle.
TEST_F(Platform, DrawingMapsOntoCoreRequests) {
  GdkWindow *win = make_window(8, 6);
  gdk_draw_rectangle(win, style->fg_gc[0], FALSE, 0, 0, 2, 2);
  GdkPoint open[] = {{4, 3}, {7, 3}, {7, 5}, {4, 5}};
  gdk_draw_polygon(win, style->light_gc[0], FALSE, open, 4);
  gdk_draw_line(win, style->dark_gc[0], 0, 5, 2, 5);
  EXPECT_EQ(picture(win, 8, 6), lines({
                                    "FFF.....",
                                    "F.F.....",
                                    "FFF.....",
                                    "....LLLL",
                                    "....L..L",
                                    "DDD.LLLL",
                                }));
  GdkPixmap *pix = make_pixmap(3, 2);
  gdk_draw_rectangle(pix, style->bg_gc[0], TRUE, 0, 0, -1, -1);
  EXPECT_EQ(picture(pix, 3, 2), lines({"BBB", "BBB"}));
}

// A copy is a fresh style, but the font is the original's, as GTK shares it.
TEST_F(Platform, AStyleCopySharesTheFont) {
  GtkStyle *copy = gtk_style_copy(style);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->font, style->font);
  host::style_unref(copy);
  EXPECT_GT(gdk_string_width(style->font, "x"), 0);  // still alive
}

enum class Tile { kNone, kRed, kParentRelative };

struct BackgroundCase {
  const char *name;
  Tile tile;
  bool on_pixmap;
  gboolean set_bg;
  std::optional<GdkRectangle> area;
  gint x, y, width, height;
  std::vector<std::string> expected;  // F the window before, B bg, T the tile, . paper
  std::vector<std::string> after_clear;  // the window cleared to its background, if any
};

TEST_F(Platform, DefaultBackgroundsFillSetOrClear) {
  const BackgroundCase cases[] = {
      {"area", Tile::kNone, false, TRUE, GdkRectangle{2, 1, 3, 2}, 0, 0, 6, 4,
       {"FFFFFF", "FFBBBF", "FFBBBF", "FFFFFF"}, {}},
      {"apart", Tile::kNone, false, TRUE, GdkRectangle{4, 0, 2, 2}, 0, 0, 4, 4,
       {"FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF"}, {}},
      // -2 is 65534 pixels across in GTK's rectangle, and meets the area.
      {"negative", Tile::kNone, false, FALSE, GdkRectangle{0, 0, 6, 3}, 3, 1, -2, 5,
       {"FFFFFF", "FFFBBB", "FFFBBB", "FFFFFF"}, {}},
      {"tiled fill", Tile::kRed, false, FALSE, std::nullopt, 1, 1, 2, 2,
       {"FFFFFF", "FTTFFF", "FTTFFF", "FFFFFF"}, {}},
      {"set", Tile::kRed, false, TRUE, std::nullopt, 1, 1, 2, 2,
       {"FFFFFF", "FTTFFF", "FTTFFF", "FFFFFF"},
       {"TTTTTT", "TTTTTT", "TTTTTT", "TTTTTT"}},
      {"pixmap", Tile::kRed, true, TRUE, std::nullopt, 1, 1, 2, 2,
       {"FFFFFF", "FTTFFF", "FTTFFF", "FFFFFF"}, {}},
      // The parent-relative marker: the part is cleared to the window's own background.
      {"parent relative", Tile::kParentRelative, false, FALSE, std::nullopt, 1, 1, 2, 2,
       {"FFFFFF", "F..FFF", "F..FFF", "FFFFFF"}, {}},
      {"parent relative on a pixmap", Tile::kParentRelative, true, TRUE, std::nullopt, 1, 1, 2,
       2, {"FFFFFF", "FBBFFF", "FBBFFF", "FFFFFF"}, {}},
  };
  GdkPixmap *tile = make_pixmap(2, 2, "tile");
  host::drawable_fill(tile, 0xff0000);
  std::map<std::uint32_t, char> map = letters(style, GTK_STATE_NORMAL);
  map[0xff0000] = 'T';
  for (const BackgroundCase &c : cases) {
    SCOPED_TRACE(c.name);
    host::StyleSpec recipe = test_style_spec();
    recipe.bg_pixmap[GTK_STATE_NORMAL] = c.tile == Tile::kRed ? tile
                                         : c.tile == Tile::kParentRelative
                                             ? reinterpret_cast<GdkPixmap *>(1)
                                             : nullptr;
    GtkStyle *s = make_style(recipe);
    GdkWindow *target = c.on_pixmap ? make_pixmap(6, 4) : make_window(6, 4);
    gdk_draw_rectangle(target, s->fg_gc[0], TRUE, 0, 0, 6, 4);
    GdkRectangle area = c.area.value_or(GdkRectangle{});
    gtk_style_apply_default_background(s, target, c.set_bg, GTK_STATE_NORMAL,
                                       c.area ? &area : nullptr, c.x, c.y, c.width, c.height);
    EXPECT_EQ(brindle_test::picture(target, 0, 0, 6, 4, map), lines(c.expected));
    if (!c.after_clear.empty()) {
      gdk_window_clear(target);
      EXPECT_EQ(brindle_test::picture(target, 0, 0, 6, 4, map), lines(c.after_clear));
    }
  }
}

// GTK opens the first file of the name along the module path; one that does not load is
// an error, not a reason to look further.
TEST(PlatformLoader, TheFirstFileOfTheNameIsTheEngine) {
  gchar *dir = g_dir_make_tmp("brindle-loader-XXXXXX", nullptr);
  ASSERT_NE(dir, nullptr);
  const std::string broken = std::string(dir) + "/lib_brindle.so";
  std::ofstream(broken) << "not a shared object\n";
  std::string error;
  EXPECT_EQ(host::engine_load("_brindle", {dir, BRINDLE_ENGINE_DIR}, &error), nullptr);
  EXPECT_NE(error.find(broken), std::string::npos) << error;
  unlink(broken.c_str());
  host::Engine *e = host::engine_load("_brindle", {dir, BRINDLE_ENGINE_DIR}, &error);
  ASSERT_NE(e, nullptr) << error;
  EXPECT_EQ(e->path, std::string(BRINDLE_ENGINE_DIR) + "/lib_brindle.so");
  host::engine_unload(e);
  rmdir(dir);
  g_free(dir);
}

}  // namespace
}  // namespace brindle_test
