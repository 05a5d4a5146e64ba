// The bevel of every frame: each shadow type by its pixels, the order of its clip calls
// and lines, and the sizes at which its lines run backwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

// The GCs a shadow type clears, clips and clears again, in that order.
enum class Gc { light, dark, black, bg };

// Builds the name under which a GC appears in the recorded calls, so that expected lines can be
// put together from a Kind's list: Gc::light in state 1 gives "light_gc[1]". A style has one black
// GC for all its states, hence no index there. gc_of() maps the same four values to the GCs
// themselves, and the two switches must stay in step.
std::string role(Gc gc, GtkStateType state) {
  const std::string index = "[" + std::to_string(state) + "]";
  switch (gc) {
    case Gc::light: return "light_gc" + index;
    case Gc::dark: return "dark_gc" + index;
    case Gc::black: return "black_gc";
    case Gc::bg: return "bg_gc" + index;
  }
  // Reached only by a value that is none of the four enumerators.
  return "?";
}

// The counterpart of role() for a test that has to touch the GC itself. The pointer belongs to the
// style and is not released here.
GdkGC *gc_of(GtkStyle *style, Gc gc, GtkStateType state) {
  switch (gc) {
    case Gc::light: return style->light_gc[state];
    case Gc::dark: return style->dark_gc[state];
    case Gc::black: return style->black_gc;
    case Gc::bg: return style->bg_gc[state];
  }
  return nullptr;
}

// One shadow type with all that is expected of it: the GCs it may touch and the picture it leaves.
// The parameterised tests and the thickness test share these rows, so a change to one row changes
// what several tests demand.
struct Kind {
  const char *name;
  GtkShadowType type;
  // The order counts: ClipsItsOwnGCsOnlyClearingFirst compares the clip calls one by one against
  // it. An empty list means that no clip call at all is expected.
  std::vector<Gc> gcs;
  // An 8 x 6 frame at (1, 1) in a 10 x 8 window.
  std::vector<std::string> rows;
};

// Ten columns by eight rows, the size of the window the other pictures describe, so the same
// comparison serves the types that draw nothing.
const std::vector<std::string> kNothing = {
    "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........",
};

// In the pictures L is light, D dark, K black, B the bg colour, and a dot is a pixel left alone.
// The lines overlap at the corners, so the pictures also fix the drawing order. In "in" the
// frame's far edges are column 1 + 8 - 1 = 8 and row 1 + 6 - 1 = 6; the dark lines come last and
// therefore own (8, 1) and (1, 6), where the light ones had already been.
const std::vector<Kind> &kinds() {
  static const std::vector<Kind> table = {
      {"in", GTK_SHADOW_IN, {Gc::light, Gc::dark, Gc::black, Gc::bg},
       {
           "..........",
           ".DDDDDDDD.",
           ".DKKKKKKL.",
           ".DK....BL.",
           ".DK....BL.",
           ".DKBBBBBL.",
           ".DLLLLLLL.",
           "..........",
       }},
      {"out", GTK_SHADOW_OUT, {Gc::dark, Gc::light, Gc::black, Gc::bg},
       {
           "..........",
           ".LLLLLLLK.",
           ".LBBBBBBK.",
           ".LB....DK.",
           ".LB....DK.",
           ".LBDDDDDK.",
           ".KKKKKKKK.",
           "..........",
       }},
      {"etched_in", GTK_SHADOW_ETCHED_IN, {Gc::light, Gc::dark},
       {
           "..........",
           ".DDDDDDDL.",
           ".DLLLLLDL.",
           ".DL....DL.",
           ".DL....DL.",
           ".DDDDDDDL.",
           ".LLLLLLLL.",
           "..........",
       }},
      {"etched_out", GTK_SHADOW_ETCHED_OUT, {Gc::dark, Gc::light},
       {
           "..........",
           ".LLLLLLLD.",
           ".LDDDDDLD.",
           ".LD....LD.",
           ".LD....LD.",
           ".LLLLLLLD.",
           ".DDDDDDDD.",
           "..........",
       }},
      {"none", GTK_SHADOW_NONE, {}, kNothing},
      // Beyond the five enumerators (within the enumeration's range of values).
      {"out_of_range", static_cast<GtkShadowType>(7), {}, kNothing},
  };
  // The table is built on the first call and lives until the program ends, so the reference stays
  // valid for every caller.
  return table;
}

// GoogleTest puts this after the test's name, as in PixelsInEveryState/etched_in. The names must
// be unique and made of letters, digits and underscores, which is why the table has no spaces in
// them.
std::string kind_name(const ::testing::TestParamInfo<Kind> &info) { return info.param.name; }
// Without this GoogleTest would print a failing parameter as raw bytes. It is found by
// argument-dependent lookup, so it has to stay in the namespace of Kind.
void PrintTo(const Kind &k, std::ostream *os) { *os << k.name; }

// Adds recording to the engine fixture, whose style, class, log and windows the tests use. It
// takes no parameter, so the plain tests can use it directly and the parameterised ones can build
// on it.
class Shadow : public EngineTest {
 protected:
  // Calls the class's own draw_shadow, not gtk_paint_shadow, and records just that one call. The
  // window has to exist beforehand, and pixels are read back afterwards, so neither step ends up
  // in the trace.
  std::vector<host::TraceCall> shadow_calls(GdkWindow *win, GtkStateType state,
                                            GtkShadowType type, GdkRectangle *area, gint x,
                                            gint y, gint w, gint h) {
    host::trace_start();
    klass->draw_shadow(style, win, state, type, area, nullptr, nullptr, x, y, w, h);
    return host::trace_stop_calls();
  }
  // The same recording as text, for tests that compare a whole sequence. Those that filter by a
  // call's name or depth use shadow_calls().
  std::vector<std::string> traced_shadow(GdkWindow *win, GtkStateType state, GtkShadowType type,
                                         GdkRectangle *area, gint x, gint y, gint w, gint h) {
    return lines_of(shadow_calls(win, state, type, area, x, y, w, h));
  }
};

// WithParamInterface supplies only the parameter; the fixture itself comes from Shadow.
class ShadowKind : public Shadow, public ::testing::WithParamInterface<Kind> {};

// ---------------------------------------------------------------------------------------
// Pixels

// The state picks the GCs: L, D and B are the colours of the state drawn in.
TEST_P(ShadowKind, PixelsInEveryState) {
  const Kind &k = GetParam();
  for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_SELECTED}) {
    SCOPED_TRACE("state " + std::to_string(state));
    // A new window for each state, or the frame of the state before would still be there. The
    // frame at (1, 1) leaves a border one pixel wide, where a line that runs too far would show.
    GdkWindow *win = make_window(10, 8);
    klass->draw_shadow(style, win, state, k.type, nullptr, nullptr, nullptr, 1, 1, 8, 6);
    EXPECT_EQ(picture(win, 10, 8, state), lines(k.rows));
  }
  EXPECT_TRUE(log->messages().empty());
}

// Another widget, another detail: the same frame.
TEST_P(ShadowKind, WidgetAndDetailChangeNothing) {
  const Kind &k = GetParam();
  GtkWidget *bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  const char *details[] = {"trough", "menuitem", "bar", "button"};
  for (const char *d : details) {
    SCOPED_TRACE(d);
    // The hook takes a detail it could write to, so a literal cannot be passed; the string gives
    // it a terminated buffer of its own.
    std::string detail = d;
    GdkWindow *win = make_window(10, 8);
    host::trace_start();
    klass->draw_shadow(style, win, GTK_STATE_ACTIVE, k.type, nullptr, bar, detail.data(), 1, 1,
                       8, 6);
    // The frame must not depend on the widget, so asking for the widget's type is already a
    // failure, even if the pixels come out right.
    for (const host::TraceCall &call : host::trace_stop_calls())
      EXPECT_NE(call.call, "gtk_type_is_a") << call.text();
    EXPECT_EQ(picture(win, 10, 8, GTK_STATE_ACTIVE), lines(k.rows));
  }
  // Freed only after the loop, since each round passes the same widget.
  host::widget_free(bar);
}

// A clip left on a GC by anyone else does not cut the frame: with no area the shadow
// clears the clip of each GC it draws with, and leaves them unclipped.
TEST_P(ShadowKind, AClipLeftOnItsGCsDoesNotCutTheFrame) {
  const Kind &k = GetParam();
  // One pixel at (0, 0), while the frame begins at (1, 1): if this clip survived on a GC, nothing
  // that GC draws would appear.
  GdkRectangle stale{0, 0, 1, 1};
  // The types without GCs skip this loop, and their window must simply stay empty.
  for (const Gc gc : k.gcs) gdk_gc_set_clip_rectangle(gc_of(style, gc, GTK_STATE_NORMAL), &stale);
  GdkWindow *win = make_window(10, 8);
  klass->draw_shadow(style, win, GTK_STATE_NORMAL, k.type, nullptr, nullptr, nullptr, 1, 1, 8, 6);
  EXPECT_EQ(picture(win, 10, 8), lines(k.rows));
  // The fixture's teardown finds every GC of the style unclipped.
}

// ---------------------------------------------------------------------------------------
// Clip calls

TEST_P(ShadowKind, ClipsItsOwnGCsOnlyClearingFirst) {
  const Kind &k = GetParam();
  GdkWindow *win = make_window(10, 8);
  // The area lies inside the frame and its four numbers all differ, so swapped fields would show
  // in the expected text.
  GdkRectangle area{2, 3, 4, 2};
  std::vector<std::string> expected_with_area;
  std::vector<std::string> expected_without_area;
  for (const Gc gc : k.gcs) {
    expected_with_area.push_back("gdk_gc_set_clip_rectangle(" + role(gc, GTK_STATE_ACTIVE) + ", NULL)");
    // The first clearing happens with and without an area, so both lists receive the same line.
    expected_without_area.push_back(expected_with_area.back());
  }
  // Three separate loops because the calls go in rounds over all the GCs, not GC by GC: clear
  // each, clip each, then clear each again. Four GCs make twelve calls with an area and four
  // without, two make six and two, and none make none.
  for (const Gc gc : k.gcs)
    expected_with_area.push_back("gdk_gc_set_clip_rectangle(" + role(gc, GTK_STATE_ACTIVE) +
                                 ", {2, 3, 4, 2})");
  for (const Gc gc : k.gcs)
    expected_with_area.push_back("gdk_gc_set_clip_rectangle(" + role(gc, GTK_STATE_ACTIVE) + ", NULL)");

  // Drops the lines drawn and whatever was recorded below the top level, and keeps the order of
  // the rest. The comparison thus checks which GCs are clipped, how often and in what sequence.
  const auto clip_calls = [](const std::vector<host::TraceCall> &trace) {
    std::vector<std::string> out;
    for (const host::TraceCall &call : trace)
      if (call.depth == 0 && call.call == "gdk_gc_set_clip_rectangle") out.push_back(call.text());
    return out;
  };
  EXPECT_EQ(clip_calls(shadow_calls(win, GTK_STATE_ACTIVE, k.type, &area, 1, 1, 8, 6)),
            expected_with_area);
  // Drawing again into the same window does no harm, as only the calls are compared here.
  EXPECT_EQ(clip_calls(shadow_calls(win, GTK_STATE_ACTIVE, k.type, nullptr, 1, 1, 8, 6)),
            expected_without_area);
}

// Six kinds times the four tests of ShadowKind make 24 tests.
INSTANTIATE_TEST_SUITE_P(Kinds, ShadowKind, ::testing::ValuesIn(kinds()), kind_name);

// ---------------------------------------------------------------------------------------
// Traces where order and clipping matter

TEST_F(Shadow, InWithAreaClearsClipsDrawsAndClearsInOrder) {
  GdkWindow *win = make_window(14, 10);
  GdkRectangle area{5, 4, 7, 5};
  // The far edges are 3 + 8 - 1 = 10 and 2 + 6 - 1 = 7, and the inner lines lie one pixel further
  // in, at 9 and 6. The coordinates are not cut to the area; the clip alone does that. It covers
  // columns 5 to 11 and rows 4 to 8, so the dark and black lines at the top and left fall outside
  // it.
  EXPECT_EQ(traced_shadow(win, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &area, 3, 2, 8, 6),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(light_gc[2], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[2], NULL)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
                "gdk_gc_set_clip_rectangle(bg_gc[2], NULL)",
                "gdk_gc_set_clip_rectangle(light_gc[2], {5, 4, 7, 5})",
                "gdk_gc_set_clip_rectangle(dark_gc[2], {5, 4, 7, 5})",
                "gdk_gc_set_clip_rectangle(black_gc, {5, 4, 7, 5})",
                "gdk_gc_set_clip_rectangle(bg_gc[2], {5, 4, 7, 5})",
                "gdk_draw_line(win, light_gc[2], 3, 7, 10, 7)",
                "gdk_draw_line(win, light_gc[2], 10, 2, 10, 7)",
                "gdk_draw_line(win, bg_gc[2], 4, 6, 9, 6)",
                "gdk_draw_line(win, bg_gc[2], 9, 3, 9, 6)",
                "gdk_draw_line(win, black_gc, 4, 3, 9, 3)",
                "gdk_draw_line(win, black_gc, 4, 3, 4, 6)",
                "gdk_draw_line(win, dark_gc[2], 3, 2, 10, 2)",
                "gdk_draw_line(win, dark_gc[2], 3, 2, 3, 7)",
                "gdk_gc_set_clip_rectangle(light_gc[2], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[2], NULL)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
                "gdk_gc_set_clip_rectangle(bg_gc[2], NULL)",
            }));
  // Only the part of the frame inside the area shows.
  EXPECT_EQ(picture(win, 14, 10, GTK_STATE_PRELIGHT), lines({
                                                          "..............",
                                                          "..............",
                                                          "..............",
                                                          "..............",
                                                          ".........BL...",
                                                          ".........BL...",
                                                          ".....BBBBBL...",
                                                          ".....LLLLLL...",
                                                          "..............",
                                                          "..............",
                                                      }));
}

TEST_F(Shadow, InWithoutAreaOnlyClearsBeforeDrawing) {
  GdkWindow *win = make_window(14, 10);
  // The same lines as with an area. No clip was set, so nothing is cleared after them.
  EXPECT_EQ(traced_shadow(win, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, 3, 2, 8, 6),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(black_gc, NULL)",
                "gdk_gc_set_clip_rectangle(bg_gc[0], NULL)",
                "gdk_draw_line(win, light_gc[0], 3, 7, 10, 7)",
                "gdk_draw_line(win, light_gc[0], 10, 2, 10, 7)",
                "gdk_draw_line(win, bg_gc[0], 4, 6, 9, 6)",
                "gdk_draw_line(win, bg_gc[0], 9, 3, 9, 6)",
                "gdk_draw_line(win, black_gc, 4, 3, 9, 3)",
                "gdk_draw_line(win, black_gc, 4, 3, 4, 6)",
                "gdk_draw_line(win, dark_gc[0], 3, 2, 10, 2)",
                "gdk_draw_line(win, dark_gc[0], 3, 2, 3, 7)",
            }));
}

// The etched types draw with two GCs only; black_gc and bg_gc are not touched.
TEST_F(Shadow, EtchedInWithAreaTouchesOnlyLightAndDark) {
  GdkWindow *win = make_window(8, 8);
  GdkRectangle area{0, 0, 3, 3};
  // The far edges are 5 and 4. The outer dark lines stop one pixel short of them, at 4 and 3,
  // which leaves the corners (5, 0) and (0, 4) to the light lines drawn first. The inner dark
  // lines come last and take (4, 1) and (1, 3) from the inner light ones.
  EXPECT_EQ(traced_shadow(win, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, &area, 0, 0, 6, 5),
            (std::vector<std::string>{
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(light_gc[0], {0, 0, 3, 3})",
                "gdk_gc_set_clip_rectangle(dark_gc[0], {0, 0, 3, 3})",
                "gdk_draw_line(win, light_gc[0], 0, 4, 5, 4)",
                "gdk_draw_line(win, light_gc[0], 5, 0, 5, 4)",
                "gdk_draw_line(win, dark_gc[0], 0, 0, 4, 0)",
                "gdk_draw_line(win, dark_gc[0], 0, 0, 0, 3)",
                "gdk_draw_line(win, light_gc[0], 1, 1, 4, 1)",
                "gdk_draw_line(win, light_gc[0], 1, 1, 1, 3)",
                "gdk_draw_line(win, dark_gc[0], 1, 3, 4, 3)",
                "gdk_draw_line(win, dark_gc[0], 4, 1, 4, 3)",
                "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
                "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)",
            }));
}

// No frame, no clip call: not even the clearing the other types begin with.
TEST_F(Shadow, NoneAndValuesBeyondTheEnumeratorsTouchNothing) {
  GdkWindow *win = make_window(8, 8);
  GdkRectangle area{0, 0, 3, 3};
  // The enumerators run from 0 to 4, so 5 is the first value past them and 7 the largest the
  // enumeration can hold; converting a greater number would be undefined.
  for (const GtkShadowType type : {GTK_SHADOW_NONE, static_cast<GtkShadowType>(5),
                                   static_cast<GtkShadowType>(7)}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(traced_shadow(win, GTK_STATE_NORMAL, type, &area, 0, 0, 6, 5),
              std::vector<std::string>{});
    EXPECT_EQ(traced_shadow(win, GTK_STATE_NORMAL, type, nullptr, 0, 0, 6, 5),
              std::vector<std::string>{});
    // The size is still taken from the window first, as for every type.
    EXPECT_EQ(traced_shadow(win, GTK_STATE_NORMAL, type, &area, 0, 0, -1, -1),
              std::vector<std::string>{"gdk_window_get_size(win, &width, &height)"});
  }
  EXPECT_TRUE(log->messages().empty());
}

// ---------------------------------------------------------------------------------------
// Sizes

TEST_F(Shadow, MinusOneFramesTheWholeWindow) {
  GdkWindow *win = make_window(9, 7);
  const std::vector<std::string> trace =
      traced_shadow(win, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, 0, 0, -1, -1);
  // Stops the test here if nothing was recorded, because the next line reads the first element.
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace[0], "gdk_window_get_size(win, &width, &height)");
  EXPECT_EQ(picture(win, 9, 7), lines({
                                    "LLLLLLLLK",
                                    "LBBBBBBBK",
                                    "LB.....DK",
                                    "LB.....DK",
                                    "LB.....DK",
                                    "LBDDDDDDK",
                                    "KKKKKKKKK",
                                }));

  // Only the width from the window: the frame is 4 rows high.
  GdkWindow *wide = make_window(9, 7, "wide");
  // Each dimension is replaced on its own: -1 becomes the window's 9 columns, while the height of
  // 4 puts the last row at 1 + 4 - 1 = 4.
  klass->draw_shadow(style, wide, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr, nullptr, 0,
                     1, -1, 4);
  EXPECT_EQ(picture(wide, 9, 7), lines({
                                     ".........",
                                     "DDDDDDDDD",
                                     "DKKKKKKKL",
                                     "DKBBBBBBL",
                                     "DLLLLLLLL",
                                     ".........",
                                     ".........",
                                 }));
}

// Tiny and negative rectangles: the eight lines are drawn as computed, running backwards
// where the far edge lies before the near one. Nothing is reported.
TEST_F(Shadow, TinyAndNegativeRectanglesDrawTheirLinesBackwards) {
  // The label names the failing case in the output, as many of them share a shadow type.
  struct Case {
    const char *label;
    GtkShadowType type;
    gint x, y, width, height;
    std::vector<std::string> rows;  // of a 6 x 6 window
  };
  // Width -2 at x = 4 shows the arithmetic: the outer far edge is 4 - 2 - 1 = 1 and the inner one
  // 0, so the outer rows run from 4 back to 1 and the inner ones from 5 back to 0. Both ends of a
  // line are drawn, and later lines still cover earlier ones, which is why the dark column at 4
  // cuts through the K and B rows.
  const Case cases[] = {
      // 2 x 2: every line stays on the rectangle's four pixels.
      {"2x2 in", GTK_SHADOW_IN, 2, 2, 2, 2,
       {"......", "......", "..DD..", "..DK..", "......", "......"}},
      {"2x2 out", GTK_SHADOW_OUT, 2, 2, 2, 2,
       {"......", "......", "..LK..", "..KK..", "......", "......"}},
      {"2x2 etched in", GTK_SHADOW_ETCHED_IN, 2, 2, 2, 2,
       {"......", "......", "..DD..", "..DL..", "......", "......"}},
      {"2x2 etched out", GTK_SHADOW_ETCHED_OUT, 2, 2, 2, 2,
       {"......", "......", "..LL..", "..LD..", "......", "......"}},
      // Width 1: the inner rows run from x + 1 back to x - 1, one column outside each side.
      {"width 1", GTK_SHADOW_IN, 2, 1, 1, 4,
       {"......", "..D...", ".KDK..", ".BDK..", "..D...", "......"}},
      // Width 0: the outer rows run backwards too.
      {"width 0", GTK_SHADOW_IN, 2, 1, 0, 4,
       {"......", ".DD...", "KKDK..", "BBDK..", ".LD...", "......"}},
      // Height 1: the same with columns.
      {"height 1", GTK_SHADOW_IN, 1, 2, 4, 1,
       {"......", "..KB..", ".DDDD.", "..KK..", "......", "......"}},
      // -2 is a width like any other, not the window's.
      {"width -2", GTK_SHADOW_IN, 4, 1, -2, 4,
       {"......", ".DDDD.", "KKKKDK", "BBBBDK", ".LLLD.", "......"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    GdkWindow *win = make_window(6, 6);
    // Only -1 stands for the window's size. Asking for that size in any of these cases would mean
    // a small or negative number had been taken for it.
    for (const host::TraceCall &call :
         shadow_calls(win, GTK_STATE_NORMAL, c.type, nullptr, c.x, c.y, c.width, c.height))
      EXPECT_NE(call.call, "gdk_window_get_size") << call.text();
    EXPECT_EQ(picture(win, 6, 6), lines(c.rows));
  }
  EXPECT_TRUE(log->messages().empty());
}

// ---------------------------------------------------------------------------------------
// Another class thickness

// The class is copied and given another thickness, as a program of GTK+ 1.2's era may do
// through style->klass; the frame, asked for through GTK, stays two pixels.
class ShadowUnderAnotherThickness : public Shadow,
                                    public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // A failed assertion in the base SetUp returns only from that function, so without the check
  // this one would go on to change the class of a fixture that is not ready.
  void SetUp() override {
    Shadow::SetUp();
    if (HasFatalFailure()) return;
    set_thickness(GetParam().first, GetParam().second);
  }
};

TEST_P(ShadowUnderAnotherThickness, TheFrameStaysTwoPixels) {
  // The parameter is taken by the thickness here, so the kinds are run through in a loop and a
  // trace names the one that fails.
  for (const Kind &k : kinds()) {
    SCOPED_TRACE(k.name);
    GdkWindow *win = make_window(10, 8);
    // Goes through GTK, which takes the class from the style, so the frame is drawn by the class
    // that carries the changed thickness.
    gtk_paint_shadow(style, win, GTK_STATE_ACTIVE, k.type, nullptr, nullptr, nullptr, 1, 1, 8, 6);
    EXPECT_EQ(picture(win, 10, 8, GTK_STATE_ACTIVE), lines(k.rows));
  }
  EXPECT_TRUE(log->messages().empty());
}

// Thinner than the frame, thicker, and unequal in the two directions. A bevel that followed the
// class would differ from the table's pictures for each of these pairs.
INSTANTIATE_TEST_SUITE_P(Thicknesses, ShadowUnderAnotherThickness,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 5},
                                           std::pair{7, 0}));

}  // namespace
}  // namespace brindle_test
