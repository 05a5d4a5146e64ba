/* The requests the engine hands on to GTK with a shadow type it was given. GTK's callers
 * are C, where a GtkShadowType carries whatever int the program stored in it; C++ may not
 * form such a value of the enumeration, so these calls are made from C with the int as
 * it came, and GTK receives it bit for bit. */
#ifndef BRINDLE_HAND_ON_H
#define BRINDLE_HAND_ON_H

#include <gtk/gtk.h>

#ifdef __cplusplus
extern "C" {
#endif

void brindle_hand_on_paint_shadow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                                  gint shadow_type, GdkRectangle *area, GtkWidget *widget,
                                  const gchar *detail, gint x, gint y, gint width,
                                  gint height);
void brindle_hand_on_paint_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                               gint shadow_type, GdkRectangle *area, GtkWidget *widget,
                               const gchar *detail, gint x, gint y, gint width, gint height);
void brindle_hand_on_draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                              gint shadow_type, gint x, gint y, gint width, gint height);

#ifdef __cplusplus
}
#endif

#endif
