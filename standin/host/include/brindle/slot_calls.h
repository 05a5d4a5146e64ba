/* The calls of a style class's 21 methods as GTK makes them: from C, where an enumeration
 * parameter carries whatever int the program stored. C++ cannot make such a call without
 * itself holding an enumeration value outside the enumeration's range. The host's paint
 * calls, the tests and the fuzzer make their calls through these. */
#ifndef BRINDLE_SLOT_CALLS_H
#define BRINDLE_SLOT_CALLS_H

#include <gtk/gtk.h>

#include "style_call_args.h"

G_BEGIN_DECLS

enum {
  CALL_HLINE, CALL_VLINE, CALL_SHADOW, CALL_POLYGON, CALL_ARROW, CALL_DIAMOND, CALL_OVAL,
  CALL_STRING, CALL_BOX, CALL_FLAT_BOX, CALL_CHECK, CALL_OPTION, CALL_CROSS, CALL_RAMP,
  CALL_TAB, CALL_SHADOW_GAP, CALL_BOX_GAP, CALL_EXTENSION, CALL_FOCUS, CALL_SLIDER,
  CALL_HANDLE, CALL_COUNT
};

/* Every argument any method takes after style and window; each method reads its own. */
typedef StyleCallArgs CallArgs;

/* The arguments of a rectangle-shaped call; the others zero. */
CallArgs call_rect_args(gint state_type, gint shadow_type, GdkRectangle *area,
                        GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                        gint height);

/* The int a C caller stored in a shadow type, read as C reads it. */
gint call_shadow_bits(const GtkShadowType *shadow);

const char *call_name(int method);
void call_method(const GtkStyleClass *klass, int method, GtkStyle *style, GdkWindow *window,
                 const CallArgs *a);

G_END_DECLS

#endif
