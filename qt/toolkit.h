// What the figures read of the toolkit when Qt's style draws them: the figures are built
// against the stand-in GTK+ 1.2 declarations, and every GDK call they make lands on the
// QPainter of the style call under way (canvas.h). The Qt build finds this header in place
// of GTK+ 1.2's and GTK 2's.
#ifndef BRINDLE_TOOLKIT_H
#define BRINDLE_TOOLKIT_H

#include <gtk/gtk.h>

#include "line_by_line.h"

namespace brindle {

using Detail = gchar *;

inline gint style_xthickness(const GtkStyle *style) { return style->klass->xthickness; }
inline gint style_ythickness(const GtkStyle *style) { return style->klass->ythickness; }

// The canvas answers from its painter: no drawable is asked anything.
inline void drawable_get_size(GdkWindow *drawable, gint *width, gint *height) {
  gdk_window_get_size(drawable, width, height);
}

// A painter has no window background to set: every figure paints its pixels, the trough
// its dither in phase with the painter's origin (the widget's).
inline bool drawable_is_pixmap(GdkWindow * /*drawable*/) { return true; }
inline gint drawable_depth(GdkWindow * /*drawable*/) { return 24; }

// The style hands its progress bars' figures a widget of this class; no other widget is
// passed.
inline constexpr GtkType progress_bar_type = 1;
inline bool widget_is_progress_bar(GtkWidget *widget) {
  return widget != nullptr && widget->object.klass != nullptr &&
         widget->object.klass->type == progress_bar_type;
}

inline GdkFont *style_font(GtkStyle *style) { return style->font; }

inline bool widget_owns_window(GdkWindow * /*drawable*/, GtkWidget * /*widget*/) {
  return false;
}

// Qt lays sliders in the widget's coordinates, as GTK 2 does.
inline gint slider_origin_x(gint x) { return x; }
inline gint slider_origin_y(gint y) { return y; }

// Nothing but the figures sets the canvas's clips, and each clip costs the painter a
// change of state: a figure inside its area is not clipped.
inline GdkRectangle *clip_for(GdkRectangle *area, bool drawn_inside_area) {
  return drawn_inside_area ? nullptr : area;
}
inline constexpr bool clips_left_by_others = false;

// The canvas draws each line as it comes.
using LineRun = LineByLine;

// The canvas draws a mark's triangle as the figures ask, two polygons.
inline constexpr bool triangles_as_rows = false;

// Qt's programs, as GTK 2's, have indicators and arrows that cannot be used with no label to
// grey beside them (a view's check boxes, steppers at their end): the twins' forms, an
// insensitive one dimmed, a pressed one's field darkened, a partly checked one's bar.
inline constexpr bool twin_indicators = true;

}  // namespace brindle

#endif
