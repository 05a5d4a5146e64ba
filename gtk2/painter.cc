// Where GTK 2's widgets call the style differently from GTK+ 1.2's, these methods hand the
// shared figures what keeps GTK+ 1.2's look, and change no window state GTK 2 does not
// expect: GTK 2 draws most widgets into an ancestor's window and double-buffers exposes.

#include "painter.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "call_frame.h"
#include "engine.h"
#include "hand_on.h"
#include "toolkit.h"

namespace brindle {
namespace {

// The part of the area (all of the drawable when there is none) that lies in the figure's
// rectangle: the clip of figures that would otherwise reach past a rectangle too small for
// them. False when nothing of the rectangle is to be drawn.
bool clip_to_rectangle(GdkRectangle *area, gint x, gint y, gint width, gint height,
                       GdkRectangle *clip) {
  if (width <= 0 || height <= 0) return false;
  const GdkRectangle rect{x, y, width, height};
  if (area == nullptr) {
    *clip = rect;
    return true;
  }
  return gdk_rectangle_intersect(area, &rect, clip);
}

// Where a figure would reach past its rectangle, it is clipped to the part of the area
// inside it, and `area` points at `clip`. False when nothing of the rectangle is drawn.
bool keep_inside(bool reaches_past, GdkRectangle *&area, GdkRectangle *clip, gint x, gint y,
                 gint width, gint height) {
  if (!reaches_past) return true;
  if (!clip_to_rectangle(area, x, y, width, height, clip)) return false;
  area = clip;
  return true;
}

// Both rings of a frame fit a rectangle at least twice the thickness across; in a thinner
// one the inner ring would cross the outer and reach past the rectangle, so it is clipped.
bool thinner_than_frame(GtkStyle *style, gint width, gint height) {
  return width < 2 * Wide{style_xthickness(style)} ||
         height < 2 * Wide{style_ythickness(style)};
}

// The size defaulted to the window's, and a frame thinner than its rings kept inside its
// rectangle. False when nothing of the rectangle is drawn.
bool fit_frame(GtkStyle *style, GdkWindow *window, GdkRectangle *&area, GdkRectangle *clip,
               gint x, gint y, gint &width, gint &height) {
  default_size(window, width, height);
  return keep_inside(thinner_than_frame(style, width, height), area, clip, x, y, width, height);
}

// A tree view's row separator (a row-separator function's row, drawn with no detail):
// GTK 2 passes the row's cell area, which in a row as low as the groove has no height, and
// the row's middle. The groove is centred there, within the area's columns.
void draw_hline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x1, gint x2,
                gint y) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail != nullptr || widget == nullptr || !GTK_IS_TREE_VIEW(widget) || area == nullptr) {
    shared::draw_hline(style, window, state_type, area, widget, detail, x1, x2, y);
    return;
  }
  const Wide thickness = style_ythickness(style);
  const Wide top = Wide{y} - thickness / 2;
  GdkRectangle rows{area->x, to_gint(top), area->width, to_gint(thickness)};
  shared::draw_hline(style, window, state_type, &rows, widget, detail, x1, x2, to_gint(top));
}

// ---------------------------------------------------------------------------------------
// Troughs and rows

// The checker tile and a GC that fills with it, made the first time a style draws a
// trough at a depth in its colours, and kept with the style (freed with it): a tile and a
// GC made and freed on every call would cost five X requests and a round of allocations.
struct TroughPen {
  GdkPixmap *tile;
  GdkGC *gc;
};

void free_trough_pen(gpointer data) {
  auto *pen = static_cast<TroughPen *>(data);
  g_object_unref(pen->gc);
  g_object_unref(pen->tile);
  g_free(pen);
}

// A GC of its own: the style's are shared with every other widget.
GdkGC *trough_gc(GtkStyle *style, GdkWindow *window) {
  char key[64];
  std::snprintf(key, sizeof key, "brindle-trough-%d-%x-%x", drawable_depth(window),
                style->bg[GTK_STATE_NORMAL].pixel, style->light[GTK_STATE_NORMAL].pixel);
  if (auto *pen = static_cast<TroughPen *>(g_object_get_data(G_OBJECT(style), key)))
    return pen->gc;
  GdkPixmap *tile = new_checker_tile(style, window);
  if (tile == nullptr) return nullptr;
  auto *pen = g_new(TroughPen, 1);
  pen->tile = tile;
  pen->gc = gdk_gc_new(window);
  gdk_gc_set_fill(pen->gc, GDK_TILED);
  gdk_gc_set_tile(pen->gc, tile);
  g_object_set_data_full(G_OBJECT(style), key, pen, free_trough_pen);
  return pen->gc;
}

// GTK 2 draws a trough into its parent's window: the checker of GTK+ 1.2's trough window is
// tiled over the trough's rectangle alone, in phase with its corner as it was with the
// window's, and no window's background is touched.
void fill_trough(GtkStyle *style, GdkWindow *window, GdkRectangle *area, gint x, gint y,
                 gint width, gint height) {
  if (!drawable_size_ok(width, height) || width == 0 || height == 0) return;
  GdkGC *gc = trough_gc(style, window);
  if (gc == nullptr) return;
  gdk_gc_set_ts_origin(gc, x, y);
  ClipScope clip(area, {gc}, Extent{x, y, width, height});
  gdk_draw_rectangle(window, gc, TRUE, x, y, width, height);
}

void draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
              GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
              const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (detail_is(detail, "trough") && !widget_is_progress_bar(widget)) {
    default_size(window, width, height);
    // A scale's trough sits in a sunken frame, as GTK+ 1.2's scales drew it; a scrollbar's
    // steppers and slider cover its edges.
    if (widget != nullptr && GTK_IS_SCALE(widget)) {
      const Wide xt = style_xthickness(style);
      const Wide yt = style_ythickness(style);
      fill_trough(style, window, area, to_gint(x + xt), to_gint(y + yt),
                  to_gint(Wide{width} - 2 * xt), to_gint(Wide{height} - 2 * yt));
      brindle_hand_on_paint_shadow(style, window, state_type, enum_bits(shadow_type), area,
                                   widget, detail, x, y, width, height);
      return;
    }
    fill_trough(style, window, area, x, y, width, height);
    return;
  }
  // A tree view's progress cell: its trough, sunken with no detail, is a progress bar's,
  // and the bar, which GTK 2 gives the trough's whole height from its left edge, lies
  // inside the trough's frame.
  if (widget != nullptr && GTK_IS_TREE_VIEW(widget)) {
    default_size(window, width, height);
    if (detail == nullptr && enum_bits(shadow_type) == GTK_SHADOW_IN) {
      progress_trough_figure(style, window, state_type, GTK_SHADOW_IN, area, widget, detail, x,
                             y, width, height);
      return;
    }
    if (detail_is(detail, "bar")) {
      const Wide xt = Wide{style_xthickness(style)} - 1;
      const Wide yt = Wide{style_ythickness(style)} - 1;
      box_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail,
                 to_gint(x + xt), to_gint(y + yt), to_gint(Wide{width} - 2 * xt),
                 to_gint(Wide{height} - 2 * yt));
      return;
    }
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

// Odd rows of a view that asks for rules ("cell_odd_ruled...").
bool is_ruled_odd_row(const gchar *detail) {
  return detail != nullptr && std::strncmp(detail, "cell_odd", 8) == 0 &&
         std::strstr(detail, "ruled") != nullptr;
}

// A selected row keeps the selection's colours while its view has the focus (GTK 2 takes
// it away when the window loses it); without it GTK 2 writes the row's text in the ACTIVE
// colours, and the row takes ACTIVE's base. Qt's GTK 2 style passes its own tree view with
// the focus of the Qt view it draws for.
GtkStateType row_state(GtkStateType state_type, GtkWidget *widget) {
  if (state_type == GTK_STATE_SELECTED && widget != nullptr && GTK_IS_TREE_VIEW(widget) &&
      !gtk_widget_has_focus(widget))
    return GTK_STATE_ACTIVE;
  return state_type;
}

// GTK+ 1.2's entry laid its text area in the base colour itself; GTK 2's asks the style.
GdkGC *row_or_entry_fill(GtkStyle *style, GtkStateType state_type,
                         GtkWidget *widget, const gchar *detail) {
  if (is_row(detail)) {
    const GtkStateType state = row_state(state_type, widget);
    return state == GTK_STATE_SELECTED ? gc_of(style, Role::bg, GTK_STATE_SELECTED)
                                       : gc_of(style, Role::base, state);
  }
  if (detail_is(detail, "entry_bg")) return gc_of(style, Role::base, state_type);
  return nullptr;
}

// Ruled odd rows take the view's "odd-row-color", which the theme sets (and Qt's GTK 2
// style reads for its alternating rows); without one they stay in the base colour. The GC
// comes from GTK's cache; the caller releases it.
GdkGC *odd_row_gc(GtkStyle *style, GdkWindow *window, GtkWidget *widget) {
  if (style->colormap == nullptr || widget == nullptr || !GTK_IS_TREE_VIEW(widget))
    return nullptr;
  GdkColor *set = nullptr;
  gtk_widget_style_get(widget, "odd-row-color", &set, nullptr);
  if (set == nullptr) return nullptr;
  GdkColor colour = *set;
  gdk_color_free(set);
  if (!gdk_colormap_alloc_color(style->colormap, &colour, FALSE, TRUE)) return nullptr;
  GdkGCValues values;
  values.foreground = colour;
  return gtk_gc_get(drawable_depth(window), style->colormap, &values, GDK_GC_FOREGROUND);
}

// GTK 2's entries and spin buttons write their text themselves, after asking for the text
// area's background: an insensitive one's is laid here first in white, one pixel right and
// down, so that its text shows the emboss insensitive text has elsewhere.
void draw_entry_emboss(GtkStyle *style, GdkWindow *window, GdkRectangle *area,
                       GtkWidget *widget) {
  if (widget == nullptr || !GTK_IS_ENTRY(widget) || window != GTK_ENTRY(widget)->text_area ||
      widget->window == nullptr)
    return;
  // The layout's offsets are in the entry's own window, the text area lies inside it.
  gint lx = 0, ly = 0, ax = 0, ay = 0;
  gtk_entry_get_layout_offsets(GTK_ENTRY(widget), &lx, &ly);
  gdk_window_get_position(window, &ax, &ay);
  GdkGC *white = gc_of(style, Role::white, normal);
  ClipScope clip(area, {white});
  gdk_draw_layout(window, white, to_gint(Wide{lx} - ax + 1),
                  to_gint(Wide{ly} - ay + 1), gtk_entry_get_layout(GTK_ENTRY(widget)));
}

void draw_flat_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType /*shadow_type*/, GdkRectangle *area, GtkWidget *widget,
                   const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  if (state_type == GTK_STATE_NORMAL && is_ruled_odd_row(detail)) {
    if (GdkGC *odd = odd_row_gc(style, window, widget)) {
      default_size(window, width, height);
      {
        ClipScope clip(area, {odd}, Extent{x, y, width, height});
        draw_rectangle(window, odd, true, x, y, width, height);
      }
      gtk_gc_release(odd);
      return;
    }
  }
  if (GdkGC *fill = row_or_entry_fill(style, state_type, widget, detail)) {
    default_size(window, width, height);
    {
      ClipScope clip(area, {fill}, Extent{x, y, width, height});
      draw_rectangle(window, fill, true, x, y, width, height);
    }
    if (state_type == GTK_STATE_INSENSITIVE && detail_is(detail, "entry_bg"))
      draw_entry_emboss(style, window, area, widget);
    return;
  }
  flat_box_figure(style, window, state_type, area, widget, detail, x, y, width, height);
}

// Gapped frames open their side with a strip as deep as the frame, which reaches past a
// rectangle thinner than that, and as long as the gap, which may run past the side.
bool gap_leaves(GtkStyle *style, gint width, gint height, gint side, gint gap_x,
                gint gap_width) {
  const Wide length = side == GTK_POS_LEFT || side == GTK_POS_RIGHT ? height : width;
  return thinner_than_frame(style, width, height) || gap_x < 0 ||
         Wide{gap_x} + gap_width > length;
}

// The framed methods: a frame thinner than its rings is kept inside its rectangle. GTK 2's
// rectangle of a diamond is the area it takes; GTK+ 1.2's figure reaches the far edges of
// its rectangle, one pixel further (`reach`), and its inner lines cross in a small one.
template <MethodName name, auto figure, Wide reach, typename... Enum>
void draw_framed(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                 const gchar *detail, gint x, gint y, gint width, gint height, Enum... side) {
  if (style == NULL) return BRINDLE_CHECK_FAILED(name.text, "style != NULL");
  if (window == NULL) return BRINDLE_CHECK_FAILED(name.text, "window != NULL");
  GdkRectangle clip;
  if (!fit_frame(style, window, area, &clip, x, y, width, height)) return;
  figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
         to_gint(Wide{width} - reach), to_gint(Wide{height} - reach), enum_bits(side)...);
}

// The gap methods, told apart by their frame; a frame thinner than its rings, or a gap
// that leaves its side, is kept inside the rectangle.
template <MethodName name, GapFrame frame>
void draw_gap(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
              GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
              const gchar *detail, gint x, gint y, gint width, gint height,
              GtkPositionType gap_side, gint gap_x, gint gap_width) {
  if (style == NULL) return BRINDLE_CHECK_FAILED(name.text, "style != NULL");
  if (window == NULL) return BRINDLE_CHECK_FAILED(name.text, "window != NULL");
  default_size(window, width, height);
  GdkRectangle clip;
  const bool leaves = gap_leaves(style, width, height, enum_bits(gap_side), gap_x, gap_width);
  if (!keep_inside(leaves, area, &clip, x, y, width, height)) return;
  gap_figure(frame, style, window, state_type, enum_bits(shadow_type), area, widget, detail, x,
             y, width, height, enum_bits(gap_side), gap_x, gap_width);
}

// ---------------------------------------------------------------------------------------
// Arrows, indicators and focus

bool is_vertical(gint arrow_type) {
  return arrow_type == GTK_ARROW_UP || arrow_type == GTK_ARROW_DOWN;
}

// The depth of GTK+ 1.2's triangle on a base of odd length: a quarter of the base on each
// side of the middle row. A base of three would give a flat line; it keeps a tip.
Wide gtk12_arrow_depth(Wide base) { return base >= 5 ? 2 * (base / 4) + 1 : (base + 1) / 2; }

// Whether GTK+ 1.2's triangle, inset by the frame, is at least three pixels deep and stays
// inside the rectangle: its depth follows from the base alone (a quarter of it on each
// side of the middle), which a low rectangle cannot hold.
bool gtk12_arrow_fits(GtkStyle *style, bool menuitem, gint arrow_type, gint width,
                      gint height) {
  const bool vertical = is_vertical(arrow_type);
  const Wide xt = menuitem ? 1 : style_xthickness(style);
  const Wide yt = menuitem ? 1 : style_ythickness(style);
  const Wide inset_base = vertical ? xt : yt;
  const Wide inset_depth = vertical ? yt : xt;
  Wide base = Wide{vertical ? width : height} - 2 * inset_base;
  Wide room = Wide{vertical ? height : width} - 2 * inset_depth;
  if ((base & 1) == 0) --base;
  if ((room & 1) == 0) --room;
  return base >= 5 && room >= gtk12_arrow_depth(base);
}

// The largest triangle with a base of odd length and a tip half as deep that fits the
// rectangle less `inset` on every side, centred; the inset shrinks where it would leave
// fewer than three rows. Drawn filled and outlined, so that its tip is one pixel. An
// insensitive arrow's white copy lies one pixel right and down, as insensitive text's does.
void draw_fitted_arrow(GdkWindow *window, const MarkPen &pen, GdkRectangle *area,
                       gint arrow_type, gint x, gint y, gint width, gint height, Wide inset) {
  const bool vertical = is_vertical(arrow_type);
  const Wide along = vertical ? width : height;  // the base's direction
  const Wide across = vertical ? height : width;
  Wide base = 0;
  Wide depth = 0;
  // An inset of half the rectangle's smaller side or more leaves no row: the search starts
  // below it, so that a style's thickness, whatever it is, costs no more than the size.
  const Wide widest = std::min(inset, std::min(along, across) / 2);
  for (Wide i = std::max<Wide>(widest, 0); i >= 0; --i) {
    base = along - 2 * i;
    if ((base & 1) == 0) --base;
    depth = gtk12_arrow_depth(base);
    const Wide room = across - 2 * i;
    if (depth > room) {
      // The widest base whose triangle is no deeper than the room.
      base = std::min(base, room >= 3 ? 2 * (room - 1 + (room & 1)) + 1 : 2 * room - 1);
      depth = base >= 1 ? gtk12_arrow_depth(base) : 0;
    }
    if (depth >= 3) break;
  }
  // One row would be a single pixel, a triangle of no area, which X's polygons never
  // showed.
  if (base < 1 || depth < 2) return;

  const Wide start = (vertical ? Wide{x} : Wide{y}) + (along - base) / 2;
  const Wide top = (vertical ? Wide{y} : Wide{x}) + (across - depth) / 2;
  const Wide tip_along = start + base / 2;
  const bool forward = arrow_type == GTK_ARROW_DOWN || arrow_type == GTK_ARROW_RIGHT;
  const Wide base_across = forward ? top : top + depth - 1;
  const Wide tip_across = forward ? top + depth - 1 : top;
  const auto point = [vertical](Wide a, Wide b) {
    return vertical ? GdkPoint{to_gint(a), to_gint(b)} : GdkPoint{to_gint(b), to_gint(a)};
  };
  const std::array<GdkPoint, 3> points = {point(start, base_across),
                                          point(start + base - 1, base_across),
                                          point(tip_along, tip_across)};
  ClipScope clip(area, {pen.gc}, bounds_of(points));
  draw_mark_triangle(window, pen, area, points.data());
}

// A column header's sort arrow: GTK 2's header holds a GtkArrow (detail "arrow"); Qt's
// GTK 2 style draws it for the header's button, a child of its tree view. The arrow alone,
// without the sunken box GTK+ 1.2's arrow widget had, which would crowd the title.
bool is_sort_arrow(GtkWidget *widget, const gchar *detail) {
  if (widget == nullptr) return false;
  if (detail_is(detail, "arrow"))
    return GTK_IS_ARROW(widget) && gtk_widget_get_ancestor(widget, GTK_TYPE_TREE_VIEW) != nullptr;
  GtkWidget *parent = gtk_widget_get_parent(widget);
  return detail_is(detail, "button") && GTK_IS_BUTTON(widget) && parent != nullptr &&
         GTK_IS_TREE_VIEW(parent);
}

// GTK 2 boxes steppers and spin-button halves itself before it asks for the arrow, and
// passes small rectangles: a stepper's when the arrow fills it, 5 x 3 pixels in a spin
// button, less where another toolkit draws through GTK 2's style. Every arrow is GTK+
// 1.2's figure while it fits (a stepper's without its box, which GTK 2 has drawn), else
// the largest such triangle the rectangle holds. GTK 2's "no arrow" draws nothing, not
// even the box.
void draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                const gchar *detail, GtkArrowType arrow_type, gboolean fill, gint x, gint y,
                gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  const gint type = enum_bits(arrow_type);
  if (type < GTK_ARROW_UP || type > GTK_ARROW_RIGHT) return;
  default_size(window, width, height);

  const bool stepper = detail_is(detail, "hscrollbar") || detail_is(detail, "vscrollbar");
  // A spin button's, and a column header's sort arrow, fill the rectangle given.
  const bool spin = detail_is(detail, "spinbutton") || is_sort_arrow(widget, detail);
  const bool menuitem = detail_is(detail, "menuitem");
  if (stepper && gtk12_arrow_fits(style, menuitem, type, width, height)) fill = FALSE;
  if (!spin && gtk12_arrow_fits(style, menuitem, type, width, height)) {
    if (fill && detail_is(detail, "trough") && !widget_is_progress_bar(widget)) {
      // This class's trough, which leaves the window's background alone.
      fill_trough(style, window, area, x, y, width, height);
      fill = FALSE;
    }
    arrow_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, type,
                 fill, x, y, width, height);
    return;
  }
  if (fill && !stepper && !spin && !menuitem)
    brindle_hand_on_paint_box(style, window, state_type, enum_bits(shadow_type), area, widget,
                              detail, x, y, width, height);
  // A spin button's (and a sort arrow's) rectangle is the arrow's own; a menu item's arrow
  // keeps one pixel clear, a stepper's and the others the frame.
  const Wide inset = spin       ? 0
                     : menuitem ? 1
                                : std::max(style_xthickness(style), style_ythickness(style));
  const MarkPen pen = mark_pen(style, gc_of(style, menuitem ? Role::fg : Role::black, state_type),
                               state_type == GTK_STATE_INSENSITIVE);
  draw_fitted_arrow(window, pen, area, type, x, y, width, height, inset);
}

// The check and radio indicators fill their whole rectangle: the frame GTK+ 1.2 drew
// around a check box and the outer ring of a radio button lie inside it, so that nothing
// is drawn where a caller does not expect it (the theme's indicator sizes include them).
// GTK 2 asks for a partly checked indicator with GTK_SHADOW_ETCHED_IN: a black bar
// across the field. In menus only a checked or partly checked item shows its indicator.
bool is_menu_indicator(const gchar *detail) {
  return detail_is(detail, "check") || detail_is(detail, "option");
}

bool shows_indicator(gint shadow_type, const gchar *detail) {
  return !is_menu_indicator(detail) || shadow_type == GTK_SHADOW_IN ||
         shadow_type == GTK_SHADOW_ETCHED_IN;
}

// An indicator's field: its rectangle inset by the frame's thickness.
struct Field {
  Wide x, y, width, height;
};
Field indicator_field(GtkStyle *style, gint x, gint y, gint width, gint height) {
  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  return {Wide{x} + xt, Wide{y} + yt, Wide{width} - 2 * xt, Wide{height} - 2 * yt};
}

// GTK 2 passes a checked check button as NORMAL: its frame takes the ACTIVE colours GTK+
// 1.2 passed.
void draw_check(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  const gint shadow = enum_bits(shadow_type);
  // An indicator takes no size from the window: nothing is drawn in an empty rectangle.
  if (width <= 0 || height <= 0 || !shows_indicator(shadow, detail)) return;
  const IndicatorLook look = indicator_look(state_type, detail);
  if (detail_is(detail, "checkbutton") && shadow == GTK_SHADOW_IN &&
      state_type == GTK_STATE_NORMAL)
    state_type = GTK_STATE_ACTIVE;
  const Field f = indicator_field(style, x, y, width, height);
  if (f.width < 0 || f.height < 0) {  // the frame alone, clipped to the rectangle
    gtk_paint_shadow(style, window, state_type, GTK_SHADOW_IN, area, widget, detail, x, y,
                     width, height);
    return;
  }
  check_figure(style, window, state_type, shadow, area, widget, detail, to_gint(f.x),
               to_gint(f.y), to_gint(f.width), to_gint(f.height), look);
}

// The radio figure inside the rectangle: GTK+ 1.2's rings reach one pixel beyond the
// figure's own rectangle, which is inset by the frame's thickness as the check's field is.
void draw_option(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                 const gchar *detail, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  const gint shadow = enum_bits(shadow_type);
  if (width <= 0 || height <= 0 || !shows_indicator(shadow, detail)) return;
  const Field f = indicator_field(style, x, y, width, height);
  if (f.width <= 0 || f.height <= 0) return;
  option_figure(style, window, state_type, shadow, area, widget, detail, to_gint(f.x),
                to_gint(f.y), to_gint(f.width), to_gint(f.height),
                indicator_look(state_type, detail));
}

// GTK 2's rectangle is the area the focus takes; GTK+ 1.2's outline passes through its
// far edges, one pixel further. The dash pattern and the state are not used.
// GTK 2's buttons give the focus a ring of its own outside their bevel; Qt's GTK 2 style
// draws a button's or combo box's focus into a pixmap over the whole rectangle its bevel
// fills, where the outline would cover the bevel's light edge: there it lies just inside
// the bevel.
void draw_focus(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x, gint y,
                gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  default_size(window, width, height);
  if (detail_is(detail, "button") && drawable_is_pixmap(window)) {
    const Wide xt = style_xthickness(style);
    const Wide yt = style_ythickness(style);
    x = to_gint(x + xt);
    y = to_gint(y + yt);
    width = to_gint(std::max<Wide>(Wide{width} - 2 * xt, 0));
    height = to_gint(std::max<Wide>(Wide{height} - 2 * yt, 0));
  }
  // An empty rectangle has no outline (one of -1 would stand for the drawable's size).
  if (width <= 0 || height <= 0) return;
  width = to_gint(Wide{width} - 1);
  height = to_gint(Wide{height} - 1);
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
  // The centre line runs between the frame's edges, past both in a slider thinner than
  // its frame.
  GdkRectangle clip;
  if (!fit_frame(style, window, area, &clip, x, y, width, height)) return;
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
    // The square and the groove keep their size in a gutter too small for them.
    GdkRectangle clip;
    if (!clip_to_rectangle(area, x, y, width, height, &clip)) return;
    area = &clip;
    draw_pane_handle(style, window, state_type, area, widget, x, y, width, height);
    return;
  }
  handle_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
                width, height);
}

// The grip across the corner the edge names; an edge that names no corner gets the bottom
// right one's.
void draw_resize_grip(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GdkRectangle *area, GtkWidget * /*widget*/, const gchar * /*detail*/,
                      GdkWindowEdge edge, gint x, gint y, gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  GripCorner corner = GripCorner::bottom_right;
  switch (enum_bits(edge)) {
    case GDK_WINDOW_EDGE_NORTH_WEST: corner = GripCorner::top_left; break;
    case GDK_WINDOW_EDGE_NORTH_EAST: corner = GripCorner::top_right; break;
    case GDK_WINDOW_EDGE_SOUTH_WEST: corner = GripCorner::bottom_left; break;
    default: break;
  }
  grip_figure(style, window, state_type, area, corner, x, y, width, height);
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
bool shows_plus(gint expander_style) {
  switch (expander_style) {
    case GTK_EXPANDER_COLLAPSED:
    case GTK_EXPANDER_SEMI_COLLAPSED:
      return true;
    case GTK_EXPANDER_SEMI_EXPANDED:
    case GTK_EXPANDER_EXPANDED:
    default:
      return false;
  }
}

// Under the pointer (PRELIGHT) its field takes the prelight background, as a button
// under the pointer does.
void draw_expander(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GdkRectangle *area, GtkWidget *widget, const gchar * /*detail*/, gint x,
                   gint y, GtkExpanderStyle expander_style) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  const Wide side = expander_side(widget);
  const Wide left = Wide{x} - side / 2;
  const Wide top = Wide{y} - side / 2;
  GdkGC *field = state_type == GTK_STATE_PRELIGHT ? gc_of(style, Role::bg, GTK_STATE_PRELIGHT)
                                                  : gc_of(style, Role::base, normal);
  GdkGC *pen = gc_of(style, Role::fg, normal);
  ClipScope clip(area, {field, pen}, Extent{left, top, side, side});
  draw_rectangle(window, field, true, left, top, side, side);
  // The outline and the strokes, one run of lines.
  const Wide right = left + side - 1;
  const Wide bottom = top + side - 1;
  LineRun run(window);
  draw_line(run, pen, left, top, right, top);
  draw_line(run, pen, right, top, right, bottom);
  draw_line(run, pen, left, bottom, right, bottom);
  draw_line(run, pen, left, top, left, bottom);
  draw_line(run, pen, left + 2, y, left + side - 3, y);
  if (shows_plus(enum_bits(expander_style))) draw_line(run, pen, x, top + 2, x, top + side - 3);
}

// The text figure with Pango's layout: insensitive text shows a white edge below and right
// of every stroke.
void draw_layout(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 gboolean use_text, GdkRectangle *area, GtkWidget * /*widget*/,
                 const gchar * /*detail*/, gint x, gint y, PangoLayout *layout) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  BRINDLE_RETURN_IF_FAIL(layout != NULL);
  GdkGC *gc = gc_of(style, use_text ? Role::text : Role::fg, state_type);
  // Only a GC that draws is clipped: a clip set and cleared costs GDK an X request even
  // on a GC that draws nothing.
  if (state_type == GTK_STATE_INSENSITIVE) {
    GdkGC *white = gc_of(style, Role::white, normal);
    ClipScope clip(area, {white});
    gdk_draw_layout(window, white, to_gint(Wide{x} + 1), to_gint(Wide{y} + 1),
                    layout);
  }
  ClipScope clip(area, {gc});
  gdk_draw_layout(window, gc, x, y, layout);
}

// The shared figures and the twin's own methods.
constexpr GtkStyleClass with_own_slots(GtkStyleClass klass) {
  klass.draw_hline = draw_hline;
  klass.draw_shadow = draw_framed<"draw_shadow", shadow_figure, 0>;
  klass.draw_arrow = draw_arrow;
  klass.draw_diamond = draw_framed<"draw_diamond", diamond_figure, 1>;
  klass.draw_box = draw_box;
  klass.draw_flat_box = draw_flat_box;
  klass.draw_check = draw_check;
  klass.draw_option = draw_option;
  klass.draw_shadow_gap = draw_gap<"draw_shadow_gap", GapFrame::shadow>;
  klass.draw_box_gap = draw_gap<"draw_box_gap", GapFrame::box>;
  klass.draw_extension = draw_framed<"draw_extension", extension_figure, 0>;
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
