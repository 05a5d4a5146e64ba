// A GTK 2 program whose user switches the theme away from the twin's and back, again and
// again, with its widgets shown: GTK drops every style of the twin's types, may unload the
// module and loads it again. After the first switch back the program holds the objects it
// holds after the two hundredth, type by type; the sanitizer build's LeakSanitizer sees
// what nothing holds any more.
//
// The twin's styles and resource styles, GTK's, and the pixmaps and GCs made through GDK
// are counted as they are made and finalized.

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <map>
#include <string>

#include "gallery.h"
#include "gtk_environment.h"
#include "interpose.h"

namespace brindle_gtk2 {
namespace {

// Themes by name, as a user's ~/.themes holds them: the twin's, and one of colours only.
class GtkEnvironment : public brindle_gtk2_test::GtkEnvironment {
  void before_gtk() override {
    gchar *home = g_dir_make_tmp("brindle-theme-switch-XXXXXX", nullptr);
    ASSERT_NE(home, nullptr);
    home_ = home;
    g_free(home);
    const std::string themes = home_ + "/.themes";
    for (const char *dir : {"/Brindle/gtk-2.0", "/Plain/gtk-2.0"})
      ASSERT_EQ(g_mkdir_with_parents((themes + dir).c_str(), 0700), 0);
    ASSERT_EQ(symlink(BRINDLE_GTK2_THEME_RC, (themes + "/Brindle/gtk-2.0/gtkrc").c_str()), 0);
    ASSERT_TRUE(g_file_set_contents((themes + "/Plain/gtk-2.0/gtkrc").c_str(),
                                    "style \"plain\" { bg[NORMAL] = \"#d0d0d0\" }\n"
                                    "class \"GtkWidget\" style \"plain\"\n",
                                    -1, nullptr));
    ASSERT_TRUE(g_file_set_contents((home_ + "/empty-gtkrc").c_str(), "", -1, nullptr));
    setenv("HOME", home_.c_str(), 1);
    setenv("GTK_PATH", BRINDLE_GTK2_PATH, 0);  // the twin of this build
    setenv("GTK2_RC_FILES", (home_ + "/empty-gtkrc").c_str(), 1);
  }

  void after_tests() override {
    const std::string themes = home_ + "/.themes";
    for (const char *file : {"/Brindle/gtk-2.0/gtkrc", "/Plain/gtk-2.0/gtkrc"})
      g_remove((themes + file).c_str());
    for (const char *dir : {"/Brindle/gtk-2.0", "/Brindle", "/Plain/gtk-2.0", "/Plain", ""})
      g_rmdir((themes + dir).c_str());
    g_remove((home_ + "/empty-gtkrc").c_str());
    g_rmdir(home_.c_str());
  }

  std::string home_;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new GtkEnvironment);

// ---------------------------------------------------------------------------------------
// The live objects: styles and resource styles of every type (their classes' constructed
// and finalize are wrapped before the twin's types exist, which inherit them), and the
// pixmaps and GCs made through GDK (the executable's definitions come first in the lookup
// of GTK's and the twin's calls).

std::map<GObject *, std::string> &alive() {
  static std::map<GObject *, std::string> objects;
  return objects;
}

void forget(gpointer, GObject *object) { alive().erase(object); }

template <typename T>
T *made(T *object, const char *kind) {
  if (object != nullptr) {
    alive()[G_OBJECT(object)] = kind;
    g_object_weak_ref(G_OBJECT(object), forget, nullptr);
  }
  return object;
}

template <int N>
struct ClassHooks {
  static inline void (*constructed)(GObject *) = nullptr;
  static inline void (*finalize)(GObject *) = nullptr;
  static void on_constructed(GObject *object) {
    alive()[object] = G_OBJECT_TYPE_NAME(object);
    constructed(object);
  }
  static void on_finalize(GObject *object) {
    alive().erase(object);
    finalize(object);
  }
  static void install(GType type) {
    auto *klass = static_cast<GObjectClass *>(g_type_class_ref(type));
    constructed = klass->constructed;
    finalize = klass->finalize;
    klass->constructed = on_constructed;
    klass->finalize = on_finalize;
  }
};

using Census = std::map<std::string, int>;

// Names this executable where a call it defines in front of GDK's has no next definition.
constexpr char kSelf[] = "gtk2_theme_switch_test";

Census census() {
  Census c;
  for (const auto &[object, kind] : alive()) ++c[kind];
  return c;
}

}  // namespace
}  // namespace brindle_gtk2

extern "C" {

[[gnu::visibility("default")]] GdkPixmap *gdk_pixmap_new(GdkDrawable *drawable, gint width,
                                                          gint height, gint depth) {
  static const auto real =
      brindle::next_definition(&gdk_pixmap_new, brindle_gtk2::kSelf, "gdk_pixmap_new");
  return brindle_gtk2::made(real(drawable, width, height, depth), "pixmap");
}

[[gnu::visibility("default")]] GdkGC *gdk_gc_new(GdkDrawable *drawable) {
  static const auto real = brindle::next_definition(&gdk_gc_new, brindle_gtk2::kSelf, "gdk_gc_new");
  return brindle_gtk2::made(real(drawable), "GC");
}

[[gnu::visibility("default")]] GdkGC *gdk_gc_new_with_values(GdkDrawable *drawable,
                                                              GdkGCValues *values,
                                                              GdkGCValuesMask mask) {
  static const auto real = brindle::next_definition(&gdk_gc_new_with_values, brindle_gtk2::kSelf,
                                                    "gdk_gc_new_with_values");
  return brindle_gtk2::made(real(drawable, values, mask), "GC");
}

}  // extern "C"

namespace brindle_gtk2 {
namespace {

// Whatever GTK does on a switch: new styles for every widget, sizes, exposes.
void pump() {
  for (int i = 0; i < 3; ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gdk_window_process_all_updates();
    gdk_flush();
  }
}

std::string style_type(GtkWidget *widget) {
  return G_OBJECT_TYPE_NAME(gtk_widget_get_style(widget));
}

void switch_to(const char *theme) {
  g_object_set(gtk_settings_get_default(), "gtk-theme-name", theme, nullptr);
  pump();
}

TEST(ThemeSwitch, TwoHundredSwitchesAwayAndBackLeaveTheObjectsOneLeaves) {
  ClassHooks<0>::install(GTK_TYPE_STYLE);
  ClassHooks<1>::install(GTK_TYPE_RC_STYLE);
  Gallery gallery = gallery_new();
  gtk_widget_show_all(gallery.window);
  switch_to("Brindle");
  ASSERT_EQ(style_type(gallery.window), "BrindleStyle");

  constexpr int kSwitches = 200;
  Census after_first;
  for (int i = 1; i <= kSwitches; ++i) {
    switch_to("Plain");
    ASSERT_EQ(style_type(gallery.window), "GtkStyle") << "switch " << i;
    ASSERT_EQ(style_type(gallery.button), "GtkStyle") << "switch " << i;
    switch_to("Brindle");
    ASSERT_EQ(style_type(gallery.window), "BrindleStyle") << "switch " << i;
    ASSERT_EQ(style_type(gallery.button), "BrindleStyle") << "switch " << i;
    if (i == 1) after_first = census();
  }
  const Census after_last = census();
  EXPECT_EQ(after_last, after_first);
  // The twin's objects are there, and counted.
  EXPECT_GT(after_last.count("BrindleStyle"), 0u);
  EXPECT_GT(after_last.count("BrindleRcStyle"), 0u);
  EXPECT_GT(after_last.count("GC"), 0u);
  gtk_widget_destroy(gallery.menu);
  gtk_widget_destroy(gallery.window);
}

}  // namespace
}  // namespace brindle_gtk2
