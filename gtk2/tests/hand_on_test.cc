// The twin hands a C caller's shadow type on to GTK 2 as it came: a class method GTK
// dispatches the request to receives the same int, whatever it is.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "hand_on_calls.h"
#include "gtk_environment.h"

namespace brindle_gtk2 {
namespace {

const auto *const environment =
    ::testing::AddGlobalTestEnvironment(new brindle_gtk2_test::GtkEnvironment);

struct Method {
  TwinHandOn method;
  const char *name;
  bool to_draw_box;  // GTK dispatches the request to draw_box, else to draw_shadow
  bool on_scale;     // the widget is a scale, else the window's toplevel
};

TEST(TwinHandOn, AReplacedClassMethodReceivesTheCallersShadowType) {
  GtkWidget *toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_size_request(toplevel, 60, 40);
  gtk_widget_realize(toplevel);
  GtkStyle *style = gtk_widget_get_style(toplevel);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(style), "BrindleStyle");
  GdkWindow *window = gtk_widget_get_window(toplevel);
  GtkWidget *scale = gtk_hscale_new_with_range(0, 10, 1);
  g_object_ref_sink(scale);

  const Method methods[] = {
      {TWIN_HAND_ON_BOX, "box", false, false},
      {TWIN_HAND_ON_SCROLLBAR, "scrollbar slider", true, false},
      {TWIN_HAND_ON_SCALE, "scale slider", true, false},
      {TWIN_HAND_ON_HANDLE, "handle", true, false},
      {TWIN_HAND_ON_SHADOW_GAP, "shadow gap", false, false},
      {TWIN_HAND_ON_BOX_GAP, "box gap", true, false},
      {TWIN_HAND_ON_EXTENSION, "extension", true, false},
      {TWIN_HAND_ON_TROUGH, "scale trough", false, true},
      {TWIN_HAND_ON_ARROW, "small filled arrow", true, false},
  };
  GtkStyleClass *klass = GTK_STYLE_GET_CLASS(style);
  for (const Method &m : methods)
    for (const gint shadow_type : {gint{GTK_SHADOW_OUT}, -1, 5, 7, 9, 100, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(std::string(m.name) + ", shadow type " + std::to_string(shadow_type));
      // The class is the style type's own: it is restored before anything else draws.
      auto &slot = m.to_draw_box ? klass->draw_box : klass->draw_shadow;
      const auto engine_slot = slot;
      slot = twin_recording_slot;
      twin_record_reset();
      twin_hand_on_call(m.method, style, window, m.on_scale ? scale : toplevel, shadow_type);
      slot = engine_slot;
      ASSERT_EQ(twin_recorded_count(), 1);
      EXPECT_EQ(twin_recorded_shadow_type(), shadow_type);
    }
  g_object_unref(scale);
  gtk_widget_destroy(toplevel);
}

}  // namespace
}  // namespace brindle_gtk2
