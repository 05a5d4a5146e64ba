/*
 * Makes a style class's drawing calls by slot number. A caller fills one SlotArgs and passes it to
 * call_slot, which finds the slot's row in a table and runs a small wrapper that hands on the
 * fields this slot takes. The rows are placed by their SLOT_ values, so their order in the source
 * does not matter, and slot_name reads its names from the same rows.
 */
#include "slot_calls.h"

/* C takes the ints for the enumerations as a C caller passes them. */
#include "style_calls.inc"

/* GTK 2's own. */
static void focus(PARAMS) {
  k->draw_focus(s, w, a->state_type, a->area, a->widget, DETAIL, a->x, a->y, a->width,
                a->height);
}
static void expander(PARAMS) {
  /* An expander gets a position and a style but no width or height, so those fields of `a` have no
     effect here. */
  k->draw_expander(s, w, a->state_type, a->area, a->widget, DETAIL, a->x, a->y,
                   a->expander_style);
}
static void layout(PARAMS) {
  k->draw_layout(s, w, a->state_type, a->use_text, a->area, a->widget, DETAIL, a->x, a->y,
                 a->layout);
}
static void resize_grip(PARAMS) {
  k->draw_resize_grip(s, w, a->state_type, a->area, a->widget, DETAIL, a->edge, a->x, a->y,
                      a->width, a->height);
}

/* By the names the style class and its methods' messages have. */
static const struct {
  /* A SLOT_ value added without a row would leave both fields null, and call_slot would then call
     through a null pointer. */
  const char *name;
  void (*call)(PARAMS);
} slots[SLOT_COUNT] = {
    [SLOT_HLINE] = {"draw_hline", hline},
    [SLOT_VLINE] = {"draw_vline", vline},
    [SLOT_SHADOW] = {"draw_shadow", shadow},
    [SLOT_POLYGON] = {"draw_polygon", polygon},
    [SLOT_ARROW] = {"draw_arrow", arrow},
    [SLOT_DIAMOND] = {"draw_diamond", diamond},
    [SLOT_STRING] = {"draw_string", string},
    [SLOT_BOX] = {"draw_box", box},
    [SLOT_FLAT_BOX] = {"draw_flat_box", flat_box},
    [SLOT_CHECK] = {"draw_check", check},
    [SLOT_OPTION] = {"draw_option", option},
    [SLOT_TAB] = {"draw_tab", tab},
    [SLOT_SHADOW_GAP] = {"draw_shadow_gap", shadow_gap},
    [SLOT_BOX_GAP] = {"draw_box_gap", box_gap},
    [SLOT_EXTENSION] = {"draw_extension", extension},
    [SLOT_FOCUS] = {"draw_focus", focus},
    [SLOT_SLIDER] = {"draw_slider", slider},
    [SLOT_HANDLE] = {"draw_handle", handle},
    [SLOT_EXPANDER] = {"draw_expander", expander},
    [SLOT_LAYOUT] = {"draw_layout", layout},
    [SLOT_RESIZE_GRIP] = {"draw_resize_grip", resize_grip},
};

gint slot_shadow_bits(const GtkShadowType *shadow) { return (gint)*shadow; }

const char *slot_name(int slot) {
  /* SLOT_COUNT itself is already out of range and gives "?", as a negative number does. */
  return slot >= 0 && slot < SLOT_COUNT ? slots[slot].name : "?";
}

void call_slot(const GtkStyleClass *k, int slot, GtkStyle *s, GdkWindow *w,
               const SlotArgs *a) {
  /* A number outside the table draws nothing, and the caller is not told. */
  if (slot >= 0 && slot < SLOT_COUNT) slots[slot].call(k, s, w, a);
}
