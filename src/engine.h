// What the engine's sources and each toolkit's module share: the drawing methods, the
// figures behind the slots a toolkit wraps, and the style-class slots both toolkits fill
// alike. Each toolkit's module adds the slots that are its own.
#ifndef BRINDLE_ENGINE_H
#define BRINDLE_ENGINE_H

#include <gtk/gtk.h>

#include <cstring>

#include "call_frame.h"
#include "hand_on.h"
#include "toolkit.h"

namespace brindle {

// The trough's 2 x 2 checker of the normal background and light colours, with the depth
// of `window`; NULL if no pixmap can be made there. The caller drops the reference.
GdkPixmap *new_checker_tile(GtkStyle *style, GdkWindow *window);

// The argument checks of a method a toolkit's class adds, made and reported in the drawing
// source as every method's are; false (and one critical message) if one fails.
bool arguments_ok(const char *method, const GtkStyle *style, const GdkWindow *window);

// The figures behind the slots a toolkit's own methods wrap, for arguments the method has
// checked. They take the caller's enumerations as the ints they carry: a C caller may pass
// any int, and C++ may not pass such a value on as the enumeration.
using BoxFigure = void(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail,
                       gint x, gint y, gint width, gint height);
BoxFigure shadow_figure, diamond_figure, box_figure, handle_figure;
// A progress bar's trough, for a box whose size is resolved.
BoxFigure progress_trough_figure;
void flat_box_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                     gint width, gint height);
// How a check or radio indicator shows its widget's state. GTK+ 1.2's keep the normal
// look in every state (plain); the twins' field takes the background while the indicator
// is held down, and an insensitive one has the insensitive background for its field and its
// mark drawn as insensitive text is (see draw_mark).
enum class IndicatorLook : unsigned char { plain, pressed, insensitive };

// The look of the state a caller passes: plain in GTK+ 1.2, whose check buttons pass
// ACTIVE when checked. In the twins' form a check or radio button passes ACTIVE while it is
// held down (a tree view's toggle passes it for a selected row of a view without the focus,
// a menu item never).
inline IndicatorLook indicator_look(GtkStateType state_type, const gchar *detail) {
  if (!twin_indicators) return IndicatorLook::plain;
  if (state_type == GTK_STATE_INSENSITIVE) return IndicatorLook::insensitive;
  const bool button = detail != nullptr && (std::strcmp(detail, "checkbutton") == 0 ||
                                            std::strcmp(detail, "radiobutton") == 0);
  return button && state_type == GTK_STATE_ACTIVE ? IndicatorLook::pressed
                                                  : IndicatorLook::plain;
}

// Check and radio indicators inside their frame or outer ring. In the twins' form, a
// partly checked one (GTK_SHADOW_ETCHED_IN) shows a bar across its field.
void check_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                  gint width, gint height, IndicatorLook look);
void option_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height, IndicatorLook look);

// A mark (an indicator's check, dot or bar, an arrow) in its GC; in the twins' form an
// insensitive one is drawn as insensitive text: fg of INSENSITIVE over a white copy one
// pixel right and down. `emboss` is that copy's GC, or NULL for none.
struct MarkPen {
  GdkGC *gc;
  GdkGC *emboss;
};
MarkPen mark_pen(GtkStyle *style, GdkGC *plain, bool insensitive);
// Draws a mark with draw(gc, offset), the white copy first, one pixel right and down; the
// caller has clipped the pen's own GC.
template <typename Draw>
void draw_mark(GdkRectangle *area, const MarkPen &pen, Draw draw) {
  if (pen.emboss != nullptr) {
    ClipScope clip(area, {pen.emboss});
    draw(pen.emboss, Wide{1});
  }
  draw(pen.gc, Wide{0});
}
// A filled and outlined triangle of three points in the pen; the caller has clipped the
// pen's own GC to the area.
void draw_mark_triangle(GdkWindow *window, const MarkPen &pen, GdkRectangle *area,
                        const GdkPoint *points);
void arrow_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint arrow_type,
                  gint fill, gint x, gint y, gint width, gint height);
// A frame open on one side for a gap: a shadow's frame or a box's, with the gap's strip.
enum class GapFrame : unsigned char { shadow, box };
void gap_figure(GapFrame frame, GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail, gint x,
                gint y, gint width, gint height, gint gap_side, gint gap_x, gint gap_width);
void extension_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail,
                      gint x, gint y, gint width, gint height, gint gap_side);
// GTK+ 1.2's focus slot takes no state, GTK 2's does: each toolkit's slot wraps this.
void focus_figure(GtkStyle *style, GdkWindow *window, GdkRectangle *area, GtkWidget *widget,
                  Detail detail, gint x, gint y, gint width, gint height);
void slider_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height, gint orientation);

// A resize grip in the bevels' colours: diagonal ridges, each a light line above two dark
// ones, across the corner named, four pixels apart, inside the grip's rectangle. GTK+ 1.2
// has no grip; the twins ask for it by their own names of the corner.
enum class GripCorner : unsigned char { top_left, top_right, bottom_left, bottom_right };
void grip_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GdkRectangle *area, GripCorner corner, gint x, gint y, gint width,
                 gint height);

// The methods of the slots both toolkits share, with GTK's signatures.
namespace shared {

using BoxSlot = void(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     Detail detail, gint x, gint y, gint width, gint height);
BoxSlot draw_flat_box, draw_check, draw_option;

// A slot of GTK's box signature, and of the box's with a side or an orientation after it,
// that checks its arguments and hands them to a figure, each enumeration as the int it
// carries. The slots take the figure's body in (flatten): the call would cost a copy of
// every argument.
template <MethodName name, auto figure, typename... Enum>
[[gnu::flatten]] void box_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                               GtkShadowType shadow_type, GdkRectangle *area,
                               GtkWidget *widget, Detail detail, gint x, gint y, gint width,
                               gint height, Enum... side) {
  if (!arguments_ok(name.text, style, window)) return;
  figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y, width,
         height, enum_bits(side)...);
}

// The gap slots, told apart by their frame.
template <MethodName name, GapFrame frame>
[[gnu::flatten]] void gap_slot(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                               GtkShadowType shadow_type, GdkRectangle *area,
                               GtkWidget *widget, Detail detail, gint x, gint y, gint width,
                               gint height, GtkPositionType gap_side, gint gap_x,
                               gint gap_width) {
  if (!arguments_ok(name.text, style, window)) return;
  gap_figure(frame, style, window, state_type, enum_bits(shadow_type), area, widget, detail, x,
             y, width, height, enum_bits(gap_side), gap_x, gap_width);
}

void draw_hline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GdkRectangle *area, GtkWidget *widget, Detail detail, gint x1, gint x2,
                gint y);
void draw_vline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GdkRectangle *area, GtkWidget *widget, Detail detail, gint y1, gint y2,
                gint x);
void draw_polygon(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                  Detail detail, GdkPoint *points, gint npoints, gint fill);
void draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                Detail detail, GtkArrowType arrow_type, gint fill, gint x, gint y,
                gint width, gint height);
void draw_string(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                 const gchar *string);
void draw_handle(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                 Detail detail, gint x, gint y, gint width, gint height,
                 GtkOrientation orientation);

}  // namespace shared

// The slots both toolkits' style classes fill with the shared methods; every other member
// is left zero here, for each toolkit's class to add its own (which GCC would warn of).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
inline constexpr GtkStyleClass shared_figures = {
    .draw_hline = shared::draw_hline,
    .draw_vline = shared::draw_vline,
    .draw_shadow = shared::box_slot<"draw_shadow", shadow_figure>,
    .draw_polygon = shared::draw_polygon,
    .draw_arrow = shared::draw_arrow,
    .draw_diamond = shared::box_slot<"draw_diamond", diamond_figure>,
    .draw_string = shared::draw_string,
    .draw_box = shared::box_slot<"draw_box", box_figure>,
    .draw_flat_box = shared::draw_flat_box,
    .draw_check = shared::draw_check,
    .draw_option = shared::draw_option,
    .draw_tab = shared::box_slot<"draw_tab", brindle_hand_on_paint_box>,
    .draw_shadow_gap = shared::gap_slot<"draw_shadow_gap", GapFrame::shadow>,
    .draw_box_gap = shared::gap_slot<"draw_box_gap", GapFrame::box>,
    .draw_extension = shared::box_slot<"draw_extension", extension_figure>,
    .draw_slider = shared::box_slot<"draw_slider", slider_figure>,
    .draw_handle = shared::draw_handle,
};
#pragma GCC diagnostic pop

}  // namespace brindle

#endif
