// The GDK the figures draw with, on the QPainter of a style call: a canvas is the drawable
// and the style of one call, its GCs pens of the colour table's colours by role and state.
// The figures (src/brindle_theme_draw.cc) are built against the stand-in GTK+ 1.2
// declarations; the few GDK and GTK calls they make are defined on the canvas here.
#ifndef BRINDLE_QT_CANVAS_H
#define BRINDLE_QT_CANVAS_H

#include <gtk/gtk.h>

#include <QPainter>
#include <QRect>
#include <QRgb>

#include <array>

#include "colours.h"
#include "toolkit.h"

namespace brindle_qt {

class Canvas;

// A GC: a colour, and the clip rectangle the figure set on it.
struct Pen {
  GdkGC gc;  // first, so that the figures' GdkGC * is the pen's address
  Canvas *canvas;
  QRgb rgb;
  bool clipped;
  QRect clip;
};

class Canvas {
 public:
  Canvas(QPainter *painter, Palette palette);
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;
  ~Canvas();

  GtkStyle *style() { return &style_; }
  GdkWindow *window() { return &window_; }
  // The widget a progress bar's figures are handed (the trough is lit where it is one).
  GtkWidget *progress_bar() { return &progress_; }
  QPainter *painter() const { return painter_; }

  // The painter set for one GDK call in `gc`'s colour and clip; undone by done().
  QPainter *begin(GdkGC *gc, bool fill);
  void done();

 private:
  QPainter *painter_;
  std::array<Pen, 7 * 5 + 2> pens_{};
  GtkStyle style_{};
  GdkWindow window_{};
  GtkObjectClass progress_class_{brindle::progress_bar_type};
  GtkWidget progress_{};
};

}  // namespace brindle_qt

#endif
