// What a figure asks of GDK and cairo: the calls of the twin and of GTK's own style go
// through these (the executable's definitions come first), which count them within a
// measured figure and hand them on. Linked only into the executable that measures the
// figures, since each call costs a few instructions more.

#include <gdk/gdk.h>

#include "interpose.h"
#include "redraw.h"

namespace {

// F is deduced from the wrapper's own address, so what comes back has the same signature and can
// be called without a cast. Every wrapper below goes through here and so passes the same program
// name to the lookup.
template <typename F>
F next(F self, const char *name) {
  return brindle::next_definition(self, "brindle-gtk2-bench", name);
}

}  // namespace

// Each use defines an exported C function under the library's own name, so that the dynamic linker
// can bind calls to it. Inside, &name is therefore the wrapper itself, and the definition to hand
// on to has to be looked up. The static does that on the first call and keeps the result. The call
// is noted before it is handed on, and "return real args" also compiles where the type is void.
#define BRINDLE_PASS_ON(type, name, params, args)                              \
  extern "C" [[gnu::visibility("default")]] type name params {                 \
    static const auto real = next(&name, #name);           \
    brindle_gtk2_bench::note_call(#name);                                      \
    return real args;                                                          \
  }

// The parameter and argument lists stand in parentheses so that their commas do not split the
// macro's arguments. The arguments must repeat the parameters in order, and the types must agree
// with the declarations in the GDK and cairo headers, or the extern "C" definition conflicts with
// them.
BRINDLE_PASS_ON(void, gdk_draw_line, (GdkDrawable * d, GdkGC *gc, gint a, gint b, gint c, gint e),
                (d, gc, a, b, c, e))
BRINDLE_PASS_ON(void, gdk_draw_lines, (GdkDrawable * d, GdkGC *gc, const GdkPoint *p, gint n),
                (d, gc, p, n))
BRINDLE_PASS_ON(void, gdk_draw_segments,
                (GdkDrawable * d, GdkGC *gc, const GdkSegment *s, gint n), (d, gc, s, n))
BRINDLE_PASS_ON(void, gdk_draw_point, (GdkDrawable * d, GdkGC *gc, gint x, gint y),
                (d, gc, x, y))
BRINDLE_PASS_ON(void, gdk_draw_rectangle,
                (GdkDrawable * d, GdkGC *gc, gboolean f, gint x, gint y, gint w, gint h),
                (d, gc, f, x, y, w, h))
BRINDLE_PASS_ON(void, gdk_draw_arc,
                (GdkDrawable * d, GdkGC *gc, gboolean f, gint x, gint y, gint w, gint h,
                 gint a1, gint a2),
                (d, gc, f, x, y, w, h, a1, a2))
BRINDLE_PASS_ON(void, gdk_draw_polygon,
                (GdkDrawable * d, GdkGC *gc, gboolean f, const GdkPoint *p, gint n),
                (d, gc, f, p, n))
BRINDLE_PASS_ON(void, gdk_draw_layout,
                (GdkDrawable * d, GdkGC *gc, gint x, gint y, PangoLayout *l), (d, gc, x, y, l))
BRINDLE_PASS_ON(void, gdk_draw_drawable,
                (GdkDrawable * d, GdkGC *gc, GdkDrawable *s, gint xs, gint ys, gint xd, gint yd,
                 gint w, gint h),
                (d, gc, s, xs, ys, xd, yd, w, h))
BRINDLE_PASS_ON(void, gdk_gc_set_clip_rectangle, (GdkGC * gc, const GdkRectangle *r), (gc, r))
BRINDLE_PASS_ON(void, gdk_gc_set_clip_region, (GdkGC * gc, const GdkRegion *r), (gc, r))
BRINDLE_PASS_ON(void, gdk_window_set_back_pixmap, (GdkWindow * w, GdkPixmap *p, gboolean r),
                (w, p, r))
BRINDLE_PASS_ON(GdkPixmap *, gdk_pixmap_new, (GdkDrawable * d, gint w, gint h, gint depth),
                (d, w, h, depth))
BRINDLE_PASS_ON(GdkGC *, gdk_gc_new, (GdkDrawable * d), (d))
BRINDLE_PASS_ON(cairo_t *, gdk_cairo_create, (GdkDrawable * d), (d))
BRINDLE_PASS_ON(void, cairo_fill, (cairo_t * c), (c))
BRINDLE_PASS_ON(void, cairo_fill_preserve, (cairo_t * c), (c))
BRINDLE_PASS_ON(void, cairo_stroke, (cairo_t * c), (c))
BRINDLE_PASS_ON(void, cairo_stroke_preserve, (cairo_t * c), (c))
BRINDLE_PASS_ON(void, cairo_paint, (cairo_t * c), (c))
BRINDLE_PASS_ON(void, cairo_show_glyphs, (cairo_t * c, const cairo_glyph_t *g, int n), (c, g, n))
