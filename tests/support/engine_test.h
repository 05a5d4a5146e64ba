// What the engine's tests share: a private X server for the whole run, the engine loaded
// through the host's loader, a style bound to it, drawables, pictures of pixels read back
// and the checks every test ends with.
#ifndef BRINDLE_TESTS_ENGINE_TEST_H
#define BRINDLE_TESTS_ENGINE_TEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "brindle/host.h"

namespace brindle_test {

// The engine as GTK finds it: lib_brindle.so in the build's engine folder.
host::Engine *engine();

// Colours for the tests' styles: every role of the normal state distinct from the others
// and from black, white and the paper, so that a picture names each pixel's role.
host::StyleRecipe test_recipe();

// A picture of pixels, one letter per pixel, for the colours of `letters`; any other
// colour is '?'. Rows are joined with newlines so that a failing comparison shows both.
std::string picture(GdkWindow *drawable, int x, int y, int width, int height,
                    const std::map<std::uint32_t, char> &letters);
std::string lines(const std::vector<std::string> &rows);

// A detail as GTK+ 1.2's calls declare it, from a literal.
inline gchar *detail_of(const char *text) { return const_cast<gchar *>(text); }

// The calls of a trace at one depth of nesting: at depth 0 what the engine's own call did,
// at depth 1 what a request it made through GTK did itself.
std::vector<host::TraceCall> calls_at(const std::vector<host::TraceCall> &trace, int depth);
// Those calls as trace lines without their indent.
std::vector<std::string> at_depth(const std::vector<host::TraceCall> &trace, int depth);
inline std::vector<std::string> top_level(const std::vector<host::TraceCall> &trace) {
  return at_depth(trace, 0);
}
// True when a number among the call's arguments is negative.
bool has_negative_number(const host::TraceCall &call);
// Every call as the trace prints it (host::trace_stop()).
std::vector<std::string> lines_of(const std::vector<host::TraceCall> &trace);

// The letters of a style's colours in one state: L light, D dark, B bg, K black, W white,
// F fg, S the selected bg, N the normal light, '.' the paper.
std::map<std::uint32_t, char> letters(const GtkStyle *style, GtkStateType state);

// A private folder for one test, removed again with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  const std::string &path() const { return path_; }
  // Writes a file (`name` may lead through a folder made before) and answers its path.
  std::string write(const std::string &name, const std::string &text) const;
  // The names of what the folder itself holds.
  std::vector<std::string> files() const;

 private:
  std::string path_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A style made from a resource style bound to the engine.
  GtkStyle *make_style(const host::StyleRecipe &recipe);
  // One whose state has a white 2 x 2 background pixmap.
  GtkStyle *style_with_pixmap(GtkStateType state, host::StyleRecipe recipe = test_recipe());
  // Points the style at a copy of its class with other thicknesses, until the test ends:
  // the engine reads the thickness through style->klass on every call.
  void set_thickness(gint xthickness, gint ythickness);
  GdkWindow *make_window(int width, int height, const char *name = "win");
  GdkPixmap *make_pixmap(int width, int height, const char *name = "pix");
  std::string picture(GdkWindow *drawable, int width, int height,
                      GtkStateType state = GTK_STATE_NORMAL);

  // The critical messages logged so far.
  std::vector<std::string> criticals() const;

  GtkStyle *style = nullptr;       // the engine's style, of test_recipe()
  GtkStyleClass *klass = nullptr;  // style->klass
  host::LogCapture *log = nullptr;

 private:
  GtkStyleClass other_class_{};
  std::vector<GtkStyle *> styles_;
  std::vector<GtkRcStyle *> rc_styles_;
  std::vector<GdkWindow *> drawables_;
};

// A fixture whose draw() calls one of the style class's methods of a state, a shadow and a
// rectangle, with no widget and no detail: &GtkStyleClass::draw_check and its kind.
template <auto Method>
class RectMethodTest : public EngineTest {
 protected:
  void draw(GdkWindow *win, GtkStateType state, GtkShadowType shadow, GdkRectangle *area,
            int x, int y, int width, int height) {
    (klass->*Method)(style, win, state, shadow, area, nullptr, nullptr, x, y, width, height);
  }
};

}  // namespace brindle_test

#endif
