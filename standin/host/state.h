// The host's private records behind GDK's handles, and the one record that owns the
// display, as GDK keeps its own.
#ifndef BRINDLE_HOST_STATE_H
#define BRINDLE_HOST_STATE_H

#include <X11/Xlib.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "brindle/host.h"

namespace host::detail {

struct HostDrawable {
  GdkWindow pub;  // first, so that the handle is the record
  ::Drawable xid = 0;
  bool is_pixmap = false;
  bool is_child = false;  // a child window, else a toplevel
  bool destroyed = false;
  bool engine_made = false;  // made by gdk_pixmap_new
  int width = 0;
  int height = 0;
  int depth = 0;
  int refs = 1;
  std::string name;
};

struct HostGC {
  GdkGC pub;
  ::GC xgc = nullptr;
  std::uint32_t pixel = 0;
  std::string role;
  bool clipped = false;
  GdkRectangle clip{};
  int refs = 1;
};

struct HostFont {
  GdkFont pub;
  XFontStruct *xfont = nullptr;
  int refs = 1;
};

struct TypeRecord {
  std::string name;
  GtkType parent;
  GtkObjectClass klass;
};

struct Host {
  ::Display *display = nullptr;
  int screen = 0;
  ::Window root = 0;
  int depth = 24;
  int x_errors = 0;
  std::string last_x_error;
  std::uint64_t round_trips = 0;
  int live_engine_pixmaps = 0;

  bool tracing = false;
  int trace_depth = 0;
  std::vector<TraceCall> trace;

  std::deque<TypeRecord> types;  // type n is types[n - 1]; stable addresses for classes
};

Host &state();

inline HostDrawable *drawable(GdkWindow *w) { return reinterpret_cast<HostDrawable *>(w); }
inline HostGC *gc(GdkGC *g) { return reinterpret_cast<HostGC *>(g); }
inline HostFont *font(GdkFont *f) { return reinterpret_cast<HostFont *>(f); }

// ---- Trace helpers -------------------------------------------------------------------

std::string name_of(GdkWindow *drawable);
std::string name_of(GdkGC *gc);
std::string name_of(const GdkRectangle *area);
std::string name_of_detail(const char *detail);
std::string name_of_widget(GtkWidget *widget);
std::string name_of_bool(int value);

// An argument of a traced call: a number, a drawable by name, a GC by role, or text.
struct TraceArg {
  TraceArg(int v) : value(static_cast<long long>(v)) {}
  TraceArg(long long v) : value(v) {}
  TraceArg(std::string v) : value(std::move(v)) {}
  TraceArg(const char *v) : value(std::string(v)) {}
  TraceArg(GdkWindow *drawable) : value(name_of(drawable)) {}
  TraceArg(GdkGC *gc) : value(name_of(gc)), is_gc(true) {}
  TraceCall::Arg value;
  bool is_gc = false;
};

void trace_call(const char *call, std::initializer_list<TraceArg> args);
// A record is made only while tracing: with the trace off the host allocates nothing on
// the drawing path, so that what a call allocates is the engine's own.
#define HOST_TRACE(call, ...)                                                           \
  do {                                                                                  \
    if (::host::detail::state().tracing) ::host::detail::trace_call(call, {__VA_ARGS__}); \
  } while (0)

// Increments the trace depth for the requests a GTK entry point hands back to an engine.
class TraceNest {
 public:
  TraceNest() { ++state().trace_depth; }
  ~TraceNest() { --state().trace_depth; }
  TraceNest(const TraceNest &) = delete;
  TraceNest &operator=(const TraceNest &) = delete;
};

// ---- GDK internals, used by the GTK layer without tracing ----------------------------

HostDrawable *new_drawable(::Drawable xid, bool is_pixmap, int width, int height, int depth,
                           const std::string &name);
GdkGC *gc_new(std::uint32_t pixel, const std::string &role);
void gc_unref(GdkGC *gc);
GdkFont *font_load(const std::string &name);
void font_unref(GdkFont *font);
void fill_rect_raw(GdkWindow *drawable, GdkGC *gc, GdkPixmap *tile, int x, int y, int width,
                   int height);
void set_back_pixmap_raw(GdkWindow *window, GdkPixmap *pixmap, bool parent_relative);
void clear_area_raw(GdkWindow *window, int x, int y, int width, int height);
bool style_owns(const GtkStyle *style, GdkGC *gc);

// A scanner configured as GTK configures it for resource files, its keywords in scope 0.
GScanner *rc_scanner_new();

}  // namespace host::detail

#endif
