#include "slot_calls.h"

gint slot_shadow_bits(const GtkShadowType *shadow) { return (gint)*shadow; }

const char *slot_name(int slot) {
  static const char *const names[SLOT_COUNT] = {
      "draw_hline", "draw_vline", "draw_shadow", "draw_polygon", "draw_arrow",
      "draw_diamond", "draw_string", "draw_box", "draw_flat_box", "draw_check",
      "draw_option", "draw_tab", "draw_shadow_gap", "draw_box_gap", "draw_extension",
      "draw_focus", "draw_slider", "draw_handle", "draw_expander", "draw_layout",
      "draw_resize_grip"};
  return slot >= 0 && slot < SLOT_COUNT ? names[slot] : "?";
}

void call_slot(const GtkStyleClass *k, int slot, GtkStyle *s, GdkWindow *w,
               const SlotArgs *a) {
  const GtkStateType state = (GtkStateType)a->state_type;
  const GtkShadowType shadow = (GtkShadowType)a->shadow_type;
  switch (slot) {
    case SLOT_HLINE:
      k->draw_hline(s, w, state, a->area, a->widget, a->detail, a->x1, a->x2, a->line_at);
      break;
    case SLOT_VLINE:
      k->draw_vline(s, w, state, a->area, a->widget, a->detail, a->y1, a->y2, a->line_at);
      break;
    case SLOT_SHADOW:
      k->draw_shadow(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                     a->width, a->height);
      break;
    case SLOT_POLYGON:
      k->draw_polygon(s, w, state, shadow, a->area, a->widget, a->detail, a->points,
                      a->npoints, a->fill);
      break;
    case SLOT_ARROW:
      k->draw_arrow(s, w, state, shadow, a->area, a->widget, a->detail,
                    (GtkArrowType)a->arrow_type, a->fill, a->x, a->y, a->width, a->height);
      break;
    case SLOT_DIAMOND:
      k->draw_diamond(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                      a->width, a->height);
      break;
    case SLOT_STRING:
      k->draw_string(s, w, state, a->area, a->widget, a->detail, a->x, a->y, a->string);
      break;
    case SLOT_BOX:
      k->draw_box(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y, a->width,
                  a->height);
      break;
    case SLOT_FLAT_BOX:
      k->draw_flat_box(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                       a->width, a->height);
      break;
    case SLOT_CHECK:
      k->draw_check(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                    a->width, a->height);
      break;
    case SLOT_OPTION:
      k->draw_option(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                     a->width, a->height);
      break;
    case SLOT_TAB:
      k->draw_tab(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y, a->width,
                  a->height);
      break;
    case SLOT_SHADOW_GAP:
      k->draw_shadow_gap(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                         a->width, a->height, (GtkPositionType)a->gap_side, a->gap_x,
                         a->gap_width);
      break;
    case SLOT_BOX_GAP:
      k->draw_box_gap(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                      a->width, a->height, (GtkPositionType)a->gap_side, a->gap_x,
                      a->gap_width);
      break;
    case SLOT_EXTENSION:
      k->draw_extension(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                        a->width, a->height, (GtkPositionType)a->gap_side);
      break;
    case SLOT_FOCUS:
      k->draw_focus(s, w, state, a->area, a->widget, a->detail, a->x, a->y, a->width,
                    a->height);
      break;
    case SLOT_SLIDER:
      k->draw_slider(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                     a->width, a->height, (GtkOrientation)a->orientation);
      break;
    case SLOT_HANDLE:
      k->draw_handle(s, w, state, shadow, a->area, a->widget, a->detail, a->x, a->y,
                     a->width, a->height, (GtkOrientation)a->orientation);
      break;
    case SLOT_EXPANDER:
      k->draw_expander(s, w, state, a->area, a->widget, a->detail, a->x, a->y,
                       (GtkExpanderStyle)a->expander_style);
      break;
    case SLOT_LAYOUT:
      k->draw_layout(s, w, state, a->use_text, a->area, a->widget, a->detail, a->x, a->y,
                     a->layout);
      break;
    case SLOT_RESIZE_GRIP:
      k->draw_resize_grip(s, w, state, a->area, a->widget, a->detail, (GdkWindowEdge)a->edge,
                          a->x, a->y, a->width, a->height);
      break;
    default:
      break;
  }
}
