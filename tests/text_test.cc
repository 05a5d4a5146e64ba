// Text drawn through the style, with a white copy one pixel down and right under
// insensitive text; and the three shapes the engine leaves empty.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "c_calls.h"
#include "engine_test.h"

namespace brindle_test {
namespace {

constexpr int kWidth = 30;
constexpr int kHeight = 20;
constexpr int kX = 5;
constexpr int kY = 14;  // the baseline
const char *const kText = "Hx#";

// Which pixels of a drawable have the colour rgb.
std::vector<bool> mask(GdkWindow *drawable, std::uint32_t rgb) {
  const std::vector<std::uint32_t> pixels = host::read_pixels(drawable, 0, 0, kWidth, kHeight);
  std::vector<bool> out;
  for (std::uint32_t p : pixels) out.push_back(p == rgb);
  return out;
}

bool in(const GdkRectangle *area, int x, int y) {
  return area == nullptr || (x >= area->x && x < area->x + area->width && y >= area->y &&
                             y < area->y + area->height);
}

class Text : public EngineTest {
 protected:
  void draw(GdkWindow *win, GtkStateType state, GdkRectangle *area, const char *text) {
    klass->draw_string(style, win, state, area, nullptr, nullptr, kX, kY, text);
  }

  // The glyphs' pixels: the string drawn by GDK itself in the state's foreground, at
  // (dx, dy) from where the engine is asked to draw it.
  std::vector<bool> glyphs(GtkStateType state, int dx, int dy) {
    GdkPixmap *pix = make_pixmap(kWidth, kHeight);
    gdk_draw_string(pix, style->font, style->fg_gc[state], kX + dx, kY + dy, kText);
    return mask(pix, host::rgb_of(style->fg[state]));
  }
};

// Every stroke of insensitive text has a white edge one pixel below and to its right:
// white exactly where the glyphs moved by (1, 1) are and the glyphs themselves are not.
TEST_F(Text, InsensitiveTextShowsItsWhiteCopyDownAndRight) {
  const std::vector<bool> at = glyphs(GTK_STATE_INSENSITIVE, 0, 0);
  const std::vector<bool> moved = glyphs(GTK_STATE_INSENSITIVE, 1, 1);
  GdkRectangle left_part{0, 0, 12, kHeight};
  for (GdkRectangle *area : {static_cast<GdkRectangle *>(nullptr), &left_part}) {
    SCOPED_TRACE(area == nullptr ? "no area" : "left part");
    std::vector<std::string> rows;
    int white = 0;
    for (int y = 0; y < kHeight; ++y) {
      std::string row;
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
        const char c = !in(area, x, y) ? '.' : at[i] ? 'F' : moved[i] ? 'W' : '.';
        white += c == 'W';
        row += c;
      }
      rows.push_back(row);
    }
    EXPECT_GT(white, 10);
    GdkWindow *win = make_window(kWidth, kHeight);
    draw(win, GTK_STATE_INSENSITIVE, area, kText);
    EXPECT_EQ(picture(win, kWidth, kHeight, GTK_STATE_INSENSITIVE), lines(rows));
  }
}

// In every other state: the one string, in the state's foreground, where it was asked for.
TEST_F(Text, OtherStatesDrawOneStringInTheirForeground) {
  for (GtkStateType state :
       {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT, GTK_STATE_SELECTED}) {
    SCOPED_TRACE(static_cast<int>(state));
    GdkWindow *win = make_window(kWidth, kHeight);
    host::trace_start();
    draw(win, state, nullptr, kText);
    EXPECT_EQ(host::trace_stop(),
              std::vector<std::string>({"gdk_draw_string(win, font, fg_gc[" +
                                        std::to_string(state) + "], 5, 14, \"Hx#\")"}));
    const std::vector<bool> expected = glyphs(state, 0, 0);
    EXPECT_EQ(mask(win, host::rgb_of(style->fg[state])), expected);
    // Nothing but the glyphs on the paper.
    const std::vector<bool> paper = mask(win, host::kPaper);
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_NE(paper[i], expected[i]) << i;
  }
}

// Both GCs are clipped and cleared, in the same order, in every state.
TEST_F(Text, AreaClipsWhiteAndForegroundInOrder) {
  GdkWindow *win = make_window(kWidth, kHeight);
  GdkRectangle area{2, 3, 20, 15};
  host::trace_start();
  draw(win, GTK_STATE_NORMAL, &area, kText);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    "gdk_gc_set_clip_rectangle(white_gc, {2, 3, 20, 15})",
                                    "gdk_gc_set_clip_rectangle(fg_gc[0], {2, 3, 20, 15})",
                                    "gdk_draw_string(win, font, fg_gc[0], 5, 14, \"Hx#\")",
                                    "gdk_gc_set_clip_rectangle(white_gc, NULL)",
                                    "gdk_gc_set_clip_rectangle(fg_gc[0], NULL)",
                                }));
  host::trace_start();
  draw(win, GTK_STATE_INSENSITIVE, &area, kText);
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    "gdk_gc_set_clip_rectangle(white_gc, {2, 3, 20, 15})",
                                    "gdk_gc_set_clip_rectangle(fg_gc[4], {2, 3, 20, 15})",
                                    "gdk_draw_string(win, font, white_gc, 6, 15, \"Hx#\")",
                                    "gdk_draw_string(win, font, fg_gc[4], 5, 14, \"Hx#\")",
                                    "gdk_gc_set_clip_rectangle(white_gc, NULL)",
                                    "gdk_gc_set_clip_rectangle(fg_gc[4], NULL)",
                                }));
}

TEST_F(Text, EmptyStringDrawsNothingVisible) {
  GdkWindow *win = make_window(kWidth, kHeight);
  host::trace_start();
  draw(win, GTK_STATE_INSENSITIVE, nullptr, "");
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>({
                                    "gdk_draw_string(win, font, white_gc, 6, 15, \"\")",
                                    "gdk_draw_string(win, font, fg_gc[4], 5, 14, \"\")",
                                }));
  EXPECT_EQ(picture(win, kWidth, kHeight),
            lines(std::vector<std::string>(kHeight, std::string(kWidth, '.'))));
}

// ---- The shapes left empty -------------------------------------------------------------

TEST_F(Text, OvalCrossAndRampDrawNothingAndTouchNoGC) {
  GdkWindow *win = make_window(20, 20);
  GdkRectangle area{1, 1, 10, 10};
  const GtkShadowType shadows[] = {GTK_SHADOW_NONE,       GTK_SHADOW_IN,
                                   GTK_SHADOW_OUT,        GTK_SHADOW_ETCHED_IN,
                                   GTK_SHADOW_ETCHED_OUT, static_cast<GtkShadowType>(7)};
  // From C, as GTK calls it, any int can be an arrow type.
  const gint arrows[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT, 4, -1};
  struct Size {
    int x, y, width, height;
  };
  const Size sizes[] = {{0, 0, -1, -1}, {2, 2, 10, 10}, {5, 5, 0, 0}, {3, 3, -7, 4}};
  host::trace_start();
  for (int s = 0; s < 5; ++s) {
    const auto state = static_cast<GtkStateType>(s);
    for (GtkShadowType shadow : shadows)
      for (const Size &z : sizes)
        for (GdkRectangle *a : {static_cast<GdkRectangle *>(nullptr), &area}) {
          klass->draw_oval(style, win, state, shadow, a, nullptr, nullptr, z.x, z.y, z.width,
                           z.height);
          klass->draw_cross(style, win, state, shadow, a, nullptr, const_cast<gchar *>("cross"),
                            z.x, z.y, z.width, z.height);
          for (gint arrow : arrows)
            c_draw_ramp(style, win, state, shadow, a, nullptr, nullptr, arrow, z.x, z.y,
                        z.width, z.height);
        }
  }
  EXPECT_EQ(host::trace_stop(), std::vector<std::string>{});
  EXPECT_EQ(picture(win, 20, 20), lines(std::vector<std::string>(20, std::string(20, '.'))));
  EXPECT_EQ(criticals(), std::vector<std::string>{});
}

}  // namespace
}  // namespace brindle_test
