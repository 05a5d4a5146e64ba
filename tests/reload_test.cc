// The module as a long-running GTK program may treat it: opened twice, closed, opened
// again. Each time it draws the same, and once the last handle is closed nothing of it is
// left in the process.
//
// This executable never uses the shared engine() of the other tests, so that the module
// is loaded only where a test loads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

bool module_mapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("lib_brindle.so") != std::string::npos) return true;
  return false;
}

// What of the process outlives a module: the files it has mapped, with their mappings,
// and its open file descriptors.
struct Residue {
  std::multiset<std::string> mapped_files;
  std::size_t open_files = 0;
  bool operator==(const Residue &) const = default;
};

Residue residue() {
  Residue r;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos) r.mapped_files.insert(line.substr(path));
  }
  for ([[maybe_unused]] const auto &fd : std::filesystem::directory_iterator("/proc/self/fd"))
    ++r.open_files;
  return r;
}

host::Engine *load() {
  std::string error;
  host::Engine *e = host::engine_load("_brindle", {std::string(BRINDLE_ENGINE_DIR)}, &error);
  EXPECT_NE(e, nullptr) << error;
  return e;
}

struct Drawn {
  std::vector<std::uint32_t> window;
  std::vector<std::uint32_t> pixmap;
  std::uint32_t corner;  // what the raised box put at its top left
  std::uint32_t light;   // the style's light colour there
};

// A style bound to the engine draws a little of everything into a fresh window and a
// fresh pixmap (the plain trough makes and frees a pixmap of its own); the pixels come
// back from the X server.
Drawn draw_with(host::Engine *engine) {
  GtkRcStyle *rc = nullptr;
  GtkStyle *style = host::engine_style(engine, test_recipe(), &rc, "reload");
  if (style == nullptr) {
    ADD_FAILURE() << "the engine refused an empty block";
    return {};
  }
  GdkWindow *win = host::window_new(48, 24);
  GdkWindow *trough = host::window_new(8, 8, "trough");
  GdkPixmap *pix = host::pixmap_new(48, 24);
  GdkRectangle area{2, 1, 40, 20};
  for (GdkWindow *target : {win, pix}) {
    gtk_paint_box(style, target, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                  0, 0, 16, 12);
    gtk_paint_check(style, target, GTK_STATE_ACTIVE, GTK_SHADOW_IN, &area, nullptr, nullptr,
                    20, 4, 10, 10);
    gtk_paint_option(style, target, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                     nullptr, 34, 4, 10, 10);
    gtk_paint_arrow(style, target, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &area, nullptr,
                    nullptr, GTK_ARROW_DOWN, TRUE, 2, 14, 12, 9);
  }
  // The plain trough is a window of its own; into a pixmap it is dithered.
  gtk_paint_box(style, pix, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                const_cast<gchar *>("trough"), 16, 16, 30, 8);
  gtk_paint_box(style, trough, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr,
                const_cast<gchar *>("trough"), 0, 0, -1, -1);

  Drawn drawn;
  drawn.window = host::read_pixels(win, 0, 0, 48, 24);
  const std::vector<std::uint32_t> checker = host::read_pixels(trough, 0, 0, 8, 8);
  drawn.window.insert(drawn.window.end(), checker.begin(), checker.end());
  drawn.pixmap = host::read_pixels(pix, 0, 0, 48, 24);
  drawn.corner = drawn.window.empty() ? 0 : drawn.window.front();
  drawn.light = host::rgb_of(style->light[GTK_STATE_NORMAL]);

  std::string role;
  EXPECT_TRUE(host::style_gcs_unclipped(style, &role)) << role;
  EXPECT_EQ(host::live_engine_pixmaps(), 0);
  EXPECT_EQ(host::x_error_count(), 0) << host::last_x_error();
  host::drawable_free(win);
  host::drawable_free(trough);
  host::drawable_free(pix);
  host::style_unref(style);
  host::rc_style_free(rc);
  return drawn;
}

TEST(Reload, LoadedTwiceUnloadedAndLoadedAgainDrawsTheSameAndLeavesNothing) {
  ASSERT_NE(host::x_display(), nullptr);
  ASSERT_FALSE(module_mapped());

  host::Engine *first = load();
  host::Engine *second = load();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->handle, second->handle);  // one module, opened twice
  EXPECT_EQ(first->hooks.rc_style_to_style, second->hooks.rc_style_to_style);
  const Drawn before = draw_with(first);
  ASSERT_EQ(before.window.size(), 48u * 24u + 8u * 8u);
  EXPECT_EQ(before.corner, before.light) << "the engine drew no raised box";

  // The other handle keeps the module open.
  host::engine_unload(first);
  EXPECT_TRUE(module_mapped());
  const Drawn still = draw_with(second);
  EXPECT_EQ(still.window, before.window);
  EXPECT_EQ(still.pixmap, before.pixmap);

  host::engine_unload(second);
  EXPECT_FALSE(module_mapped()) << "lib_brindle.so is still mapped after its last close";

  host::Engine *again = load();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(module_mapped());
  const Drawn after = draw_with(again);
  EXPECT_EQ(after.window, before.window);
  EXPECT_EQ(after.pixmap, before.pixmap);
  host::engine_unload(again);
  EXPECT_FALSE(module_mapped());

  EXPECT_EQ(host::live_engine_pixmaps(), 0);
  EXPECT_EQ(host::x_error_count(), 0) << host::last_x_error();
}

// A program that reloads its theme again and again: each cycle loads the module, binds a
// style to it, draws, frees the style and unloads the module. After the first cycle the
// process is what it is after the last.
TEST(Reload, TwoHundredLoadsAndUnloadsLeaveWhatOneLeaves) {
  ASSERT_NE(host::x_display(), nullptr);
  ASSERT_FALSE(module_mapped());
  constexpr int kCycles = 200;
  Drawn first;
  Residue after_first;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    host::Engine *engine = load();
    ASSERT_NE(engine, nullptr) << "cycle " << cycle;
    const Drawn drawn = draw_with(engine);
    host::engine_unload(engine);
    ASSERT_FALSE(module_mapped()) << "cycle " << cycle;
    ASSERT_EQ(host::live_engine_pixmaps(), 0) << "cycle " << cycle;
    if (cycle == 1) {
      first = drawn;
      after_first = residue();
    } else if (cycle == kCycles) {
      EXPECT_EQ(drawn.window, first.window);
      EXPECT_EQ(drawn.pixmap, first.pixmap);
    }
  }
  const Residue after_last = residue();
  EXPECT_EQ(after_last.mapped_files, after_first.mapped_files);
  EXPECT_EQ(after_last.open_files, after_first.open_files);
  EXPECT_EQ(host::x_error_count(), 0) << host::last_x_error();
}

}  // namespace
}  // namespace brindle_test
