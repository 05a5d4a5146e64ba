// GTK+ 1.2's side of the contract with an engine: the paint entry points that dispatch
// through the style's class, default backgrounds, style copies and the type system.

#include <X11/Xlib.h>

#include <algorithm>
#include <string>

#include "brindle/slot_calls.h"
#include "state.h"

using host::detail::drawable;
using host::detail::state;
using host::detail::name_of;
using host::detail::name_of_bool;
using host::detail::name_of_detail;
using host::detail::name_of_widget;
using host::detail::TraceNest;

namespace {

// The arguments the paint entry points share, as the trace writes them.
#define PAINT_ARGS(window, state, area, widget, detail) \
  window, state, name_of(area), name_of_widget(widget), name_of_detail(detail)
// Expands to a comma-separated list, so that it fills several of HOST_TRACE's arguments at once.
// The shadow stands after the state, as in the entry points' own parameters.
#define PAINT_SHADOW_ARGS(window, state, shadow, area, widget, detail) \
  window, state, shadow, name_of(area), name_of_widget(widget), name_of_detail(detail)

// GTK's own checks before a request goes to the style's class.
template <typename Slot>
bool slot_ok(GtkStyle *style, Slot GtkStyleClass::*slot, const char *function,
             const char *slot_name) {
  // The order of the three tests matters: each one makes the next one's dereference possible.
  if (style == nullptr) {
    g_log("Gtk", G_LOG_LEVEL_CRITICAL, "%s: assertion `style != NULL' failed", function);
    return false;
  }
  if (style->klass == nullptr) {
    g_log("Gtk", G_LOG_LEVEL_CRITICAL, "%s: assertion `style->klass != NULL' failed", function);
    return false;
  }
  // Reads the function pointer out of whichever slot the caller named. A class that leaves a slot
  // null gets a message with the slot's name instead of a jump through null.
  if (style->klass->*slot == nullptr) {
    g_log("Gtk", G_LOG_LEVEL_CRITICAL, "%s: assertion `style->klass->%s != NULL' failed",
          function, slot_name);
    return false;
  }
  return true;
}

// Expands inside the entry point, so the return leaves that function and __func__ puts its name in
// the message. It needs a parameter called style and a function returning void. The caller
// supplies the semicolon.
#define PAINT_GUARD(slot) \
  if (!slot_ok(style, &GtkStyleClass::slot, __func__, #slot)) return

}  // namespace

extern "C" {

// ---- Types -----------------------------------------------------------------------------

gboolean gtk_type_is_a(GtkType type, GtkType is_a_type) {
  HOST_TRACE("gtk_type_is_a", host::type_name(type), host::type_name(is_a_type));
  // Climbs from the type through its parents until it meets the one asked for or reaches 0, which
  // marks a type without a parent. A type counts as its own kind, and type 0 is not of any kind,
  // not even 0.
  for (GtkType t = type; t != 0;) {
    if (t == is_a_type) return TRUE;
    // Ids count from 1, so the last valid id equals the table's size. The test has to stand before
    // the lookup below, and an id outside the table ends the search.
    if (t > state().types.size()) return FALSE;
    // Id t lives at index t - 1: type 3 is read from types[2].
    t = state().types[t - 1].parent;
  }
  return FALSE;
}

// Looks the type up by name at each call and keeps no copy of the id here.
GtkType gtk_progress_bar_get_type(void) {
  HOST_TRACE("gtk_progress_bar_get_type");
  return host::type_from_name("GtkProgressBar");
}

// ---- Styles ----------------------------------------------------------------------------

void gtk_style_apply_default_background(GtkStyle *style, GdkWindow *window, gboolean set_bg,
                                        GtkStateType state_type, GdkRectangle *area, gint x,
                                        gint y, gint width, gint height) {
  // Traced before the null test, so a call that does nothing still shows up.
  HOST_TRACE("gtk_style_apply_default_background", window, name_of_bool(set_bg), state_type,
             name_of(area), x, y, width, height);
  if (style == nullptr || window == nullptr) return;

  // GTK holds the rectangle in a GdkRectangle, whose size is unsigned 16-bit: a negative
  // width such as -2 is 65534 pixels across, and meets the area.
  const GdkRectangle given{static_cast<gint16>(x), static_cast<gint16>(y),
                           static_cast<guint16>(width), static_cast<guint16>(height)};
  // Widened to int so that the sums below can't wrap: 10 + 65534 = 65544 is too large for 16 bits.
  int rx = given.x, ry = given.y, rw = given.width, rh = given.height;
  // A null area means no limit, and the rectangle is used whole.
  if (area != nullptr) {
    // Intersects the two rectangles. With x = 5 and width -2, held as 65534, the right edge is
    // 65539; an area from 10 with width 20 ends at 30, so the result starts at 10 and is 20 wide.
    const int left = std::max<int>(rx, area->x), top = std::max<int>(ry, area->y);
    const int right = std::min(rx + rw, area->x + area->width);
    const int bottom = std::min(ry + rh, area->y + area->height);
    // Edges that merely touch count as not meeting. Going on with a width of 0 would matter,
    // because X clears to the window's edge for that.
    if (left >= right || top >= bottom) return;  // they do not meet
    rx = left;
    ry = top;
    rw = right - left;
    rh = bottom - top;
  }

  // The state is used as an index unchecked, so it must be one of the five from 0 to 4.
  GdkPixmap *pixmap = style->bg_pixmap[state_type];
  // The parent-relative value is a marker recognised by its address; it must not be used as a
  // tile.
  const bool is_parent_relative = pixmap == host::parent_relative();
  // Three cases are filled directly: the style has no pixmap, the target is a pixmap and so has no
  // background to clear to, or the caller doesn't want the window's background changed.
  // Parent-relative on a window is the exception to the last, since the server alone can paint the
  // parent's background there.
  if (pixmap == nullptr || drawable(window)->is_pixmap || (!set_bg && !is_parent_relative)) {
    // The marker becomes a null tile, so a parent-relative style on a pixmap target gets a plain
    // fill in the state's background colour.
    host::detail::fill_rect_raw(window, style->bg_gc[state_type],
                                is_parent_relative ? nullptr : pixmap, rx, ry, rw, rh);
    return;
  }
  // Has to come before the clear, which paints with whatever background the window has at that
  // moment. Without set_bg this point is reached just for a parent-relative style, and the
  // window's present background is used.
  if (set_bg) host::detail::set_back_pixmap_raw(window, pixmap, is_parent_relative);
  host::detail::clear_area_raw(window, rx, ry, rw, rh);
}

// Builds a new style from the original's colours and pixmaps, then replaces its font and lets the
// engine add its own part. A null style gives null.
GtkStyle *gtk_style_copy(GtkStyle *style) {
  if (style == nullptr) return nullptr;
  host::StyleRecipe recipe;
  // One pass for each of the five widget states. The light, dark and mid colours aren't carried
  // over here.
  for (int i = 0; i < 5; ++i) {
    recipe.fg[i] = style->fg[i];
    recipe.bg[i] = style->bg[i];
    recipe.text[i] = style->text[i];
    recipe.base[i] = style->base[i];
    recipe.bg_pixmap[i] = style->bg_pixmap[i];
  }
  GtkStyle *copy = host::style_new(recipe);
  // The copy shares the original's font, whatever font it was made with.
  host::detail::font_unref(copy->font);
  copy->font = style->font;
  // The copy and the original now hold a reference each, so releasing one style's font leaves the
  // other's usable. A style without a font is allowed.
  if (copy->font != nullptr) ++host::detail::font(copy->font)->refs;
  // The pointer is shared, and no reference count is touched here.
  copy->rc_style = style->rc_style;
  // Set before the hook below, so the engine finds itself in the copy. The engine_data isn't
  // copied here: what the copy holds of it is up to duplicate_style, and an engine without that
  // hook is skipped.
  copy->engine = style->engine;
  if (style->engine != nullptr && style->engine->duplicate_style != nullptr)
    style->engine->duplicate_style(copy, style);
  return copy;
}

// ---- Painting --------------------------------------------------------------------------

void gtk_draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {
  // The shadow travels as the gint obtained here, so that the trace line and the call to the class
  // carry the same number.
  const gint shadow = call_shadow_bits(&shadow_type);
  HOST_TRACE("gtk_draw_box", window, state_type, shadow, x, y, width, height);
  // Comes after the trace line, so a request that is refused for a missing slot is still recorded.
  // It uses the same slot as gtk_paint_box.
  PAINT_GUARD(draw_box);
  // Lives until the function returns, so its scope takes in the class's drawing but not this
  // call's own trace line, written above.
  TraceNest nest;
  // This older form of the call has no area, widget or detail, so the class gets null for all
  // three.
  const CallArgs a =
      call_rect_args(state_type, shadow, nullptr, nullptr, nullptr, x, y, width, height);
  // The guard's slot and this constant are given separately; change them together, or the slot
  // tested is not the one called.
  call_method(style->klass, CALL_BOX, style, window, &a);
}

void gtk_paint_hline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x1, gint x2,
                     gint y) {
  HOST_TRACE("gtk_paint_hline", PAINT_ARGS(window, state_type, area, widget, detail), x1, x2, y);
  PAINT_GUARD(draw_hline);
  TraceNest nest;
  // Goes straight through the slot: two ends and a row don't fit the rectangle that call_rect_args
  // takes, and there is no shadow to pass.
  style->klass->draw_hline(style, window, state_type, area, widget, detail, x1, x2, y);
}

void gtk_paint_vline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint y1, gint y2,
                     gint x) {
  HOST_TRACE("gtk_paint_vline", PAINT_ARGS(window, state_type, area, widget, detail), y1, y2, x);
  PAINT_GUARD(draw_vline);
  TraceNest nest;
  // The two ends come before the column, the reverse of the usual x, y order. They are all gint,
  // so the compiler won't notice a swap.
  style->klass->draw_vline(style, window, state_type, area, widget, detail, y1, y2, x);
}

// Defines one entry point for a method that takes a shadow and a rectangle and nothing more. The
// function's name also becomes the name in the trace through #fn, and the guard's message gets it
// from __func__. The slot and the call constant must belong to the same method.
#define PAINT_RECT(fn, slot, call)                                                          \
  void fn(GtkStyle *style, GdkWindow *window, GtkStateType state_type,                     \
          GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail, \
          gint x, gint y, gint width, gint height) {                                       \
    const gint shadow = call_shadow_bits(&shadow_type);                                    \
    HOST_TRACE(#fn, PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), x, \
               y, width, height);                                                          \
    PAINT_GUARD(slot);                                                                     \
    TraceNest nest;                                                                        \
    const CallArgs a =                                                                     \
        call_rect_args(state_type, shadow, area, widget, detail, x, y, width, height);     \
    call_method(style->klass, call, style, window, &a);                                    \
  }

// Each use is a whole function definition, so no semicolon follows.
PAINT_RECT(gtk_paint_shadow, draw_shadow, CALL_SHADOW)
PAINT_RECT(gtk_paint_diamond, draw_diamond, CALL_DIAMOND)
PAINT_RECT(gtk_paint_oval, draw_oval, CALL_OVAL)
PAINT_RECT(gtk_paint_box, draw_box, CALL_BOX)
PAINT_RECT(gtk_paint_flat_box, draw_flat_box, CALL_FLAT_BOX)
PAINT_RECT(gtk_paint_check, draw_check, CALL_CHECK)
PAINT_RECT(gtk_paint_option, draw_option, CALL_OPTION)
PAINT_RECT(gtk_paint_cross, draw_cross, CALL_CROSS)
PAINT_RECT(gtk_paint_tab, draw_tab, CALL_TAB)

void gtk_paint_polygon(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, GdkPoint *points, gint npoints, gint fill) {
  const gint shadow = call_shadow_bits(&shadow_type);
  // Records how many points there are, not where they lie; the coordinates appear in the trace if
  // the class draws them with gdk_draw_polygon.
  HOST_TRACE("gtk_paint_polygon",
             PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), npoints,
             name_of_bool(fill));
  PAINT_GUARD(draw_polygon);
  TraceNest nest;
  // The rectangle is zero because the points carry the geometry; the extra members are filled in
  // after this call.
  CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, 0, 0, 0, 0);
  // The caller's array is handed on by pointer, without a copy or a check against null or a count
  // of 0.
  a.points = points;
  a.npoints = npoints;
  a.fill = fill;
  call_method(style->klass, CALL_POLYGON, style, window, &a);
}

void gtk_paint_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, GtkArrowType arrow_type, gint fill, gint x, gint y,
                     gint width, gint height) {
  const gint shadow = call_shadow_bits(&shadow_type);
  HOST_TRACE("gtk_paint_arrow",
             PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), arrow_type,
             name_of_bool(fill), x, y, width, height);
  PAINT_GUARD(draw_arrow);
  TraceNest nest;
  // Not const, unlike in the plain rectangle calls: the direction and the fill flag are added to
  // the common arguments before the class sees them.
  CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, x, y, width,
                              height);
  a.arrow_type = arrow_type;
  a.fill = fill;
  call_method(style->klass, CALL_ARROW, style, window, &a);
}

void gtk_paint_string(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x, gint y,
                      const gchar *string) {
  // A std::string can't be built from a null pointer, so null is traced as an empty string; the
  // slot below still receives the null itself.
  HOST_TRACE("gtk_paint_string", PAINT_ARGS(window, state_type, area, widget, detail), x, y,
             "\"" + std::string(string ? string : "") + "\"");
  PAINT_GUARD(draw_string);
  TraceNest nest;
  // Called directly, as the text and its position have no place among the rectangle arguments.
  style->klass->draw_string(style, window, state_type, area, widget, detail, x, y, string);
}

void gtk_paint_ramp(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                    GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                    gchar *detail, GtkArrowType arrow_type, gint x, gint y, gint width,
                    gint height) {
  const gint shadow = call_shadow_bits(&shadow_type);
  HOST_TRACE("gtk_paint_ramp",
             PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), arrow_type,
             x, y, width, height);
  PAINT_GUARD(draw_ramp);
  TraceNest nest;
  CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, x, y, width,
                              height);
  // The ramp has a direction like the arrow but no fill flag, so fill stays as call_rect_args left
  // it.
  a.arrow_type = arrow_type;
  call_method(style->klass, CALL_RAMP, style, window, &a);
}

// The rectangle form with a gap in one side added: the side, where the gap starts and how long it
// is. The three values are passed on unchecked, so a gap longer than the side reaches the class as
// given.
#define PAINT_GAP(fn, slot, call)                                                           \
  void fn(GtkStyle *style, GdkWindow *window, GtkStateType state_type,                     \
          GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail, \
          gint x, gint y, gint width, gint height, GtkPositionType gap_side, gint gap_x,   \
          gint gap_width) {                                                                \
    const gint shadow = call_shadow_bits(&shadow_type);                                    \
    HOST_TRACE(#fn, PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), x, \
               y, width, height, gap_side, gap_x, gap_width);                              \
    PAINT_GUARD(slot);                                                                     \
    TraceNest nest;                                                                        \
    CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, x, y, width,     \
                                height);                                                   \
    a.gap_side = gap_side;                                                                 \
    a.gap_x = gap_x;                                                                       \
    a.gap_width = gap_width;                                                               \
    call_method(style->klass, call, style, window, &a);                                    \
  }

// The shadow and the box with a gap differ in nothing but their names, slots and constants, so a
// change to the macro alters both.
PAINT_GAP(gtk_paint_shadow_gap, draw_shadow_gap, CALL_SHADOW_GAP)
PAINT_GAP(gtk_paint_box_gap, draw_box_gap, CALL_BOX_GAP)

void gtk_paint_extension(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         gchar *detail, gint x, gint y, gint width, gint height,
                         GtkPositionType gap_side) {
  const gint shadow = call_shadow_bits(&shadow_type);
  HOST_TRACE("gtk_paint_extension",
             PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), x, y,
             width, height, gap_side);
  PAINT_GUARD(draw_extension);
  TraceNest nest;
  CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, x, y, width,
                              height);
  // An extension has a side but no start or length for the gap, so gap_x and gap_width stay as
  // call_rect_args left them.
  a.gap_side = gap_side;
  call_method(style->klass, CALL_EXTENSION, style, window, &a);
}

void gtk_paint_focus(GtkStyle *style, GdkWindow *window, GdkRectangle *area,
                     GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                     gint height) {
  // Focus has neither state nor shadow, so the shared argument macros don't fit and the list is
  // written out.
  HOST_TRACE("gtk_paint_focus", window, name_of(area), name_of_widget(widget),
             name_of_detail(detail), x, y, width, height);
  PAINT_GUARD(draw_focus);
  TraceNest nest;
  // Without a state to pass, it bypasses call_rect_args, which expects one, and calls the slot
  // itself.
  style->klass->draw_focus(style, window, area, widget, detail, x, y, width, height);
}

// The rectangle form with an orientation added, for parts whose drawing depends on the direction
// they move in. The orientation is set after call_rect_args and before the call, as the class
// reads the finished record.
#define PAINT_ORIENTED(fn, slot, call)                                                      \
  void fn(GtkStyle *style, GdkWindow *window, GtkStateType state_type,                     \
          GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail, \
          gint x, gint y, gint width, gint height, GtkOrientation orientation) {           \
    const gint shadow = call_shadow_bits(&shadow_type);                                    \
    HOST_TRACE(#fn, PAINT_SHADOW_ARGS(window, state_type, shadow, area, widget, detail), x, \
               y, width, height, orientation);                                             \
    PAINT_GUARD(slot);                                                                     \
    TraceNest nest;                                                                        \
    CallArgs a = call_rect_args(state_type, shadow, area, widget, detail, x, y, width,     \
                                height);                                                   \
    a.orientation = orientation;                                                           \
    call_method(style->klass, call, style, window, &a);                                    \
  }

// As with the other generating macros, a wrong pairing here would compile: the guard would test
// one slot and the constant select another.
PAINT_ORIENTED(gtk_paint_slider, draw_slider, CALL_SLIDER)
PAINT_ORIENTED(gtk_paint_handle, draw_handle, CALL_HANDLE)

}  // extern "C"
