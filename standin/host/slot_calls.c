/* A style class's methods called from C, as GTK's paint functions call them. */
#include "brindle/slot_calls.h"

/* Packs a rectangle-shaped request for call_method. The pointers are stored as given, so what
   area, widget and detail point at has to outlive the call made with the result. */
CallArgs call_rect_args(gint state_type, gint shadow_type, GdkRectangle *area,
                        GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                        gint height) {
  /* Zeroing gives fields without a parameter here a defined value: ramp reads arrow_type, which
     stays 0, GTK_ARROW_UP, unless the caller sets it afterwards. */
  CallArgs a = {0};
  a.state_type = state_type;
  a.shadow_type = shadow_type;
  a.area = area;
  a.widget = widget;
  a.detail = detail;
  a.x = x;
  a.y = y;
  a.width = width;
  a.height = height;
  return a;
}

#include "style_calls.inc"

/* GTK+ 1.2's own. */
static void oval(PARAMS) { k->draw_oval(s, w, RECT); }
static void cross(PARAMS) { k->draw_cross(s, w, RECT); }
static void ramp(PARAMS) {
  k->draw_ramp(s, w, a->state_type, a->shadow_type, a->area, a->widget, DETAIL,
               a->arrow_type, a->x, a->y, a->width, a->height);
}
static void focus(PARAMS) {
  k->draw_focus(s, w, a->area, a->widget, DETAIL, a->x, a->y, a->width, a->height);
}

/* Rows are placed by their CALL_ index, so their order here is free, but an index below CALL_COUNT
   without a row would leave null pointers for call_name and call_method to use. */
static const struct {
  const char *name;
  void (*call)(PARAMS);
} methods[CALL_COUNT] = {
    [CALL_HLINE] = {"draw_hline", hline},
    [CALL_VLINE] = {"draw_vline", vline},
    [CALL_SHADOW] = {"draw_shadow", shadow},
    [CALL_POLYGON] = {"draw_polygon", polygon},
    [CALL_ARROW] = {"draw_arrow", arrow},
    [CALL_DIAMOND] = {"draw_diamond", diamond},
    [CALL_OVAL] = {"draw_oval", oval},
    [CALL_STRING] = {"draw_string", string},
    [CALL_BOX] = {"draw_box", box},
    [CALL_FLAT_BOX] = {"draw_flat_box", flat_box},
    [CALL_CHECK] = {"draw_check", check},
    [CALL_OPTION] = {"draw_option", option},
    [CALL_CROSS] = {"draw_cross", cross},
    [CALL_RAMP] = {"draw_ramp", ramp},
    [CALL_TAB] = {"draw_tab", tab},
    [CALL_SHADOW_GAP] = {"draw_shadow_gap", shadow_gap},
    [CALL_BOX_GAP] = {"draw_box_gap", box_gap},
    [CALL_EXTENSION] = {"draw_extension", extension},
    [CALL_FOCUS] = {"draw_focus", focus},
    [CALL_SLIDER] = {"draw_slider", slider},
    [CALL_HANDLE] = {"draw_handle", handle},
};

/* Takes a pointer so that a C++ caller need not load an out-of-range enumeration value itself.
   shadow must not be null. */
gint call_shadow_bits(const GtkShadowType *shadow) { return (gint)*shadow; }

const char *call_name(int method) {
  return method >= 0 && method < CALL_COUNT ? methods[method].name : "?";
}

/* A number outside the table does nothing. The wrappers do not test the class's slot, so k must
   have the chosen method filled in. */
void call_method(const GtkStyleClass *k, int method, GtkStyle *s, GdkWindow *w,
                 const CallArgs *a) {
  if (method >= 0 && method < CALL_COUNT) methods[method].call(k, s, w, a);
}
