/*
 * Draws the theme engine's GTK figures through a QPainter. Apart from paint_stepper, the paint
 * functions open a canvas on the painter for one palette and hand its GtkStyle and GdkWindow, with
 * the state and the geometry, to a figure of the engine or to a GDK call. paint_figure serves the
 * figures that share one argument order; the rest go through on_canvas with a lambda of their own.
 * A canvas lasts for one call, so drawing made of two figures uses two canvases, and the later
 * figure covers the earlier.
 */
#include "paint.h"

#include "canvas.h"
#include "engine.h"
#include "qt_colours.h"

namespace brindle_qt {

// With no default label, a compiler can warn when a Palette value lacks a case. A value outside
// the enumeration leaves the switch and gets the main colours.
const StyleColours &colours_of(Palette palette) {
  switch (palette) {
    case Palette::menu: return kMenuColours;
    case Palette::tooltips: return kTooltipColours;
    case Palette::main: break;
  }
  return kMainColours;
}

namespace {

// The figures take the detail as a gchar * without const, so the cast is needed to hand them a
// string literal, which must not be written to. A null detail stays null.
gchar *detail_of(const Look &look) { return const_cast<gchar *>(look.detail); }

// Runs `draw(style, window)` on a canvas of the painter in the look's colours.
template <typename Draw>
void on_canvas(QPainter *p, Palette palette, Draw draw) {
  // Built before draw runs and destroyed after it returns, so draw must keep none of its three
  // arguments for later.
  Canvas canvas(p, palette);
  draw(canvas.style(), canvas.window(), canvas);
}

// Draws a figure that takes the box's arguments over r, and those after them (a side, an
// orientation, an indicator's look).
template <typename Figure, typename... More>
void paint_figure(QPainter *p, const Look &look, const QRect &r, Figure figure, More... more) {
  // Capturing by reference is enough here, because on_canvas runs the lambda before it returns.
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    // The second null is the widget's place, which paint_progress_trough fills. A figure whose
    // arguments differ from this order needs its own on_canvas call.
    figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look), r.x(), r.y(),
           r.width(), r.height(), more...);
  });
}

}  // namespace

void paint_box(QPainter *p, const Look &look, const QRect &r) {
  paint_figure(p, look, r, brindle::box_figure);
}

void paint_progress_trough(QPainter *p, const Look &look, const QRect &r) {
  // Calls the box figure directly because it has to pass the canvas's progress bar as the widget.
  // The detail is fixed to the trough, so look.detail has no effect.
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &c) {
    brindle::box_figure(s, w, look.state, look.shadow, nullptr, c.progress_bar(),
                        const_cast<gchar *>("trough"), r.x(), r.y(), r.width(), r.height());
  });
}

void paint_shadow(QPainter *p, const Look &look, const QRect &r) {
  paint_figure(p, look, r, brindle::shadow_figure);
}

void paint_flat_box(QPainter *p, const Look &look, const QRect &r) {
  // This figure takes no shadow, so paint_figure does not fit it and look.shadow is ignored.
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::flat_box_figure(s, w, look.state, nullptr, nullptr, detail_of(look), r.x(), r.y(),
                             r.width(), r.height());
  });
}

void paint_base(QPainter *p, Palette palette, GtkStateType state, const QRect &r) {
  on_canvas(p, palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    // A filled GDK rectangle covers exactly width by height pixels, so r is passed as it is,
    // unlike the outline in paint_focus.
    gdk_draw_rectangle(w, s->base_gc[state], TRUE, r.x(), r.y(), r.width(), r.height());
  });
}

// GTK's focus rectangle passes through x + width: the outline on r's outermost ring.
void paint_focus(QPainter *p, const QRect &r) {
  on_canvas(p, Palette::main, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    // For r at x 0 and 100 wide, the figure is given 99 and its right line falls on column 99, the
    // last inside r.
    brindle::focus_figure(s, w, nullptr, nullptr, nullptr, r.x(), r.y(), r.width() - 1,
                          r.height() - 1);
  });
}

void paint_hline(QPainter *p, const Look &look, int x1, int x2, int y) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::shared::draw_hline(s, w, look.state, nullptr, nullptr, detail_of(look), x1, x2, y);
  });
}

void paint_vline(QPainter *p, const Look &look, int y1, int y2, int x) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::shared::draw_vline(s, w, look.state, nullptr, nullptr, detail_of(look), y1, y2, x);
  });
}

void paint_gap(QPainter *p, const Look &look, brindle::GapFrame frame, const QRect &r,
               GtkPositionType side, int gap_x, int gap_width) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::gap_figure(frame, s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                        r.x(), r.y(), r.width(), r.height(), side, gap_x, gap_width);
  });
}

void paint_extension(QPainter *p, const Look &look, const QRect &r, GtkPositionType side) {
  paint_figure(p, look, r, brindle::extension_figure, side);
}

void paint_slider(QPainter *p, const Look &look, const QRect &r, GtkOrientation orientation) {
  paint_figure(p, look, r, brindle::slider_figure, orientation);
}

void paint_handle(QPainter *p, const Look &look, const QRect &r) {
  paint_figure(p, look, r, brindle::handle_figure);
}

void paint_lines(QPainter *p, const Look &look, const std::vector<QLine> &lines) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    // One canvas serves the whole list, and an empty list draws nothing. Of the look, the palette
    // and the state count here.
    for (const QLine &l : lines)
      gdk_draw_line(w, s->dark_gc[look.state], l.x1(), l.y1(), l.x2(), l.y2());
  });
}

void paint_grip(QPainter *p, const Look &look, const QRect &r, Qt::Corner corner) {
  // The starting value covers the bottom right corner, whose case below just breaks.
  brindle::GripCorner grip = brindle::GripCorner::bottom_right;
  switch (corner) {
    case Qt::TopLeftCorner: grip = brindle::GripCorner::top_left; break;
    case Qt::TopRightCorner: grip = brindle::GripCorner::top_right; break;
    case Qt::BottomLeftCorner: grip = brindle::GripCorner::bottom_left; break;
    case Qt::BottomRightCorner: break;
  }
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::grip_figure(s, w, look.state, nullptr, grip, r.x(), r.y(), r.width(), r.height());
  });
}

// The look of the state (a pressed field, an insensitive mark) is the figure's own.
void paint_check(QPainter *p, const Look &look, const QRect &field) {
  paint_figure(p, look, field, brindle::check_figure,
               brindle::indicator_look(look.state, look.detail));
}

void paint_option(QPainter *p, const Look &look, const QRect &r) {
  paint_figure(p, look, r, brindle::option_figure,
               brindle::indicator_look(look.state, look.detail));
}

void paint_arrow(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::arrow_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                          arrow, FALSE, r.x(), r.y(), r.width(), r.height());
  });
}

void paint_stepper(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r) {
  // The box has to come first, since it would cover the arrow. Both get the same look, so a
  // pressed stepper has its box and its arrow pressed together.
  paint_box(p, look, r);
  paint_arrow(p, look, arrow, r);
}

}  // namespace brindle_qt
