// Turns its input into a run of calls of every drawing slot of the GTK 2 twin's style
// class, those GTK 2 alone has included (expander, layout, resize grip), with arbitrary
// arguments on real GTK 2 windows and pixmaps of a private Xvfb, and checks after every
// call what every caller relies on: no sanitizer report, no GC of a style left clipped, no
// pixmap or GC the call made still alive, no reference of a style, drawable, widget or
// layout taken or dropped, one critical message exactly when a check of the call frame
// fails and no other message, no X error, and a bounded cost.
//
// The slots are called directly, not through gtk_paint_*, so that what is fuzzed is the
// twin's code and not GTK's own checks. Within the twin's contract (GTK's callers pass a
// state that indexes the style's arrays, drawables of the style's depth, valid UTF-8 in a
// layout), everything is arbitrary: enumerations any int, coordinates and sizes any int,
// the area any 16-bit values, the polygon's points any ints (GTK 2's GdkPoint holds them),
// details recognised, near misses or random bytes, NULL styles and windows where the slot
// checks them.
//
// Built twice: with libFuzzer (clang, ASan, UBSan) to search, and with a small main that
// replays the corpus, as a test of every build.

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "interpose.h"
#include "slot_calls.h"
#include "xvfb.h"

// ---------------------------------------------------------------------------------------
// What a call does to GDK's objects: the executable's definitions come first in the
// lookup of the twin's calls (and GTK's), and hand each call on to GDK.

namespace {

template <typename F>
F next(F self, const char *name) {
  return brindle::next_definition(self, "brindle gtk2 fuzz", name);
}

std::map<GdkGC *, bool> &clipped() {
  static std::map<GdkGC *, bool> map;
  return map;
}

bool counting = false;  // while a call runs
int alive_made = 0;     // objects made during calls and not finalized

void forget(gpointer, GObject *object) {
  --alive_made;
  clipped().erase(reinterpret_cast<GdkGC *>(object));
}

template <typename T>
T *made(T *object) {
  if (counting && object != nullptr) {
    ++alive_made;
    g_object_weak_ref(G_OBJECT(object), forget, nullptr);
  }
  return object;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void gdk_gc_set_clip_rectangle(GdkGC *gc,
                                                              const GdkRectangle *rectangle) {
  static const auto real = next(&gdk_gc_set_clip_rectangle, "gdk_gc_set_clip_rectangle");
  clipped()[gc] = rectangle != nullptr;
  real(gc, rectangle);
}

[[gnu::visibility("default")]] void gdk_gc_set_clip_region(GdkGC *gc, const GdkRegion *region) {
  static const auto real = next(&gdk_gc_set_clip_region, "gdk_gc_set_clip_region");
  clipped()[gc] = region != nullptr;
  real(gc, region);
}

[[gnu::visibility("default")]] void gdk_gc_set_clip_mask(GdkGC *gc, GdkBitmap *mask) {
  static const auto real = next(&gdk_gc_set_clip_mask, "gdk_gc_set_clip_mask");
  clipped()[gc] = mask != nullptr;
  real(gc, mask);
}

[[gnu::visibility("default")]] GdkPixmap *gdk_pixmap_new(GdkDrawable *drawable, gint width,
                                                          gint height, gint depth) {
  static const auto real = next(&gdk_pixmap_new, "gdk_pixmap_new");
  return made(real(drawable, width, height, depth));
}

[[gnu::visibility("default")]] GdkGC *gdk_gc_new(GdkDrawable *drawable) {
  static const auto real = next(&gdk_gc_new, "gdk_gc_new");
  return made(real(drawable));
}

[[gnu::visibility("default")]] GdkGC *gdk_gc_new_with_values(GdkDrawable *drawable,
                                                              GdkGCValues *values,
                                                              GdkGCValuesMask mask) {
  static const auto real = next(&gdk_gc_new_with_values, "gdk_gc_new_with_values");
  return made(real(drawable, values, mask));
}

}  // extern "C"

namespace {

// ---------------------------------------------------------------------------------------
// The world every input draws into: made once, as a GTK 2 program has it.

constexpr int kSize = 64;  // every drawable is small: the X server's work stays bounded

struct Message {
  std::string domain;
  GLogLevelFlags level;
  std::string text;
};

struct World {
  brindle::TestDisplay display;
  GtkWidget *toplevel = nullptr;
  std::vector<GtkStyle *> styles;
  std::vector<GdkWindow *> targets;
  std::vector<GtkWidget *> widgets;
  std::vector<PangoLayout *> layouts;
  PangoLayout *random_layout = nullptr;
  GtkStyleClass *klass = nullptr;
  std::vector<Message> messages;
};

World *world = nullptr;

[[noreturn]] void fail(const std::string &what) {
  brindle::fuzz::fail("brindle gtk2 fuzz", what);
}

void collect(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer) {
  world->messages.push_back(
      {domain != nullptr ? domain : "", GLogLevelFlags(level & G_LOG_LEVEL_MASK), message});
}

void stop_world() {
  if (world != nullptr) world->display.stop();
}

// Three styles of the twin: distinct colours, a background pixmap and the parent-relative
// one; each bound to widgets by name, and attached to the toplevel's colormap.
constexpr char kRc[] =
    "pixmap_path \"" BRINDLE_GTK2_TESTS_DIR "\"\n"
    "style \"fuzz-plain\" { bg[NORMAL] = \"#8080a0\" bg[SELECTED] = \"#203090\"\n"
    "  fg[INSENSITIVE] = \"#606060\" base[NORMAL] = \"#f0f0e0\" engine \"_brindle\" { } }\n"
    "style \"fuzz-tiled\" { bg_pixmap[NORMAL] = \"red-green.xpm\"\n"
    "  bg_pixmap[PRELIGHT] = \"red-green.xpm\" bg_pixmap[ACTIVE] = \"<parent>\"\n"
    "  engine \"_brindle\" { } }\n"
    "style \"fuzz-thin\" { xthickness = 1 ythickness = 0 engine \"_brindle\" { } }\n"
    "class \"GtkWidget\" style \"fuzz-plain\"\n"
    "widget \"*.fuzz-tiled*\" style \"fuzz-tiled\"\n"
    "widget \"*.fuzz-thin*\" style \"fuzz-thin\"\n";

// GTK on the world's display, with the twin from this build, no theme but the one parsed
// here, and every message collected.
void start_gtk() {
  setenv("DISPLAY", world->display.name().c_str(), 1);
  setenv("GTK_PATH", BRINDLE_GTK2_PATH, 0);
  setenv("GTK2_RC_FILES", "/dev/null", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  unsetenv("GTK_MODULES");
  g_log_set_default_handler(collect, nullptr);
  for (const char *domain :
       {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "Pango", "GdkPixbuf", "GModule"})
    g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL), collect,
                      nullptr);
  if (!gtk_init_check(nullptr, nullptr)) fail("GTK cannot open the display");
  gtk_rc_parse_string(kRc);
}

// A window of widgets of the rc's styles, shown; the twin's styles and the widgets taken.
void make_widgets() {
  world->toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(world->toplevel), kSize, kSize);
  GtkWidget *fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(world->toplevel), fixed);
  GtkWidget *tiled = gtk_button_new_with_label("Tiled");
  gtk_widget_set_name(tiled, "fuzz-tiled");
  GtkWidget *thin = gtk_check_button_new_with_label("Thin");
  gtk_widget_set_name(thin, "fuzz-thin");
  GtkWidget *tree = gtk_tree_view_new();
  GtkWidget *progress = gtk_progress_bar_new();
  GtkWidget *entry = gtk_entry_new();
  GtkWidget *scrollbar = gtk_hscrollbar_new(nullptr);
  GtkWidget *paned = gtk_hpaned_new();
  GtkWidget *statusbar = gtk_statusbar_new();
  for (GtkWidget *w : {tiled, thin, tree, progress, entry, scrollbar, paned, statusbar})
    gtk_fixed_put(GTK_FIXED(fixed), w, 0, 0);
  gtk_widget_show_all(world->toplevel);
  while (gtk_events_pending()) gtk_main_iteration();

  world->styles = {gtk_widget_get_style(world->toplevel), gtk_widget_get_style(tiled),
                   gtk_widget_get_style(thin)};
  for (GtkStyle *s : world->styles)
    if (std::strcmp(G_OBJECT_TYPE_NAME(s), "BrindleStyle") != 0)
      fail(std::string("a widget has a ") + G_OBJECT_TYPE_NAME(s) + ", not the twin's style");
  world->klass = GTK_STYLE_GET_CLASS(world->styles[0]);
  world->widgets = {nullptr, world->toplevel, tiled, thin, tree, progress, entry, scrollbar,
                    paned, statusbar, fixed};
}

// Child windows of the toplevel, a tiny one among them, and pixmaps.
void make_targets() {
  GdkWindow *top = gtk_widget_get_window(world->toplevel);
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_CHILD;
  attributes.wclass = GDK_INPUT_OUTPUT;
  attributes.width = kSize;
  attributes.height = kSize;
  GdkWindow *child = gdk_window_new(top, &attributes, 0);
  gdk_window_show(child);
  attributes.width = 5;
  attributes.height = 3;
  GdkWindow *tiny = gdk_window_new(top, &attributes, 0);
  gdk_window_show(tiny);
  world->targets = {top, child, tiny, gdk_pixmap_new(top, kSize, kSize, -1),
                    gdk_pixmap_new(top, 3, 70, -1)};
}

void make_world() {
  world = new World;
  std::string error;
  if (!world->display.start(&error)) fail(error);
  std::atexit(stop_world);
  start_gtk();
  make_widgets();
  make_targets();
  // A style keeps its trough's tile and GC once made (freed with the style): made here,
  // for every style at the one depth, so that what a call leaves alive is its own.
  GdkWindow *top = gtk_widget_get_window(world->toplevel);
  for (GtkStyle *s : world->styles)
    world->klass->draw_box(s, top, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, nullptr, "trough",
                           0, 0, 4, 4);

  for (const char *text : {"", "Label", "Wg_|", "two\nlines", "\xc3\xa9t\xc3\xa9 \xe2\x86\x92"})
    world->layouts.push_back(gtk_widget_create_pango_layout(world->toplevel, text));
  world->random_layout = gtk_widget_create_pango_layout(world->toplevel, "");
  gdk_flush();
  if (!world->messages.empty())
    fail("GTK said while setting up: " + world->messages.front().text);
}

// ---------------------------------------------------------------------------------------
// Reading the input

using brindle::fuzz::Bytes;
using brindle::fuzz::OwnedString;

// The ints that matter at the edges, among which any int argument is picked first (then
// small ones about the drawables, 16-bit ones, and every other).
constexpr gint kIntEdges[] = {
    -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 31, 32, 33, 63, 64, 65, 100,
    -2, -3, -4, -7, -64, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, INT_MAX / 2,
    INT_MIN / 2, 32767, 32768, -32768, -32769, 65535, 65536, 1 << 30, -(1 << 30)};

// NULL, a detail the twin or the figures recognise, a near miss, or random bytes.
bool any_detail(Bytes &in, OwnedString &out) {
  static const char *const details[] = {
      "trough", "menuitem", "menubar", "bar", "tooltip", "hscrollbar", "vscrollbar",
      "spinbutton", "checkbutton", "slider", "paned", "entry_bg", "cell_even", "cell_odd",
      "cell_even_ruled", "cell_odd_sorted_last", "cell_", "cell", "Cell_even", "entry_bg ",
      "entry", "trough ", "Trough", "spinbutton_up", "hscale", "vscale", "button", "frame",
      "notebook", "tab", "handlebox", "treeview", "label", "statusbar", "radiobutton", ""};
  return brindle::fuzz::any_detail(in, details, 5, out);
}

// ---------------------------------------------------------------------------------------
// One call

struct Call {
  int slot = 0;
  GtkStyle *style = nullptr;
  GdkWindow *window = nullptr;
  SlotArgs args{};
  GdkRectangle area{};
  OwnedString detail;
  OwnedString string;
  brindle::fuzz::Polygon<GdkPoint> polygon;
  std::string layout_text;
  int thickness_x = 0;
  int thickness_y = 0;
};

std::string describe(const Call &c) {
  const SlotArgs &a = c.args;
  const std::string area =
      a.area ? std::to_string(a.area->x) + "," + std::to_string(a.area->y) + "," +
                   std::to_string(a.area->width) + "," + std::to_string(a.area->height)
             : "NULL";
  const std::string detail = a.detail ? std::string("\"") + a.detail + "\"" : "NULL";
  char text[1200];
  std::snprintf(text, sizeof text,
                "%s(style %s, window %s, state %d, shadow %d, area %s, widget %s, detail %s, "
                "x %d, y %d, w %d, h %d, x1 %d, x2 %d, y1 %d, y2 %d, at %d, points %s/%d of "
                "%d, fill %d, arrow %d, gap_side %d, gap_x %d, gap_width %d, orientation %d, "
                "expander %d, edge %d, use_text %d, layout %s \"%s\"; thickness %d %d)",
                slot_name(c.slot), c.style ? "set" : "NULL", c.window ? "set" : "NULL",
                a.state_type, a.shadow_type, area.c_str(),
                a.widget ? G_OBJECT_TYPE_NAME(a.widget) : "NULL", detail.c_str(), a.x, a.y,
                a.width, a.height, a.x1, a.x2, a.y1, a.y2, a.line_at, a.points ? "set" : "NULL",
                a.npoints, c.polygon.made, a.fill, a.arrow_type, a.gap_side, a.gap_x,
                a.gap_width, a.orientation, a.expander_style, a.edge, a.use_text,
                a.layout ? "set" : "NULL", c.layout_text.c_str(), c.thickness_x,
                c.thickness_y);
  return text;
}

brindle::fuzz::Figure figure(int slot) {
  using brindle::fuzz::Figure;
  switch (slot) {
    case SLOT_HLINE: return Figure::kHline;
    case SLOT_VLINE: return Figure::kVline;
    case SLOT_POLYGON: return Figure::kPolygon;
    case SLOT_ARROW: return Figure::kArrow;
    case SLOT_STRING: return Figure::kString;
    case SLOT_SHADOW_GAP:
    case SLOT_BOX_GAP: return Figure::kGap;
    default: return Figure::kOther;
  }
}

void read_call(Bytes &in, Call &c) {
  using brindle::fuzz::any_16;
  using brindle::fuzz::any_of;
  c.slot = in.u8() % SLOT_COUNT;
  // The check and option figures, like gtk_paint_check and gtk_paint_option, take a style
  // and a window as given.
  const bool must_be_valid = c.slot == SLOT_CHECK || c.slot == SLOT_OPTION;
  const std::uint8_t null_below = must_be_valid ? 0 : 16;
  c.style = any_of(in, world->styles, null_below);
  c.window = any_of(in, world->targets, null_below);

  SlotArgs &a = c.args;
  brindle::fuzz::any_frame(in,
                           {&SlotArgs::shadow_type, &SlotArgs::arrow_type, &SlotArgs::gap_side,
                            &SlotArgs::orientation, &SlotArgs::expander_style, &SlotArgs::edge,
                            &SlotArgs::use_text},
                           any_16, world->widgets, a, c.area);
  // GTK 2 lays a parent-relative background only on windows: its own
  // gtk_style_apply_default_background (and its default style's gap boxes with it) crash
  // on a pixmap. No caller asks for one there; the state then is the normal one.
  if (c.style != nullptr && c.window != nullptr && GDK_IS_PIXMAP(c.window) &&
      c.style->bg_pixmap[a.state_type] == reinterpret_cast<GdkPixmap *>(GDK_PARENT_RELATIVE))
    a.state_type = GTK_STATE_NORMAL;
  if (any_detail(in, c.detail)) a.detail = c.detail.get();
  brindle::fuzz::any_figure_args(in, figure(c.slot), kIntEdges, a, c.polygon, c.string);
  if (c.slot == SLOT_LAYOUT) {
    // Pango's own warnings on bad UTF-8 and its fixed-point limits are Pango's: the text is
    // valid, the position one X can carry.
    a.x = any_16(in);
    a.y = any_16(in);
    const std::uint8_t b = in.u8();
    if (b < 16) {
      a.layout = nullptr;
    } else if (b < 128) {
      a.layout = world->layouts[b % world->layouts.size()];
    } else {
      c.layout_text = brindle::fuzz::random_text(in, 24, true);
      pango_layout_set_text(world->random_layout, c.layout_text.c_str(), -1);
      a.layout = world->random_layout;
    }
  }
}

// The check of the call frame that must fail, or NULL when none must.
const char *expected_failure(const Call &c) {
  if (c.slot == SLOT_CHECK || c.slot == SLOT_OPTION) return nullptr;
  if (c.style == nullptr) return "style != NULL";
  if (c.window == nullptr) return "window != NULL";
  if (c.slot == SLOT_POLYGON && c.args.points == nullptr) return "points != NULL";
  if (c.slot == SLOT_LAYOUT && c.args.layout == nullptr) return "layout != NULL";
  return nullptr;
}

// Every GC a style holds.
std::vector<std::pair<std::string, GdkGC *>> style_gcs(GtkStyle *s) {
  std::vector<std::pair<std::string, GdkGC *>> gcs;
  for (int i = 0; i < 5; ++i) {
    const std::string state = "[" + std::to_string(i) + "]";
    for (const auto &[role, array] :
         {std::pair{"fg_gc", s->fg_gc}, std::pair{"bg_gc", s->bg_gc},
          std::pair{"light_gc", s->light_gc}, std::pair{"dark_gc", s->dark_gc},
          std::pair{"mid_gc", s->mid_gc}, std::pair{"text_gc", s->text_gc},
          std::pair{"base_gc", s->base_gc}, std::pair{"text_aa_gc", s->text_aa_gc}})
      gcs.emplace_back(role + state, array[i]);
  }
  gcs.emplace_back("black_gc", s->black_gc);
  gcs.emplace_back("white_gc", s->white_gc);
  return gcs;
}

// Every object a call is handed, with its references before the call.
struct Reference {
  std::string what;
  GObject *object;
  guint count;
  guint cached;  // references GTK may hold on to after the call
};

std::vector<Reference> references() {
  std::vector<Reference> refs;
  const auto add = [&](const std::string &what, gpointer object, guint cached = 0) {
    if (object != nullptr)
      refs.push_back({what, G_OBJECT(object), G_OBJECT(object)->ref_count, cached});
  };
  for (std::size_t i = 0; i < world->styles.size(); ++i) {
    GtkStyle *s = world->styles[i];
    add("style " + std::to_string(i), s);
    for (int state = 0; state < 5; ++state) {
      GdkPixmap *p = s->bg_pixmap[state];
      if (p != nullptr && p != reinterpret_cast<GdkPixmap *>(GDK_PARENT_RELATIVE))
        // GTK keeps the background pixmap it laid last referenced, until it lays another.
        add("style " + std::to_string(i) + "'s bg_pixmap[" + std::to_string(state) + "]", p,
            1);
    }
  }
  for (std::size_t i = 0; i < world->targets.size(); ++i)
    add("drawable " + std::to_string(i), world->targets[i]);
  for (GtkWidget *w : world->widgets)
    if (w != nullptr) add(G_OBJECT_TYPE_NAME(w), w);
  for (std::size_t i = 0; i < world->layouts.size(); ++i)
    add("layout " + std::to_string(i), world->layouts[i]);
  add("the random layout", world->random_layout);
  return refs;
}

void run_and_check(const Call &c) {
  if (brindle::fuzz::verbose()) std::fprintf(stderr, "  %s\n", describe(c).c_str());
  Display *dpy = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  world->messages.clear();
  const auto refs_before = references();
  gdk_error_trap_push();
  const unsigned long first = XNextRequest(dpy);
  const double start = brindle::fuzz::now();
  counting = true;
  call_slot(world->klass, c.slot, c.style, c.window, &c.args);
  counting = false;
  const double seconds = brindle::fuzz::now() - start;
  const unsigned long made = XNextRequest(dpy) - first;
  const gint x_error = gdk_error_trap_pop();

  const std::string logged =
      brindle::fuzz::message_fault(world->messages, G_LOG_LEVEL_CRITICAL, expected_failure(c),
                                   slot_name(c.slot), "file ");
  if (!logged.empty()) fail(describe(c) + ": " + logged);
  for (GtkStyle *s : world->styles)
    for (const auto &[role, gc] : style_gcs(s))
      if (clipped()[gc]) fail(describe(c) + ": the style's " + role + " is left clipped");
  if (alive_made != 0)
    fail(describe(c) + ": " + std::to_string(alive_made) + " pixmaps or GCs it made are alive");
  const auto refs_after = references();
  for (std::size_t i = 0; i < refs_before.size(); ++i) {
    const guint before = refs_before[i].count;
    const guint after = refs_after[i].count;
    if (after > before + refs_before[i].cached || after + refs_before[i].cached < before)
      fail(describe(c) + ": " + refs_before[i].what + " went from " +
           std::to_string(refs_before[i].count) + " to " + std::to_string(refs_after[i].count) +
           " references");
  }
  if (x_error != 0) fail(describe(c) + ": X error " + std::to_string(x_error));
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
  // A program may set a style's thickness; the first byte picks one for this input, for
  // the plain style (the others keep the thickness their resource style gave them).
  GtkStyle *plain = world->styles[0];
  const int saved_x = plain->xthickness;
  const int saved_y = plain->ythickness;
  const brindle::fuzz::Thickness thickness = brindle::fuzz::any_thickness(in);
  plain->xthickness = thickness.x;
  plain->ythickness = thickness.y;
  for (int calls = 0; calls < brindle::fuzz::kMaxCalls && !in.done(); ++calls) {
    Call c;
    read_call(in, c);
    c.thickness_x = c.style != nullptr ? c.style->xthickness : 0;
    c.thickness_y = c.style != nullptr ? c.style->ythickness : 0;
    run_and_check(c);
  }
  plain->xthickness = saved_x;
  plain->ythickness = saved_y;
  return 0;
}
