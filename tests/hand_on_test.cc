// What a C caller passes as a shadow type reaches GTK as it came: every request the engine
// makes with the caller's shadow type (gtk_paint_shadow, gtk_paint_box, gtk_draw_box)
// carries the same int, whatever it is, and so does the class method GTK dispatches it to.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine_test.h"
#include "hand_on_calls.h"

namespace brindle_test {
namespace {

struct Method {
  HandOnMethod method;
  const char *name;
  const char *request;  // what the engine asks GTK for with the caller's shadow type
  bool to_draw_box;     // GTK dispatches the request to draw_box, else to draw_shadow
};

const Method kMethods[] = {
    {HAND_ON_BOX, "box", "gtk_paint_shadow(win, 0, ", false},
    {HAND_ON_PROGRESS_TROUGH, "progress trough", "gtk_paint_shadow(win, 0, ", false},
    {HAND_ON_ARROW, "filled arrow", "gtk_paint_shadow(win, 0, ", false},
    {HAND_ON_SHADOW_GAP, "shadow gap", "gtk_paint_shadow(win, 0, ", false},
    {HAND_ON_BOX_GAP, "box gap", "gtk_paint_box(win, 0, ", true},
    {HAND_ON_EXTENSION, "extension", "gtk_paint_box(win, 0, ", true},
    {HAND_ON_TAB, "tab", "gtk_paint_box(win, 0, ", true},
    {HAND_ON_SLIDER, "slider", "gtk_draw_box(win, 0, ", true},
    {HAND_ON_HANDLE, "handle", "gtk_paint_box(win, 0, ", true},
};

// Outside GtkShadowType's five values, and two of them for comparison.
const gint kShadowTypes[] = {GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_OUT, -1, 5, 6, 7, 9, 100,
                             INT_MIN, INT_MAX};

class HandOn : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (HasFatalFailure()) return;
    progress_bar_ = host::widget_new(host::type_from_name("GtkProgressBar"));
  }
  void TearDown() override {
    if (style != nullptr) style->klass = klass;
    if (progress_bar_ != nullptr) host::widget_free(progress_bar_);
    EngineTest::TearDown();
  }

  void call(const Method &m, GdkWindow *win, gint shadow_type) {
    hand_on_call(m.method, style, win, progress_bar_, shadow_type);
  }

  // The engine's class with draw_shadow or draw_box replaced, as a program may install
  // its own through style->klass.
  void record_through(bool draw_box) {
    recording_ = *klass;
    if (draw_box)
      recording_.draw_box = hand_on_recording_slot;
    else
      recording_.draw_shadow = hand_on_recording_slot;
    style->klass = &recording_;
    hand_on_record_reset();
  }

 private:
  GtkWidget *progress_bar_ = nullptr;
  GtkStyleClass recording_{};
};

// The engine's own requests (depth 0 of the trace) that begin with `prefix`.
std::vector<std::string> requests(const std::vector<host::TraceCall> &trace,
                                  const std::string &prefix) {
  std::vector<std::string> found;
  for (const std::string &line : top_level(trace))
    if (line.starts_with(prefix)) found.push_back(line);
  return found;
}

TEST_F(HandOn, GtkIsHandedTheCallersShadowTypeInTheTrace) {
  GdkWindow *win = make_window(40, 30);
  for (const Method &m : kMethods)
    for (const gint shadow_type : kShadowTypes) {
      SCOPED_TRACE(std::string(m.name) + ", shadow type " + std::to_string(shadow_type));
      host::trace_start();
      call(m, win, shadow_type);
      const std::vector<std::string> found = requests(host::trace_stop_calls(), m.request);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_TRUE(found[0].starts_with(m.request + std::to_string(shadow_type) + ", "))
          << found[0];
    }
  EXPECT_TRUE(criticals().empty());
}

TEST_F(HandOn, AReplacedClassMethodReceivesTheCallersShadowType) {
  GdkWindow *win = make_window(40, 30);
  for (const Method &m : kMethods)
    for (const gint shadow_type : kShadowTypes) {
      SCOPED_TRACE(std::string(m.name) + ", shadow type " + std::to_string(shadow_type));
      record_through(m.to_draw_box);
      call(m, win, shadow_type);
      const HandOnRecord *record = hand_on_record();
      ASSERT_EQ(record->count, 1);
      EXPECT_EQ(record->shadow_types[0], shadow_type);
      style->klass = klass;
    }
  EXPECT_TRUE(criticals().empty());
}

// A box handed a shadow type of no frame still fills, as with GTK_SHADOW_NONE; the frame
// GTK then draws through the engine's draw_shadow is none.
TEST_F(HandOn, ABoxOfAnUnknownShadowTypeIsFilledWithoutFrame) {
  for (const gint shadow_type : {gint{GTK_SHADOW_NONE}, 5, 9, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(shadow_type);
    GdkWindow *win = make_window(6, 5);
    hand_on_call(HAND_ON_BOX, style, win, nullptr, shadow_type);
    EXPECT_EQ(picture(win, 6, 5), lines({"BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB"}));
  }
}

}  // namespace
}  // namespace brindle_test
