/* Calls of the twin's style slots as GTK 2 makes them: from C, where an enumeration
 * parameter carries whatever int the caller stored. C++ cannot make such a call without
 * itself holding an enumeration value outside the enumeration's range. The twin's fuzz
 * target and tests make their calls through these. */
#ifndef BRINDLE_GTK2_SLOT_CALLS_H
#define BRINDLE_GTK2_SLOT_CALLS_H

#include <gtk/gtk.h>

#include "style_call_args.h"

G_BEGIN_DECLS

enum {
  SLOT_HLINE, SLOT_VLINE, SLOT_SHADOW, SLOT_POLYGON, SLOT_ARROW, SLOT_DIAMOND, SLOT_STRING,
  SLOT_BOX, SLOT_FLAT_BOX, SLOT_CHECK, SLOT_OPTION, SLOT_TAB, SLOT_SHADOW_GAP, SLOT_BOX_GAP,
  SLOT_EXTENSION, SLOT_FOCUS, SLOT_SLIDER, SLOT_HANDLE, SLOT_EXPANDER, SLOT_LAYOUT,
  SLOT_RESIZE_GRIP, SLOT_COUNT
};

/* Every argument any slot takes after style and window; each slot reads its own. */
typedef StyleCallArgs SlotArgs;

/* The int a C caller stored in a shadow type, read as C reads it. */
gint slot_shadow_bits(const GtkShadowType *shadow);

/* The slot's name, as the style class and its methods' messages have it: "draw_box". */
const char *slot_name(int slot);
void call_slot(const GtkStyleClass *klass, int slot, GtkStyle *style, GdkWindow *window,
               const SlotArgs *a);

G_END_DECLS

#endif
