// What the figures read of GTK+ 1.2 itself, apart from the style's GCs: the frame
// thickness (kept by the style's class), a drawable's size, kind and depth, the
// progress-bar test, the font, whose window a figure draws into, and where a slider's
// window lies. The GTK+ 1.2 figures find it through brindle_toolkit_gtk12, the GTK 2
// twin's find gtk2/toolkit.h through brindle_toolkit_gtk2.
#ifndef BRINDLE_GTK12_TOOLKIT_H
#define BRINDLE_GTK12_TOOLKIT_H

#include <gtk/gtk.h>

#include "line_by_line.h"

namespace brindle {

// The detail argument as GTK+ 1.2 declares it.
using Detail = gchar *;

inline gint style_xthickness(const GtkStyle *style) { return style->klass->xthickness; }
inline gint style_ythickness(const GtkStyle *style) { return style->klass->ythickness; }

// Answered from GDK's own record of the drawable: no round trip.
inline void drawable_get_size(GdkWindow *drawable, gint *width, gint *height) {
  gdk_window_get_size(drawable, width, height);
}

inline bool drawable_is_pixmap(GdkWindow *drawable) {
  return gdk_window_get_type(drawable) == GDK_WINDOW_PIXMAP;
}

// Asks the X server. A destroyed window answers nothing; -1 then stands for "the window's
// own depth", which gdk_pixmap_new understands.
inline gint drawable_depth(GdkWindow *drawable) {
  gint depth = -1;
  gdk_window_get_geometry(drawable, nullptr, nullptr, nullptr, nullptr, &depth);
  return depth;
}

// A progress bar or any class derived from it.
inline bool widget_is_progress_bar(GtkWidget *widget) {
  return widget != nullptr && widget->object.klass != nullptr &&
         gtk_type_is_a(widget->object.klass->type, gtk_progress_bar_get_type());
}

inline GdkFont *style_font(GtkStyle *style) { return style->font; }

// GTK+ 1.2's widgets draw their boxes and tabs into windows of their own, so a figure may
// set the background of any window it is handed.
inline bool widget_owns_window(GdkWindow * /*drawable*/, GtkWidget * /*widget*/) {
  return true;
}

// A scale's slider is a window of its own: its figure is placed from the window's origin.
inline gint slider_origin_x(gint /*x*/) { return 0; }
inline gint slider_origin_y(gint /*y*/) { return 0; }

// A figure sets the area's clip whenever it is given one, and a bevel clears its GCs'
// clips before it sets them: GTK+ 1.2's programs write the style's GCs themselves.
inline GdkRectangle *clip_for(GdkRectangle *area, bool /*drawn_inside_area*/) { return area; }
inline constexpr bool clips_left_by_others = true;

// A figure's lines go to GDK one call each, in the order drawn.
using LineRun = LineByLine;

// GTK+ 1.2 draws a mark's triangle as X's two polygons, filled and outlined.
inline constexpr bool triangles_as_rows = false;

// GTK+ 1.2's indicators and arrows keep the normal state's look in every state, and it has
// no partly checked indicator. The GTK 3 theme's images are drawn on this toolkit's host by
// a build of the engine with the GTK 2 twin's forms (BRINDLE_TWIN_INDICATORS=1), so that
// both twins show the same insensitive, pressed and partly checked indicators.
#ifndef BRINDLE_TWIN_INDICATORS
#define BRINDLE_TWIN_INDICATORS 0
#endif
inline constexpr bool twin_indicators = BRINDLE_TWIN_INDICATORS != 0;

}  // namespace brindle

#endif
