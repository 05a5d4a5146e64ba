// The stand-in platform where the engine depends on GTK+ 1.2's own behaviour: what GDK
// answers from its record of a drawable, default backgrounds, style copies, the engine
// loader and drawing onto core X requests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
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

  // Only -1 is the drawable's size: -2 reaches X as 65534. A clip rectangle is placed
  // from the drawable's origin, and NULL removes it.
  GdkPixmap *wide = make_pixmap(6, 4);
  gdk_draw_rectangle(wide, style->fg_gc[0], TRUE, 2, 0, -2, 1);
  GdkRectangle clip{1, 1, 2, 2};
  gdk_gc_set_clip_rectangle(style->light_gc[0], &clip);
  gdk_draw_rectangle(wide, style->light_gc[0], TRUE, 0, 0, -1, -1);
  gdk_gc_set_clip_rectangle(style->light_gc[0], nullptr);
  gdk_draw_line(wide, style->light_gc[0], 5, 1, 5, 3);
  EXPECT_EQ(picture(wide, 6, 4), lines({
                                     "..FFFF",
                                     ".LL..L",
                                     ".LL..L",
                                     ".....L",
                                 }));
  GdkPixmap *round = make_pixmap(4, 4);
  // An arc of -1 by -1 is the pixmap's 4 x 4: X centres it on the pixel (2, 2).
  gdk_draw_arc(round, style->dark_gc[0], TRUE, 0, 0, -1, -1, 0, 360 * 64);
  EXPECT_EQ(picture(round, 4, 4), lines({"..D.", ".DDD", "DDDD", ".DDD"}));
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
    host::StyleRecipe recipe = test_recipe();
    recipe.bg_pixmap[GTK_STATE_NORMAL] = c.tile == Tile::kRed ? tile
                                         : c.tile == Tile::kParentRelative
                                             ? host::parent_relative()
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

// What a class's draw_box was handed, for the dispatch test.
struct BoxCall {
  int calls = 0;
  GtkStyle *style = nullptr;
  GdkWindow *window = nullptr;
  GtkStateType state = GTK_STATE_NORMAL;
  GtkShadowType shadow = GTK_SHADOW_NONE;
  GdkRectangle *area = nullptr;
  GtkWidget *widget = nullptr;
  gchar *detail = nullptr;
  gint x = 0, y = 0, width = 0, height = 0;
};
BoxCall box_call;

void record_box(GtkStyle *style, GdkWindow *window, GtkStateType state, GtkShadowType shadow,
                GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x, gint y,
                gint width, gint height) {
  box_call = {box_call.calls + 1, style, window, state, shadow, area, widget, detail,
              x, y, width, height};
  gdk_draw_point(window, style->fg_gc[0], x, y);
}

// GTK checks the style, its class and the slot, each with a critical message of its own,
// and hands every argument on unchanged; gtk_draw_box has no area, widget or detail.
TEST_F(Platform, PaintCallsCheckTheClassAndDispatchThroughIt) {
  GdkWindow *win = make_window(8, 8);
  GtkWidget *button = host::widget_new(host::type_from_name("GtkButton"));
  GtkStyle *s = host::style_new();
  GtkStyleClass klass = *host::default_style_class();
  s->klass = &klass;
  GdkRectangle area{0, 0, 4, 4};
  const auto paint = [&](GtkStyle *target) {
    gtk_paint_box(target, win, GTK_STATE_PRELIGHT, GTK_SHADOW_ETCHED_IN, &area, button,
                  detail_of("button"), 1, 2, 3, 4);
  };
  box_call = {};

  paint(s);
  s->klass = nullptr;
  paint(s);
  s->klass = &klass;
  paint(nullptr);
  EXPECT_EQ(criticals(), (std::vector<std::string>{
                             "gtk_paint_box: assertion `style->klass->draw_box != NULL' failed",
                             "gtk_paint_box: assertion `style->klass != NULL' failed",
                             "gtk_paint_box: assertion `style != NULL' failed",
                         }));
  for (const auto &m : log->messages()) EXPECT_EQ(m.domain, "Gtk");
  EXPECT_EQ(box_call.calls, 0);

  klass.draw_box = record_box;
  host::trace_start();
  paint(s);
  EXPECT_EQ(host::trace_stop(), (std::vector<std::string>{
                                    "gtk_paint_box(win, 2, 3, {0, 0, 4, 4}, GtkButton, "
                                    "\"button\", 1, 2, 3, 4)",
                                    "  gdk_draw_point(win, fg_gc[0], 1, 2)",
                                }));
  EXPECT_EQ(box_call.calls, 1);
  EXPECT_EQ(box_call.style, s);
  EXPECT_EQ(box_call.window, win);
  EXPECT_EQ(box_call.state, GTK_STATE_PRELIGHT);
  EXPECT_EQ(box_call.shadow, GTK_SHADOW_ETCHED_IN);
  EXPECT_EQ(box_call.area, &area);
  EXPECT_EQ(box_call.widget, button);
  EXPECT_STREQ(box_call.detail, "button");
  EXPECT_EQ(std::vector<gint>({box_call.x, box_call.y, box_call.width, box_call.height}),
            std::vector<gint>({1, 2, 3, 4}));

  gtk_draw_box(s, win, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, -1, 5, -2, 7);
  EXPECT_EQ(box_call.calls, 2);
  EXPECT_EQ(box_call.state, GTK_STATE_ACTIVE);
  EXPECT_EQ(box_call.shadow, GTK_SHADOW_OUT);
  EXPECT_EQ(box_call.area, nullptr);
  EXPECT_EQ(box_call.widget, nullptr);
  EXPECT_EQ(box_call.detail, nullptr);
  EXPECT_EQ(std::vector<gint>({box_call.x, box_call.y, box_call.width, box_call.height}),
            std::vector<gint>({-1, 5, -2, 7}));
  EXPECT_EQ(criticals().size(), 3u);
  host::style_unref(s);
  host::widget_free(button);
}

struct Rgb {
  int red, green, blue;
};

struct ShadeCase {
  GtkStateType state;
  Rgb fg, bg, light, dark, mid;
};

// GTK's default colours, and light and dark from bg in HLS: lightness and saturation
// times 1.3 or 0.7, each clamped to 1; mid halfway between. Worked by hand; within one
// unit for the rounding of the arithmetic.
TEST(PlatformStyle, DefaultColoursAndTheirShadesAreGtks) {
  const ShadeCase cases[] = {
      {GTK_STATE_NORMAL, {0, 0, 0}, {0xd6d6, 0xd6d6, 0xd6d6}, {0xffff, 0xffff, 0xffff},
       {38498, 38498, 38498}, {52016, 52016, 52016}},
      {GTK_STATE_ACTIVE, {0, 0, 0}, {50000, 50000, 50000}, {65000, 65000, 65000},
       {35000, 35000, 35000}, {50000, 50000, 50000}},
      {GTK_STATE_PRELIGHT, {0, 0, 0}, {60000, 60000, 60000}, {0xffff, 0xffff, 0xffff},
       {42000, 42000, 42000}, {53767, 53767, 53767}},
      // Saturation 1 stays 1 when lightened; darkened, red and green rise from 0.
      {GTK_STATE_SELECTED, {0xffff, 0xffff, 0xffff}, {0, 0, 40000}, {0, 0, 52000},
       {4200, 4200, 23800}, {2100, 2100, 37900}},
      {GTK_STATE_INSENSITIVE, {0x7530, 0x7530, 0x7530}, {0xd6d6, 0xd6d6, 0xd6d6},
       {0xffff, 0xffff, 0xffff}, {38498, 38498, 38498}, {52016, 52016, 52016}},
  };
  GtkStyle *style = host::style_new();
  const auto near = [](const GdkColor &got, const Rgb &want) {
    return std::abs(got.red - want.red) <= 1 && std::abs(got.green - want.green) <= 1 &&
           std::abs(got.blue - want.blue) <= 1;
  };
  for (const ShadeCase &c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_TRUE(near(style->fg[c.state], c.fg));
    EXPECT_TRUE(near(style->bg[c.state], c.bg));
    EXPECT_TRUE(near(style->light[c.state], c.light)) << style->light[c.state].red;
    EXPECT_TRUE(near(style->dark[c.state], c.dark)) << style->dark[c.state].red;
    EXPECT_TRUE(near(style->mid[c.state], c.mid)) << style->mid[c.state].red;
  }
  EXPECT_NE(style->fg_gc[GTK_STATE_NORMAL], style->black_gc);
  host::style_unref(style);

  // Asked to, equal colours share one GC, as GTK's cache hands them out.
  host::StyleRecipe shared;
  shared.share_gcs = true;
  style = host::style_new(shared);
  EXPECT_EQ(style->fg_gc[GTK_STATE_NORMAL], style->black_gc);
  EXPECT_EQ(style->bg_gc[GTK_STATE_INSENSITIVE], style->bg_gc[GTK_STATE_NORMAL]);
  EXPECT_NE(style->bg_gc[GTK_STATE_ACTIVE], style->bg_gc[GTK_STATE_NORMAL]);
  host::style_unref(style);
}

// GTK opens the first file of the name along the module path; one that does not load is
// an error, not a reason to look further.
TEST(PlatformLoader, TheFirstFileOfTheNameIsTheEngine) {
  const TempDir dir;
  const std::string broken = dir.write("lib_brindle.so", "not a shared object\n");
  std::string error;
  EXPECT_EQ(host::engine_load("_brindle", {dir.path(), BRINDLE_ENGINE_DIR}, &error), nullptr);
  EXPECT_NE(error.find(broken), std::string::npos) << error;
  unlink(broken.c_str());
  host::Engine *e = host::engine_load("_brindle", {dir.path(), BRINDLE_ENGINE_DIR}, &error);
  ASSERT_NE(e, nullptr) << error;
  EXPECT_EQ(e->path, std::string(BRINDLE_ENGINE_DIR) + "/lib_brindle.so");
  host::engine_unload(e);
}

// The hook meets the scanner GTK reads resource files with: after the block, "style" is
// one of GTK's keywords, not a name.
TEST(PlatformLoader, AnEngineBlockMeetsGtksScanner) {
  GtkRcStyle *rc = host::rc_style_new("block");
  const host::ParseResult r = host::engine_parse(engine(), rc, "} style");
  EXPECT_EQ(r.token, static_cast<guint>(G_TOKEN_NONE));
  EXPECT_GT(r.next_token, static_cast<guint>(G_TOKEN_LAST));
  host::rc_style_free(rc);
}

}  // namespace
}  // namespace brindle_test
