// GDK 1.2 on Xlib: each primitive is a guard, a trace line and one X call, as GDK maps
// them onto core requests with the GC's own X state.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string>
#include <vector>

#include "state.h"

using host::detail::drawable;
using host::detail::gc;
using host::detail::state;
using host::detail::name_of;
using host::detail::name_of_bool;

namespace {

// Widens a point's 16-bit coordinates to one type for the polygon's trace text.
std::string num(long long v) { return std::to_string(v); }

// GDK's own checks: a critical message under the "Gdk" domain, and nothing drawn.
bool gdk_ok(const void *drawable_or_window, const void *gc_or_null, bool needs_gc,
            const char *function) {
  // The drawable is tested first, so a call with both arguments null reports the drawable alone.
  if (drawable_or_window == nullptr) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "%s: assertion `drawable != NULL' failed", function);
    return false;
  }
  // Callers that have no GC to offer pass null with needs_gc false and get past this test.
  if (needs_gc && gc_or_null == nullptr) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "%s: assertion `gc != NULL' failed", function);
    return false;
  }
  return true;
}

// Reads the record without a null test, so callers must have ruled out a null drawable first. A
// destroyed drawable or a closed display turns a request into a silent no-op, unlike the null
// arguments that gdk_ok logs.
bool live(GdkWindow *d) { return !drawable(d)->destroyed && state().display != nullptr; }

}  // namespace

namespace host::detail {

// Makes the host's record around an X id that already exists; no request is sent. The caller owns
// the record and hands out the address of its pub member, from which drawable() finds the record
// again. The engine_made mark is left to gdk_pixmap_new.
HostDrawable *new_drawable(::Drawable xid, bool is_pixmap, int width, int height, int depth,
                           const std::string &name) {
  auto *d = new HostDrawable;
  d->pub.user_data = nullptr;
  d->xid = xid;
  d->is_pixmap = is_pixmap;
  d->width = width;
  d->height = height;
  d->depth = depth;
  d->name = name;
  return d;
}

// The fill behind gtk_style_apply_default_background. It writes no trace line of its own, so the
// trace shows the GTK call and not the steps beneath it. A null tile means a plain fill with the
// GC as it stands; otherwise the tile is repeated over the rectangle.
void fill_rect_raw(GdkWindow *target, GdkGC *g, GdkPixmap *tile, int x, int y, int width,
                   int height) {
  if (!live(target)) return;
  ::Display *dpy = state().display;
  if (tile == nullptr) {
    XFillRectangle(dpy, drawable(target)->xid, gc(g)->xgc, x, y, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
    return;
  }
  // A tiled fill with a GC of its own, so that the style's GC keeps its state.
  ::GC tiled = XCreateGC(dpy, drawable(target)->xid, 0, nullptr);
  // Just the clip is carried over, so the tiled fill stays inside the area set on the style's GC.
  // The tile origin keeps its default of 0, 0 in the drawable, so neighbouring fills join without
  // a seam: one starting at x = 10 continues the pattern of one that ended there.
  XCopyGC(dpy, gc(g)->xgc, GCClipMask | GCClipXOrigin | GCClipYOrigin, tiled);
  // X requires the tile to have the depth of the GC, which was created for the target; another
  // depth is a BadMatch error.
  XSetTile(dpy, tiled, drawable(tile)->xid);
  XSetFillStyle(dpy, tiled, FillTiled);
  XFillRectangle(dpy, drawable(target)->xid, tiled, x, y, static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
  // Requests on one connection run in order, so the GC can be freed at once without waiting for
  // the fill.
  XFreeGC(dpy, tiled);
}

// Changes what the server paints at the next clear or exposure; the pixels on screen stay as they
// are until then. That is why a caller that wants the new background visible must clear
// afterwards.
void set_back_pixmap_raw(GdkWindow *window, GdkPixmap *pixmap, bool parent_relative) {
  if (!live(window)) return;
  // parent_relative wins over a pixmap given with it. With neither, the background is None, and a
  // later clear leaves the window's contents alone.
  const ::Pixmap background =
      parent_relative ? ParentRelative : pixmap != nullptr ? drawable(pixmap)->xid : None;
  XSetWindowBackgroundPixmap(state().display, drawable(window)->xid, background);
}

// Paints the area with the window's own background, so it suits windows and not pixmaps. X takes a
// width or height of 0 as "to the window's edge", not as nothing. The final False asks for no
// Expose events.
void clear_area_raw(GdkWindow *window, int x, int y, int width, int height) {
  if (!live(window)) return;
  XClearArea(state().display, drawable(window)->xid, x, y, static_cast<unsigned>(width),
             static_cast<unsigned>(height), False);
}

}  // namespace host::detail

extern "C" {

// ---- Windows and pixmaps ---------------------------------------------------------------

void gdk_window_get_size(GdkWindow *window, gint *width, gint *height) {
  // Answers from the host's record without asking the server, so it still works for a destroyed
  // window. On a null window the caller's variables keep their old values.
  if (!gdk_ok(window, nullptr, false, "gdk_window_get_size")) return;
  HOST_TRACE("gdk_window_get_size", window, width ? "&width" : "NULL",
             height ? "&height" : "NULL");
  if (width != nullptr) *width = drawable(window)->width;
  if (height != nullptr) *height = drawable(window)->height;
}

// A null window gives GDK_WINDOW_ROOT, a value no real record yields here.
GdkWindowType gdk_window_get_type(GdkWindow *window) {
  if (!gdk_ok(window, nullptr, false, "gdk_window_get_type")) return GDK_WINDOW_ROOT;
  HOST_TRACE("gdk_window_get_type", window);
  const auto *d = drawable(window);
  // The pixmap test comes first, so a record marked as both is reported as a pixmap.
  return d->is_pixmap ? GDK_WINDOW_PIXMAP : d->is_child ? GDK_WINDOW_CHILD : GDK_WINDOW_TOPLEVEL;
}

// Unlike gdk_window_get_size, this asks the server. The outputs are written after a successful
// reply; a null, destroyed or failing window leaves them untouched.
void gdk_window_get_geometry(GdkWindow *window, gint *x, gint *y, gint *width, gint *height,
                             gint *depth) {
  if (!gdk_ok(window, nullptr, false, "gdk_window_get_geometry")) return;
  HOST_TRACE("gdk_window_get_geometry", window, x ? "&x" : "NULL", y ? "&y" : "NULL",
             width ? "&width" : "NULL", height ? "&height" : "NULL", depth ? "&depth" : "NULL");
  if (!live(window)) return;
  ::Window root;
  // Xlib writes through each of its output pointers, so it gets locals, and the caller's null ones
  // are skipped afterwards.
  int rx, ry;
  unsigned rw, rh, border, rdepth;
  // XGetGeometry blocks for a reply. The count goes up before the call, so a query that fails is
  // counted too.
  ++state().round_trips;
  if (!XGetGeometry(state().display, drawable(window)->xid, &root, &rx, &ry, &rw, &rh, &border,
                    &rdepth))
    return;
  if (x != nullptr) *x = rx;
  if (y != nullptr) *y = ry;
  if (width != nullptr) *width = static_cast<gint>(rw);
  if (height != nullptr) *height = static_cast<gint>(rh);
  if (depth != nullptr) *depth = static_cast<gint>(rdepth);
}

void gdk_window_set_back_pixmap(GdkWindow *window, GdkPixmap *pixmap, gint parent_relative) {
  if (!gdk_ok(window, nullptr, false, "gdk_window_set_back_pixmap")) return;
  HOST_TRACE("gdk_window_set_back_pixmap", window, pixmap, name_of_bool(parent_relative));
  host::detail::set_back_pixmap_raw(window, pixmap, parent_relative != 0);
}

// Clears with the window's current background, so the result depends on the last
// gdk_window_set_back_pixmap or default background set on it.
void gdk_window_clear(GdkWindow *window) {
  if (!gdk_ok(window, nullptr, false, "gdk_window_clear")) return;
  HOST_TRACE("gdk_window_clear", window);
  if (!live(window)) return;
  XClearWindow(state().display, drawable(window)->xid);
}

void gdk_window_clear_area(GdkWindow *window, gint x, gint y, gint width, gint height) {
  if (!gdk_ok(window, nullptr, false, "gdk_window_clear_area")) return;
  HOST_TRACE("gdk_window_clear_area", window, x, y, width, height);
  host::detail::clear_area_raw(window, x, y, width, height);
}

// Creates a server pixmap and its record, to be released through gdk_pixmap_unref. The window may
// be null, and the trace line comes before the checks, so refused requests appear in the trace
// too. The result is null on any refusal.
GdkPixmap *gdk_pixmap_new(GdkWindow *window, gint width, gint height, gint depth) {
  HOST_TRACE("gdk_pixmap_new", window, width, height, depth);
  if (state().display == nullptr) return nullptr;
  if (window != nullptr && drawable(window)->destroyed) return nullptr;
  // Negative sizes must stop here, since the casts below would turn them into huge unsigned ones;
  // 32767 is the largest signed 16-bit coordinate.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "gdk_pixmap_new: assertion `(width != 0) && (height != 0)' failed");
    return nullptr;
  }
  // X uses this drawable to pick the screen; the new pixmap takes neither its size nor its
  // contents.
  const ::Drawable parent = window != nullptr ? drawable(window)->xid : state().root;
  // A depth of -1 means the window's own, or the screen's without a window. So -1 with a one-bit
  // pixmap as the window gives depth 1.
  const int pixmap_depth = depth == -1 ? (window ? drawable(window)->depth : state().depth) : depth;
  // Just the screen's depth and one-bit bitmaps pass; a depth the screen lacks would come back
  // from X later as an asynchronous error.
  if (pixmap_depth != state().depth && pixmap_depth != 1) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "gdk_pixmap_new: depth %d is not the screen's", pixmap_depth);
    return nullptr;
  }
  const ::Pixmap xid = XCreatePixmap(state().display, parent, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height),
                                     static_cast<unsigned>(pixmap_depth));
  auto *d = host::detail::new_drawable(xid, true, width, height, pixmap_depth, "pixmap");
  // Marks the record as counted, so that gdk_pixmap_unref takes off the live count just what was
  // added here.
  d->engine_made = true;
  ++state().live_engine_pixmaps;
  return &d->pub;
}

// Accepts null and hands it back, so the call can stand inside an assignment; it writes no trace
// line.
GdkPixmap *gdk_pixmap_ref(GdkPixmap *pixmap) {
  if (pixmap != nullptr) ++drawable(pixmap)->refs;
  return pixmap;
}

void gdk_pixmap_unref(GdkPixmap *pixmap) {
  if (!gdk_ok(pixmap, nullptr, false, "gdk_pixmap_unref")) return;
  HOST_TRACE("gdk_pixmap_unref", pixmap);
  auto *d = drawable(pixmap);
  // With two references the first call leaves one and returns; the last one goes on to free.
  if (--d->refs > 0) return;
  // The record goes even when the display is closed and the server's pixmap can no longer be
  // freed. The server keeps a freed pixmap's contents while a window background still uses them.
  if (state().display != nullptr && d->xid != 0) XFreePixmap(state().display, d->xid);
  if (d->engine_made) --state().live_engine_pixmaps;
  delete d;
}

// ---- Graphics contexts -----------------------------------------------------------------

void gdk_gc_set_clip_rectangle(GdkGC *g, GdkRectangle *rectangle) {
  // There is no drawable to test, so the GC is checked here and not through gdk_ok.
  if (g == nullptr) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "gdk_gc_set_clip_rectangle: assertion `gc != NULL' failed");
    return;
  }
  HOST_TRACE("gdk_gc_set_clip_rectangle", g, name_of(rectangle));
  auto *hg = gc(g);
  if (rectangle != nullptr) {
    // The record is updated before the display test, so it holds the latest clip asked for even
    // with no display.
    hg->clipped = true;
    hg->clip = *rectangle;
    if (state().display == nullptr) return;
    // The origin passed is 0, 0, so the rectangle is in the drawable's coordinates. An empty
    // rectangle shuts out all drawing, whereas a null one lifts the clip.
    XRectangle r{rectangle->x, rectangle->y, rectangle->width, rectangle->height};
    XSetClipRectangles(state().display, hg->xgc, 0, 0, &r, 1, Unsorted);
  } else {
    // The old rectangle stays in clip, so clipped has to be read before it.
    hg->clipped = false;
    if (state().display == nullptr) return;
    XSetClipMask(state().display, hg->xgc, None);
  }
}

// ---- Drawing ---------------------------------------------------------------------------

void gdk_draw_point(GdkDrawable *target, GdkGC *g, gint x, gint y) {
  if (!gdk_ok(target, g, true, "gdk_draw_point")) return;
  HOST_TRACE("gdk_draw_point", target, g, x, y);
  // The test follows the trace line, here and in the other drawing calls, so a request on a
  // destroyed drawable is recorded though nothing reaches X.
  if (!live(target)) return;
  XDrawPoint(state().display, drawable(target)->xid, gc(g)->xgc, x, y);
}

void gdk_draw_line(GdkDrawable *target, GdkGC *g, gint x1, gint y1, gint x2, gint y2) {
  if (!gdk_ok(target, g, true, "gdk_draw_line")) return;
  HOST_TRACE("gdk_draw_line", target, g, x1, y1, x2, y2);
  if (!live(target)) return;
  // The line's width, dashes and caps come from the GC; its foreground and clip apply too.
  XDrawLine(state().display, drawable(target)->xid, gc(g)->xgc, x1, y1, x2, y2);
}

void gdk_draw_rectangle(GdkDrawable *target, GdkGC *g, gint filled, gint x, gint y,
                        gint width, gint height) {
  if (!gdk_ok(target, g, true, "gdk_draw_rectangle")) return;
  HOST_TRACE("gdk_draw_rectangle", target, g, name_of_bool(filled), x, y, width, height);
  if (!live(target)) return;
  // GDK's own defaulting; any other negative size reaches X as an unsigned 16-bit one.
  if (width == -1) width = drawable(target)->width;
  // Done after the trace line, which therefore shows the -1 the caller passed.
  if (height == -1) height = drawable(target)->height;
  // The two forms cover different pixels: at x = 0 and width 10 the fill lights columns 0 to 9,
  // the outline, with a thin line, columns 0 to 10.
  if (filled)
    XFillRectangle(state().display, drawable(target)->xid, gc(g)->xgc, x, y,
                   static_cast<unsigned>(width), static_cast<unsigned>(height));
  else
    XDrawRectangle(state().display, drawable(target)->xid, gc(g)->xgc, x, y,
                   static_cast<unsigned>(width), static_cast<unsigned>(height));
}

// The angles are passed on in X's unit of 1/64 degree, counter-clockwise from three o'clock, with
// angle2 as the extent: a full circle is 360 * 64 = 23040.
void gdk_draw_arc(GdkDrawable *target, GdkGC *g, gint filled, gint x, gint y, gint width,
                  gint height, gint angle1, gint angle2) {
  if (!gdk_ok(target, g, true, "gdk_draw_arc")) return;
  HOST_TRACE("gdk_draw_arc", target, g, name_of_bool(filled), x, y, width, height, angle1,
             angle2);
  if (!live(target)) return;
  if (width == -1) width = drawable(target)->width;
  if (height == -1) height = drawable(target)->height;
  if (filled)
    XFillArc(state().display, drawable(target)->xid, gc(g)->xgc, x, y,
             static_cast<unsigned>(width), static_cast<unsigned>(height), angle1, angle2);
  else
    XDrawArc(state().display, drawable(target)->xid, gc(g)->xgc, x, y,
             static_cast<unsigned>(width), static_cast<unsigned>(height), angle1, angle2);
}

void gdk_draw_polygon(GdkDrawable *target, GdkGC *g, gint filled, GdkPoint *points,
                      gint npoints) {
  if (!gdk_ok(target, g, true, "gdk_draw_polygon")) return;
  // At least one point is needed, as the closing test below reads the first and last points.
  if (points == nullptr || npoints < 1) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "gdk_draw_polygon: assertion `points != NULL' failed");
    return;
  }
  // The list costs a string built point by point, so it is made just when tracing is on.
  if (state().tracing) {
    std::string list = "[";
    for (gint i = 0; i < npoints; ++i) {
      if (i) list += ", ";
      list += "(" + num(points[i].x) + ", " + num(points[i].y) + ")";
    }
    list += "]";
    HOST_TRACE("gdk_draw_polygon", target, g, name_of_bool(filled), list);
  }
  if (!live(target)) return;
  // Small polygons (every one the engine makes) are converted on the stack.
  XPoint small[32];
  // Declared outside the branch so that its storage lasts until the X call that reads it.
  std::vector<XPoint> large;
  XPoint *xpoints = small;
  // One place is kept for the closing point: 31 points need 32 places and fit on the stack, 32
  // points need 33 and go to the vector.
  if (static_cast<std::size_t>(npoints) + 1 > std::size(small)) {
    large.resize(static_cast<std::size_t>(npoints) + 1);
    xpoints = large.data();
  }
  for (gint i = 0; i < npoints; ++i) xpoints[i] = XPoint{points[i].x, points[i].y};
  // X closes a filled shape itself, so no point is added. Complex allows sides that cross, which a
  // wrong promise of Convex would draw incorrectly.
  if (filled) {
    XFillPolygon(state().display, drawable(target)->xid, gc(g)->xgc, xpoints, npoints, Complex,
                 CoordModeOrigin);
  } else {
    // GDK closes an open outline with the first point.
    int count = npoints;
    // A triangle with three distinct corners becomes four points; a list that already ends where
    // it began is drawn as it is. The point is added to the copy, so the caller's array stays
    // unchanged.
    if (points[0].x != points[npoints - 1].x || points[0].y != points[npoints - 1].y)
      xpoints[count++] = xpoints[0];
    XDrawLines(state().display, drawable(target)->xid, gc(g)->xgc, xpoints, count,
               CoordModeOrigin);
  }
}

void gdk_draw_string(GdkDrawable *target, GdkFont *f, GdkGC *g, gint x, gint y,
                     const gchar *string) {
  if (!gdk_ok(target, g, true, "gdk_draw_string")) return;
  if (f == nullptr || string == nullptr) {
    g_log("Gdk", G_LOG_LEVEL_CRITICAL, "gdk_draw_string: assertion `font != NULL' failed");
    return;
  }
  HOST_TRACE("gdk_draw_string", target, "font", g, x, y, std::string("\"") + string + "\"");
  if (!live(target)) return;
  XFontStruct *xfont = host::detail::font(f)->xfont;
  // The font is part of the GC's state, so it must be set before drawing, and the GC keeps it
  // after the call.
  XSetFont(state().display, gc(g)->xgc, xfont->fid);
  // The y given is the baseline, not the top of the text. One byte is one character, and the
  // glyphs are drawn without a background.
  XDrawString(state().display, drawable(target)->xid, gc(g)->xgc, x, y, string,
              static_cast<int>(std::strlen(string)));
}

// Sums the advance widths from the font metrics already held by the client, so it needs no round
// trip and writes no trace line. A null font or string measures 0 without a message.
gint gdk_string_width(GdkFont *f, const gchar *string) {
  if (f == nullptr || string == nullptr) return 0;
  return XTextWidth(host::detail::font(f)->xfont, string, static_cast<int>(std::strlen(string)));
}

}  // extern "C"
