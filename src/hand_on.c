/* The int converts to GtkShadowType as C converts it: the bits are kept. The detail is
 * passed as the toolkit declares it (GTK+ 1.2 without const); neither toolkit writes it. */
#include "hand_on.h"

void brindle_hand_on_paint_shadow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                                  gint shadow_type, GdkRectangle *area, GtkWidget *widget,
                                  const gchar *detail, gint x, gint y, gint width,
                                  gint height) {
  gtk_paint_shadow(style, window, state_type, shadow_type, area, widget, (gchar *)detail, x,
                   y, width, height);
}

void brindle_hand_on_paint_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                               gint shadow_type, GdkRectangle *area, GtkWidget *widget,
                               const gchar *detail, gint x, gint y, gint width, gint height) {
  gtk_paint_box(style, window, state_type, shadow_type, area, widget, (gchar *)detail, x, y,
                width, height);
}

void brindle_hand_on_draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                              gint shadow_type, gint x, gint y, gint width, gint height) {
  gtk_draw_box(style, window, state_type, shadow_type, x, y, width, height);
}
