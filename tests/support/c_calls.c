/* The engine's methods called through the style's class with plain ints for their
 * enumerations, as a C caller may. */
#include "c_calls.h"

void c_draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                  gint arrow_type, gint fill, gint x, gint y, gint width, gint height) {
  style->klass->draw_arrow(style, window, state_type, shadow_type, area, widget, detail,
                           arrow_type, fill, x, y, width, height);
}

void c_draw_ramp(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                 gint arrow_type, gint x, gint y, gint width, gint height) {
  style->klass->draw_ramp(style, window, state_type, shadow_type, area, widget, detail,
                          arrow_type, x, y, width, height);
}
