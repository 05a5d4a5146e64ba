/* GTK's rectangle-shaped paint requests go on to the style's class from C: the shadow
 * type a caller passed reaches the class's method bit for bit, whatever int it is, which
 * C++ could not pass on as the enumeration. */
#ifndef BRINDLE_HOST_RECT_DISPATCH_H
#define BRINDLE_HOST_RECT_DISPATCH_H

#include <gtk/gtk.h>

G_BEGIN_DECLS

typedef void (*HostRectSlot)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                             GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                             gchar *detail, gint x, gint y, gint width, gint height);

void host_dispatch_rect(HostRectSlot slot, GtkStyle *style, GdkWindow *window,
                        GtkStateType state_type, gint shadow_type, GdkRectangle *area,
                        GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                        gint height);

G_END_DECLS

#endif
