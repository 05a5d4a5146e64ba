/* A style class's methods called from C, as GTK's paint functions call them. */
#include "brindle/slot_calls.h"

static const char *const names[CALL_COUNT] = {
    "draw_hline", "draw_vline", "draw_shadow", "draw_polygon", "draw_arrow",
    "draw_diamond", "draw_oval", "draw_string", "draw_box", "draw_flat_box",
    "draw_check", "draw_option", "draw_cross", "draw_ramp", "draw_tab",
    "draw_shadow_gap", "draw_box_gap", "draw_extension", "draw_focus", "draw_slider",
    "draw_handle",
};

CallArgs call_rect_args(gint state_type, gint shadow_type, GdkRectangle *area,
                        GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                        gint height) {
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

gint call_shadow_bits(const GtkShadowType *shadow) { return (gint)*shadow; }

const char *call_name(int method) {
  return method >= 0 && method < CALL_COUNT ? names[method] : "?";
}

void call_method(const GtkStyleClass *k, int method, GtkStyle *s, GdkWindow *w,
                 const CallArgs *a) {
  switch (method) {
    case CALL_HLINE:
      k->draw_hline(s, w, a->state_type, a->area, a->widget, a->detail, a->x1, a->x2,
                    a->line_at);
      break;
    case CALL_VLINE:
      k->draw_vline(s, w, a->state_type, a->area, a->widget, a->detail, a->y1, a->y2,
                    a->line_at);
      break;
    case CALL_SHADOW:
      k->draw_shadow(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                     a->y, a->width, a->height);
      break;
    case CALL_POLYGON:
      k->draw_polygon(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                      a->points, a->npoints, a->fill);
      break;
    case CALL_ARROW:
      k->draw_arrow(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                    a->arrow_type, a->fill, a->x, a->y, a->width, a->height);
      break;
    case CALL_DIAMOND:
      k->draw_diamond(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                      a->x, a->y, a->width, a->height);
      break;
    case CALL_OVAL:
      k->draw_oval(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                   a->y, a->width, a->height);
      break;
    case CALL_STRING:
      k->draw_string(s, w, a->state_type, a->area, a->widget, a->detail, a->x, a->y,
                     a->string);
      break;
    case CALL_BOX:
      k->draw_box(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                  a->y, a->width, a->height);
      break;
    case CALL_FLAT_BOX:
      k->draw_flat_box(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                       a->x, a->y, a->width, a->height);
      break;
    case CALL_CHECK:
      k->draw_check(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                    a->y, a->width, a->height);
      break;
    case CALL_OPTION:
      k->draw_option(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                     a->x, a->y, a->width, a->height);
      break;
    case CALL_CROSS:
      k->draw_cross(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                    a->y, a->width, a->height);
      break;
    case CALL_RAMP:
      k->draw_ramp(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                   a->arrow_type, a->x, a->y, a->width, a->height);
      break;
    case CALL_TAB:
      k->draw_tab(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail, a->x,
                  a->y, a->width, a->height);
      break;
    case CALL_SHADOW_GAP:
      k->draw_shadow_gap(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                         a->x, a->y, a->width, a->height, a->gap_side, a->gap_x,
                         a->gap_width);
      break;
    case CALL_BOX_GAP:
      k->draw_box_gap(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                      a->x, a->y, a->width, a->height, a->gap_side, a->gap_x, a->gap_width);
      break;
    case CALL_EXTENSION:
      k->draw_extension(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                        a->x, a->y, a->width, a->height, a->gap_side);
      break;
    case CALL_FOCUS:
      k->draw_focus(s, w, a->area, a->widget, a->detail, a->x, a->y, a->width, a->height);
      break;
    case CALL_SLIDER:
      k->draw_slider(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                     a->x, a->y, a->width, a->height, a->orientation);
      break;
    case CALL_HANDLE:
      k->draw_handle(s, w, a->state_type, a->shadow_type, a->area, a->widget, a->detail,
                     a->x, a->y, a->width, a->height, a->orientation);
      break;
  }
}
