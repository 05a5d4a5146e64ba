/* Calls of the methods that hand a shadow type on to GTK, made from C with the shadow type
 * as a plain int, and a class slot that records the shadow type GTK handed it. */
#ifndef BRINDLE_TESTS_HAND_ON_CALLS_H
#define BRINDLE_TESTS_HAND_ON_CALLS_H

#include <gtk/gtk.h>

G_BEGIN_DECLS

typedef enum {
  HAND_ON_BOX,
  HAND_ON_PROGRESS_TROUGH,
  HAND_ON_ARROW,
  HAND_ON_SHADOW_GAP,
  HAND_ON_BOX_GAP,
  HAND_ON_EXTENSION,
  HAND_ON_TAB,
  HAND_ON_SLIDER,
  HAND_ON_HANDLE
} HandOnMethod;

/* One call of the method into `window` (40 x 30 at the origin, no area) in the normal
 * state; `widget` is the progress bar the progress trough is drawn for. */
void hand_on_call(HandOnMethod method, GtkStyle *style, GdkWindow *window, GtkWidget *widget,
                  gint shadow_type);

/* A draw_shadow or draw_box slot that draws nothing and keeps the shadow type it was
 * given, read as C reads it. */
void hand_on_recording_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                            GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                            gchar *detail, gint x, gint y, gint width, gint height);
/* The shadow types the recording slot received since the last reset, at most 8. */
typedef struct {
  gint count;
  gint shadow_types[8];
} HandOnRecord;
const HandOnRecord *hand_on_record(void);
void hand_on_record_reset(void);

G_END_DECLS

#endif
