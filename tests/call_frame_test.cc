// The frame every drawing method shares, method by method, through the style's class: the
// argument checks and their message, size defaulting, clip discipline and detail matching.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine_test.h"

namespace brindle_test {
namespace {

GdkPoint square_points[] = {{1, 1}, {1, 6}, {6, 6}, {6, 1}, {1, 1}};
char text[] = "Ab";

// What a call passes; every other argument is fixed per method in the table below
// (state NORMAL, shadow OUT, origin 0, 0, widget NULL).
struct Args {
  GtkStyleClass *klass;
  GtkStyle *style;
  GdkWindow *window;
  GdkRectangle *area = nullptr;
  gchar *detail = nullptr;
  gint width = 20;
  gint height = 10;
  GdkPoint *points = square_points;
  GtkStateType state = GTK_STATE_NORMAL;
};

// How a method treats a size of -1.
enum class Sizes {
  defaulted,  // replaced by the window's, right after the checks
  handed_on,  // handed to GTK unchanged with the figure it asks for
  none,       // neither
};

// One line of the trace a call must contain, for the sizes it ended up with (after
// defaulting), or "" when no line shows them.
using Witness = std::string (*)(gint width, gint height, bool width_defaulted,
                                bool height_defaulted);

struct Method {
  const char *name;
  void (*call)(const Args &);
  bool checks;
  Sizes sizes;
  Witness witness;
  // The method's own calls (see outline()), without and with an area.
  std::vector<std::string> without_area;
  std::vector<std::string> with_area;
  // False where no order of the clip list is laid down: runs of clip calls are compared
  // as sets.
  bool clip_order_given = true;
  // The method checks its points too (after the window).
  bool checks_points = false;
  // The rectangle it clips to even without an area, or NULL.
  const char *own_clip = nullptr;
  // How often it may ask the window's size itself after handing a -1 on (the gapped
  // frames lay their strip on the frame the figure's method resolved).
  std::size_t later_size_queries = 0;
};

std::string num(long long v) { return std::to_string(v); }

// The area of the clip tests.
constexpr GdkRectangle kArea{1, 2, 6, 5};
const std::string kAreaText = "{1, 2, 6, 5}";

std::string set(const std::string &role, const std::string &rect = kAreaText) {
  return "gdk_gc_set_clip_rectangle(" + role + ", " + rect + ")";
}
std::string clear(const std::string &role) { return "gdk_gc_set_clip_rectangle(" + role + ", NULL)"; }
const std::string draw = "draw";

// The calls a method makes itself: requests handed back through GTK are left out, queries
// too, and each run of drawing primitives is one "draw".
std::vector<std::string> outline(const std::vector<host::TraceCall> &trace) {
  std::vector<std::string> out;
  for (const host::TraceCall &call : trace) {
    if (call.depth > 0) continue;
    if (call.call.starts_with("gdk_window_get_") || call.call == "gtk_type_is_a" ||
        call.call == "gtk_progress_bar_get_type")
      continue;
    if (call.call.starts_with("gdk_draw_")) {
      if (out.empty() || out.back() != draw) out.push_back(draw);
      continue;
    }
    out.push_back(call.text());
  }
  return out;
}

// An outline with each run of clip calls in one order, for the methods whose order within
// a run is their list's, not a promise.
std::vector<std::string> outline(std::vector<std::string> out, bool sort_clip_runs) {
  if (sort_clip_runs) {
    auto is_clip = [](const std::string &l) { return l.starts_with("gdk_gc_set_clip_rectangle"); };
    for (auto it = out.begin(); it != out.end();) {
      if (!is_clip(*it)) {
        ++it;
        continue;
      }
      auto end = std::find_if_not(it, out.end(), is_clip);
      std::sort(it, end);
      it = end;
    }
  }
  return out;
}

// The requests a method hands to GTK, as the trace shows them for the calls below.
std::string paint(const char *fn, const std::string &area, int shadow, int x, int y, long long w,
                  long long h) {
  return std::string(fn) + "(win, 0, " + num(shadow) + ", " + area + ", NULL, NULL, " + num(x) +
         ", " + num(y) + ", " + num(w) + ", " + num(h) + ")";
}

// A call of a method of a rectangle, as the table's rows make it.
template <auto Slot>
void rect_call(const Args &a) {
  (a.klass->*Slot)(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr, a.detail,
                   0, 0, a.width, a.height);
}

// What a gapped figure hands to GTK with the area `area`: its frame (`fn`), and the
// background it lays over the gap's strip (`strip`: x, y, width, height).
std::vector<std::string> handed_gap(const char *fn, const std::string &area,
                                    const std::string &strip) {
  return {paint(fn, area, 2, 0, 0, 20, 10),
          "gtk_style_apply_default_background(win, TRUE, 0, " + area + ", " + strip + ")"};
}

const std::vector<Method> &methods() {
  static const std::vector<Method> table = {
      {.name = "draw_hline",
       .call = [](const Args &a) {
         a.klass->draw_hline(a.style, a.window, a.state, a.area, nullptr, a.detail, 0, 9, 2);
       },
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("light_gc[0]"), set("dark_gc[0]"), draw, clear("light_gc[0]"),
                     clear("dark_gc[0]")}},
      {.name = "draw_vline",
       .call = [](const Args &a) {
         a.klass->draw_vline(a.style, a.window, a.state, a.area, nullptr, a.detail, 0, 7, 2);
       },
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("light_gc[0]"), set("dark_gc[0]"), draw, clear("light_gc[0]"),
                     clear("dark_gc[0]")}},
      // The one method that clears its GCs first, area or not.
      {.name = "draw_shadow",
       .call = rect_call<&GtkStyleClass::draw_shadow>,
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         // The first line, the inner bottom.
         return "gdk_draw_line(win, dark_gc[0], 1, " + num(h - 2) + ", " + num(w - 2) + ", " +
                num(h - 2) + ")";
       },
       .without_area = {clear("dark_gc[0]"), clear("light_gc[0]"), clear("black_gc"),
                        clear("bg_gc[0]"), draw},
       .with_area = {clear("dark_gc[0]"), clear("light_gc[0]"), clear("black_gc"),
                     clear("bg_gc[0]"), set("dark_gc[0]"), set("light_gc[0]"), set("black_gc"),
                     set("bg_gc[0]"), draw, clear("dark_gc[0]"), clear("light_gc[0]"),
                     clear("black_gc"), clear("bg_gc[0]")}},
      {.name = "draw_polygon",
       .call = [](const Args &a) {
         a.klass->draw_polygon(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                               a.detail, a.points, 5, TRUE);
       },
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("dark_gc[0]"), set("black_gc"), set("bg_gc[0]"), set("light_gc[0]"),
                     draw, clear("dark_gc[0]"), clear("black_gc"), clear("bg_gc[0]"),
                     clear("light_gc[0]")},
       .clip_order_given = false,
       .checks_points = true},
      // The box is a direct call: its own calls show here, its shadow is GTK's request.
      {.name = "draw_arrow",
       .call = [](const Args &a) {
         a.klass->draw_arrow(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                             a.detail, GTK_ARROW_UP, TRUE, 0, 0, a.width, a.height);
       },
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         return paint("gtk_paint_shadow", "NULL", 2, 0, 0, w, h);
       },
       .without_area = {draw, paint("gtk_paint_shadow", "NULL", 2, 0, 0, 20, 10), draw},
       .with_area = {set("bg_gc[0]"), draw, clear("bg_gc[0]"),
                     paint("gtk_paint_shadow", kAreaText, 2, 0, 0, 20, 10), set("black_gc"),
                     draw, clear("black_gc")}},
      {.name = "draw_diamond",
       .call = rect_call<&GtkStyleClass::draw_diamond>,
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         // The outermost lower right edge, in black under GTK_SHADOW_OUT.
         return "gdk_draw_line(win, black_gc, " + num(w / 2) + ", " + num(h) + ", " + num(w) +
                ", " + num(h / 2) + ")";
       },
       .without_area = {draw},
       .with_area = {set("light_gc[0]"), set("bg_gc[0]"), set("dark_gc[0]"), set("black_gc"),
                     draw, clear("light_gc[0]"), clear("bg_gc[0]"), clear("dark_gc[0]"),
                     clear("black_gc")}},
      {.name = "draw_oval",
       .call = rect_call<&GtkStyleClass::draw_oval>,
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {},
       .with_area = {}},
      {.name = "draw_string",
       .call = [](const Args &a) {
         a.klass->draw_string(a.style, a.window, a.state, a.area, nullptr, a.detail, 2, 10,
                              text);
       },
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("white_gc"), set("fg_gc[0]"), draw, clear("white_gc"),
                     clear("fg_gc[0]")}},
      {.name = "draw_box",
       .call = rect_call<&GtkStyleClass::draw_box>,
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         return paint("gtk_paint_shadow", "NULL", 2, 0, 0, w, h);
       },
       .without_area = {draw, paint("gtk_paint_shadow", "NULL", 2, 0, 0, 20, 10)},
       .with_area = {set("bg_gc[0]"), draw, clear("bg_gc[0]"),
                     paint("gtk_paint_shadow", kAreaText, 2, 0, 0, 20, 10)}},
      {.name = "draw_flat_box",
       .call = rect_call<&GtkStyleClass::draw_flat_box>,
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) -> std::string {
         // A rectangle of negative size is not drawn at all.
         if (w < 0 || h < 0) return "";
         return "gdk_draw_rectangle(win, bg_gc[0], TRUE, 0, 0, " + num(w) + ", " + num(h) + ")";
       },
       .without_area = {draw},
       .with_area = {set("bg_gc[0]"), draw, clear("bg_gc[0]")}},
      // No checks; the clip is cleared before the frame is asked for.
      {.name = "draw_check",
       .call = [](const Args &a) {
         a.klass->draw_check(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                             a.detail, 2, 2, a.width, a.height);
       },
       .checks = false,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw, paint("gtk_paint_shadow", "NULL", 1, 0, 0, 24, 14)},
       .with_area = {set("black_gc"), set("light_gc[0]"), draw, clear("black_gc"),
                     clear("light_gc[0]"), paint("gtk_paint_shadow", kAreaText, 1, 0, 0, 24, 14)}},
      {.name = "draw_option",
       .call = [](const Args &a) {
         a.klass->draw_option(a.style, a.window, a.state, GTK_SHADOW_IN, a.area, nullptr,
                              a.detail, 1, 1, a.width, a.height);
       },
       .checks = false,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("light_gc[0]"), set("bg_gc[0]"), set("dark_gc[0]"), set("black_gc"),
                     draw, clear("light_gc[0]"), clear("bg_gc[0]"), clear("dark_gc[0]"),
                     clear("black_gc")}},
      {.name = "draw_cross",
       .call = rect_call<&GtkStyleClass::draw_cross>,
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {},
       .with_area = {}},
      {.name = "draw_ramp",
       .call = [](const Args &a) {
         a.klass->draw_ramp(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                            a.detail, GTK_ARROW_UP, 0, 0, a.width, a.height);
       },
       .checks = true,
       .sizes = Sizes::none,
       .witness = nullptr,
       .without_area = {},
       .with_area = {}},
      {.name = "draw_tab",
       .call = rect_call<&GtkStyleClass::draw_tab>,
       .checks = true,
       .sizes = Sizes::handed_on,
       .witness = nullptr,
       .without_area = {paint("gtk_paint_box", "NULL", 2, 0, 0, 20, 10)},
       .with_area = {paint("gtk_paint_box", kAreaText, 2, 0, 0, 20, 10)}},
      {.name = "draw_shadow_gap",
       .call = [](const Args &a) {
         a.klass->draw_shadow_gap(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                                  a.detail, 0, 0, a.width, a.height, GTK_POS_TOP, 2, 4);
       },
       .checks = true,
       .sizes = Sizes::handed_on,
       .witness = nullptr,
       .without_area = handed_gap("gtk_paint_shadow", "NULL", "2, 0, 4, 2"),
       .with_area = handed_gap("gtk_paint_shadow", kAreaText, "2, 0, 4, 2"),
       .later_size_queries = 1},
      {.name = "draw_box_gap",
       .call = [](const Args &a) {
         a.klass->draw_box_gap(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                               a.detail, 0, 0, a.width, a.height, GTK_POS_TOP, 2, 4);
       },
       .checks = true,
       .sizes = Sizes::handed_on,
       .witness = nullptr,
       .without_area = handed_gap("gtk_paint_box", "NULL", "2, 0, 4, 2"),
       .with_area = handed_gap("gtk_paint_box", kAreaText, "2, 0, 4, 2"),
       .later_size_queries = 1},
      {.name = "draw_extension",
       .call = [](const Args &a) {
         a.klass->draw_extension(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                                 a.detail, 0, 0, a.width, a.height, GTK_POS_TOP);
       },
       .checks = true,
       .sizes = Sizes::handed_on,
       .witness = nullptr,
       .without_area = handed_gap("gtk_paint_box", "NULL", "2, 0, 16, 2"),
       .with_area = handed_gap("gtk_paint_box", kAreaText, "2, 0, 16, 2"),
       .later_size_queries = 1},
      {.name = "draw_focus",
       .call = [](const Args &a) {
         a.klass->draw_focus(a.style, a.window, a.area, nullptr, a.detail, 0, 0, a.width,
                             a.height);
       },
       .checks = true,
       .sizes = Sizes::defaulted,
       // Its sizes taken from the window: grip_test's Focus cases.
       .witness = nullptr,
       .without_area = {draw},
       .with_area = {set("black_gc"), draw, clear("black_gc")}},
      // The box through GTK without area; the line by a direct call, clipped.
      {.name = "draw_slider",
       .call = [](const Args &a) {
         a.klass->draw_slider(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                              a.detail, 0, 0, a.width, a.height, GTK_ORIENTATION_HORIZONTAL);
       },
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         return "gtk_draw_box(win, 0, 2, 0, 0, " + num(w) + ", " + num(h) + ")";
       },
       .without_area = {"gtk_draw_box(win, 0, 2, 0, 0, 20, 10)", draw},
       .with_area = {"gtk_draw_box(win, 0, 2, 0, 0, 20, 10)", set("light_gc[0]"),
                     set("dark_gc[0]"), draw, clear("light_gc[0]"), clear("dark_gc[0]")}},
      // Its ridges are clipped to the inner rectangle, area or not.
      {.name = "draw_handle",
       .call = [](const Args &a) {
         a.klass->draw_handle(a.style, a.window, a.state, GTK_SHADOW_OUT, a.area, nullptr,
                              a.detail, 0, 0, a.width, a.height, GTK_ORIENTATION_HORIZONTAL);
       },
       .checks = true,
       .sizes = Sizes::defaulted,
       .witness = [](gint w, gint h, bool, bool) {
         return paint("gtk_paint_box", "NULL", 2, 0, 0, w, h);
       },
       .without_area = {paint("gtk_paint_box", "NULL", 2, 0, 0, 20, 10),
                        set("light_gc[0]", "{2, 2, 16, 6}"), set("dark_gc[0]", "{2, 2, 16, 6}"),
                        draw, clear("light_gc[0]"), clear("dark_gc[0]")},
       .with_area = {paint("gtk_paint_box", kAreaText, 2, 0, 0, 20, 10),
                     set("light_gc[0]", "{2, 2, 16, 6}"), set("dark_gc[0]", "{2, 2, 16, 6}"),
                     draw, clear("light_gc[0]"), clear("dark_gc[0]")},
       .own_clip = "{2, 2, 16, 6}"},
  };
  return table;
}

void PrintTo(const Method &m, std::ostream *os) { *os << m.name; }

std::vector<Method> checked_methods() {
  std::vector<Method> out;
  for (const Method &m : methods())
    if (m.checks) out.push_back(m);
  return out;
}

std::string method_name(const ::testing::TestParamInfo<Method> &info) { return info.param.name; }

const std::string kPaperRows = lines(std::vector<std::string>(14, std::string(24, '.')));

class MethodTest : public EngineTest, public ::testing::WithParamInterface<Method> {
 protected:
  Args args(GdkWindow *window) { return Args{.klass = klass, .style = style, .window = window}; }

  std::vector<host::TraceCall> traced(const Args &a) {
    host::trace_start();
    GetParam().call(a);
    return host::trace_stop_calls();
  }
};

// ---------------------------------------------------------------------------------------
// Argument checks

// The line of a check message for the method and condition, or -1 when the text is not
// exactly that message.
int check_line(const std::string &message, const std::string &method, const std::string &condition) {
  const std::regex format("file brindle_theme_draw\\.cc: line ([0-9]+) \\(" + method +
                          "\\): assertion `" + condition + "' failed\\.");
  std::smatch match;
  if (!std::regex_match(message, match, format)) return -1;
  return std::stoi(match[1].str());
}

using ArgumentCheck = MethodTest;

TEST_P(ArgumentCheck, TheFirstFailingCheckIsReportedAndNothingIsTouched) {
  const Method &m = GetParam();
  const bool polygon = m.checks_points;
  GdkWindow *win = make_window(24, 14);
  GdkRectangle area = kArea;

  struct Case {
    bool style;
    bool window;
    bool points;
    const char *condition;
  };
  std::vector<Case> cases = {
      {false, false, true, "style != NULL"},
      {false, true, true, "style != NULL"},
      {true, false, true, "window != NULL"},
  };
  if (polygon) {
    cases.push_back({true, true, false, "points != NULL"});
    cases.push_back({true, false, false, "window != NULL"});
    cases.push_back({false, false, false, "style != NULL"});
  }

  std::map<std::string, int> line_of;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.style ? "style" : "NULL") + ", " + (c.window ? "win" : "NULL") +
                 ", points " + (c.points ? "given" : "NULL"));
    log->clear();
    Args a = args(c.window ? win : nullptr);
    a.style = c.style ? style : nullptr;
    a.points = c.points ? square_points : nullptr;
    a.area = &area;
    a.width = -1;  // no size is fetched either
    EXPECT_EQ(lines_of(traced(a)), std::vector<std::string>{});

    ASSERT_EQ(log->messages().size(), 1u);
    const host::LogCapture::Message &message = log->messages()[0];
    EXPECT_EQ(message.domain, "");
    EXPECT_EQ(message.level, G_LOG_LEVEL_CRITICAL);
    const int line = check_line(message.text, m.name, c.condition);
    EXPECT_GT(line, 0) << message.text;
    const auto [it, fresh] = line_of.emplace(c.condition, line);
    if (!fresh) {
      EXPECT_EQ(line, it->second) << "one check, one line";
    }
  }
  // The line is the failing check's own: the checks are made in source order.
  EXPECT_LT(line_of["style != NULL"], line_of["window != NULL"]);
  if (polygon) {
    EXPECT_LT(line_of["window != NULL"], line_of["points != NULL"]);
  }
  EXPECT_EQ(picture(win, 24, 14), kPaperRows);
}

INSTANTIATE_TEST_SUITE_P(Methods, ArgumentCheck, ::testing::ValuesIn(checked_methods()),
                         method_name);

// ---------------------------------------------------------------------------------------
// A valid call, the clip discipline

using CallFrame = MethodTest;

// draw_check and draw_option make no checks; with valid arguments they draw as any other
// method does, and nothing is logged by anyone.
TEST_P(CallFrame, AValidCallLogsNothing) {
  const Method &m = GetParam();
  GdkWindow *win = make_window(24, 14);
  const std::vector<host::TraceCall> trace = traced(args(win));
  EXPECT_TRUE(log->messages().empty()) << log->messages()[0].text;
  EXPECT_EQ(trace.empty(), m.without_area.empty());
}

// With no area no GC is clipped, except by the two methods whose figure needs it; the
// requests handed back through GTK keep to the same rule.
TEST_P(CallFrame, WithoutAreaOnlyTheShadowAndTheHandleTouchAClip) {
  const Method &m = GetParam();
  GdkWindow *win = make_window(24, 14);
  const std::vector<host::TraceCall> trace = traced(args(win));
  EXPECT_EQ(outline(outline(trace), !m.clip_order_given),
            outline(m.without_area, !m.clip_order_given));
  for (const host::TraceCall &call : trace) {
    if (call.call != "gdk_gc_set_clip_rectangle") continue;
    EXPECT_NE(call.gc().find("_gc"), std::string::npos) << "not a style's GC: " << call.text();
    const host::TraceCall::Arg &clip = call.args.at(1);
    if (clip == host::TraceCall::Arg("NULL")) continue;
    ASSERT_NE(m.own_clip, nullptr) << call.text();
    EXPECT_EQ(clip, host::TraceCall::Arg(m.own_clip)) << call.text();
  }
}

TEST_P(CallFrame, WithAreaEveryGCClippedIsClearedAgainInListOrder) {
  const Method &m = GetParam();
  GdkWindow *win = make_window(24, 14);
  GdkRectangle area = kArea;
  Args a = args(win);
  a.area = &area;
  EXPECT_EQ(outline(outline(traced(a)), !m.clip_order_given),
            outline(m.with_area, !m.clip_order_given));
  std::string role;
  EXPECT_TRUE(host::style_gcs_unclipped(style, &role)) << role << " is left clipped";
  EXPECT_TRUE(log->messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Methods, CallFrame, ::testing::ValuesIn(methods()), method_name);

// ---------------------------------------------------------------------------------------
// Size defaulting

using SizeDefaulting = MethodTest;

struct SizeCase {
  gint width;
  gint height;
  const char *query;  // the one query expected, or nullptr
};

constexpr gint kWinW = 24;
constexpr gint kWinH = 14;

TEST_P(SizeDefaulting, OnlyMinusOneIsReplacedByOneQuery) {
  const Method &m = GetParam();
  const SizeCase cases[] = {
      {-1, -1, "gdk_window_get_size(win, &width, &height)"},
      {-1, 10, "gdk_window_get_size(win, &width, NULL)"},
      {10, -1, "gdk_window_get_size(win, NULL, &height)"},
      {20, 10, nullptr},
      {-2, 10, nullptr},
      {10, -2, nullptr},
      {-2, -2, nullptr},
      {0, 0, nullptr},
  };
  for (const SizeCase &c : cases) {
    SCOPED_TRACE(num(c.width) + " x " + num(c.height));
    GdkWindow *win = make_window(kWinW, kWinH);
    Args a = args(win);
    a.width = c.width;
    a.height = c.height;
    const std::vector<host::TraceCall> calls = traced(a);
    const std::vector<std::string> trace = lines_of(calls);

    std::vector<std::string> top_queries;
    for (const host::TraceCall &call : calls)
      if (call.depth == 0 && call.call == "gdk_window_get_size") top_queries.push_back(call.text());

    switch (m.sizes) {
      case Sizes::defaulted: {
        // One query, before anything else; everything after uses what it answered.
        if (c.query != nullptr) {
          ASSERT_FALSE(trace.empty());
          EXPECT_EQ(trace[0], c.query);
          EXPECT_EQ(top_queries, std::vector<std::string>{c.query});
        } else {
          EXPECT_EQ(top_queries, std::vector<std::string>{});
        }
        for (const host::TraceCall &call : calls)
          EXPECT_FALSE(call.depth > 0 && call.call == "gdk_window_get_size")
              << "queried again: " << call.text();
        if (m.witness == nullptr) break;
        const bool dw = c.width == -1;
        const bool dh = c.height == -1;
        const std::string witness =
            m.witness(dw ? kWinW : c.width, dh ? kWinH : c.height, dw, dh);
        if (!witness.empty()) {
          EXPECT_NE(std::find(trace.begin(), trace.end(), witness), trace.end())
              << "missing: " << witness << "\n" << testing::PrintToString(trace);
        }
        break;
      }
      case Sizes::handed_on:
        // The figure is asked for with the sizes as received; its own method defaults.
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(calls[0].call.starts_with("gtk_paint_")) << trace[0];
        ASSERT_GE(calls[0].args.size(), 2u);
        EXPECT_EQ(std::vector<host::TraceCall::Arg>(calls[0].args.end() - 2, calls[0].args.end()),
                  (std::vector<host::TraceCall::Arg>{c.width, c.height}))
            << trace[0];
        if (c.query != nullptr) {
          ASSERT_GE(calls.size(), 2u);
          EXPECT_EQ(calls[1].depth, 1) << trace[1];
          EXPECT_EQ(at_depth({calls[1]}, 1), std::vector<std::string>{c.query});
        }
        EXPECT_LE(top_queries.size(), c.query != nullptr ? m.later_size_queries : 0u);
        break;
      case Sizes::none:
        for (const host::TraceCall &call : calls)
          EXPECT_NE(call.call, "gdk_window_get_size") << call.text();
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, SizeDefaulting, ::testing::ValuesIn(methods()), method_name);

// ---------------------------------------------------------------------------------------
// Detail matching and the clips of draw_box's branches

class DetailMatching : public EngineTest {
 protected:
  enum Which { box, flat_box, arrow };

  // Each call into a fresh window: a trough changes the window's background.
  std::string drawn(Which which, const char *detail, GtkStateType state) {
    GdkWindow *win = make_window(16, 12);
    std::string copy = detail != nullptr ? detail : "";
    gchar *d = detail != nullptr ? copy.data() : nullptr;
    switch (which) {
      case box:
        klass->draw_box(style, win, state, GTK_SHADOW_OUT, nullptr, nullptr, d, 1, 1, 14, 10);
        break;
      case flat_box:
        klass->draw_flat_box(style, win, state, GTK_SHADOW_OUT, nullptr, nullptr, d, 1, 1, 14,
                             10);
        break;
      case arrow:
        klass->draw_arrow(style, win, state, GTK_SHADOW_OUT, nullptr, nullptr, d, GTK_ARROW_DOWN,
                          TRUE, 1, 1, 14, 10);
        break;
    }
    return picture(win, 16, 12, state);
  }
};

// Only the whole word, in its own case, selects a branch; anything else draws what a NULL
// detail draws.
TEST_F(DetailMatching, OnlyTheExactWordSelectsABranch) {
  struct Case {
    Which which;
    const char *exact;
    std::vector<const char *> near_misses;
  };
  const Case cases[] = {
      {box, "trough", {"trough2", "Trough", "troug", " trough", ""}},
      {box, "menuitem", {"menuitem ", "MENUITEM", "menu"}},
      {box, "menubar", {"menubar2", "Menubar"}},
      {box, "bar", {"bar ", "BAR", "ba"}},
      {flat_box, "viewportbin", {"viewportbin ", "Viewportbin"}},
      {flat_box, "tooltip", {"tooltips", "TOOLTIP"}},
      {arrow, "menuitem", {"menuitem ", "MENUITEM"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.exact);
    const std::string plain = drawn(c.which, nullptr, GTK_STATE_ACTIVE);
    EXPECT_NE(drawn(c.which, c.exact, GTK_STATE_ACTIVE), plain) << "the branch shows";
    for (const char *miss : c.near_misses)
      EXPECT_EQ(drawn(c.which, miss, GTK_STATE_ACTIVE), plain) << '"' << miss << '"';
  }
  EXPECT_TRUE(log->messages().empty());
}

// Every branch of draw_box keeps to the frame's rule: no area, no clip (the frame it asks
// for clears its own GCs only); an area, every clip cleared again.
TEST_F(DetailMatching, EveryBranchOfTheBoxKeepsTheClipRule) {
  GtkWidget *bar = host::widget_new(host::type_from_name("GtkProgressBar"));
  struct Case {
    const char *detail;
    bool pixmap;
    GtkWidget *widget;
  };
  const Case cases[] = {
      {"trough", false, nullptr}, {"trough", true, nullptr}, {"trough", false, bar},
      {"menuitem", false, nullptr}, {"menubar", true, nullptr}, {"bar", false, nullptr},
      {"button", true, nullptr},
  };
  for (const Case &c : cases) {
    for (const bool with_area : {false, true}) {
      SCOPED_TRACE(std::string(c.detail) + (c.pixmap ? " in a pixmap" : " in a window") +
                   (c.widget ? ", progress bar" : "") + (with_area ? ", area" : ", no area"));
      GdkWindow *target = c.pixmap ? make_pixmap(16, 12) : make_window(16, 12);
      GdkRectangle area{3, 2, 8, 6};
      std::string detail = c.detail;
      host::trace_start();
      klass->draw_box(style, target, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, with_area ? &area : nullptr,
                      c.widget, detail.data(), 1, 1, 14, 10);
      for (const host::TraceCall &call : host::trace_stop_calls())
        if (!with_area && call.call == "gdk_gc_set_clip_rectangle") {
          EXPECT_EQ(call.args.at(1), host::TraceCall::Arg("NULL")) << call.text();
        }
      std::string role;
      EXPECT_TRUE(host::style_gcs_unclipped(style, &role)) << role << " is left clipped";
    }
  }
  host::widget_free(bar);
  EXPECT_TRUE(log->messages().empty());
}

// ---------------------------------------------------------------------------------------
// The frame's thickness, read from the style's class on every call

// The style points at a class 3 across and 5 down, so that a figure that takes its inset
// from anywhere else, or the one thickness for the other, shows it. The gap methods'
// strip is two pixels deep whatever the class says, and a menu item's arrow is inset 1.
class ClassThickness : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (HasFatalFailure()) return;
    set_thickness(3, 5);
  }
};

TEST_F(ClassThickness, EveryFigureThatInsetsReadsTheClass) {
  struct Case {
    const char *name;
    void (*call)(GtkStyleClass *, GtkStyle *, GdkWindow *);
    std::vector<std::string> expected;  // the method's own calls
  };
  const auto strip = [](const std::string &rect) {
    return "gtk_style_apply_default_background(win, TRUE, 0, NULL, " + rect + ")";
  };
  const Case cases[] = {
      {"arrow",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_arrow(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                       GTK_ARROW_UP, FALSE, 0, 0, 15, 15);
       },
       {"gdk_draw_polygon(win, black_gc, TRUE, [(3, 9), (11, 9), (7, 5)])",
        "gdk_draw_polygon(win, black_gc, FALSE, [(3, 9), (11, 9), (7, 5)])"}},
      {"menu item arrow",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_arrow(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr,
                       detail_of("menuitem"), GTK_ARROW_RIGHT, TRUE, 0, 0, 10, 10);
       },
       {"gdk_draw_polygon(win, fg_gc[0], TRUE, [(3, 1), (3, 7), (5, 4)])",
        "gdk_draw_polygon(win, fg_gc[0], FALSE, [(3, 1), (3, 7), (5, 4)])"}},
      {"check frame",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_check(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 4, 6,
                       10, 10);
       },
       {"gdk_draw_rectangle(win, light_gc[0], TRUE, 4, 6, 10, 10)",
        "gtk_paint_shadow(win, 0, 1, NULL, NULL, NULL, 1, 1, 16, 20)"}},
      {"extension, bottom",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_extension(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                           10, 20, 60, 24, GTK_POS_BOTTOM);
       },
       {"gtk_paint_box(win, 0, 2, NULL, NULL, NULL, 10, 20, 60, 24)", strip("13, 39, 54, 5")}},
      {"extension, right",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_extension(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                           10, 20, 60, 24, GTK_POS_RIGHT);
       },
       {"gtk_paint_box(win, 0, 2, NULL, NULL, NULL, 10, 20, 60, 24)", strip("67, 25, 3, 14")}},
      {"box gap, bottom",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_box_gap(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0,
                         0, 200, 100, GTK_POS_BOTTOM, 10, 50);
       },
       {"gtk_paint_box(win, 0, 2, NULL, NULL, NULL, 0, 0, 200, 100)", strip("10, 98, 50, 2")}},
      {"shadow gap, right",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_shadow_gap(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr,
                            0, 0, 200, 100, GTK_POS_RIGHT, 10, 30);
       },
       {"gtk_paint_shadow(win, 0, 2, NULL, NULL, NULL, 0, 0, 200, 100)",
        strip("198, 10, 2, 30")}},
      // The line lies ythickness from the top and bottom, and is xthickness thick.
      {"slider",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_slider(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0,
                        30, 14, GTK_ORIENTATION_HORIZONTAL);
       },
       {"gtk_draw_box(win, 0, 2, 0, 0, 30, 14)",
        "gdk_draw_line(win, light_gc[0], 15, 7, 15, 8)",
        "gdk_draw_line(win, dark_gc[0], 15, 5, 15, 7)",
        "gdk_draw_line(win, light_gc[0], 16, 6, 16, 8)",
        "gdk_draw_line(win, dark_gc[0], 16, 5, 16, 6)",
        "gdk_draw_line(win, dark_gc[0], 17, 5, 17, 6)",
        "gdk_draw_line(win, light_gc[0], 17, 6, 17, 8)"}},
      {"handle",
       [](GtkStyleClass *k, GtkStyle *s, GdkWindow *w) {
         k->draw_handle(s, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0,
                        20, 14, GTK_ORIENTATION_HORIZONTAL);
       },
       {"gtk_paint_box(win, 0, 2, NULL, NULL, NULL, 0, 0, 20, 14)",
        "gdk_gc_set_clip_rectangle(light_gc[0], {3, 5, 14, 4})",
        "gdk_gc_set_clip_rectangle(dark_gc[0], {3, 5, 14, 4})",
        "gdk_draw_line(win, light_gc[0], 3, 5, 3, 14)",
        "gdk_draw_line(win, dark_gc[0], 4, 5, 4, 14)",
        "gdk_draw_line(win, light_gc[0], 6, 5, 6, 14)",
        "gdk_draw_line(win, dark_gc[0], 7, 5, 7, 14)",
        "gdk_draw_line(win, light_gc[0], 9, 5, 9, 14)",
        "gdk_draw_line(win, dark_gc[0], 10, 5, 10, 14)",
        "gdk_draw_line(win, light_gc[0], 12, 5, 12, 14)",
        "gdk_draw_line(win, dark_gc[0], 13, 5, 13, 14)",
        "gdk_draw_line(win, light_gc[0], 15, 5, 15, 14)",
        "gdk_draw_line(win, dark_gc[0], 16, 5, 16, 14)",
        "gdk_draw_line(win, light_gc[0], 18, 5, 18, 14)",
        "gdk_draw_line(win, dark_gc[0], 19, 5, 19, 14)",
        "gdk_gc_set_clip_rectangle(light_gc[0], NULL)",
        "gdk_gc_set_clip_rectangle(dark_gc[0], NULL)"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GdkWindow *win = make_window(200, 100);
    host::trace_start();
    c.call(klass, style, win);
    EXPECT_EQ(top_level(host::trace_stop_calls()), c.expected);
  }
  EXPECT_TRUE(log->messages().empty());
}

}  // namespace
}  // namespace brindle_test
