/* The twin's methods that hand a shadow type on to GTK, called from C with the shadow type
 * as a plain int, and a class slot that records the shadow type GTK handed it. */
#ifndef BRINDLE_GTK2_TESTS_HAND_ON_CALLS_H
#define BRINDLE_GTK2_TESTS_HAND_ON_CALLS_H

#include <gtk/gtk.h>

G_BEGIN_DECLS

typedef enum {
  TWIN_HAND_ON_BOX,         /* draw_box "button": gtk_paint_shadow */
  TWIN_HAND_ON_SCROLLBAR,   /* draw_slider "slider": gtk_paint_box */
  TWIN_HAND_ON_SCALE,       /* draw_slider "hscale": gtk_draw_box */
  TWIN_HAND_ON_HANDLE,      /* draw_handle "handlebox": gtk_paint_box */
  TWIN_HAND_ON_SHADOW_GAP,  /* draw_shadow_gap "frame": gtk_paint_shadow */
  TWIN_HAND_ON_BOX_GAP,     /* draw_box_gap "notebook": gtk_paint_box */
  TWIN_HAND_ON_EXTENSION,   /* draw_extension "tab": gtk_paint_box */
  TWIN_HAND_ON_TROUGH,      /* draw_box "trough" of a scale (the widget): gtk_paint_shadow */
  TWIN_HAND_ON_ARROW        /* draw_arrow filled, too small for the box's arrow: gtk_paint_box */
} TwinHandOn;

void twin_hand_on_call(TwinHandOn method, GtkStyle *style, GdkWindow *window,
                       GtkWidget *widget, gint shadow_type);

/* Keeps the shadow types it is given, read as C reads them. */
void twin_recording_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         const gchar *detail, gint x, gint y, gint width, gint height);
gint twin_recorded_count(void);
gint twin_recorded_shadow_type(void); /* the last one */
void twin_record_reset(void);

G_END_DECLS

#endif
