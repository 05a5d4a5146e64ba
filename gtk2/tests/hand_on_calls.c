/*
 * Calls a style's drawing methods with the shadow type given as a plain int, and supplies a slot
 * that records the shadow type it is handed. twin_hand_on_call makes one fixed call for the chosen
 * method; where twin_recording_slot stands in the class slot that the method hands on to, the
 * count and the last value can be read back afterwards. Both live in variables shared by the whole
 * program, so reset the count before a call that is to be judged alone.
 */
#include "hand_on_calls.h"

void twin_hand_on_call(TwinHandOn method, GtkStyle *style, GdkWindow *window,
                       GtkWidget *widget, gint shadow_type) {
  /* The class is looked up on each call, so a slot replaced in it beforehand takes effect here. */
  GtkStyleClass *k = GTK_STYLE_GET_CLASS(style);
  switch (method) {
    case TWIN_HAND_ON_BOX:
      k->draw_box(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "button", 0, 0,
                  40, 30);
      break;
    case TWIN_HAND_ON_SCROLLBAR:
      k->draw_slider(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "slider", 0,
                     0, 14, 30, GTK_ORIENTATION_VERTICAL);
      break;
    case TWIN_HAND_ON_SCALE:
      /* The same slot as the scrollbar's; only the detail, the size and the orientation differ. */
      k->draw_slider(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "hscale", 0,
                     0, 31, 11, GTK_ORIENTATION_HORIZONTAL);
      break;
    case TWIN_HAND_ON_HANDLE:
      k->draw_handle(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "handlebox",
                     0, 0, 10, 30, GTK_ORIENTATION_VERTICAL);
      break;
    case TWIN_HAND_ON_SHADOW_GAP:
      /* The gap starts 4 along the top side and is 10 wide, so it spans x from 4 up to 14 of the
         40. */
      k->draw_shadow_gap(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "frame",
                         0, 0, 40, 30, GTK_POS_TOP, 4, 10);
      break;
    case TWIN_HAND_ON_BOX_GAP:
      k->draw_box_gap(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "notebook",
                      0, 0, 40, 30, GTK_POS_TOP, 4, 10);
      break;
    case TWIN_HAND_ON_EXTENSION:
      k->draw_extension(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "tab", 0,
                        0, 30, 12, GTK_POS_BOTTOM);
      break;
    case TWIN_HAND_ON_TROUGH:
      k->draw_box(style, window, GTK_STATE_ACTIVE, shadow_type, NULL, widget, "trough", 0, 0,
                  40, 11);
      break;
    case TWIN_HAND_ON_ARROW:
      k->draw_arrow(style, window, GTK_STATE_NORMAL, shadow_type, NULL, widget, "button",
                    GTK_ARROW_UP, TRUE, 0, 0, 6, 6);
      break;
  }
}

static gint recorded_count;
static gint recorded_shadow_type;

/* The parameters are those of draw_box and draw_shadow, so this function fits either slot. */
void twin_recording_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         const gchar *detail, gint x, gint y, gint width, gint height) {
  (void)style, (void)window, (void)state_type, (void)area, (void)widget, (void)detail;
  (void)x, (void)y, (void)width, (void)height;
  ++recorded_count;
  recorded_shadow_type = (gint)shadow_type;
}

gint twin_recorded_count(void) { return recorded_count; }
gint twin_recorded_shadow_type(void) { return recorded_shadow_type; }
/* Only the count is cleared. The shadow type keeps its last value, so it means something only
   while the count is above zero. */
void twin_record_reset(void) { recorded_count = 0; }
