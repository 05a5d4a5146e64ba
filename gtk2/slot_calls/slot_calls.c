#include "slot_calls.h"

/* Each slot called with the arguments it reads; the shapes GTK's slots share. C takes the
 * ints for the enumerations as a C caller passes them. */
#define PARAMS const GtkStyleClass *k, GtkStyle *s, GdkWindow *w, const SlotArgs *a
#define RECT a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x, a->y, \
             a->width, a->height
#define GAP RECT, a->gap_side, a->gap_x, a->gap_width

static void hline(PARAMS) {
  k->draw_hline(s, w, a->state_type, a->area, a->widget, a->detail, a->x1, a->x2, a->line_at);
}
static void vline(PARAMS) {
  k->draw_vline(s, w, a->state_type, a->area, a->widget, a->detail, a->y1, a->y2, a->line_at);
}
static void shadow(PARAMS) { k->draw_shadow(s, w, RECT); }
static void polygon(PARAMS) {
  k->draw_polygon(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                  a->points, a->npoints, a->fill);
}
static void arrow(PARAMS) {
  k->draw_arrow(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                a->arrow_type, a->fill, a->x, a->y, a->width, a->height);
}
static void diamond(PARAMS) { k->draw_diamond(s, w, RECT); }
static void string(PARAMS) {
  k->draw_string(s, w, a->state_type, a->area, a->widget, a->detail, a->x, a->y, a->string);
}
static void box(PARAMS) { k->draw_box(s, w, RECT); }
static void flat_box(PARAMS) { k->draw_flat_box(s, w, RECT); }
static void check(PARAMS) { k->draw_check(s, w, RECT); }
static void option(PARAMS) { k->draw_option(s, w, RECT); }
static void tab(PARAMS) { k->draw_tab(s, w, RECT); }
static void shadow_gap(PARAMS) { k->draw_shadow_gap(s, w, GAP); }
static void box_gap(PARAMS) { k->draw_box_gap(s, w, GAP); }
static void extension(PARAMS) { k->draw_extension(s, w, RECT, a->gap_side); }
static void focus(PARAMS) {
  k->draw_focus(s, w, a->state_type, a->area, a->widget, a->detail, a->x, a->y, a->width,
                a->height);
}
static void slider(PARAMS) { k->draw_slider(s, w, RECT, a->orientation); }
static void handle(PARAMS) { k->draw_handle(s, w, RECT, a->orientation); }
static void expander(PARAMS) {
  k->draw_expander(s, w, a->state_type, a->area, a->widget, a->detail, a->x, a->y,
                   a->expander_style);
}
static void layout(PARAMS) {
  k->draw_layout(s, w, a->state_type, a->use_text, a->area, a->widget, a->detail, a->x, a->y,
                 a->layout);
}
static void resize_grip(PARAMS) {
  k->draw_resize_grip(s, w, a->state_type, a->area, a->widget, a->detail, a->edge, a->x, a->y,
                      a->width, a->height);
}

/* By the names the style class and its methods' messages have. */
static const struct {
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
  return slot >= 0 && slot < SLOT_COUNT ? slots[slot].name : "?";
}

void call_slot(const GtkStyleClass *k, int slot, GtkStyle *s, GdkWindow *w,
               const SlotArgs *a) {
  if (slot >= 0 && slot < SLOT_COUNT) slots[slot].call(k, s, w, a);
}
