// Where GTK 2's widgets call the style differently from GTK+ 1.2's, these methods hand the
// shared figures what keeps GTK+ 1.2's look, and change no window state GTK 2 does not
// expect: GTK 2 draws most widgets into an ancestor's window and double-buffers exposes.

#include "painter.h"

#include <gtk/gtk.h>

#include <cstddef>
#include <cstring>

#include "call_frame.h"
#include "engine.h"
#include "hand_on.h"
#include "toolkit.h"

namespace brindle {
namespace {

// ---------------------------------------------------------------------------------------
// Troughs and rows

// GTK 2 draws a trough into its parent's window: the checker of GTK+ 1.2's trough window is
// tiled over the trough's rectangle alone, in phase with its corner as it was with the
// window's, and no window's background is touched.
void fill_trough(GtkStyle *style, GdkWindow *window, GdkRectangle *area, gint x, gint y,
                 gint width, gint height) {
  if (!drawable_size_ok(width, height) || width == 0 || height == 0) return;
  GdkPixmap *tile = new_checker_tile(style, window);
  if (tile == nullptr) return;

  // A GC of its own: the style's are shared with every other widget.
  GdkGC *gc = gdk_gc_new(window);
  gdk_gc_set_fill(gc, GDK_TILED);
  gdk_gc_set_tile(gc, tile);
  gdk_gc_set_ts_origin(gc, x, y);
  if (area != nullptr) gdk_gc_set_clip_rectangle(gc, area);
  gdk_draw_rectangle(window, gc, TRUE, x, y, width, height);
  g_object_unref(gc);
  g_object_unref(tile);
}

void draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
              GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
              const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail_is(detail, "trough") && !widget_is_progress_bar(widget)) {
    default_size(window, width, height);
    fill_trough(style, window, area, x, y, width, height);
    return;
  }
  box_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
             width, height);
}

// Tree rows, which GTK+ 1.2's lists painted themselves: the base colour, and the selection
// in the selected background. GTK 2 names rows "cell_even" and "cell_odd" with suffixes
// for ruled, sorted and first or last columns.
bool is_row(const gchar *detail) {
  return detail != nullptr && std::strncmp(detail, "cell_", 5) == 0;
}

// GTK+ 1.2's entry laid its text area in the base colour itself; GTK 2's asks the style.
GdkGC *row_or_entry_fill(GtkStyle *style, GtkStateType state_type, const gchar *detail) {
  if (is_row(detail))
    return state_type == GTK_STATE_SELECTED ? style->bg_gc[GTK_STATE_SELECTED]
                                            : style->base_gc[state_type];
  if (detail_is(detail, "entry_bg")) return style->base_gc[state_type];
  return nullptr;
}

void draw_flat_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType /*shadow_type*/, GdkRectangle *area, GtkWidget *widget,
                   const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (GdkGC *fill = row_or_entry_fill(style, state_type, detail)) {
    default_size(window, width, height);
    ClipScope clip(area, {fill});
    draw_rectangle(window, fill, true, x, y, width, height);
    return;
  }
  flat_box_figure(style, window, state_type, area, widget, detail, x, y, width, height);
}

// ---------------------------------------------------------------------------------------
// Arrows, indicators and focus

// GTK 2 boxes steppers and spin-button halves itself before it asks for the arrow.
void draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                const gchar *detail, GtkArrowType arrow_type, gboolean fill, gint x, gint y,
                gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail_is(detail, "hscrollbar") || detail_is(detail, "vscrollbar")) {
    fill = FALSE;
  } else if (detail_is(detail, "spinbutton")) {
    // The small rectangle GTK 2 passes leaves no triangle inside the frame: the arrow
    // takes its half of the button panel, as GTK+ 1.2's spin buttons gave it.
    gint panel_width = 0;
    gint panel_height = 0;
    drawable_get_size(window, &panel_width, &panel_height);
    const bool up = enum_bits(arrow_type) == GTK_ARROW_UP;
    x = 0;
    y = up ? 0 : panel_height / 2;
    width = panel_width;
    height = up ? panel_height / 2 : panel_height - panel_height / 2;
    fill = FALSE;
  } else if (fill && detail_is(detail, "trough") && !widget_is_progress_bar(widget)) {
    // This class's trough, which leaves the window's background alone.
    default_size(window, width, height);
    fill_trough(style, window, area, x, y, width, height);
    fill = FALSE;
  }
  arrow_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail,
               enum_bits(arrow_type), fill, x, y, width, height);
}

// GTK 2 passes a checked check button as NORMAL: its frame takes the ACTIVE colours GTK+
// 1.2 passed.
void draw_check(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                const gchar *detail, gint x, gint y, gint width, gint height) {
  if (detail_is(detail, "checkbutton") && enum_bits(shadow_type) == GTK_SHADOW_IN &&
      state_type == GTK_STATE_NORMAL)
    state_type = GTK_STATE_ACTIVE;
  check_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
               width, height);
}

// GTK 2's rectangle is the area the focus takes; GTK+ 1.2's outline passes through its
// far edges, one pixel further. The dash pattern and the state are not used.
void draw_focus(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x, gint y,
                gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (width != -1) width = to_gint(Wide{width} - 1);
  if (height != -1) height = to_gint(Wide{height} - 1);
  focus_figure(style, window, area, widget, detail, x, y, width, height);
}

// ---------------------------------------------------------------------------------------
// Sliders, handles and grips

// A scrollbar's slider was a plain box in GTK+ 1.2; only a scale's has the centre line.
void draw_slider(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                 const gchar *detail, gint x, gint y, gint width, gint height,
                 GtkOrientation orientation) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail_is(detail, "slider")) {
    brindle_hand_on_paint_box(style, window, state_type, enum_bits(shadow_type), area, widget,
                              detail, x, y, width, height);
    return;
  }
  slider_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
                width, height, enum_bits(orientation));
}

// A pane's gutter as GTK+ 1.2 drew it: a groove along its middle, and a raised square
// 10 pixels from its far end.
void draw_pane_handle(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GdkRectangle *area, GtkWidget *widget, gint x, gint y, gint width,
                      gint height) {
  constexpr Wide square = 10;
  constexpr Wide from_end = 10;
  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  if (height >= width) {
    const Wide groove = Wide{x} + width / 2 - xt / 2;
    gtk_paint_vline(style, window, state_type, area, widget, "hpaned", y,
                    to_gint(Wide{y} + height - 1), to_gint(groove));
    gtk_paint_box(style, window, state_type, GTK_SHADOW_OUT, area, widget, "paned",
                  to_gint(Wide{x} + (width - square) / 2),
                  to_gint(Wide{y} + height - from_end - square), square, square);
  } else {
    const Wide groove = Wide{y} + height / 2 - yt / 2;
    gtk_paint_hline(style, window, state_type, area, widget, "vpaned", x,
                    to_gint(Wide{x} + width - 1), to_gint(groove));
    gtk_paint_box(style, window, state_type, GTK_SHADOW_OUT, area, widget, "paned",
                  to_gint(Wide{x} + width - from_end - square),
                  to_gint(Wide{y} + (height - square) / 2), square, square);
  }
}

void draw_handle(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                 const gchar *detail, gint x, gint y, gint width, gint height,
                 GtkOrientation /*orientation*/) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail_is(detail, "paned")) {
    default_size(window, width, height);
    draw_pane_handle(style, window, state_type, area, widget, x, y, width, height);
    return;
  }
  handle_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
                width, height);
}

// GTK+ 1.2 had no resize grip: none is drawn.
void draw_resize_grip(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                      GdkRectangle * /*area*/, GtkWidget * /*widget*/,
                      const gchar * /*detail*/, GdkWindowEdge /*edge*/, gint /*x*/,
                      gint /*y*/, gint /*width*/, gint /*height*/) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
}

// ---------------------------------------------------------------------------------------
// Expanders and text

// The square with a minus or a plus that GTK+ 1.2's trees drew, centred on (x, y), in the
// normal state's colours like the other indicators. Its side is the widget's expander
// size less 3, made odd so that the strokes lie on its middle.
gint expander_side(GtkWidget *widget) {
  gint size = 12;
  if (widget != nullptr &&
      gtk_widget_class_find_style_property(GTK_WIDGET_GET_CLASS(widget), "expander-size"))
    gtk_widget_style_get(widget, "expander-size", &size, nullptr);
  gint side = size - 3;
  if (side % 2 == 0) --side;
  return side < 5 ? 5 : side;
}

// A collapsed row's square shows a plus, an open row's a minus; a value GTK does not
// define draws the minus.
bool shows_plus(GtkExpanderStyle expander_style) {
  switch (enum_bits(expander_style)) {
    case GTK_EXPANDER_COLLAPSED:
    case GTK_EXPANDER_SEMI_COLLAPSED:
      return true;
    case GTK_EXPANDER_SEMI_EXPANDED:
    case GTK_EXPANDER_EXPANDED:
    default:
      return false;
  }
}

void draw_expander(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                   GdkRectangle *area, GtkWidget *widget, const gchar * /*detail*/, gint x,
                   gint y, GtkExpanderStyle expander_style) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  const Wide side = expander_side(widget);
  const Wide left = Wide{x} - side / 2;
  const Wide top = Wide{y} - side / 2;
  GdkGC *field = style->base_gc[GTK_STATE_NORMAL];
  GdkGC *pen = style->fg_gc[GTK_STATE_NORMAL];
  ClipScope clip(area, {field, pen});
  draw_rectangle(window, field, true, left, top, side, side);
  draw_rectangle(window, pen, false, left, top, side - 1, side - 1);
  draw_line(window, pen, left + 2, y, left + side - 3, y);
  if (shows_plus(expander_style)) draw_line(window, pen, x, top + 2, x, top + side - 3);
}

// The text figure with Pango's layout: insensitive text shows a white edge below and right
// of every stroke.
void draw_layout(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 gboolean use_text, GdkRectangle *area, GtkWidget * /*widget*/,
                 const gchar * /*detail*/, gint x, gint y, PangoLayout *layout) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  BRINDLE_RETURN_IF_FAIL(layout != NULL);
  GdkGC *gc = use_text ? style->text_gc[state_type] : style->fg_gc[state_type];
  // Only a GC that draws is clipped: a clip set and cleared costs GDK an X request even
  // on a GC that draws nothing.
  if (state_type == GTK_STATE_INSENSITIVE) {
    ClipScope clip(area, {style->white_gc});
    gdk_draw_layout(window, style->white_gc, to_gint(Wide{x} + 1), to_gint(Wide{y} + 1),
                    layout);
  }
  ClipScope clip(area, {gc});
  gdk_draw_layout(window, gc, x, y, layout);
}

// The shared figures and the twin's own methods.
constexpr GtkStyleClass with_own_slots(GtkStyleClass klass) {
  klass.draw_arrow = draw_arrow;
  klass.draw_box = draw_box;
  klass.draw_flat_box = draw_flat_box;
  klass.draw_check = draw_check;
  klass.draw_focus = draw_focus;
  klass.draw_slider = draw_slider;
  klass.draw_handle = draw_handle;
  klass.draw_expander = draw_expander;
  klass.draw_layout = draw_layout;
  klass.draw_resize_grip = draw_resize_grip;
  return klass;
}

constexpr GtkStyleClass twin_style_class = with_own_slots(shared_figures);

}  // namespace

void fill_style_class(GtkStyleClass *klass) {
  // GTK 2's drawing slots are one run of pointers, draw_hline to draw_resize_grip, and the
  // twin fills every one of them; GTK's own slots around the run stay GtkStyle's.
  constexpr std::size_t first = offsetof(GtkStyleClass, draw_hline);
  constexpr std::size_t end =
      offsetof(GtkStyleClass, draw_resize_grip) + sizeof(GtkStyleClass::draw_resize_grip);
  std::memcpy(reinterpret_cast<char *>(klass) + first,
              reinterpret_cast<const char *>(&twin_style_class) + first, end - first);
}

}  // namespace brindle
