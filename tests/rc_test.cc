// The host's resource-file reader: which style a widget's path is given, colours in both
// notations, include and module_path, the engine block handed to the engine's hook, and
// errors that name the file, line and column.

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "brindle/rc.h"
#include "engine_test.h"

namespace brindle_test {
namespace {

struct PatternCase {
  const char *pattern;
  const char *text;
  bool matches;
};

TEST(RcPattern, StarAndQuestionMarkMatchAsGtkMatchesPaths) {
  const PatternCase cases[] = {
      {"*", "", true},
      {"*", "GtkWindow.GtkButton", true},
      {"GtkWindow.GtkButton", "GtkWindow.GtkButton", true},
      {"GtkWindow.GtkButton", "GtkWindow.GtkButtonX", false},  // the whole path
      {"*GtkButton", "GtkWindow.GtkToggleButton", false},
      {"*Button", "GtkWindow.GtkToggleButton", true},
      {"*.GtkButton", "GtkButton", false},
      {"Gtk?indow", "GtkWindow", true},
      {"Gtk?indow", "Gtkindow", false},  // '?' is exactly one character
      {"*Menu*Item*", "GtkWindow.GtkMenu.GtkMenuItem", true},
      {"*a*b", "xaxbxb", true},   // a later 'b' after a false start
      {"*a*b", "xaxbxbc", false},
      {"**?", "a", true},
      {"*?*?", "a", false},
  };
  for (const PatternCase &c : cases)
    EXPECT_EQ(host::rc_pattern_match(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
}

// Four styles, each with a foreground of its own, bound in the order a theme binds them.
constexpr const char kBindings[] = R"(
style "all" { fg[NORMAL] = "#100000" bg[NORMAL] = "#010000" base[NORMAL] = "#000001" }
style "button" { fg[NORMAL] = "#200000" }
style "toggle" { fg[NORMAL] = "#300000" bg[NORMAL] = "#030000" }
style "late" { fg[NORMAL] = "#400000" }
style "named" { fg[NORMAL] = "#500000" }
widget_class "*" style "all"
widget_class "*.GtkButton" style "button"
widget_class "*.GtkToggle?utton" style "toggle"
widget_class "GtkWindow.GtkButton" style "late"
widget "main.ok*" style "named"
)";

struct LookupCase {
  const char *class_path;
  const char *widget_path;
  const char *styles;  // merged, the winning one first
  std::uint32_t fg;
  std::uint32_t bg;
};

TEST(RcBindings, EveryMatchingStyleIsMergedWidgetAndLaterBindingsFirst) {
  host::RcFile rc;
  host::RcError error;
  ASSERT_TRUE(rc.parse_string(kBindings, "bindings.rc", ".", &error)) << error.text();
  const LookupCase cases[] = {
      {"GtkWindow", "", "all", 0x100000, 0x010000},
      // The later binding beats the earlier one for a field both set.
      {"GtkWindow.GtkButton", "", "late+button+all", 0x400000, 0x010000},
      {"GtkDialog.GtkButton", "", "button+all", 0x200000, 0x010000},
      {"GtkWindow.GtkToggleButton", "", "toggle+all", 0x300000, 0x030000},
      {"GtkWindow.GtkToggleXutton", "", "toggle+all", 0x300000, 0x030000},
      {"GtkWindow.GtkToggleBbutton", "", "all", 0x100000, 0x010000},
      // A widget binding comes before every class binding.
      {"GtkWindow.GtkButton", "main.ok", "named+late+button+all", 0x500000, 0x010000},
      {"GtkWindow.GtkButton", "main.cancel", "late+button+all", 0x400000, 0x010000},
  };
  for (const LookupCase &c : cases) {
    SCOPED_TRACE(std::string(c.class_path) + " " + c.widget_path);
    const std::optional<host::RcStyleRecipe> style = rc.lookup(c.class_path, c.widget_path);
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->name, c.styles);
    ASSERT_TRUE(style->color(GTK_RC_FG, GTK_STATE_NORMAL) && style->color(GTK_RC_BG, GTK_STATE_NORMAL));
    EXPECT_EQ(host::rgb_of(*style->color(GTK_RC_FG, GTK_STATE_NORMAL)), c.fg);
    EXPECT_EQ(host::rgb_of(*style->color(GTK_RC_BG, GTK_STATE_NORMAL)), c.bg);
    ASSERT_TRUE(style->color(GTK_RC_BASE, GTK_STATE_NORMAL));  // only "all" sets it
    EXPECT_EQ(host::rgb_of(*style->color(GTK_RC_BASE, GTK_STATE_NORMAL)), 0x000001u);
    EXPECT_FALSE(style->color(GTK_RC_FG, GTK_STATE_ACTIVE));
  }
  host::RcFile unbound;
  ASSERT_TRUE(unbound.parse_string("style \"a\" { }", "unbound.rc", ".", &error));
  EXPECT_FALSE(unbound.lookup("GtkWindow").has_value());
}

struct ColourCase {
  const char *value;
  std::uint16_t red, green, blue;
};

TEST(RcColours, BracesAndStringsAsGtkReadsThem) {
  const ColourCase cases[] = {
      // Floats are fractions of full intensity, integers the 16-bit value; both clamped.
      {"{ 1.0, 0.5, 0 }", 0xffff, 0x7fff, 0},
      {"{ 65535, 32768, 0 }", 0xffff, 0x8000, 0},
      {"{ 2.0, 70000, 0.25 }", 0xffff, 0xffff, 0x3fff},
      // Strings as X parses them: the digits are the high bits of each channel.
      {"\"#ff8000\"", 0xff00, 0x8000, 0},
      {"\"#f80\"", 0xf000, 0x8000, 0},
      {"\"#123456789abc\"", 0x1234, 0x5678, 0x9abc},
      {"\"white\"", 0xffff, 0xffff, 0xffff},  // the X server's colour names
  };
  for (const ColourCase &c : cases) {
    SCOPED_TRACE(c.value);
    host::RcFile rc;
    host::RcError error;
    const std::string text = std::string("style \"s\" { bg[PRELIGHT] = ") + c.value + " }";
    ASSERT_TRUE(rc.parse_string(text, "colour.rc", ".", &error)) << error.text();
    const host::RcStyleRecipe *style = rc.find("s");
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(style->color(GTK_RC_BG, GTK_STATE_PRELIGHT));
    const GdkColor got = *style->color(GTK_RC_BG, GTK_STATE_PRELIGHT);
    EXPECT_EQ(got.red, c.red);
    EXPECT_EQ(got.green, c.green);
    EXPECT_EQ(got.blue, c.blue);
    // GTK's resource style records the colour and its flag too.
    EXPECT_EQ(style->rc_style->color_flags[GTK_STATE_PRELIGHT], GTK_RC_BG);
    EXPECT_EQ(style->rc_style->bg[GTK_STATE_PRELIGHT].green, c.green);
  }
}

class RcFiles : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(mkdir((dir_ + "/theme").c_str(), 0700), 0);
  }
  std::string write(const std::string &name, const std::string &text) {
    return temp_.write(name, text);
  }
  TempDir temp_;
  const std::string dir_ = temp_.path();
};

TEST_F(RcFiles, IncludesAreRelativeToTheIncludingFileAndModulePathFindsTheEngine) {
  const std::string top = write("gtkrc", "include \"theme/gtkrc\"\nwidget_class \"*\" style \"t\"\n");
  write("theme/gtkrc", std::string("module_path \"/nonexistent::") + BRINDLE_ENGINE_DIR +
                           "\"\ninclude \"colours\"\nstyle \"t\" = \"base\" {\n"
                           "  engine \"_brindle\" { }\n  font = \"fixed\"\n}\n");
  write("theme/colours", "style \"base\" { bg[NORMAL] = { 0.5, 0.5, 0.5 } }\n");

  // No default folder: the engine is found through module_path alone.
  host::RcFile rc;
  host::RcError error;
  ASSERT_TRUE(rc.parse_file(top, &error)) << error.text();
  EXPECT_EQ(rc.module_path(), (std::vector<std::string>{"/nonexistent", BRINDLE_ENGINE_DIR}));
  ASSERT_EQ(rc.engines().size(), 1u);
  EXPECT_EQ(rc.engines()[0]->path, std::string(BRINDLE_ENGINE_DIR) + "/lib_brindle.so");

  // The block went to the engine's hook, which consumed its closing brace: the rest of
  // the style was read, and the style inherits its parent's colour.
  const host::RcStyleRecipe *t = rc.find("t");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->font(), "fixed");
  EXPECT_EQ(t->rc_style->engine, &rc.engines()[0]->hooks);
  EXPECT_EQ(t->rc_style->engine_data, nullptr);
  ASSERT_TRUE(t->color(GTK_RC_BG, GTK_STATE_NORMAL));
  EXPECT_EQ(t->color(GTK_RC_BG, GTK_STATE_NORMAL)->red, 0x7fff);

  // The style GTK makes from it draws with the engine's class and the theme's colours.
  GtkStyle *made = rc.style_for("GtkWindow.GtkButton");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->klass, host::default_style_class());
  EXPECT_EQ(made->klass->xthickness, 2);
  EXPECT_EQ(made->bg[GTK_STATE_NORMAL].red, 0x7fff);
  host::style_unref(made);
}

struct ErrorCase {
  const char *text;
  int line;
  int column;
  const char *message;  // a part of it
};

TEST_F(RcFiles, MalformedFilesNameTheFileLineAndColumn) {
  const std::string module_path = std::string("module_path \"") + BRINDLE_ENGINE_DIR + "\"\n";
  const ErrorCase cases[] = {
      {"colour = 1\n", 2, 6, "unexpected identifier 'colour'"},
      {"# a comment\n/* and\n   another */ style 5\n", 4, 21,
       "unexpected number '5', expected string constant"},
      {"style \"a\" { bg[NORMAL] = { 1.0, 0.5 } }\n", 2, 37, "expected character ','"},
      {"style \"a\" { bg[NORMAL] = \"#12345\" }\n", 2, 33, "not a colour"},
      {"style \"a\" { bg[BRIGHT] = \"#123456\" }\n", 2, 21, "expected NORMAL, ACTIVE"},
      {"style \"a\" { bg_pixmap[NORMAL] = \"x.xpm\" }\n", 2, 21, "keyword 'bg_pixmap'"},
      {"style \"a\" {\n  engine \"_brindle\" { shape = 1 }\n}\n", 3, 27,
       "expected character '}' - engine \"_brindle\" does not take this block"},
      {"style \"a\" { engine \"nope\" { } }\n", 2, 27, "libnope.so"},
      {"style \"a\" = \"b\" { }\n", 2, 15, "no style named \"b\""},
      {"style \"a\" { }\nwidget_class \"*\" style \"b\"\n", 3, 26, "no style named \"b\""},
      {"style \"a\" { fg[NORMAL] = { 1, 1, 1 }\n", 3, 0, "end of file"},
      {"include \"missing\"\n", 2, 17, "cannot include \"missing\""},
      {"style \"a\n{ }\n", 4, 1, "unterminated string constant"},
      {"style \"a\" { font = \"fixed\" } @\n", 2, 30, "unexpected character '@'"},
  };
  for (const ErrorCase &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = write("bad", module_path + c.text);
    host::RcFile rc;
    host::RcError error;
    EXPECT_FALSE(rc.parse_file(path, &error));
    EXPECT_EQ(error.file, path);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    EXPECT_EQ(error.text().rfind(path + ":" + std::to_string(c.line) + ":" +
                                     std::to_string(c.column) + ": ", 0),
              0u)
        << error.text();
  }
}

struct NastyCase {
  std::string text;
  int line;
  int column;
  const char *message;  // a part of it
};

TEST_F(RcFiles, NastyInputsGiveAnErrorNotACrashOrAHang) {
  const NastyCase cases[] = {
      // The scanner stops at a NUL byte: what follows must not be dropped unread.
      {std::string("style \"a\" { }\n\0style \"b\" { }\n", 29), 2, 1, "NUL byte"},
      {std::string("style \"a\0\" { }\n", 15), 1, 9, "unterminated string constant"},
      {"\xff\xfe", 1, 1, "character '\\377'"},
      {"style \"a\" {\n  /* never closed\n}\n", 4, 1, "unterminated comment"},
      {"style \"a\" {", 1, 11, "end of file"},
      {"style \"a\" { engine \"_brindle\" {", 1, 31, "does not take this block"},
      {"include \"/dev/zero\"\n", 1, 19, "not a regular file"},
      {"include \"theme\"\n", 1, 15, "cannot include \"theme\""},
      {"include \"\"\n", 1, 10, "cannot include \"\""},
  };
  const std::string module_path = std::string("module_path \"") + BRINDLE_ENGINE_DIR + "\"\n";
  for (const NastyCase &c : cases) {
    SCOPED_TRACE(c.message);
    const std::string path = write("nasty", module_path + c.text);
    host::RcFile rc;
    host::RcError error;
    EXPECT_FALSE(rc.parse_file(path, &error));
    EXPECT_EQ(error.text().rfind(path + ":" + std::to_string(c.line + 1) + ":" +
                                     std::to_string(c.column) + ": ", 0),
              0u)
        << error.text();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }

  // Numbers beyond any channel are clamped; an empty file is a theme without styles.
  host::RcFile rc;
  host::RcError error;
  ASSERT_TRUE(rc.parse_file(write("huge", "style \"h\" { bg[NORMAL] = { 99999999999999999999999, "
                                          "1e999, 0x7fffffffffffffffffff } }\n"),
                            &error))
      << error.text();
  const GdkColor huge = *rc.find("h")->color(GTK_RC_BG, GTK_STATE_NORMAL);
  EXPECT_EQ(huge.red, 0xffff);
  EXPECT_EQ(huge.green, 0xffff);
  EXPECT_EQ(huge.blue, 0xffff);
  EXPECT_TRUE(rc.parse_file(write("empty", ""), &error)) << error.text();

  // A file that is its own parent keeps what it has.
  ASSERT_TRUE(rc.parse_string("style \"s\" { font = \"fixed\" }\nstyle \"s\" = \"s\" { }\n",
                              "self.rc", dir_, &error))
      << error.text();
  EXPECT_EQ(rc.find("s")->font(), "fixed");
  EXPECT_STREQ(rc.find("s")->rc_style->font_name, "fixed");

  // A name given as a directory, or as the top file, is no resource file.
  host::RcFile top;
  EXPECT_FALSE(top.parse_file(dir_, &error));
  EXPECT_EQ(error.text(), dir_ + ": not a regular file");
}

// Includes nest as deep as a theme needs, not as deep as the stack goes, and a file that
// includes another twice cannot multiply the reading without end.
TEST_F(RcFiles, IncludesAreBoundedInDepthAndInNumber) {
  std::string first;
  for (int i = 0; i < 70; ++i) {
    const std::string path = write("deep" + std::to_string(i),
                                   "include \"deep" + std::to_string(i + 1) + "\"\n");
    if (i == 0) first = path;
  }
  write("deep70", "");
  host::RcFile deep;
  host::RcError error;
  EXPECT_FALSE(deep.parse_file(first, &error));
  EXPECT_EQ(error.file, dir_ + "/deep63");
  EXPECT_NE(error.message.find("nests more than 64 files"), std::string::npos) << error.message;

  // Twelve levels of two includes each would read 8190 files.
  for (int i = 0; i < 12; ++i) {
    const std::string next = "twice" + std::to_string(i + 1);
    const std::string path = write("twice" + std::to_string(i),
                                   "include \"" + next + "\"\ninclude \"" + next + "\"\n");
    if (i == 0) first = path;
  }
  write("twice12", "style \"leaf\" { }\n");
  host::RcFile wide;
  EXPECT_FALSE(wide.parse_file(first, &error));
  EXPECT_NE(error.message.find("goes past 1000 includes"), std::string::npos) << error.message;
  EXPECT_NE(wide.find("leaf"), nullptr);  // what was read before it stays
  EXPECT_TRUE(wide.parse_file(write("after", "include \"twice12\"\n"), &error)) << error.text();
}

TEST_F(RcFiles, AnErrorInAnIncludedFileNamesThatFileAndIncludeCyclesAreRefused) {
  const std::string top = write("gtkrc", "include \"theme/inner\"\n");
  const std::string inner = write("theme/inner", "style \"a\" {\n  font \"fixed\"\n}\n");
  host::RcFile rc;
  host::RcError error;
  EXPECT_FALSE(rc.parse_file(top, &error));
  EXPECT_EQ(error.text().rfind(inner + ":2:14: unexpected string constant \"fixed\", expected character '='", 0), 0u)
      << error.text();

  const std::string loop = write("loop", "style \"a\" { }\ninclude \"theme/../loop\"\n");
  host::RcFile cyclic;
  EXPECT_FALSE(cyclic.parse_file(loop, &error));
  // The bound on depth ends the cycle, in the file that closes it.
  EXPECT_TRUE(error.file.ends_with("/loop")) << error.file;
  EXPECT_EQ(error.line, 2);
  EXPECT_NE(error.message.find("an include cycle"), std::string::npos) << error.message;
}

// A theme of n styles, each derived from the one before and bound to a widget: every style,
// parent and binding is a lookup by name.
std::string many_styles(int n) {
  std::string text = "style \"s0\" { }\n";
  for (int i = 1; i < n; ++i) {
    const std::string name = "s" + std::to_string(i);
    text += "style \"" + name + "\" = \"s" + std::to_string(i - 1) +
            "\" { bg[NORMAL] = \"#102030\" }\n";
    text += "widget \"w" + std::to_string(i) + "\" style \"" + name + "\"\n";
  }
  return text;
}

double cpu_seconds_to_read(const std::string &text) {
  timespec start{}, end{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  host::RcFile rc;
  host::RcError error;
  EXPECT_TRUE(rc.parse_string(text, "many", ".", &error)) << error.text();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) +
         1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
}

// Eight times the styles cost about eight times the CPU time; a lookup that walks the
// styles makes it sixty-four. The bound lies between, and the best of three runs of each
// keeps a busy machine's stalls out of the ratio.
TEST(RcScale, ReadingGrowsLinearlyWithTheNumberOfStyles) {
  const std::string small = many_styles(10000);
  const std::string large = many_styles(80000);
  double small_seconds = cpu_seconds_to_read(small);
  for (int i = 0; i < 2; ++i) small_seconds = std::min(small_seconds, cpu_seconds_to_read(small));
  double large_seconds = cpu_seconds_to_read(large);
  for (int i = 0; i < 2 && large_seconds > 24 * small_seconds; ++i)
    large_seconds = std::min(large_seconds, cpu_seconds_to_read(large));
  EXPECT_LT(large_seconds, 24 * small_seconds)
      << "10,000 styles: " << small_seconds << " s, 80,000: " << large_seconds << " s";
}

}  // namespace
}  // namespace brindle_test
