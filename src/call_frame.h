// The frame every drawing method shares: the argument check and its message, size
// defaulting, the style's GCs by role, detail matching, the clip scope, and arithmetic
// on caller-given values that cannot overflow.
#ifndef BRINDLE_CALL_FRAME_H
#define BRINDLE_CALL_FRAME_H

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstring>

#include "toolkit.h"

namespace brindle {

// The bare name of a source file, as GLib's own check message gives it.
consteval const char *base_name(const char *path) {
  const char *name = path;
  for (const char *p = path; *p != '\0'; ++p)
    if (*p == '/') name = p + 1;
  return name;
}

// g_return_if_fail's message, with the bare method name: in C++ GLib's own macro would
// record a whole signature.
// The message is logged out of line, so that a method's common path stays short.
[[gnu::cold, gnu::noinline]] inline void check_failed(const char *file, int line,
                                                      const char *method, const char *expr) {
  g_log(nullptr, G_LOG_LEVEL_CRITICAL, "file %s: line %d (%s): assertion `%s' failed.", file,
        line, method, expr);
}

#define BRINDLE_CHECK_FAILED(method, expr_text) \
  ::brindle::check_failed(::brindle::base_name(__FILE__), __LINE__, method, expr_text)

#define BRINDLE_RETURN_IF_FAIL(expr)        \
  do {                                      \
    if (!(expr)) {                          \
      BRINDLE_CHECK_FAILED(__func__, #expr); \
      return;                               \
    }                                       \
  } while (0)

// A method's name, carried into its check messages by the methods a template writes.
template <std::size_t N>
struct MethodName {
  char text[N];
  consteval MethodName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// Coordinates are worked out in 64 bits, so that no value a caller passes can overflow,
// and handed to GDK taken to its argument's width, as a C int would carry them.
using Wide = long long;
constexpr gint to_gint(Wide v) { return static_cast<gint>(v); }
constexpr gint16 to_16(Wide v) { return static_cast<gint16>(v); }
constexpr guint16 to_u16(Wide v) { return static_cast<guint16>(v); }

// GTK's callers are C, where an enumeration parameter carries whatever int the program
// stored in it. A C++ enumeration such as GtkShadowType has only the values of its
// smallest bit-field (0 to 7; 0 and 1 for GtkOrientation), and reading any other as the
// enumeration is undefined: the methods read these parameters as the ints they carry, and
// hand a shadow type on to GTK from C (hand_on.h).
template <typename Enum>
inline gint enum_bits(const Enum &value) {
  static_assert(sizeof(Enum) == sizeof(gint));
  gint bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct Defaulted {
  bool width;
  bool height;
};

// A size of exactly -1 stands for the drawable's own, fetched with one query.
inline Defaulted default_size(GdkWindow *window, gint &width, gint &height) {
  const Defaulted d{width == -1, height == -1};
  if (d.width && d.height)
    drawable_get_size(window, &width, &height);
  else if (d.width)
    drawable_get_size(window, &width, nullptr);
  else if (d.height)
    drawable_get_size(window, nullptr, &height);
  return d;
}

// The style's GCs by role, in the given state; with `normal` for the state, the GC of
// GTK_STATE_NORMAL whatever the widget's state. black and white have one GC for all states;
// base and text (an entry's or a view's field and its text) only the GTK 2 twin draws with.
enum class Role : unsigned char { fg, bg, light, dark, black, white, base, text };

struct NormalState {};
inline constexpr NormalState normal{};

inline GdkGC *gc_of(const GtkStyle *style, Role role, GtkStateType state) {
  switch (role) {
    case Role::fg: return style->fg_gc[state];
    case Role::bg: return style->bg_gc[state];
    case Role::light: return style->light_gc[state];
    case Role::dark: return style->dark_gc[state];
    case Role::black: return style->black_gc;
    case Role::white: return style->white_gc;
    case Role::base: return style->base_gc[state];
    case Role::text: return style->text_gc[state];
  }
  return style->black_gc;
}

inline GdkGC *gc_of(const GtkStyle *style, Role role, NormalState) {
  return gc_of(style, role, GTK_STATE_NORMAL);
}

// Exact, case-sensitive equality; a NULL detail is none of the names. The first letters
// settle most comparisons without a call.
inline bool detail_is(const gchar *detail, const char *name) {
  return detail != nullptr && detail[0] == name[0] && std::strcmp(detail, name) == 0;
}

enum class ClipMode : unsigned char { plain, clear_first };

// The rectangle a figure's pixels lie in, where it is known: a figure drawn wholly inside
// the area needs no clip where the toolkit says so (clip_for, toolkit.h). A negative size
// stands for an extent not worked out, which no area holds.
struct Extent {
  Wide x, y, width, height;
};

inline constexpr Extent unknown_extent{0, 0, -1, -1};

inline bool inside(const GdkRectangle *area, const Extent &e) {
  return area != nullptr && e.width >= 0 && e.height >= 0 && e.x >= area->x &&
         e.y >= area->y && e.x + e.width <= Wide{area->x} + area->width &&
         e.y + e.height <= Wide{area->y} + area->height;
}

// The pixels of a filled and outlined polygon.
template <std::size_t N>
Extent bounds_of(const std::array<GdkPoint, N> &points) {
  Wide left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const GdkPoint &p : points) {
    left = std::min<Wide>(left, p.x);
    right = std::max<Wide>(right, p.x);
    top = std::min<Wide>(top, p.y);
    bottom = std::max<Wide>(bottom, p.y);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// Sets one clip rectangle on an ordered list of the style's GCs and clears them again in
// the same order. With no area it touches nothing, unless asked to clear first (the
// shadow does, where the toolkit lets other code leave a clip, so that such a clip cannot
// cut its frame). The number of GCs is the list's length, fixed where the scope is made:
// no figure clips more than four, and a list of five does not compile.
template <std::size_t N>
class ClipScope {
  static_assert(N >= 1 && N <= 4, "a figure clips one to four of the style's GCs");

 public:
  ClipScope(GdkRectangle *area, const std::array<GdkGC *, N> &gcs,
            ClipMode mode = ClipMode::plain)
      : area_(area), gcs_(gcs) {
    if (mode == ClipMode::clear_first && clips_left_by_others) set_clip(nullptr);
    if (area_ != nullptr) set_clip(area_);
  }
  ClipScope(GdkRectangle *area, GdkGC *const (&gcs)[N], ClipMode mode = ClipMode::plain)
      : ClipScope(area, std::to_array(gcs), mode) {}
  // A figure whose pixels lie in `drawn`.
  ClipScope(GdkRectangle *area, const std::array<GdkGC *, N> &gcs, const Extent &drawn,
            ClipMode mode = ClipMode::plain)
      : ClipScope(clip_for(area, inside(area, drawn)), gcs, mode) {}
  ClipScope(GdkRectangle *area, GdkGC *const (&gcs)[N], const Extent &drawn)
      : ClipScope(area, std::to_array(gcs), drawn) {}
  ClipScope(const ClipScope &) = delete;
  ClipScope &operator=(const ClipScope &) = delete;
  ~ClipScope() { release(); }

  // Clears early, where a figure must be unclipped before it asks GTK for more.
  void release() {
    if (area_ != nullptr) set_clip(nullptr);
    area_ = nullptr;
  }

 private:
  void set_clip(GdkRectangle *rectangle) {
#pragma GCC unroll 4
    for (GdkGC *gc : gcs_) gdk_gc_set_clip_rectangle(gc, rectangle);
  }

  GdkRectangle *area_;
  std::array<GdkGC *, N> gcs_;
};

// GDK draws a rectangle or arc of size -1 over the whole drawable, and X takes any other
// negative size as one about 65536 pixels across: a figure whose size comes out negative
// (or beyond a gint) draws nothing.
inline bool drawable_size_ok(Wide width, Wide height) {
  return width >= 0 && height >= 0 && width <= INT_MAX && height <= INT_MAX;
}

inline void draw_rectangle(GdkWindow *window, GdkGC *gc, bool filled, Wide x, Wide y,
                           Wide width, Wide height) {
  if (!drawable_size_ok(width, height)) return;
  gdk_draw_rectangle(window, gc, filled ? TRUE : FALSE, to_gint(x), to_gint(y),
                     to_gint(width), to_gint(height));
}

inline void draw_arc(GdkWindow *window, GdkGC *gc, bool filled, Wide x, Wide y, Wide width,
                     Wide height, gint angle1, gint angle2) {
  if (!drawable_size_ok(width, height)) return;
  gdk_draw_arc(window, gc, filled ? TRUE : FALSE, to_gint(x), to_gint(y), to_gint(width),
               to_gint(height), angle1, angle2);
}

inline void draw_line(GdkWindow *window, GdkGC *gc, Wide x1, Wide y1, Wide x2, Wide y2) {
  gdk_draw_line(window, gc, to_gint(x1), to_gint(y1), to_gint(x2), to_gint(y2));
}

inline void draw_line(LineRun &run, GdkGC *gc, Wide x1, Wide y1, Wide x2, Wide y2) {
  run.line(gc, to_gint(x1), to_gint(y1), to_gint(x2), to_gint(y2));
}

}  // namespace brindle

#endif
