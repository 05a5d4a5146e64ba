// A figure's lines for a toolkit that gains nothing by gathering them: each goes to GDK as
// it is drawn, in order. GTK+ 1.2's toolkit header and the Qt canvas's take it as their
// LineRun.
#ifndef BRINDLE_LINE_BY_LINE_H
#define BRINDLE_LINE_BY_LINE_H

#include <gtk/gtk.h>

namespace brindle {

class LineByLine {
 public:
  explicit LineByLine(GdkWindow *window) : window_(window) {}
  void line(GdkGC *gc, gint x1, gint y1, gint x2, gint y2) {
    gdk_draw_line(window_, gc, x1, y1, x2, y2);
  }
  void flush() {}

 private:
  GdkWindow *window_;
};

}  // namespace brindle

#endif
