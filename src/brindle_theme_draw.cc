// The engine's drawing methods, one per slot of its style class, and the figures behind
// them. Every frame is a two-pixel bevel drawn by draw_shadow; every filled figure goes
// through draw_box; the other methods draw lines, arcs, polygons and text with the style's
// GCs. The slots both toolkits share are listed once, in engine.h.

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "call_frame.h"
#include "engine.h"
#include "hand_on.h"
#include "toolkit.h"
#include "x_lines.h"

namespace brindle {

GdkPixmap *new_checker_tile(GtkStyle *style, GdkWindow *window) {
  GdkPixmap *tile = gdk_pixmap_new(window, 2, 2, drawable_depth(window));
  if (tile == nullptr) return nullptr;
  GdkGC *bg = gc_of(style, Role::bg, normal);
  GdkGC *light = gc_of(style, Role::light, normal);
  gdk_draw_point(tile, bg, 0, 0);
  gdk_draw_point(tile, bg, 1, 1);
  gdk_draw_point(tile, light, 1, 0);
  gdk_draw_point(tile, light, 0, 1);
  return tile;
}

bool arguments_ok(const char *method, const GtkStyle *style, const GdkWindow *window) {
  if (style == NULL) {
    BRINDLE_CHECK_FAILED(method, "style != NULL");
    return false;
  }
  if (window == NULL) {
    BRINDLE_CHECK_FAILED(method, "window != NULL");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Separator lines

namespace {

// The rows or columns a groove's lines cover: from `from` to `to` either way, and as far
// again as its thickness beyond the nearer end, where the joins step.
Extent line_extent(Wide from, Wide to, Wide across, Wide thickness) {
  if (thickness < 0) return unknown_extent;
  const Wide low = std::min(from, to) - thickness - 1;
  const Wide high = std::max(from, to) + thickness + 1;
  return {low, across, high - low + 1, thickness};
}

Extent transposed(Extent e) { return {e.y, e.x, e.height, e.width}; }

// The separator's groove: dark rows over light ones, as thick as the class says, the join
// stepped at the ends. A slider's centre line is one too, whatever its detail.
[[gnu::always_inline]] inline void hline_groove(GtkStyle *style, GdkWindow *window,
                                                GtkStateType state_type, GdkRectangle *area,
                                                gint x1, gint x2, gint y) {
  GdkGC *light = gc_of(style, Role::light, state_type);
  GdkGC *dark = gc_of(style, Role::dark, state_type);
  const Wide thickness = style_ythickness(style);
  const Wide thickness_light = thickness / 2;
  const Wide thickness_dark = thickness - thickness_light;
  ClipScope clip(area, {light, dark}, line_extent(x1, x2, y, thickness));
  LineRun run(window);

  for (Wide i = 0; i < thickness_dark; ++i) {
    draw_line(run, light, x2 - i - 1, y + i, x2, y + i);
    draw_line(run, dark, x1, y + i, x2 - i - 1, y + i);
  }
  const Wide y_light = y + thickness_dark;
  for (Wide i = 0; i < thickness_light; ++i) {
    draw_line(run, dark, x1, y_light + i, x1 + thickness_light - i - 1, y_light + i);
    draw_line(run, light, x1 + thickness_light - i - 1, y_light + i, x2, y_light + i);
  }
}

}  // namespace

// A label's mnemonic underline ("label") is drawn as the label's text is, in the text
// colour with the insensitive white edge; every other line is a groove.
void shared::draw_hline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GdkRectangle *area, GtkWidget * /*widget*/, Detail detail, gint x1,
                        gint x2, gint y) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);

  if (detail_is(detail, "label")) {
    GdkGC *white = gc_of(style, Role::white, state_type);
    GdkGC *fg = gc_of(style, Role::fg, state_type);
    ClipScope clip(area, {white, fg}, line_extent(x1, x2, y, 2));
    LineRun run(window);
    if (state_type == GTK_STATE_INSENSITIVE)
      draw_line(run, white, Wide{x1} + 1, Wide{y} + 1, Wide{x2} + 1, Wide{y} + 1);
    draw_line(run, fg, x1, y, x2, y);
    return;
  }
  hline_groove(style, window, state_type, area, x1, x2, y);
}

// The light part's split lies one pixel further along than in draw_hline.
void shared::draw_vline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GdkRectangle *area, GtkWidget * /*widget*/, Detail /*detail*/, gint y1,
                        gint y2, gint x) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);

  GdkGC *light = gc_of(style, Role::light, state_type);
  GdkGC *dark = gc_of(style, Role::dark, state_type);
  const Wide thickness = style_xthickness(style);
  const Wide thickness_light = thickness / 2;
  const Wide thickness_dark = thickness - thickness_light;
  ClipScope clip(area, {light, dark}, transposed(line_extent(y1, y2, x, thickness)));
  LineRun run(window);

  for (Wide i = 0; i < thickness_dark; ++i) {
    draw_line(run, light, x + i, y2 - i - 1, x + i, y2);
    draw_line(run, dark, x + i, y1, x + i, y2 - i - 1);
  }
  const Wide x_light = x + thickness_dark;
  for (Wide i = 0; i < thickness_light; ++i) {
    draw_line(run, dark, x_light + i, y1, x_light + i, y1 + thickness_light - i);
    draw_line(run, light, x_light + i, y1 + thickness_light - i, x_light + i, y2);
  }
}

// ---------------------------------------------------------------------------------------
// Shadows
//
// Each shadow type is eight lines, each in a GC of the state. A corner is an anchor (x or
// the rightmost column r, y or the bottom row b) plus a small offset.

namespace {

enum class Col : unsigned char { x, r };
enum class Row : unsigned char { y, b };

struct Corner {
  Col col;
  signed char dx;
  Row row;
  signed char dy;
};

struct ShadowLine {
  Role role;
  Corner from;
  Corner to;
};

// The GCs a shadow type clips, in order, and its lines.
template <std::size_t N>
struct ShadowKind {
  std::array<Role, N> clipped;
  std::array<ShadowLine, 8> lines;
};

//                                    role         from                   to
constexpr ShadowKind<4> shadow_in = {
    {Role::light, Role::dark, Role::black, Role::bg},
    {{
        {Role::light, {Col::x, 0, Row::b, 0}, {Col::r, 0, Row::b, 0}},     // outer bottom
        {Role::light, {Col::r, 0, Row::y, 0}, {Col::r, 0, Row::b, 0}},     // outer right
        {Role::bg, {Col::x, 1, Row::b, -1}, {Col::r, -1, Row::b, -1}},     // inner bottom
        {Role::bg, {Col::r, -1, Row::y, 1}, {Col::r, -1, Row::b, -1}},     // inner right
        {Role::black, {Col::x, 1, Row::y, 1}, {Col::r, -1, Row::y, 1}},    // inner top
        {Role::black, {Col::x, 1, Row::y, 1}, {Col::x, 1, Row::b, -1}},    // inner left
        {Role::dark, {Col::x, 0, Row::y, 0}, {Col::r, 0, Row::y, 0}},      // outer top
        {Role::dark, {Col::x, 0, Row::y, 0}, {Col::x, 0, Row::b, 0}},      // outer left
    }}};

constexpr ShadowKind<4> shadow_out = {
    {Role::dark, Role::light, Role::black, Role::bg},
    {{
        {Role::dark, {Col::x, 1, Row::b, -1}, {Col::r, -1, Row::b, -1}},   // inner bottom
        {Role::dark, {Col::r, -1, Row::y, 1}, {Col::r, -1, Row::b, -1}},   // inner right
        {Role::light, {Col::x, 0, Row::y, 0}, {Col::r, 0, Row::y, 0}},     // outer top
        {Role::light, {Col::x, 0, Row::y, 0}, {Col::x, 0, Row::b, 0}},     // outer left
        {Role::bg, {Col::x, 1, Row::y, 1}, {Col::r, -1, Row::y, 1}},       // inner top
        {Role::bg, {Col::x, 1, Row::y, 1}, {Col::x, 1, Row::b, -1}},       // inner left
        {Role::black, {Col::x, 0, Row::b, 0}, {Col::r, 0, Row::b, 0}},     // outer bottom
        {Role::black, {Col::r, 0, Row::y, 0}, {Col::r, 0, Row::b, 0}},     // outer right
    }}};

constexpr ShadowKind<2> shadow_etched_in = {
    {Role::light, Role::dark},
    {{
        {Role::light, {Col::x, 0, Row::b, 0}, {Col::r, 0, Row::b, 0}},     // outer bottom
        {Role::light, {Col::r, 0, Row::y, 0}, {Col::r, 0, Row::b, 0}},     // outer right
        {Role::dark, {Col::x, 0, Row::y, 0}, {Col::r, -1, Row::y, 0}},     // outer top
        {Role::dark, {Col::x, 0, Row::y, 0}, {Col::x, 0, Row::b, -1}},     // outer left
        {Role::light, {Col::x, 1, Row::y, 1}, {Col::r, -1, Row::y, 1}},    // inner top
        {Role::light, {Col::x, 1, Row::y, 1}, {Col::x, 1, Row::b, -1}},    // inner left
        {Role::dark, {Col::x, 1, Row::b, -1}, {Col::r, -1, Row::b, -1}},   // inner bottom
        {Role::dark, {Col::r, -1, Row::y, 1}, {Col::r, -1, Row::b, -1}},   // inner right
    }}};

// The ridge is the groove with light and dark exchanged.
template <std::size_t N>
constexpr ShadowKind<N> light_and_dark_exchanged(ShadowKind<N> kind) {
  const auto exchange = [](Role role) {
    return role == Role::light ? Role::dark : role == Role::dark ? Role::light : role;
  };
  for (Role &role : kind.clipped) role = exchange(role);
  for (ShadowLine &line : kind.lines) line.role = exchange(line.role);
  return kind;
}

constexpr ShadowKind<2> shadow_etched_out = light_and_dark_exchanged(shadow_etched_in);

// The kind is a template argument, so that the compiler lays the eight lines out with
// their offsets and GCs as constants: the table costs nothing at run time.
template <const auto &kind>
void draw_shadow_lines(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GdkRectangle *area, gint x, gint y, gint width, gint height) {
  std::array<GdkGC *, kind.clipped.size()> gcs;
#pragma GCC unroll 4
  for (std::size_t i = 0; i < gcs.size(); ++i) gcs[i] = gc_of(style, kind.clipped[i], state_type);
  // Both rings lie in the rectangle when it is at least two pixels across.
  const Extent drawn =
      width >= 2 && height >= 2 ? Extent{x, y, width, height} : unknown_extent;
  ClipScope clip(area, gcs, drawn, ClipMode::clear_first);
  LineRun run(window);

  // GDK takes each coordinate as the int its low 32 bits make.
  const gint cols[] = {x, to_gint(Wide{x} + width - 1)};
  const gint rows[] = {y, to_gint(Wide{y} + height - 1)};
  const auto col = [&](const Corner &c) { return Wide{cols[static_cast<int>(c.col)]} + c.dx; };
  const auto row = [&](const Corner &c) { return Wide{rows[static_cast<int>(c.row)]} + c.dy; };
#pragma GCC unroll 8
  for (const ShadowLine &line : kind.lines)
    draw_line(run, gc_of(style, line.role, state_type), col(line.from), row(line.from),
              col(line.to), row(line.to));
}

}  // namespace

void shadow_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget * /*widget*/, Detail /*detail*/, gint x,
                   gint y, gint width, gint height) {
  default_size(window, width, height);

  switch (shadow) {
    case GTK_SHADOW_IN:
      draw_shadow_lines<shadow_in>(style, window, state_type, area, x, y, width, height);
      break;
    case GTK_SHADOW_OUT:
      draw_shadow_lines<shadow_out>(style, window, state_type, area, x, y, width, height);
      break;
    case GTK_SHADOW_ETCHED_IN:
      draw_shadow_lines<shadow_etched_in>(style, window, state_type, area, x, y, width,
                                         height);
      break;
    case GTK_SHADOW_ETCHED_OUT:
      draw_shadow_lines<shadow_etched_out>(style, window, state_type, area, x, y, width,
                                         height);
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Polygons and diamonds

namespace {

struct PolygonPens {
  Role up_offset;    // edges running rightward or upward
  Role up_edge;
  Role down_offset;  // edges running downward or leftward
  Role down_edge;
};

bool polygon_pens(gint shadow_type, PolygonPens &pens) {
  switch (shadow_type) {
    case GTK_SHADOW_IN: pens = {Role::bg, Role::light, Role::black, Role::dark}; return true;
    case GTK_SHADOW_OUT: pens = {Role::dark, Role::black, Role::bg, Role::light}; return true;
    case GTK_SHADOW_ETCHED_IN:
      pens = {Role::light, Role::dark, Role::light, Role::dark};
      return true;
    case GTK_SHADOW_ETCHED_OUT:
      pens = {Role::dark, Role::light, Role::dark, Role::light};
      return true;
    case GTK_SHADOW_NONE: break;
  }
  return false;
}

// An edge's heading on the screen (y grows downward), by exact comparisons of its run
// and rise: rightward within 45 degrees of +x, upward, leftward or downward within 45
// degrees of the others. On the diagonals: up-right is upward, down-right downward, both
// left-going ones leftward. An edge of no length counts as rightward.
enum class Heading : unsigned char { rightward, upward, leftward, downward };

// Run and rise are wide: GTK 2's points hold any int, and so may their differences.
Heading heading(Wide dx, Wide dy) {
  if (dx == 0 && dy == 0) return Heading::rightward;
  if (dy < dx) return dx + dy > 0 ? Heading::rightward : Heading::upward;
  return dx < 0 && std::abs(dy) <= -dx ? Heading::leftward : Heading::downward;
}

}  // namespace

void shared::draw_polygon(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                          GtkShadowType shadow_type, GdkRectangle *area,
                          GtkWidget * /*widget*/, Detail /*detail*/, GdkPoint *points,
                          gint npoints, gint fill) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  BRINDLE_RETURN_IF_FAIL(points != NULL);

  PolygonPens pens;
  if (!polygon_pens(enum_bits(shadow_type), pens)) return;
  GdkGC *up_offset = gc_of(style, pens.up_offset, state_type);
  GdkGC *up_edge = gc_of(style, pens.up_edge, state_type);
  GdkGC *down_offset = gc_of(style, pens.down_offset, state_type);
  GdkGC *down_edge = gc_of(style, pens.down_edge, state_type);
  ClipScope clip(area, {up_offset, up_edge, down_offset, down_edge});

  // Under the etched types the fill GC is none of the four and stays unclipped.
  if (fill && npoints > 0)
    gdk_draw_polygon(window, gc_of(style, Role::bg, state_type), TRUE, points, npoints);

  // Each edge is drawn over a line one pixel beside it, above a rightward edge and left of
  // an upward one in the up pens, right of a downward edge and below a leftward one in the
  // down pens.
  for (gint i = 0; i + 1 < npoints; ++i) {
    const GdkPoint p = points[i];
    const GdkPoint q = points[i + 1];
    GdkGC *offset_gc = up_offset;
    GdkGC *edge_gc = up_edge;
    int ox = 0;
    int oy = 0;
    switch (heading(Wide{q.x} - p.x, Wide{q.y} - p.y)) {
      case Heading::rightward: oy = -1; break;
      case Heading::upward: ox = -1; break;
      case Heading::downward:
        offset_gc = down_offset;
        edge_gc = down_edge;
        ox = 1;
        break;
      case Heading::leftward:
        offset_gc = down_offset;
        edge_gc = down_edge;
        oy = 1;
        break;
    }
    draw_line(window, offset_gc, Wide{p.x} + ox, Wide{p.y} + oy, Wide{q.x} + ox, Wide{q.y} + oy);
    gdk_draw_line(window, edge_gc, p.x, p.y, q.x, q.y);
  }
}

// Three nested outlines k = 2, 1, 0 inscribed in the rectangle: the lower halves first,
// then the upper halves. A corner is an anchor (the left or top edge, the half size, the
// full size) plus a small offset.
namespace {

enum class Span : unsigned char { start, half, full };

struct DiamondCorner {
  Span h;
  signed char dx;
  Span v;
  signed char dy;
};

struct DiamondLine {
  DiamondCorner from;
  DiamondCorner to;
  Role in;   // GTK_SHADOW_IN
  Role out;  // GTK_SHADOW_OUT
};

//               from                          to                            IN           OUT
constexpr std::array<DiamondLine, 12> diamond_lines = {{
    {{Span::start, 2, Span::half, 0}, {Span::half, 0, Span::full, -2}, Role::bg, Role::dark},
    {{Span::half, 0, Span::full, -2}, {Span::full, -2, Span::half, 0}, Role::bg, Role::dark},
    {{Span::start, 1, Span::half, 0}, {Span::half, 0, Span::full, -1}, Role::light, Role::dark},
    {{Span::half, 0, Span::full, -1}, {Span::full, -1, Span::half, 0}, Role::light, Role::dark},
    {{Span::start, 0, Span::half, 0}, {Span::half, 0, Span::full, 0}, Role::light, Role::black},
    {{Span::half, 0, Span::full, 0}, {Span::full, 0, Span::half, 0}, Role::light, Role::black},
    {{Span::start, 2, Span::half, 0}, {Span::half, 0, Span::start, 2}, Role::black, Role::bg},
    {{Span::half, 0, Span::start, 2}, {Span::full, -2, Span::half, 0}, Role::black, Role::bg},
    {{Span::start, 1, Span::half, 0}, {Span::half, 0, Span::start, 1}, Role::dark, Role::light},
    {{Span::half, 0, Span::start, 1}, {Span::full, -1, Span::half, 0}, Role::dark, Role::light},
    {{Span::start, 0, Span::half, 0}, {Span::half, 0, Span::start, 0}, Role::dark, Role::light},
    {{Span::half, 0, Span::start, 0}, {Span::full, 0, Span::half, 0}, Role::dark, Role::light},
}};

// The shadow type's column is a template argument, so that the compiler lays the lines out
// with their offsets and GCs as constants.
template <Role DiamondLine::*role>
void draw_diamond_lines(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint x,
                        gint y, gint width, gint height) {
  const Wide hw = width / 2;
  const Wide hh = height / 2;
  LineRun run(window);
  const auto at = [](Span s, Wide start, Wide half, Wide full, int d) {
    return (s == Span::start ? start : s == Span::half ? start + half : start + full) + d;
  };
#pragma GCC unroll 12
  for (const DiamondLine &line : diamond_lines)
    draw_line(run, gc_of(style, line.*role, state_type),
              at(line.from.h, x, hw, width, line.from.dx),
              at(line.from.v, y, hh, height, line.from.dy), at(line.to.h, x, hw, width, line.to.dx),
              at(line.to.v, y, hh, height, line.to.dy));
}

}  // namespace

void diamond_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                    GdkRectangle *area, GtkWidget * /*widget*/, Detail /*detail*/, gint x,
                    gint y, gint width, gint height) {
  default_size(window, width, height);

  // Clipped before the shadow type is looked at, so for every type. The outlines run
  // through the far edges, x + width and y + height, and the inner ones cross outside
  // a rectangle less than two pixels across.
  const Extent drawn =
      width >= 2 && height >= 2 ? Extent{x, y, Wide{width} + 1, Wide{height} + 1} : unknown_extent;
  ClipScope clip(area, {gc_of(style, Role::light, state_type), gc_of(style, Role::bg, state_type),
                        gc_of(style, Role::dark, state_type),
                        gc_of(style, Role::black, state_type)},
                 drawn);
  if (shadow != GTK_SHADOW_IN && shadow != GTK_SHADOW_OUT) return;

  if (shadow == GTK_SHADOW_IN)
    draw_diamond_lines<&DiamondLine::in>(style, window, state_type, x, y, width, height);
  else
    draw_diamond_lines<&DiamondLine::out>(style, window, state_type, x, y, width, height);
}

// ---------------------------------------------------------------------------------------
// Text

void shared::draw_string(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GdkRectangle *area, GtkWidget * /*widget*/, Detail /*detail*/, gint x,
                         gint y, const gchar *string) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);

  GdkGC *white = gc_of(style, Role::white, state_type);
  GdkGC *fg = gc_of(style, Role::fg, state_type);
  ClipScope clip(area, {white, fg});
  // Insensitive text shows a white edge below and right of every stroke.
  if (state_type == GTK_STATE_INSENSITIVE)
    gdk_draw_string(window, style_font(style), white, to_gint(Wide{x} + 1),
                    to_gint(Wide{y} + 1), string);
  gdk_draw_string(window, style_font(style), fg, x, y, string);
}

// ---------------------------------------------------------------------------------------
// Boxes

namespace {

// A trough drawn into a pixmap has no window background to carry the checker: the same
// dither, in phase with the drawable's origin, is painted into the trough's rectangle
// instead. The light pixels of the checker lie on the diagonals x + y odd, which thin
// 45-degree lines hit exactly. Each line ends on the edges of the rectangle within the
// area, so that no GC needs a clip rectangle: with no area, none may be set.
void draw_trough_dither(GtkStyle *style, GdkWindow *window, GdkRectangle *area, gint x,
                        gint y, gint width, gint height) {
  gint drawable_width = 0;
  gint drawable_height = 0;
  drawable_get_size(window, &drawable_width, &drawable_height);
  Wide left = std::max<Wide>(x, 0);
  Wide top = std::max<Wide>(y, 0);
  Wide right = std::min<Wide>(Wide{x} + width, drawable_width);
  Wide bottom = std::min<Wide>(Wide{y} + height, drawable_height);
  if (area != nullptr) {
    left = std::max<Wide>(left, area->x);
    top = std::max<Wide>(top, area->y);
    right = std::min<Wide>(right, Wide{area->x} + area->width);
    bottom = std::min<Wide>(bottom, Wide{area->y} + area->height);
  }
  if (left >= right || top >= bottom) return;

  GdkGC *bg = gc_of(style, Role::bg, normal);
  GdkGC *light = gc_of(style, Role::light, normal);
  draw_rectangle(window, bg, true, left, top, right - left, bottom - top);
  LineRun run(window);
  Wide first = left + top;
  if (first % 2 == 0) ++first;
  for (Wide k = first; k <= right - 1 + bottom - 1; k += 2) {
    const Wide x_start = std::max<Wide>(left, k - (bottom - 1));
    const Wide x_end = std::min<Wide>(right - 1, k - top);
    draw_line(run, light, x_end, k - x_end, x_start, k - x_start);
  }
}

// The checker tile becomes the window's own background and the whole window is cleared
// to it: the trough is the window, without a frame.
void draw_trough_background(GtkStyle *style, GdkWindow *window) {
  GdkPixmap *tile = new_checker_tile(style, window);
  if (tile == nullptr) return;
  gdk_window_set_back_pixmap(window, tile, FALSE);
  gdk_window_clear(window);
  gdk_pixmap_unref(tile);
}

[[gnu::always_inline]] inline void fill_clipped(GdkWindow *window, GdkGC *gc,
                                                GdkRectangle *area, Wide x, Wide y, Wide width,
                                                Wide height) {
  ClipScope clip(area, {gc}, Extent{x, y, width, height});
  draw_rectangle(window, gc, true, x, y, width, height);
}

}  // namespace

// Light in every state; only the frame sees the state.
void progress_trough_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                            gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail,
                            gint x, gint y, gint width, gint height) {
  fill_clipped(window, gc_of(style, Role::light, normal), area, x, y, width, height);
  brindle_hand_on_paint_shadow(style, window, state_type, shadow, area, widget, detail, x, y,
                               width, height);
}

void box_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                gint width, gint height) {
  default_size(window, width, height);

  if (detail_is(detail, "trough")) {
    if (widget_is_progress_bar(widget)) {
      progress_trough_figure(style, window, state_type, shadow, area, widget, detail, x, y,
                             width, height);
    } else if (drawable_is_pixmap(window)) {
      draw_trough_dither(style, window, area, x, y, width, height);
    } else {
      draw_trough_background(style, window);
    }
    return;
  }
  if (detail_is(detail, "menuitem") || detail_is(detail, "menubar")) {
    fill_clipped(window, gc_of(style, Role::bg, state_type), area, x, y, width, height);
    return;
  }
  if (detail_is(detail, "bar")) {
    fill_clipped(window, gc_of(style, Role::bg, GTK_STATE_SELECTED), area, Wide{x} + 1,
                 Wide{y} + 1, Wide{width} - 2, Wide{height} - 2);
    return;
  }

  // GTK lays the pixmap; only the widget's own window takes it as its background.
  if (style->bg_pixmap[state_type] != nullptr && !drawable_is_pixmap(window))
    gtk_style_apply_default_background(style, window, widget_owns_window(window, widget),
                                       state_type, area, x, y, width, height);
  else
    fill_clipped(window, gc_of(style, Role::bg, state_type), area, x, y, width, height);
  brindle_hand_on_paint_shadow(style, window, state_type, shadow, area, widget, detail, x, y,
                               width, height);
}

void flat_box_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                     gint width, gint height) {
  default_size(window, width, height);

  GdkGC *state_fill = gc_of(style, Role::bg, state_type);
  GdkGC *fill = detail_is(detail, "viewportbin") ? gc_of(style, Role::bg, normal) : state_fill;
  if (style->bg_pixmap[state_type] != nullptr && fill == state_fill &&
      !drawable_is_pixmap(window)) {
    gtk_style_apply_default_background(style, window, widget_owns_window(window, widget),
                                       state_type, area, x, y, width, height);
    return;
  }

  ClipScope clip(area, {fill}, Extent{x, y, width, height});
  draw_rectangle(window, fill, true, x, y, width, height);
  // The outline runs along the box's outermost ring and is never clipped.
  if (detail_is(detail, "tooltip"))
    draw_rectangle(window, gc_of(style, Role::black, state_type), false, x, y,
                   Wide{width} - 1, Wide{height} - 1);
}

[[gnu::flatten]]
void shared::draw_flat_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                           GtkShadowType /*shadow_type*/, GdkRectangle *area,
                           GtkWidget *widget, Detail detail, gint x, gint y, gint width,
                           gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  flat_box_figure(style, window, state_type, area, widget, detail, x, y, width, height);
}

// ---------------------------------------------------------------------------------------
// Check and option indicators: fixed colours of the normal state, whatever the widget's,
// but for the look the toolkit gives a pressed or insensitive one.
//
// GTK asks for these only from check and radio buttons and their menu items, which pass a
// realised window and the indicator's own size: the two methods check no argument and take
// no size from the window, and so cost no more than their drawing.

MarkPen mark_pen(GtkStyle *style, GdkGC *plain, bool insensitive) {
  if (!twin_indicators || !insensitive) return {plain, nullptr};
  return {gc_of(style, Role::fg, GTK_STATE_INSENSITIVE), gc_of(style, Role::white, normal)};
}

void draw_mark_triangle(GdkWindow *window, const MarkPen &pen, GdkRectangle *area,
                        const GdkPoint *points) {
  const auto triangle = [&](GdkGC *gc, Wide d) {
    const Wide x[3] = {Wide{points[0].x} + d, Wide{points[1].x} + d, Wide{points[2].x} + d};
    const Wide y[3] = {Wide{points[0].y} + d, Wide{points[1].y} + d, Wide{points[2].y} + d};
    if (triangles_as_rows) {
      LineRun run(window);
      if (x_lines::triangle_runs(x, y, [&](Wide left, Wide right, Wide row) {
            run.line(gc, to_gint(left), to_gint(row), to_gint(right), to_gint(row));
          }))
        return;
    }
    GdkPoint moved[3];
    // GDK's point holds 16 bits in GTK+ 1.2 and an int in GTK 2: taken to its width.
    using Coordinate = decltype(GdkPoint::x);
    for (int i = 0; i < 3; ++i)
      moved[i] = {static_cast<Coordinate>(x[i]), static_cast<Coordinate>(y[i])};
    gdk_draw_polygon(window, gc, TRUE, moved, 3);
    gdk_draw_polygon(window, gc, FALSE, moved, 3);
  };
  draw_mark(area, pen, triangle);
}

namespace {

// The field: white, the background of a pressed one, the insensitive background.
GdkGC *field_gc(const GtkStyle *style, IndicatorLook look) {
  switch (look) {
    case IndicatorLook::pressed: return gc_of(style, Role::bg, GTK_STATE_ACTIVE);
    case IndicatorLook::insensitive: return gc_of(style, Role::bg, GTK_STATE_INSENSITIVE);
    case IndicatorLook::plain: break;
  }
  return gc_of(style, Role::light, normal);
}

// The bar of a partly checked indicator: across the field less one pixel at each end, two
// rows thick on an even field and three on an odd one, through its middle.
void draw_partly_checked_bar(GdkWindow *window, GdkRectangle *area, const MarkPen &pen, Wide x,
                             Wide y, Wide width, Wide height) {
  const Wide thickness = std::min<Wide>(height, height % 2 == 0 ? 2 : 3);
  const Wide inset = width > 4 ? 1 : 0;
  draw_mark(area, pen, [&](GdkGC *gc, Wide d) {
    draw_rectangle(window, gc, true, x + inset + d, y + (height - thickness) / 2 + d,
                   width - 2 * inset, thickness);
  });
}

}  // namespace

void check_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                  gint width, gint height, IndicatorLook look) {
  GdkGC *field = field_gc(style, look);
  const MarkPen pen =
      mark_pen(style, gc_of(style, Role::black, normal), look == IndicatorLook::insensitive);
  ClipScope clip(area, {pen.gc, field}, Extent{x, y, width, height});
  draw_rectangle(window, field, true, x, y, width, height);

  // The mark is three passes of a long and a short stroke meeting at the vertex; on a
  // field narrower than 2 or lower than 4 it would leave the field, so it is not drawn.
  // Its white copy ends on the field's last row and column.
  if (shadow == GTK_SHADOW_IN && width >= 2 && height >= 4) {
    const Wide vx = Wide{x} + 1 + (Wide{width} - 2) / 3;
    const Wide ky = Wide{y} + (2 * (Wide{height} - 2)) / 3;
    const Wide right = Wide{x} + width - 2;
    draw_mark(area, pen, [&](GdkGC *gc, Wide d) {
      LineRun run(window);
      for (Wide pass = 0; pass < 3; ++pass) {
        const Wide vy = Wide{y} + height - 4 + pass;
        draw_line(run, gc, right + d, Wide{y} + 1 + pass + d, vx + d, vy + d);
        draw_line(run, gc, Wide{x} + 1 + d, ky - 1 + pass + d, vx + d, vy + d);
      }
    });
  } else if (twin_indicators && shadow == GTK_SHADOW_ETCHED_IN) {
    draw_partly_checked_bar(window, area, pen, x, y, width, height);
  }
  clip.release();

  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  gtk_paint_shadow(style, window, state_type, GTK_SHADOW_IN, area, widget, detail,
                   to_gint(x - xt), to_gint(y - yt), to_gint(width + 2 * xt),
                   to_gint(height + 2 * yt));
}

void shared::draw_check(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                        Detail detail, gint x, gint y, gint width, gint height) {
  check_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
               width, height, indicator_look(state_type, detail));
}

// Every figure is drawn as an outline and then filled. Empty figures (the centre below
// 3 pixels, the dot below 7) are skipped. A partly checked radio shows the bar in place of
// the dot, inside the field.
void option_figure(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                   gint shadow, GdkRectangle *area, GtkWidget * /*widget*/, Detail /*detail*/,
                   gint x, gint y, gint width, gint height, IndicatorLook look) {
  constexpr gint deg45 = 45 * 64;
  constexpr gint deg180 = 180 * 64;
  constexpr gint deg225 = 225 * 64;
  constexpr gint deg360 = 360 * 64;

  GdkGC *light = gc_of(style, Role::light, normal);
  GdkGC *bg = gc_of(style, Role::bg, normal);
  GdkGC *dark = gc_of(style, Role::dark, normal);
  GdkGC *black = gc_of(style, Role::black, normal);
  GdkGC *field = field_gc(style, look);
  const MarkPen pen = mark_pen(style, black, look == IndicatorLook::insensitive);

  const auto figure = [&](GdkGC *gc, Wide inset, gint angle1, gint angle2, Wide d = 0) {
    const Wide fx = Wide{x} + inset + d;
    const Wide fy = Wide{y} + inset + d;
    const Wide fw = Wide{width} - 2 * inset;
    const Wide fh = Wide{height} - 2 * inset;
    if (fw <= 0 || fh <= 0) return;
    draw_arc(window, gc, false, fx, fy, fw, fh, angle1, angle2);
    draw_arc(window, gc, true, fx, fy, fw, fh, angle1, angle2);
  };
  // The twins' field and pen, where they are none of the ring's GCs, are clipped too.
  ClipScope clip(area, {light, bg, dark, black});
  ClipScope field_clip(field != light ? area : nullptr, {field});
  ClipScope pen_clip(pen.gc != black ? area : nullptr, {pen.gc});
  figure(dark, -1, deg45, deg225);
  figure(light, -1, deg225, deg180);
  figure(black, 0, deg45, deg225);
  figure(bg, 0, deg225, deg180);
  figure(field, 1, 0, deg360);
  if (shadow == GTK_SHADOW_IN)
    draw_mark(area, pen, [&](GdkGC *gc, Wide d) { figure(gc, 3, 0, deg360, d); });
  else if (twin_indicators && shadow == GTK_SHADOW_ETCHED_IN)
    draw_partly_checked_bar(window, area, pen, Wide{x} + 1, Wide{y} + 1, Wide{width} - 2,
                            Wide{height} - 2);
}

[[gnu::flatten]]
void shared::draw_option(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         Detail detail, gint x, gint y, gint width, gint height) {
  option_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
                width, height, indicator_look(state_type, detail));
}

// ---------------------------------------------------------------------------------------
// Arrows

void arrow_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint arrow_type,
                  gint fill, gint x, gint y, gint width, gint height) {
  default_size(window, width, height);

  const bool menuitem = detail_is(detail, "menuitem");
  GdkGC *gc =
      menuitem ? gc_of(style, Role::fg, state_type) : gc_of(style, Role::black, state_type);
  if (fill && !menuitem)
    box_figure(style, window, state_type, shadow, area, widget, detail, x, y, width, height);

  const MarkPen pen = mark_pen(style, gc, state_type == GTK_STATE_INSENSITIVE);
  const Wide inset_x = menuitem ? 1 : style_xthickness(style);
  const Wide inset_y = menuitem ? 1 : style_ythickness(style);
  const Wide ax = Wide{x} + inset_x;
  const Wide ay = Wide{y} + inset_y;
  Wide w = Wide{width} - 2 * inset_x;
  Wide h = Wide{height} - 2 * inset_y;
  if ((w & 1) == 0) --w;
  if ((h & 1) == 0) --h;
  const Wide hw = w / 2;
  const Wide hh = h / 2;
  const Wide qw = hw / 2;
  const Wide qh = hh / 2;

  const auto point = [](Wide px, Wide py) { return GdkPoint{to_16(px), to_16(py)}; };
  std::array<GdkPoint, 3> points;
  bool known = true;
  switch (arrow_type) {
    case GTK_ARROW_UP:
      points = {point(ax, ay + hh + qw), point(ax + w - 1, ay + hh + qw),
                point(ax + hw, ay + hh - qw)};
      break;
    case GTK_ARROW_DOWN:
      points = {point(ax, ay + hh - qw), point(ax + w - 1, ay + hh - qw),
                point(ax + hw, ay + hh + qw)};
      break;
    case GTK_ARROW_LEFT:
      points = {point(ax + hw + qh, ay), point(ax + hw + qh, ay + h - 1),
                point(ax + hw - qh, ay + hh)};
      break;
    case GTK_ARROW_RIGHT:
      points = {point(ax + hw - qh, ay), point(ax + hw - qh, ay + h - 1),
                point(ax + hw + qh, ay + hh)};
      break;
    default:
      known = false;
  }
  // Clipped for every arrow type, as the triangle would be.
  ClipScope clip(area, {pen.gc}, known ? bounds_of(points) : unknown_extent);
  if (!known) return;
  draw_mark_triangle(window, pen, area, points.data());
}

[[gnu::flatten]]
void shared::draw_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                        Detail detail, GtkArrowType arrow_type, gint fill, gint x, gint y,
                        gint width, gint height) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  arrow_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail,
               enum_bits(arrow_type), fill, x, y, width, height);
}

// ---------------------------------------------------------------------------------------
// Gapped frames: the closed figure through GTK, then the style's background over a strip
// of the frame's outer edge on the open side.

namespace {

// The strip as GDK's rectangle holds it. A strip of negative extent has no place in the
// rectangle's unsigned fields and is not painted. Only the widget's own window takes the
// background along.
void paint_strip(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GdkRectangle *area, GtkWidget *widget, Wide x, Wide y, Wide width,
                 Wide height) {
  if (width < 0 || height < 0) return;
  const GdkRectangle strip{to_16(x), to_16(y), to_u16(width), to_u16(height)};
  gtk_style_apply_default_background(style, window, widget_owns_window(window, widget),
                                     state_type, area, strip.x, strip.y, strip.width,
                                     strip.height);
}

// The figure's method resolves a size of -1 to the window's; the strip is laid on the
// edge of that same frame.
void paint_gap_strip(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gint x, gint y, gint width,
                     gint height, gint gap_side, gint gap_x, gint gap_width) {
  default_size(window, width, height);
  constexpr Wide depth = 2;
  switch (gap_side) {
    case GTK_POS_LEFT:
      paint_strip(style, window, state_type, area, widget, x, Wide{y} + gap_x, depth,
                  gap_width);
      break;
    case GTK_POS_RIGHT:
      paint_strip(style, window, state_type, area, widget, Wide{x} + width - depth,
                  Wide{y} + gap_x, depth, gap_width);
      break;
    case GTK_POS_TOP:
      paint_strip(style, window, state_type, area, widget, Wide{x} + gap_x, y, gap_width,
                  depth);
      break;
    case GTK_POS_BOTTOM:
      paint_strip(style, window, state_type, area, widget, Wide{x} + gap_x,
                  Wide{y} + height - depth, gap_width, depth);
      break;
  }
}

}  // namespace

void gap_figure(GapFrame frame, GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail, gint x,
                gint y, gint width, gint height, gint gap_side, gint gap_x, gint gap_width) {
  (frame == GapFrame::box ? brindle_hand_on_paint_box : brindle_hand_on_paint_shadow)(
      style, window, state_type, shadow, area, widget, detail, x, y, width, height);
  paint_gap_strip(style, window, state_type, area, widget, x, y, width, height, gap_side,
                  gap_x, gap_width);
}

// The whole side is opened but for its corners, which keep their frame.
void extension_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      gint shadow, GdkRectangle *area, GtkWidget *widget, Detail detail,
                      gint x, gint y, gint width, gint height, gint gap_side) {
  brindle_hand_on_paint_box(style, window, state_type, shadow, area, widget, detail, x, y,
                            width, height);

  default_size(window, width, height);
  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  switch (gap_side) {
    case GTK_POS_LEFT:
      paint_strip(style, window, state_type, area, widget, x, y + yt, xt, height - 2 * yt);
      break;
    case GTK_POS_RIGHT:
      paint_strip(style, window, state_type, area, widget, Wide{x} + width - xt, y + yt, xt,
                  height - 2 * yt);
      break;
    case GTK_POS_TOP:
      paint_strip(style, window, state_type, area, widget, x + xt, y, width - 2 * xt, yt);
      break;
    case GTK_POS_BOTTOM:
      paint_strip(style, window, state_type, area, widget, x + xt, Wide{y} + height - yt,
                  width - 2 * xt, yt);
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Focus rectangle and option-menu tab

void focus_figure(GtkStyle *style, GdkWindow *window, GdkRectangle *area,
                  GtkWidget * /*widget*/, Detail /*detail*/, gint x, gint y, gint width,
                  gint height) {
  // A size taken from the window is one less, so that the outline, which passes through
  // x + width, is the window's outermost ring.
  const Defaulted d = default_size(window, width, height);
  const Wide w = Wide{width} - (d.width ? 1 : 0);
  const Wide h = Wide{height} - (d.height ? 1 : 0);

  GdkGC *black = gc_of(style, Role::black, normal);
  ClipScope clip(area, {black}, Extent{x, y, w + 1, h + 1});
  draw_rectangle(window, black, false, x, y, w, h);
}

// ---------------------------------------------------------------------------------------
// Sliders and handles

// The line is measured from the origin of the slider's window (the box's, where the slider
// has none).
void slider_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height, gint orientation) {
  default_size(window, width, height);

  brindle_hand_on_draw_box(style, window, state_type, shadow, x, y, width, height);
  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  const Wide ox = slider_origin_x(x);
  const Wide oy = slider_origin_y(y);
  if (orientation == GTK_ORIENTATION_HORIZONTAL)
    shared::draw_vline(style, window, state_type, area, widget, detail, to_gint(oy + yt),
                       to_gint(oy + height - yt - 1), to_gint(ox + width / 2));
  else
    hline_groove(style, window, state_type, area, to_gint(ox + xt),
                 to_gint(ox + width - xt - 1), to_gint(oy + height / 2));
}

// Ridges across the inner rectangle, clipped to it alone: in every period of three
// columns a light one, a dark one and one the box drew. An inner rectangle of negative
// extent is taken as empty: no ridge shows.
void handle_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height) {
  default_size(window, width, height);

  brindle_hand_on_paint_box(style, window, state_type, shadow, area, widget, detail, x, y,
                            width, height);

  GdkGC *light = gc_of(style, Role::light, state_type);
  GdkGC *dark = gc_of(style, Role::dark, state_type);
  const Wide xt = style_xthickness(style);
  const Wide yt = style_ythickness(style);
  const Wide inner_width = std::max<Wide>(Wide{width} - 2 * xt, 0);
  const Wide inner_height = std::max<Wide>(Wide{height} - 2 * yt, 0);
  GdkRectangle inner{to_16(x + xt), to_16(y + yt), to_u16(inner_width), to_u16(inner_height)};
  ClipScope clip(&inner, {light, dark});
  if (inner.width == 0 || inner.height == 0) return;

  // The ridges are laid two at a time, and only the first of each pair is tested against
  // the right edge: the second may lie right of the rectangle, where the clip leaves
  // nothing of it. Pairs that cannot reach the clip rectangle are skipped.
  constexpr Wide ridge_period = 3;
  const Wide top = y + yt;
  const Wide bottom = Wide{y} + height;
  const Wide left = x + xt;
  const Wide end = Wide{x} + width - xt;
  const Wide clip_left = inner.x;
  const Wide clip_right = clip_left + inner.width;
  Wide ridge = 0;
  if (left + 4 < clip_left) ridge = (clip_left - 4 - left) / (2 * ridge_period) * 2;
  for (;; ++ridge) {
    const Wide col = left + ridge * ridge_period;
    if (ridge % 2 == 0 && !(col < end && col < clip_right)) break;
    draw_line(window, light, col, top, col, bottom);
    draw_line(window, dark, col + 1, top, col + 1, bottom);
  }
}

[[gnu::flatten]]
void shared::draw_handle(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         Detail detail, gint x, gint y, gint width, gint height,
                         GtkOrientation /*orientation*/) {
  BRINDLE_RETURN_IF_FAIL(style != NULL);
  BRINDLE_RETURN_IF_FAIL(window != NULL);
  handle_figure(style, window, state_type, enum_bits(shadow_type), area, widget, detail, x, y,
                width, height);
}

// ---------------------------------------------------------------------------------------
// Resize grips

namespace {

// The part of (x, y, width, height) inside the area (where there is one) and the drawable:
// false if none of it is.
bool shown_part(GdkWindow *window, const GdkRectangle *area, Wide x, Wide y, Wide width,
                Wide height, Wide &x0, Wide &y0, Wide &x1, Wide &y1) {
  gint drawable_width = 0;
  gint drawable_height = 0;
  drawable_get_size(window, &drawable_width, &drawable_height);
  x0 = std::max<Wide>(x, 0);
  y0 = std::max<Wide>(y, 0);
  x1 = std::min<Wide>(x + width, drawable_width) - 1;
  y1 = std::min<Wide>(y + height, drawable_height) - 1;
  if (area != nullptr) {
    x0 = std::max<Wide>(x0, area->x);
    y0 = std::max<Wide>(y0, area->y);
    x1 = std::min<Wide>(x1, Wide{area->x} + area->width - 1);
    y1 = std::min<Wide>(y1, Wide{area->y} + area->height - 1);
  }
  return x0 <= x1 && y0 <= y1;
}

}  // namespace

// Only the part of the grip inside the area and the drawable shows. Each line is cut to
// it, so that no coordinate leaves the range X carries, and the ridges that cannot reach
// it, a line's distance from the corner being the same along both edges, are skipped.
void grip_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                 GdkRectangle *area, GripCorner corner, gint x, gint y, gint width,
                 gint height) {
  default_size(window, width, height);
  if (width <= 0 || height <= 0) return;
  const bool left = corner == GripCorner::top_left || corner == GripCorner::bottom_left;
  const bool top = corner == GripCorner::top_left || corner == GripCorner::top_right;
  const Wide side = std::min(width, height);
  // The corner's pixel; the lines run away from it along both edges.
  const Wide cx = left ? Wide{x} : Wide{x} + width - 1;
  const Wide cy = top ? Wide{y} : Wide{y} + height - 1;
  const Wide sx = left ? 1 : -1;
  const Wide sy = top ? 1 : -1;
  Wide x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!shown_part(window, area, x, y, width, height, x0, y0, x1, y1)) return;
  const Wide nearest = std::min(std::abs(x0 - cx), std::abs(x1 - cx)) +
                       std::min(std::abs(y0 - cy), std::abs(y1 - cy));
  const Wide farthest = std::max(std::abs(x0 - cx), std::abs(x1 - cx)) +
                        std::max(std::abs(y0 - cy), std::abs(y1 - cy));

  // The line at distance d holds the points (cx + sx t, cy + sy (d - t)), 0 <= t <= d: a
  // diagonal, which X draws through exactly those pixels from either end.
  LineRun run(window);
  const auto line = [&](GdkGC *gc, Wide d) {
    const Wide tx0 = sx > 0 ? x0 - cx : cx - x1;
    const Wide tx1 = sx > 0 ? x1 - cx : cx - x0;
    const Wide u0 = sy > 0 ? y0 - cy : cy - y1;  // bounds of d - t
    const Wide u1 = sy > 0 ? y1 - cy : cy - y0;
    const Wide t0 = std::max({Wide{0}, tx0, d - u1});
    const Wide t1 = std::min({d, tx1, d - u0});
    if (t0 > t1) return;
    draw_line(run, gc, cx + sx * t0, cy + sy * (d - t0), cx + sx * t1, cy + sy * (d - t1));
  };
  GdkGC *light = gc_of(style, Role::light, state_type);
  GdkGC *dark = gc_of(style, Role::dark, state_type);
  Wide first = 1;
  if (nearest > 3) first += (nearest - 3) / 4 * 4;
  for (Wide d = first; d + 2 < side && d <= farthest; d += 4) {
    line(light, d + 2);
    line(dark, d + 1);
    line(dark, d);
  }
}

}  // namespace brindle
