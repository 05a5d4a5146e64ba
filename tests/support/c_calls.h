/* Calls of the engine's methods made as GTK makes them: from C, where an enumeration
 * parameter carries whatever int the caller stored. C++ cannot hold an arrow type outside
 * GtkArrowType's four values without undefined behaviour. */
#ifndef BRINDLE_TESTS_C_CALLS_H
#define BRINDLE_TESTS_C_CALLS_H

#include <gtk/gtk.h>

G_BEGIN_DECLS

void c_draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                  gint arrow_type, gint fill, gint x, gint y, gint width, gint height);

void c_draw_ramp(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                 gint arrow_type, gint x, gint y, gint width, gint height);

G_END_DECLS

#endif
