/*
 * Runs the engine's tests against one X server and one loaded engine, and turns what they draw or
 * call into text that can be compared. The global environment brings the server up before the
 * first test, and engine() loads the engine at its first use. Each EngineTest then makes its own
 * style and records every style and drawable it hands out, so that TearDown can check them for
 * leftovers and free them. Pixels become pictures through the colour map of letters(), and traces
 * become lines.
 */
#include "engine_test.h"

#include <unistd.h>

#include <fstream>

#include "xvfb.h"

namespace brindle_test {
namespace {

// One X server for the whole run.
class XEnvironment : public ::testing::Environment {
 public:
  // The server has to run before its name is known, so a failed start returns here and no
  // connection is tried.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(display_.start(&error)) << error;
    ASSERT_TRUE(host::open_display(display_.name().c_str(), &error)) << error;
  }
  // The reverse of SetUp: Xlib treats a server that vanishes under an open connection as a fatal
  // error, so the connection goes first.
  void TearDown() override {
    host::close_display();
    display_.stop();
  }

 private:
  brindle::TestDisplay display_;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the environment
// and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment *const x_environment =
    ::testing::AddGlobalTestEnvironment(new XEnvironment);

}  // namespace

host::Engine *engine() {
  // The load is tried once for the whole run. A failure is kept too: later calls return the same
  // null without a second message, and SetUp asserts on it in every test.
  static host::Engine *loaded = [] {
    std::string error;
    host::Engine *e = host::engine_load("_brindle", {std::string(BRINDLE_ENGINE_DIR)}, &error);
    if (e == nullptr) ADD_FAILURE() << error;
    return e;
  }();
  return loaded;
}

host::StyleRecipe test_recipe() {
  host::StyleRecipe recipe;
  recipe.bg[GTK_STATE_NORMAL] = host::color_hex(0x8080a0);
  recipe.bg[GTK_STATE_ACTIVE] = host::color_hex(0x70a070);
  recipe.bg[GTK_STATE_PRELIGHT] = host::color_hex(0xa09070);
  recipe.bg[GTK_STATE_SELECTED] = host::color_hex(0x203090);
  recipe.bg[GTK_STATE_INSENSITIVE] = host::color_hex(0x909090);
  recipe.fg[GTK_STATE_NORMAL] = host::color_hex(0x401010);
  recipe.fg[GTK_STATE_ACTIVE] = host::color_hex(0x104010);
  recipe.fg[GTK_STATE_PRELIGHT] = host::color_hex(0x101040);
  recipe.fg[GTK_STATE_SELECTED] = host::color_hex(0xf0f0c0);
  recipe.fg[GTK_STATE_INSENSITIVE] = host::color_hex(0x606060);
  return recipe;
}

std::string lines(const std::vector<std::string> &rows) {
  // The leading newline puts the first row on a line of its own in a failure message: rows "ab"
  // and "cd" give "\nab\ncd\n".
  std::string out = "\n";
  for (const std::string &row : rows) out += row + "\n";
  return out;
}

std::vector<host::TraceCall> calls_at(const std::vector<host::TraceCall> &trace, int depth) {
  std::vector<host::TraceCall> out;
  for (const host::TraceCall &call : trace)
    if (call.depth == depth) out.push_back(call);
  return out;
}

std::vector<std::string> at_depth(const std::vector<host::TraceCall> &trace, int depth) {
  std::vector<std::string> out;
  // Taken by value, so clearing the depth, which text() would show as an indent, leaves the
  // caller's trace as it was.
  for (host::TraceCall call : calls_at(trace, depth)) {
    call.depth = 0;
    out.push_back(call.text());
  }
  return out;
}

bool has_negative_number(const host::TraceCall &call) {
  for (const host::TraceCall::Arg &arg : call.args)
    if (const long long *n = std::get_if<long long>(&arg); n != nullptr && *n < 0) return true;
  return false;
}

std::vector<std::string> lines_of(const std::vector<host::TraceCall> &trace) {
  std::vector<std::string> out;
  for (const host::TraceCall &call : trace) out.push_back(call.text());
  return out;
}

std::string picture(GdkWindow *drawable, int x, int y, int width, int height,
                    const std::map<std::uint32_t, char> &letters) {
  const std::vector<std::uint32_t> pixels = host::read_pixels(drawable, x, y, width, height);
  std::vector<std::string> rows;
  for (int row = 0; row < height; ++row) {
    std::string text;
    for (int col = 0; col < width; ++col) {
      // Pixels come row by row: at width 30, column 5 of row 2 is index 65. An index past the end
      // of a short read gives '?'.
      const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(col);
      const auto it = i < pixels.size() ? letters.find(pixels[i]) : letters.end();
      text += it != letters.end() ? it->second : '?';
    }
    rows.push_back(text);
  }
  return lines(rows);
}

std::map<std::uint32_t, char> letters(const GtkStyle *style, GtkStateType state) {
  std::map<std::uint32_t, char> map;
  // Later entries give way to earlier ones where two roles share a colour.
  const std::pair<std::uint32_t, char> roles[] = {
      {host::kPaper, '.'},
      {host::rgb_of(style->black), 'K'},
      {host::rgb_of(style->white), 'W'},
      {host::rgb_of(style->light[state]), 'L'},
      {host::rgb_of(style->dark[state]), 'D'},
      {host::rgb_of(style->bg[state]), 'B'},
      {host::rgb_of(style->fg[state]), 'F'},
      {host::rgb_of(style->bg[GTK_STATE_SELECTED]), 'S'},
      {host::rgb_of(style->light[GTK_STATE_NORMAL]), 'N'},
  };
  // emplace keeps the first letter of a colour. In the selected state the state's bg is also the
  // selected bg, so it shows as B and S is dropped; in the normal state L wins over N in the same
  // way.
  for (const auto &[rgb, letter] : roles) map.emplace(rgb, letter);
  return map;
}

namespace {

void remove_tree(const std::string &path) {
  // The link test comes first because the folder test follows links; a link to a folder is
  // unlinked and its target kept.
  if (!g_file_test(path.c_str(), G_FILE_TEST_IS_SYMLINK) &&
      g_file_test(path.c_str(), G_FILE_TEST_IS_DIR)) {
    if (GDir *d = g_dir_open(path.c_str(), 0, nullptr)) {
      while (const gchar *name = g_dir_read_name(d)) remove_tree(path + "/" + name);
      g_dir_close(d);
    }
    // rmdir takes only an empty folder, so the contents go before it.
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

}  // namespace

TempDir::TempDir() {
  gchar *dir = g_dir_make_tmp("brindle-test-XXXXXX", nullptr);
  if (dir == nullptr) {
    ADD_FAILURE() << "no temporary folder";
    // Marks that no folder was made, so the destructor has nothing to remove.
    path_ = "/nonexistent";
    return;
  }
  path_ = dir;
  g_free(dir);
}

TempDir::~TempDir() {
  if (path_ != "/nonexistent") remove_tree(path_);
}

std::string TempDir::write(const std::string &name, const std::string &text) const {
  const std::string path = path_ + "/" + name;
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Names come in the order the folder yields them, so sort them before comparing more than one.
std::vector<std::string> TempDir::files() const {
  std::vector<std::string> names;
  if (GDir *d = g_dir_open(path_.c_str(), 0, nullptr)) {
    while (const gchar *name = g_dir_read_name(d)) names.push_back(name);
    g_dir_close(d);
  }
  return names;
}

// When an assertion fails here the test body is skipped but TearDown still runs, with style and
// log possibly null.
void EngineTest::SetUp() {
  ASSERT_NE(host::x_display(), nullptr);
  ASSERT_NE(engine(), nullptr);
  log = new host::LogCapture;
  style = make_style(test_recipe());
  klass = style->klass;
}

void EngineTest::TearDown() {
  // other_class_ dies with the fixture, so the style gets its real class back before anything
  // below uses or releases it.
  if (style != nullptr) style->klass = klass;  // after set_thickness
  // The checks come before the frees, since they look at GCs of styles that must still exist.
  for (GtkStyle *s : styles_) {
    std::string role;
    EXPECT_TRUE(host::style_gcs_unclipped(s, &role)) << role << " is left clipped";
  }
  EXPECT_EQ(host::live_engine_pixmaps(), 0) << "a pixmap made by the engine is still alive";
  EXPECT_EQ(host::x_error_count(), 0) << host::last_x_error();
  // A test that stopped early may have left the trace running, which would carry over into the
  // next test.
  if (host::tracing()) host::trace_stop();
  for (GdkWindow *d : drawables_) host::drawable_free(d);
  for (GtkStyle *s : styles_) host::style_unref(s);
  for (GtkRcStyle *rc : rc_styles_) host::rc_style_free(rc);
  delete log;
  log = nullptr;
}

// The fixture owns the result, so callers must not unref it. EXPECT is used because ASSERT cannot
// return from a function with a value.
GtkStyle *EngineTest::make_style(const host::StyleRecipe &recipe) {
  GtkRcStyle *rc = nullptr;
  GtkStyle *s = host::engine_style(engine(), recipe, &rc, "brindle-test");
  EXPECT_NE(s, nullptr) << "the engine refused an empty block";
  if (s != nullptr)
    rc_styles_.push_back(rc);
  else
    s = host::style_new(recipe);  // a style to fail on rather than crash on
  styles_.push_back(s);
  return s;
}

// The recipe is a copy, so the caller's stays without the tile, and the tile is freed with the
// other drawables.
GtkStyle *EngineTest::style_with_pixmap(GtkStateType state, host::StyleRecipe recipe) {
  GdkPixmap *tile = make_pixmap(2, 2, "tile");
  host::drawable_fill(tile, 0xffffff);
  recipe.bg_pixmap[state] = tile;
  return make_style(recipe);
}

void EngineTest::set_thickness(gint xthickness, gint ythickness) {
  // Copied from klass, not style->klass, so a second call starts again from the original class,
  // which is itself never changed.
  other_class_ = *klass;
  other_class_.xthickness = xthickness;
  other_class_.ythickness = ythickness;
  style->klass = &other_class_;
}

GdkWindow *EngineTest::make_window(int width, int height, const char *name) {
  GdkWindow *w = host::window_new(width, height, name);
  drawables_.push_back(w);
  return w;
}

GdkPixmap *EngineTest::make_pixmap(int width, int height, const char *name) {
  GdkPixmap *p = host::pixmap_new(width, height, name);
  drawables_.push_back(p);
  return p;
}

// Colours are read from the fixture's own style, even if the drawable was painted with another
// one.
std::string EngineTest::picture(GdkWindow *drawable, int width, int height, GtkStateType state) {
  return brindle_test::picture(drawable, 0, 0, width, height, letters(style, state));
}

std::vector<std::string> EngineTest::criticals() const {
  std::vector<std::string> out;
  for (const auto &m : log->messages())
    if (m.level == G_LOG_LEVEL_CRITICAL) out.push_back(m.text);
  return out;
}

}  // namespace brindle_test
