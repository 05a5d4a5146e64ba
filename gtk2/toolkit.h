// What the figures read of GTK 2 itself, apart from the style's GCs: the frame thickness
// (kept by the style), a drawable's size, kind and depth, the progress-bar test, the font,
// whose window a figure draws into, and where a slider's window lies. The GTK 2 figures
// find it through brindle_toolkit_gtk2, in place of GTK+ 1.2's.
#ifndef BRINDLE_GTK2_TOOLKIT_H
#define BRINDLE_GTK2_TOOLKIT_H

#include <gtk/gtk.h>

namespace brindle {

// GTK 2 declares the detail argument const.
using Detail = const gchar *;

inline gint style_xthickness(const GtkStyle *style) { return style->xthickness; }
inline gint style_ythickness(const GtkStyle *style) { return style->ythickness; }

inline void drawable_get_size(GdkWindow *drawable, gint *width, gint *height) {
  gdk_drawable_get_size(drawable, width, height);
}

// GTK 2's window types have no pixmap kind (5 is a foreign window).
inline bool drawable_is_pixmap(GdkWindow *drawable) { return GDK_IS_PIXMAP(drawable); }

// GDK keeps the depth: no round trip.
inline gint drawable_depth(GdkWindow *drawable) { return gdk_drawable_get_depth(drawable); }

inline bool widget_is_progress_bar(GtkWidget *widget) {
  return widget != nullptr && GTK_IS_PROGRESS_BAR(widget);
}

inline GdkFont *style_font(GtkStyle *style) { return gtk_style_get_font(style); }

// Most GTK 2 widgets draw into a window of some ancestor: only a widget's own window may
// have its background changed.
inline bool widget_owns_window(GdkWindow *drawable, GtkWidget *widget) {
  return widget != nullptr && gtk_widget_get_has_window(widget) &&
         drawable == gtk_widget_get_window(widget);
}

// A scale's slider has no window of its own: its figure is placed from the box's origin.
inline gint slider_origin_x(gint x) { return x; }
inline gint slider_origin_y(gint y) { return y; }

// GTK 2 leaves no GC of a style clipped (its own style clears every clip it sets), and
// every clip set or cleared costs an X request when the GC next draws, and splits Xlib's
// runs of lines: a figure drawn wholly inside the area is not clipped at all, and no clip
// is cleared before it is set.
inline GdkRectangle *clip_for(GdkRectangle *area, bool drawn_inside_area) {
  return drawn_inside_area ? nullptr : area;
}
inline constexpr bool clips_left_by_others = false;

// GDK 2 clips every call into a window to the window's part of the exposed region, a
// clip set and cleared around each call: the lines a figure draws one after another in
// one GC go to GDK as one call of segments, in the order drawn, so that the pixels are
// the same. Flushed before the figure's clip is cleared, when the GC changes, and when
// the run is full.
class LineRun {
 public:
  explicit LineRun(GdkWindow *window) : window_(window) {}
  LineRun(const LineRun &) = delete;
  LineRun &operator=(const LineRun &) = delete;
  ~LineRun() { flush(); }

  void line(GdkGC *gc, gint x1, gint y1, gint x2, gint y2) {
    if (gc != gc_ || count_ == capacity) flush();
    gc_ = gc;
    segments_[count_++] = GdkSegment{x1, y1, x2, y2};
  }
  void flush() {
    if (count_ > 0) gdk_draw_segments(window_, gc_, segments_, count_);
    count_ = 0;
  }

 private:
  static constexpr gint capacity = 8;
  GdkWindow *window_;
  GdkGC *gc_ = nullptr;
  GdkSegment segments_[capacity];
  gint count_ = 0;
};

// A mark's triangle (an arrow) as the runs of its rows, one call of segments, in place of
// two clipped calls of polygons, filled and outlined: the same pixels.
inline constexpr bool triangles_as_rows = true;

// GTK 2 programs have indicators and arrows that cannot be used, with no label to grey
// beside them (tree toggles, steppers at their end): an insensitive one is dimmed, a check
// or radio held down shows it, and a partly checked one shows a bar.
inline constexpr bool twin_indicators = true;

}  // namespace brindle

#endif
