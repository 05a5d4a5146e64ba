// The engine's figures as the style asks for them: GTK+ 1.2's calls with a detail, a state
// and a shadow type, each drawn by the figure itself on a canvas of the painter.
#ifndef BRINDLE_QT_PAINT_H
#define BRINDLE_QT_PAINT_H

#include <gtk/gtk.h>

#include <QPainter>
#include <QLine>
#include <QRect>

#include <vector>

#include "colours.h"
#include "engine.h"

namespace brindle_qt {

struct Look {
  GtkStateType state = GTK_STATE_NORMAL;
  GtkShadowType shadow = GTK_SHADOW_OUT;
  const char *detail = nullptr;
  Palette palette = Palette::main;
};

void paint_box(QPainter *p, const Look &look, const QRect &r);
// A progress bar's trough: lit, framed in the given state.
void paint_progress_trough(QPainter *p, const Look &look, const QRect &r);
void paint_shadow(QPainter *p, const Look &look, const QRect &r);
void paint_flat_box(QPainter *p, const Look &look, const QRect &r);
// The rectangle filled in a role's colour of a state, as GTK's views fill their rows.
void paint_base(QPainter *p, Palette palette, GtkStateType state, const QRect &r);
void paint_focus(QPainter *p, const QRect &r);
void paint_hline(QPainter *p, const Look &look, int x1, int x2, int y);
void paint_vline(QPainter *p, const Look &look, int y1, int y2, int x);
void paint_gap(QPainter *p, const Look &look, brindle::GapFrame frame, const QRect &r,
               GtkPositionType side, int gap_x, int gap_width);
void paint_extension(QPainter *p, const Look &look, const QRect &r, GtkPositionType side);
void paint_slider(QPainter *p, const Look &look, const QRect &r, GtkOrientation orientation);
void paint_handle(QPainter *p, const Look &look, const QRect &r);
// Thin lines in the dark colour of the look's state, as a scale's tick marks.
void paint_lines(QPainter *p, const Look &look, const std::vector<QLine> &lines);
// A resize grip's ridges across the given corner of r.
void paint_grip(QPainter *p, const Look &look, const QRect &r, Qt::Corner corner);

// Indicators and glyphs in the twins' forms: an insensitive mark drawn as insensitive text
// is (fg[INSENSITIVE] over a white copy one pixel right and down), a pressed indicator's
// field in bg[ACTIVE], a partly checked one (GTK_SHADOW_ETCHED_IN) with a bar across it.
void paint_check(QPainter *p, const Look &look, const QRect &field);
void paint_option(QPainter *p, const Look &look, const QRect &r);
// The arrow alone, as GtkArrow draws it.
void paint_arrow(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r);
// A stepper: the box, and the arrow in it, as GtkRange and GtkSpinButton draw theirs.
void paint_stepper(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r);

}  // namespace brindle_qt

#endif
