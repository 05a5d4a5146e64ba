// Turns its input into a run of calls of the engine's 21 methods with arbitrary arguments,
// through the engine's style class, and checks after every call what every caller relies
// on: no sanitizer report, no GC of a style left clipped, no pixmap of the engine still
// alive, one critical message exactly when a check of the call frame fails and no other
// message, no X error, and a bounded cost.
//
// Built twice: with libFuzzer (clang, ASan, UBSan) to search, and with a small main that
// replays the corpus, as a test of every build.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "fuzz_input.h"
#include "brindle/slot_calls.h"
#include "xvfb.h"

namespace {

// ---------------------------------------------------------------------------------------
// The world every input draws into: made once, as a GTK program has it.

constexpr int kSize = 64;  // every drawable is small: the X server's work stays bounded

struct World {
  brindle::TestDisplay display;
  host::Engine *engine = nullptr;
  GtkStyleClass *klass = nullptr;
  std::vector<GtkStyle *> styles;
  std::vector<GdkWindow *> targets;
  std::vector<GtkWidget *> widgets;
  host::LogCapture *log = nullptr;
};

World *world = nullptr;

[[noreturn]] void fail(const std::string &what) { brindle::fuzz::fail("brindle fuzz", what); }

GtkStyle *engine_style(const host::StyleRecipe &recipe) {
  GtkRcStyle *rc = nullptr;
  GtkStyle *style = host::engine_style(world->engine, recipe, &rc, "fuzz");
  if (style == nullptr) fail("the engine refused an empty block");
  return style;
}

void stop_world() {
  if (world == nullptr) return;
  host::close_display();
  world->display.stop();
}

void make_world() {
  world = new World;
  std::string error;
  if (!world->display.start(&error)) fail(error);
  std::atexit(stop_world);
  if (!host::open_display(world->display.name().c_str(), &error)) fail(error);

  const char *dir = std::getenv("BRINDLE_ENGINE_DIR");
  world->engine = host::engine_load("_brindle", {dir != nullptr ? dir : BRINDLE_ENGINE_DIR}, &error);
  if (world->engine == nullptr) fail(error);

  // Distinct colours with a GC per role; GTK's shared GCs; background pixmaps, one of
  // them the parent-relative marker.
  host::StyleRecipe plain;
  plain.bg[GTK_STATE_NORMAL] = host::color_hex(0x8080a0);
  plain.bg[GTK_STATE_SELECTED] = host::color_hex(0x203090);
  plain.fg[GTK_STATE_INSENSITIVE] = host::color_hex(0x606060);
  world->styles.push_back(engine_style(plain));
  host::StyleRecipe shared;
  shared.share_gcs = true;
  world->styles.push_back(engine_style(shared));
  host::StyleRecipe tiled;
  GdkPixmap *tile = host::pixmap_new(4, 4, "tile");
  host::drawable_fill(tile, 0x806040);
  tiled.bg_pixmap[GTK_STATE_NORMAL] = tile;
  tiled.bg_pixmap[GTK_STATE_PRELIGHT] = tile;
  tiled.bg_pixmap[GTK_STATE_ACTIVE] = host::parent_relative();
  world->styles.push_back(engine_style(tiled));
  host::drawable_free(tile);  // the style holds its own reference
  world->klass = world->styles[0]->klass;

  world->targets.push_back(host::window_new(kSize, kSize, "win"));
  world->targets.push_back(host::pixmap_new(kSize, kSize, "pix"));
  world->targets.push_back(host::window_new(5, 3, "tiny"));
  GdkWindow *gone = host::window_new(16, 16, "gone");
  host::window_destroy(gone);
  world->targets.push_back(gone);

  const GtkType bar = host::type_from_name("GtkProgressBar");
  world->widgets = {
      nullptr,
      host::widget_new(bar),
      host::widget_new(host::type_register("FuzzProgressBar", bar)),
      host::widget_new(host::type_from_name("GtkProgress")),  // a parent, not a bar
      host::widget_new(host::type_from_name("GtkButton")),
      host::widget_new_classless(),
  };
  // A class whose type the type system has never heard of.
  static GtkObjectClass unknown{.type = 4097};
  GtkWidget *stranger = host::widget_new_classless();
  stranger->object.klass = &unknown;
  world->widgets.push_back(stranger);

  world->log = new host::LogCapture;
  host::x_sync();
  if (host::x_error_count() != 0) fail("X error while setting up: " + host::last_x_error());
}

// ---------------------------------------------------------------------------------------
// Reading the input

using brindle::fuzz::Bytes;
using brindle::fuzz::OwnedString;

// The ints that matter at the edges, among which any int argument is picked first (then
// small ones about the drawables, 16-bit ones, and every other).
constexpr gint kIntEdges[] = {
    -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 31, 32, 33, 63, 64, 65, 100,
    -2, -3, -4, -7, -64, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, INT_MIN + 2,
    INT_MAX - 2, INT_MAX / 2, INT_MIN / 2, INT_MAX / 2 + 1, 32767, 32768, -32768, -32769,
    65535, 65536, 65537, -65535, -65536, 1 << 30, -(1 << 30)};

guint16 any_u16(Bytes &in) {
  static constexpr guint16 edges[] = {0, 1, 2, 3, 4, 5, 8, 10, 16, 32, 33, 63, 64, 65, 100,
                                      32767, 32768, 65535, 65534};
  const std::uint8_t b = in.u8();
  if (b < std::size(edges)) return edges[b];
  if (b < 200) return in.u8();
  return in.u16();
}

// NULL, a recognised detail, a near miss, or random bytes.
bool any_detail(Bytes &in, OwnedString &out) {
  static const char *const details[] = {
      "trough", "menuitem", "menubar", "bar", "text", "viewportbin", "tooltip",
      "Trough", "trough ", " trough", "troug", "troughs", "TROUGH", "menuitem ", "MENUITEM",
      "menuite", "menubar_", "Menubar", "bar ", "Bar", "ba", "bars", "text ", "viewport",
      "viewportbin\n", "tooltips", "Tooltip", "", "button", "entry", "slider", "hscrollbar",
      "checkbutton", "optionmenutab", "frame", "notebook", "tab", "handlebox", "paned"};
  return brindle::fuzz::any_detail(in, details, 2, out);
}

// ---------------------------------------------------------------------------------------
// One call

struct Call {
  int method = 0;
  GtkStyle *style = nullptr;
  GdkWindow *window = nullptr;
  CallArgs args{};
  GdkRectangle area{};
  OwnedString detail;
  OwnedString string;
  brindle::fuzz::Polygon<GdkPoint> polygon;
  int thickness_x = 2;
  int thickness_y = 2;
};

std::string describe(const Call &c) {
  const CallArgs &a = c.args;
  const std::string area =
      a.area ? std::to_string(a.area->x) + "," + std::to_string(a.area->y) + "," +
                   std::to_string(a.area->width) + "," + std::to_string(a.area->height)
             : "NULL";
  const std::string detail = a.detail ? std::string("\"") + a.detail + "\"" : "NULL";
  char text[1024];
  std::snprintf(text, sizeof text,
                "%s(style %s, window %s, state %d, shadow %d, area %s, widget %s, detail %s, "
                "x %d, y %d, w %d, h %d, x1 %d, x2 %d, y1 %d, y2 %d, at %d, points %s/%d of %d, "
                "fill %d, arrow %d, gap_side %d, gap_x %d, gap_width %d, orientation %d; "
                "thickness %d %d)",
                call_name(c.method), c.style ? "set" : "NULL", c.window ? "set" : "NULL",
                a.state_type, a.shadow_type, area.c_str(), a.widget ? "set" : "NULL",
                detail.c_str(), a.x, a.y, a.width, a.height, a.x1, a.x2, a.y1, a.y2,
                a.line_at, a.points ? "set" : "NULL", a.npoints, c.polygon.made, a.fill,
                a.arrow_type, a.gap_side, a.gap_x, a.gap_width, a.orientation, c.thickness_x,
                c.thickness_y);
  return text;
}

brindle::fuzz::Figure figure(int method) {
  using brindle::fuzz::Figure;
  switch (method) {
    case CALL_HLINE: return Figure::kHline;
    case CALL_VLINE: return Figure::kVline;
    case CALL_POLYGON: return Figure::kPolygon;
    case CALL_ARROW: return Figure::kArrow;
    case CALL_STRING: return Figure::kString;
    case CALL_SHADOW_GAP:
    case CALL_BOX_GAP: return Figure::kGap;
    default: return Figure::kOther;
  }
}

void read_call(Bytes &in, Call &c) {
  using brindle::fuzz::any_of;
  c.method = in.u8() % CALL_COUNT;
  const bool must_be_valid = c.method == CALL_CHECK || c.method == CALL_OPTION;
  const std::uint8_t null_below = must_be_valid ? 0 : 20;
  c.style = any_of(in, world->styles, null_below);
  c.window = any_of(in, world->targets, null_below);

  CallArgs &a = c.args;
  // GTK+ 1.2's rectangles are unsigned in size.
  brindle::fuzz::any_frame(in,
                           {&CallArgs::shadow_type, &CallArgs::arrow_type, &CallArgs::gap_side,
                            &CallArgs::orientation},
                           any_u16, world->widgets, a, c.area);
  if (any_detail(in, c.detail)) a.detail = c.detail.get();
  brindle::fuzz::any_figure_args(in, figure(c.method), kIntEdges, a, c.polygon, c.string);
}

// The check of the call frame that must fail, or NULL when none must.
const char *expected_failure(const Call &c) {
  if (c.method == CALL_CHECK || c.method == CALL_OPTION) return nullptr;
  if (c.style == nullptr) return "style != NULL";
  if (c.window == nullptr) return "window != NULL";
  if (c.method == CALL_POLYGON && c.args.points == nullptr) return "points != NULL";
  return nullptr;
}

void run_and_check(const Call &c) {
  if (brindle::fuzz::verbose()) std::fprintf(stderr, "  %s\n", describe(c).c_str());
  world->log->clear();
  const std::uint64_t requests = host::x_requests();
  const double start = brindle::fuzz::now();
  call_method(world->klass, c.method, c.style, c.window, &c.args);
  const double seconds = brindle::fuzz::now() - start;
  const std::uint64_t made = host::x_requests() - requests;

  const std::string logged = brindle::fuzz::message_fault(
      world->log->messages(), G_LOG_LEVEL_CRITICAL, expected_failure(c), call_name(c.method),
      "file brindle_theme_draw.cc: line ");
  if (!logged.empty()) fail(describe(c) + ": " + logged);
  for (GtkStyle *s : world->styles) {
    std::string role;
    if (!host::style_gcs_unclipped(s, &role)) fail(describe(c) + ": " + role + " left clipped");
  }
  if (host::live_engine_pixmaps() != 0) fail(describe(c) + ": a pixmap of the engine is alive");
  if (host::x_error_count() != 0) fail(describe(c) + ": X error " + host::last_x_error());
  const std::string cost = brindle::fuzz::cost_fault(made, seconds);
  if (!cost.empty()) fail(describe(c) + ": " + cost);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/) {
  make_world();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (world == nullptr) make_world();
  Bytes in(data, size);
  // A program may set its style class's thickness (GTK+ 1.2 programs write through
  // style->klass); the first byte picks one for this input.
  const brindle::fuzz::Thickness thickness = brindle::fuzz::any_thickness(in);
  world->klass->xthickness = thickness.x;
  world->klass->ythickness = thickness.y;
  for (int calls = 0; calls < brindle::fuzz::kMaxCalls && !in.done(); ++calls) {
    Call c;
    c.thickness_x = thickness.x;
    c.thickness_y = thickness.y;
    read_call(in, c);
    run_and_check(c);
  }
  world->klass->xthickness = 2;
  world->klass->ythickness = 2;
  return 0;
}
