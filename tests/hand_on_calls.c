/*
 * Calls one drawing method of a style's class directly, with fixed arguments apart from the shadow
 * type, and keeps what a recording slot receives. The shadow type travels as a plain int, which C
 * converts to the enum without a cast, so values outside the enum can be passed. To use the slot,
 * install it in the class, reset the record, make the call and then read the record.
 */
#include "hand_on_calls.h"

void hand_on_call(HandOnMethod method, GtkStyle *style, GdkWindow *window, GtkWidget *widget,
                  gint shadow_type) {
  /* Read at each call, so a class installed in the style meanwhile takes effect. */
  GtkStyleClass *k = style->klass;
  switch (method) {
    case HAND_ON_BOX:
      k->draw_box(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "button", 0, 0, 40,
                  30);
      break;
    case HAND_ON_PROGRESS_TROUGH:
      k->draw_box(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "trough", 0, 0,
                  40, 30);
      break;
    case HAND_ON_ARROW:
      k->draw_arrow(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "vscrollbar",
                    GTK_ARROW_DOWN, TRUE, 0, 0, 40, 30);
      break;
    case HAND_ON_SHADOW_GAP:
      k->draw_shadow_gap(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "frame", 0,
                         0, 40, 30, GTK_POS_TOP, 4, 10);
      break;
    case HAND_ON_BOX_GAP:
      k->draw_box_gap(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "notebook", 0,
                      0, 40, 30, GTK_POS_TOP, 4, 10);
      break;
    case HAND_ON_EXTENSION:
      k->draw_extension(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "tab", 0, 0,
                        40, 30, GTK_POS_BOTTOM);
      break;
    case HAND_ON_TAB:
      k->draw_tab(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "optionmenutab", 0,
                  0, 40, 30);
      break;
    case HAND_ON_SLIDER:
      k->draw_slider(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "slider", 0, 0,
                     40, 30, GTK_ORIENTATION_HORIZONTAL);
      break;
    case HAND_ON_HANDLE:
      k->draw_handle(style, window, GTK_STATE_NORMAL, shadow_type, NULL, NULL, "handlebox", 0,
                     0, 40, 30, GTK_ORIENTATION_VERTICAL);
      break;
  }
}

static HandOnRecord record;

void hand_on_recording_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                            GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                            gchar *detail, gint x, gint y, gint width, gint height) {
  (void)style, (void)window, (void)state_type, (void)area, (void)widget, (void)detail;
  (void)x, (void)y, (void)width, (void)height;
  /* The count goes on past the array: a ninth call makes it 9 but stores nothing, so readers must
     stop at 8. */
  if (record.count < 8) record.shadow_types[record.count] = (gint)shadow_type;
  ++record.count;
}

const HandOnRecord *hand_on_record(void) { return &record; }

/* Old entries stay in the array; those from count on are stale. */
void hand_on_record_reset(void) { record.count = 0; }
