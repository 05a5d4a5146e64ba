// Turns its input into a run of calls of the engine's 21 methods with arbitrary arguments,
// through the engine's style class, and checks after every call what every caller relies
// on: no sanitizer report, no GC of a style left clipped, no pixmap of the engine still
// alive, one critical message exactly when a check of the call frame fails and no other
// message, no X error, and a bounded cost.
//
// Built twice: with libFuzzer (clang, ASan, UBSan) to search, and with a small main that
// replays the corpus, as a test of every build.

#include <sys/resource.h>
#include <time.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "brindle/host.h"
#include "gtk_calls.h"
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

[[noreturn]] void fail(const std::string &what) {
  std::fprintf(stderr, "brindle fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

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

class Bytes {
 public:
  Bytes(const std::uint8_t *data, std::size_t size) : p_(data), end_(data + size) {}
  bool done() const { return p_ >= end_; }
  std::uint8_t u8() { return p_ < end_ ? *p_++ : 0; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() | (u8() << 8)); }
  std::uint32_t u32() { return u16() | (static_cast<std::uint32_t>(u16()) << 16); }

 private:
  const std::uint8_t *p_;
  const std::uint8_t *end_;
};

template <typename T, std::size_t N>
constexpr std::size_t count(const T (&)[N]) {
  return N;
}

// Any gint: the values that matter at the edges, small ones about the drawables, 16-bit
// ones, and every other.
gint any_int(Bytes &in) {
  static constexpr gint edges[] = {
      -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 31, 32, 33, 63, 64, 65, 100,
      -2, -3, -4, -7, -64, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, INT_MIN + 2,
      INT_MAX - 2, INT_MAX / 2, INT_MIN / 2, INT_MAX / 2 + 1, 32767, 32768, -32768, -32769,
      65535, 65536, 65537, -65535, -65536, 1 << 30, -(1 << 30)};
  const std::uint8_t b = in.u8();
  if (b < count(edges)) return edges[b];
  if (b < 200) return static_cast<gint>(in.u8()) - 64;
  if (b < 228) return static_cast<gint16>(in.u16());
  return static_cast<gint>(in.u32());
}

// An enumeration's value: its own, those just past it, and any int.
gint any_enum(Bytes &in) {
  static constexpr gint values[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 255, 256,
                                    -1, -2, INT_MIN, INT_MAX};
  const std::uint8_t b = in.u8();
  if (b < count(values) * 10) return values[b % count(values)];
  return static_cast<gint>(in.u32());
}

gint16 any_16(Bytes &in) {
  static constexpr gint16 edges[] = {0, 1, -1, 2, 3, 4, 8, 10, 16, 30, 32, 48, 62, 63, 64,
                                     65, -2, -10, -64, 32767, -32768, 32766, -32767};
  const std::uint8_t b = in.u8();
  if (b < count(edges)) return edges[b];
  if (b < 200) return static_cast<gint16>(static_cast<int>(in.u8()) - 64);
  return static_cast<gint16>(in.u16());
}

guint16 any_u16(Bytes &in) {
  static constexpr guint16 edges[] = {0, 1, 2, 3, 4, 5, 8, 10, 16, 32, 33, 63, 64, 65, 100,
                                      32767, 32768, 65535, 65534};
  const std::uint8_t b = in.u8();
  if (b < count(edges)) return edges[b];
  if (b < 200) return in.u8();
  return in.u16();
}

// A heap copy of exactly the string's bytes and its NUL, so that a read past it is seen.
struct OwnedString {
  std::unique_ptr<char[]> bytes;
  char *get() const { return bytes.get(); }
};

OwnedString own(const std::string &text) {
  OwnedString s{std::make_unique<char[]>(text.size() + 1)};
  std::memcpy(s.bytes.get(), text.c_str(), text.size() + 1);
  return s;
}

std::string random_text(Bytes &in, std::size_t max) {
  std::string text;
  const std::size_t length = in.u8() % (max + 1);
  for (std::size_t i = 0; i < length; ++i) {
    const char c = static_cast<char>(in.u8());
    if (c != '\0') text += c;
  }
  return text;
}

// NULL, a recognised detail, a near miss, or random bytes.
bool any_detail(Bytes &in, OwnedString &out) {
  static const char *const details[] = {
      "trough", "menuitem", "menubar", "bar", "text", "viewportbin", "tooltip",
      "Trough", "trough ", " trough", "troug", "troughs", "TROUGH", "menuitem ", "MENUITEM",
      "menuite", "menubar_", "Menubar", "bar ", "Bar", "ba", "bars", "text ", "viewport",
      "viewportbin\n", "tooltips", "Tooltip", "", "button", "entry", "slider", "hscrollbar",
      "checkbutton", "optionmenutab", "frame", "notebook", "tab", "handlebox", "paned"};
  const std::uint8_t b = in.u8();
  if (b < 24) return false;
  if (b < 24 + 2 * count(details)) {
    out = own(details[(b - 24) % count(details)]);
    return true;
  }
  out = own(random_text(in, 16));
  return true;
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
  std::unique_ptr<GdkPoint[]> points;
  gint points_made = 0;
  int thickness_x = 2;
  int thickness_y = 2;
};

std::string describe(const Call &c) {
  const CallArgs &a = c.args;
  char text[1024];
  std::snprintf(text, sizeof text,
                "%s(style %s, window %s, state %d, shadow %d, area %s, widget %s, detail %s, "
                "x %d, y %d, w %d, h %d, x1 %d, x2 %d, y1 %d, y2 %d, at %d, points %s/%d of %d, "
                "fill %d, arrow %d, gap_side %d, gap_x %d, gap_width %d, orientation %d; "
                "thickness %d %d)",
                call_name(c.method), c.style ? "set" : "NULL",
                c.window ? "set" : "NULL", a.state_type, a.shadow_type,
                a.area ? (std::to_string(a.area->x) + "," + std::to_string(a.area->y) + "," +
                          std::to_string(a.area->width) + "," + std::to_string(a.area->height))
                             .c_str()
                       : "NULL",
                a.widget ? "set" : "NULL", a.detail ? (std::string("\"") + a.detail + "\"").c_str() : "NULL",
                a.x, a.y, a.width, a.height, a.x1, a.x2, a.y1, a.y2, a.line_at,
                a.points ? "set" : "NULL", a.npoints, c.points_made, a.fill, a.arrow_type,
                a.gap_side, a.gap_x, a.gap_width, a.orientation, c.thickness_x, c.thickness_y);
  return text;
}

void read_call(Bytes &in, Call &c) {
  c.method = in.u8() % CALL_COUNT;
  const bool must_be_valid = c.method == CALL_CHECK || c.method == CALL_OPTION;
  const std::uint8_t style_pick = in.u8();
  c.style = !must_be_valid && style_pick < 20
                ? nullptr
                : world->styles[style_pick % world->styles.size()];
  const std::uint8_t window_pick = in.u8();
  c.window = !must_be_valid && window_pick < 20
                 ? nullptr
                 : world->targets[window_pick % world->targets.size()];

  CallArgs &a = c.args;
  a.state_type = in.u8() % 5;  // the caller's duty: an index into the style's GC arrays
  a.shadow_type = any_enum(in);
  a.arrow_type = any_enum(in);
  a.gap_side = any_enum(in);
  a.orientation = any_enum(in);
  if (in.u8() % 3 != 0) {
    c.area = GdkRectangle{any_16(in), any_16(in), any_u16(in), any_u16(in)};
    a.area = &c.area;
  }
  a.widget = world->widgets[in.u8() % world->widgets.size()];
  if (any_detail(in, c.detail)) a.detail = c.detail.get();
  a.x = any_int(in);
  a.y = any_int(in);
  a.width = any_int(in);
  a.height = any_int(in);
  switch (c.method) {
    case CALL_HLINE:
      a.x1 = any_int(in);
      a.x2 = any_int(in);
      a.line_at = any_int(in);
      break;
    case CALL_VLINE:
      a.y1 = any_int(in);
      a.y2 = any_int(in);
      a.line_at = any_int(in);
      break;
    case CALL_POLYGON:
      if (in.u8() >= 20) {
        // Exactly as many points as made, on the heap, so that a read past them is seen;
        // npoints is the caller's to get right, at most that many.
        c.points_made = in.u8() % 13;
        c.points = std::make_unique<GdkPoint[]>(static_cast<std::size_t>(c.points_made));
        for (gint i = 0; i < c.points_made; ++i) c.points[i] = GdkPoint{any_16(in), any_16(in)};
        a.points = c.points.get();
        const std::uint8_t n = in.u8();
        a.npoints = n < 160   ? c.points_made
                    : n < 200 ? (c.points_made > 0 ? n % c.points_made : 0)
                    : n < 230 ? -static_cast<gint>(n)
                              : INT_MIN;
      } else {
        a.npoints = any_int(in);
      }
      a.fill = any_int(in);
      break;
    case CALL_ARROW:
      a.fill = any_int(in);
      break;
    case CALL_STRING: {
      static const char *const strings[] = {"", "Label", "g", "Wg_|", " "};
      const std::uint8_t b = in.u8();
      c.string = b < 128 ? own(strings[b % count(strings)]) : own(random_text(in, 24));
      a.string = c.string.get();
      break;
    }
    case CALL_SHADOW_GAP:
    case CALL_BOX_GAP:
      a.gap_x = any_int(in);
      a.gap_width = any_int(in);
      break;
    default:
      break;
  }
}

// The check of the call frame that must fail, or NULL when none must.
const char *expected_failure(const Call &c) {
  if (c.method == CALL_CHECK || c.method == CALL_OPTION) return nullptr;
  if (c.style == nullptr) return "style != NULL";
  if (c.window == nullptr) return "window != NULL";
  if (c.method == CALL_POLYGON && c.args.points == nullptr) return "points != NULL";
  return nullptr;
}

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A method's figure on a small drawable needs a few hundred requests at most; the ridges of
// a handle as wide as X allows, some forty thousand.
constexpr std::uint64_t kMaxRequests = 50000;
constexpr double kMaxSeconds = 2.0;

// BRINDLE_FUZZ_VERBOSE=1 prints every call before it is made.
const bool verbose = std::getenv("BRINDLE_FUZZ_VERBOSE") != nullptr;

void run_and_check(const Call &c) {
  if (verbose) std::fprintf(stderr, "  %s\n", describe(c).c_str());
  world->log->clear();
  const std::uint64_t requests = host::x_requests();
  const double start = now();
  call_method(world->klass, c.method, c.style, c.window, &c.args);
  const double seconds = now() - start;
  const std::uint64_t made = host::x_requests() - requests;

  const char *failed = expected_failure(c);
  const auto &messages = world->log->messages();
  if (failed == nullptr && !messages.empty())
    fail(describe(c) + ": logged \"" + messages.front().text + "\" (domain \"" +
         messages.front().domain + "\") though no check failed");
  if (failed != nullptr) {
    if (messages.size() != 1)
      fail(describe(c) + ": " + std::to_string(messages.size()) +
           " messages where one critical was due, for " + failed);
    const host::LogCapture::Message &m = messages.front();
    const std::string head = "file brindle_theme_draw.cc: line ";
    const std::string tail = std::string(" (") + call_name(c.method) + "): assertion `" +
                             failed + "' failed.";
    if (!m.domain.empty() || m.level != G_LOG_LEVEL_CRITICAL ||
        m.text.compare(0, head.size(), head) != 0 || m.text.size() < tail.size() ||
        m.text.compare(m.text.size() - tail.size(), tail.size(), tail) != 0)
      fail(describe(c) + ": logged \"" + m.text + "\" where the check of " + failed + " was due");
  }
  for (GtkStyle *s : world->styles) {
    std::string role;
    if (!host::style_gcs_unclipped(s, &role)) fail(describe(c) + ": " + role + " left clipped");
  }
  if (host::live_engine_pixmaps() != 0) fail(describe(c) + ": a pixmap of the engine is alive");
  if (host::x_error_count() != 0) fail(describe(c) + ": X error " + host::last_x_error());
  if (made > kMaxRequests)
    fail(describe(c) + ": " + std::to_string(made) + " X requests for one call");
  if (seconds > kMaxSeconds) fail(describe(c) + ": took " + std::to_string(seconds) + " s");
}

constexpr int kMaxCalls = 48;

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
  static constexpr int thicknesses[] = {2, 2, 2, 2, 0, 1, 3, 4, 5, -1, -2, 7, 40, 255, INT_MIN, -1000};
  const std::uint8_t tb = in.u8();
  const int tx = thicknesses[tb % count(thicknesses)];
  const int ty = thicknesses[(tb / 16) % count(thicknesses)];
  world->klass->xthickness = tx;
  world->klass->ythickness = ty;
  for (int calls = 0; calls < kMaxCalls && !in.done(); ++calls) {
    Call c;
    c.thickness_x = tx;
    c.thickness_y = ty;
    read_call(in, c);
    run_and_check(c);
  }
  world->klass->xthickness = 2;
  world->klass->ythickness = 2;
  return 0;
}
