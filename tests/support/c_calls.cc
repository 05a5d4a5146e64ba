// The engine's methods called through the style's class with plain ints for their
// enumerations, as a C caller may (brindle/slot_calls.h).
#include "c_calls.h"

#include "brindle/slot_calls.h"

// Gathers the arguments in a CallArgs and picks the method by CALL_ARROW, instead of calling the
// class's typed member, which would need a cast to GtkArrowType first.
void c_draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                  gint arrow_type, gint fill, gint x, gint y, gint width, gint height) {
  CallArgs a = call_rect_args(state_type, shadow_type, area, widget, detail, x, y, width,
                              height);
  // call_rect_args takes what the arrow and the ramp have in common; the arrow's own two values
  // have to be in place before call_method reads them.
  a.arrow_type = arrow_type;
  a.fill = fill;
  call_method(style->klass, CALL_ARROW, style, window, &a);
}

void c_draw_ramp(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 gint shadow_type, GdkRectangle *area, GtkWidget *widget, gchar *detail,
                 gint arrow_type, gint x, gint y, gint width, gint height) {
  CallArgs a = call_rect_args(state_type, shadow_type, area, widget, detail, x, y, width,
                              height);
  // A ramp has a direction but no fill parameter, so the arrow type is all that is added.
  a.arrow_type = arrow_type;
  call_method(style->klass, CALL_RAMP, style, window, &a);
}
