// The module as GTK+ 1.2 meets it: found by name, its hooks, its engine block, and the
// one style class every style bound to it shares.

#include <gtest/gtest.h>

#include "engine_test.h"

namespace brindle_test {
namespace {

TEST(ModuleLoad, FoundByNameInTheModulePath) {
  std::string error;
  host::Engine *e = host::engine_load("_brindle", {"/nonexistent", std::string(BRINDLE_ENGINE_DIR)}, &error);
  ASSERT_NE(e, nullptr) << error;
  EXPECT_EQ(e->path, std::string(BRINDLE_ENGINE_DIR) + "/lib_brindle.so");
  host::engine_unload(e);

  EXPECT_EQ(host::engine_load("brindle", {std::string(BRINDLE_ENGINE_DIR)}, &error), nullptr);
  EXPECT_NE(error.find("libbrindle.so"), std::string::npos) << error;
}

// GTK would call a background hook in place of its own default background, which lays
// the engine's troughs. (The other hooks are called by every test that makes a style.)
TEST(ModuleLoad, NoBackgroundHook) {
  host::Engine *e = engine();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->hooks.set_background, nullptr);
}

// The hook sees the scanner just past the block's opening brace.
struct BlockCase {
  const char *after_brace;
  guint token;       // what the hook returns
  guint next_token;  // what the scanner holds afterwards
};

class EngineBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(EngineBlock, OnlyAnEmptyBlockIsAccepted) {
  const BlockCase &c = GetParam();
  GtkRcStyle *rc = host::rc_style_new("block");
  rc->engine_data = reinterpret_cast<gpointer>(0x1);  // shows whether the hook wrote it
  const host::ParseResult r = host::engine_parse(engine(), rc, c.after_brace);
  EXPECT_EQ(r.token, c.token);
  EXPECT_EQ(r.next_token, c.next_token);
  if (c.token == G_TOKEN_NONE)
    EXPECT_EQ(rc->engine_data, nullptr);
  else
    EXPECT_EQ(rc->engine_data, reinterpret_cast<gpointer>(0x1));
  rc->engine_data = nullptr;
  host::rc_style_free(rc);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, EngineBlock,
    ::testing::Values(
        BlockCase{"}", G_TOKEN_NONE, G_TOKEN_EOF},
        BlockCase{"} name", G_TOKEN_NONE, G_TOKEN_IDENTIFIER},
        // Anything else: exactly the first token of the content is consumed.
        BlockCase{"shape = 1 }", G_TOKEN_RIGHT_CURLY, '='},
        BlockCase{"\"text\" }", G_TOKEN_RIGHT_CURLY, G_TOKEN_RIGHT_CURLY},
        BlockCase{"42 }", G_TOKEN_RIGHT_CURLY, G_TOKEN_RIGHT_CURLY},
        BlockCase{"{ } }", G_TOKEN_RIGHT_CURLY, G_TOKEN_RIGHT_CURLY}));

class Binding : public EngineTest {};

TEST_F(Binding, StylesOfTwoResourceStylesShareTheOneClass) {
  GtkStyle *other = make_style(test_recipe());
  EXPECT_EQ(other->klass, style->klass);
  EXPECT_NE(style->klass, host::default_style_class());
  EXPECT_EQ(style->klass->xthickness, 2);
  EXPECT_EQ(style->klass->ythickness, 2);
  EXPECT_EQ(style->engine_data, nullptr);
}

TEST_F(Binding, EverySlotIsTheEnginesOwn) {
  using Slot = void (*)();
  const auto *slots = reinterpret_cast<const Slot *>(&klass->draw_hline);
  for (int i = 0; i < 21; ++i) EXPECT_NE(slots[i], nullptr) << "slot " << i;
}

// Programs of GTK+ 1.2's era set a widget's thickness through style->klass: a class in
// read-only memory would crash them here, and no other test writes the engine's own class.
// The engine reads what they wrote: a groove three pixels deep, as a copy of the class
// with that thickness draws it.
TEST_F(Binding, TheClassIsWritableThroughTheStyle) {
  GdkWindow *two = make_window(8, 5);
  gtk_paint_hline(style, two, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 0, 7, 1);
  GdkWindow *copied = make_window(8, 5);
  set_thickness(2, 3);
  gtk_paint_hline(style, copied, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 0, 7, 1);
  style->klass = klass;

  GdkWindow *written = make_window(8, 5);
  const gint saved = style->klass->ythickness;
  style->klass->ythickness = 3;
  gtk_paint_hline(style, written, GTK_STATE_NORMAL, nullptr, nullptr, nullptr, 0, 7, 1);
  style->klass->ythickness = saved;
  EXPECT_EQ(picture(written, 8, 5), picture(copied, 8, 5));
  EXPECT_NE(picture(written, 8, 5), picture(two, 8, 5));
}

// gtk_style_copy makes a fresh style of GTK's default class and asks the engine to
// duplicate; the copy keeps the engine's look and nothing else of the style changes.
TEST_F(Binding, ACopyOfAStyleKeepsTheEnginesClass) {
  GtkStyle *copy = gtk_style_copy(style);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->klass, style->klass);
  EXPECT_EQ(copy->engine, style->engine);
  EXPECT_EQ(copy->engine_data, nullptr);
  EXPECT_EQ(host::rgb_of(copy->bg[GTK_STATE_NORMAL]), host::rgb_of(style->bg[GTK_STATE_NORMAL]));

  GdkWindow *win = make_window(12, 8);
  gtk_paint_box(copy, win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0,
                12, 8);
  EXPECT_EQ(picture(win, 12, 8), lines({
                                     "LLLLLLLLLLLK",
                                     "LBBBBBBBBBBK",
                                     "LBBBBBBBBBDK",
                                     "LBBBBBBBBBDK",
                                     "LBBBBBBBBBDK",
                                     "LBBBBBBBBBDK",
                                     "LBDDDDDDDDDK",
                                     "KKKKKKKKKKKK",
                                 }));
  host::style_unref(copy);
}

}  // namespace
}  // namespace brindle_test
