/*
 * Calls the paint method in slot, which must not be null, letting C convert the int shadow type
 * implicitly.
 */
#include "rect_dispatch.h"

void host_dispatch_rect(HostRectSlot slot, GtkStyle *style, GdkWindow *window,
                        GtkStateType state_type, gint shadow_type, GdkRectangle *area,
                        GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                        gint height) {
  slot(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}
