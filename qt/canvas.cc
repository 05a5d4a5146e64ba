#include "canvas.h"

#include <QPen>
#include <QPolygonF>
#include <QString>

#include "engine.h"
#include "toolkit.h"
#include "x_arcs.h"
#include "x_lines.h"

namespace brindle_qt {
namespace {

// The engine's class as the Qt build fills it: the shared figures, GTK+ 1.2's two-pixel
// frames and its focus slot. Never written: the figures only read it.
void draw_focus(GtkStyle *style, GdkWindow *window, GdkRectangle *area, GtkWidget *widget,
                brindle::Detail detail, gint x, gint y, gint width, gint height) {
  brindle::focus_figure(style, window, area, widget, detail, x, y, width, height);
}

constexpr GtkStyleClass with_own_slots(GtkStyleClass klass) {
  klass.xthickness = 2;
  klass.ythickness = 2;
  klass.draw_focus = draw_focus;
  return klass;
}

constexpr GtkStyleClass style_class = with_own_slots(brindle::shared_figures);

GdkColor colour_of(std::uint32_t rgb) {
  const auto channel = [&](int shift) { return static_cast<gushort>(((rgb >> shift) & 0xff) * 257); };
  return GdkColor{rgb, channel(16), channel(8), channel(0)};
}

Canvas *canvas_of(GdkDrawable *drawable) { return static_cast<Canvas *>(drawable->user_data); }

}  // namespace

Canvas::Canvas(QPainter *painter, Palette palette) : painter_(painter) {
  const StyleColours &c = colours_of(palette);
  std::size_t next = 0;
  const auto pen = [&](std::uint32_t rgb) {
    Pen &p = pens_[next++];
    p.canvas = this;
    p.rgb = 0xff000000u | rgb;
    return &p.gc;
  };
  style_.klass = const_cast<GtkStyleClass *>(&style_class);
  for (int s = 0; s < 5; ++s) {
    style_.fg[s] = colour_of(c.fg[s]);
    style_.bg[s] = colour_of(c.bg[s]);
    style_.light[s] = colour_of(c.light[s]);
    style_.dark[s] = colour_of(c.dark[s]);
    style_.mid[s] = colour_of(c.mid[s]);
    style_.text[s] = colour_of(c.text[s]);
    style_.base[s] = colour_of(c.base[s]);
    style_.fg_gc[s] = pen(c.fg[s]);
    style_.bg_gc[s] = pen(c.bg[s]);
    style_.light_gc[s] = pen(c.light[s]);
    style_.dark_gc[s] = pen(c.dark[s]);
    style_.mid_gc[s] = pen(c.mid[s]);
    style_.text_gc[s] = pen(c.text[s]);
    style_.base_gc[s] = pen(c.base[s]);
  }
  style_.black = colour_of(c.black);
  style_.white = colour_of(c.white);
  style_.black_gc = pen(c.black);
  style_.white_gc = pen(c.white);
  style_.depth = 24;
  window_.user_data = this;
  progress_.object.klass = &progress_class_;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

Canvas::~Canvas() { painter_->restore(); }

QPainter *Canvas::begin(GdkGC *gc, bool fill) {
  const Pen *pen = reinterpret_cast<const Pen *>(gc);
  painter_->save();
  if (pen->clipped) painter_->setClipRect(pen->clip, Qt::IntersectClip);
  const QColor colour = QColor::fromRgba(pen->rgb);
  if (fill) {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
  } else {
    painter_->setPen(QPen(colour, 0));  // cosmetic: one pixel, as X's thin lines
    painter_->setBrush(Qt::NoBrush);
  }
  return painter_;
}

void Canvas::done() { painter_->restore(); }

}  // namespace brindle_qt

// ---------------------------------------------------------------------------------------
// GDK and GTK as the figures call them.

using brindle_qt::Canvas;
using brindle_qt::canvas_of;

namespace {

// X's thin lines (x_lines.h); straight ones are the rectangles they cover.
void line_on(Canvas *canvas, GdkGC *gc, gint x1, gint y1, gint x2, gint y2) {
  QPainter *p = canvas->begin(gc, true);
  if (x1 == x2 || y1 == y2) {
    p->drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                      QPoint(std::max(x1, x2), std::max(y1, y2))));
  } else {
    brindle::x_lines::walk(x1, y1, x2, y2, [p](long long x, long long y) {
      p->drawRect(static_cast<int>(x), static_cast<int>(y), 1, 1);
    });
  }
  canvas->done();
}

}  // namespace

extern "C" {

void gdk_window_get_size(GdkWindow * /*window*/, gint *width, gint *height) {
  // The painter's coordinates reach as far as a figure's 16-bit rectangles do.
  if (width != nullptr) *width = G_MAXINT16;
  if (height != nullptr) *height = G_MAXINT16;
}

// A canvas has no window background and makes no pixmap (drawable_is_pixmap, toolkit.h):
// the trough's tile is never asked for.
GdkPixmap *gdk_pixmap_new(GdkWindow * /*window*/, gint /*width*/, gint /*height*/,
                          gint /*depth*/) {
  return nullptr;
}
void gdk_pixmap_unref(GdkPixmap * /*pixmap*/) {}
void gdk_window_set_back_pixmap(GdkWindow * /*window*/, GdkPixmap * /*pixmap*/,
                                gint /*parent_relative*/) {}
void gdk_window_clear(GdkWindow * /*window*/) {}

void gdk_gc_set_clip_rectangle(GdkGC *gc, GdkRectangle *rectangle) {
  auto *pen = reinterpret_cast<brindle_qt::Pen *>(gc);
  pen->clipped = rectangle != nullptr;
  if (rectangle != nullptr)
    pen->clip = QRect(rectangle->x, rectangle->y, rectangle->width, rectangle->height);
}

void gdk_draw_point(GdkDrawable *drawable, GdkGC *gc, gint x, gint y) {
  line_on(canvas_of(drawable), gc, x, y, x, y);
}

void gdk_draw_line(GdkDrawable *drawable, GdkGC *gc, gint x1, gint y1, gint x2, gint y2) {
  line_on(canvas_of(drawable), gc, x1, y1, x2, y2);
}

// An outline runs through x + width and y + height, as X draws it.
void gdk_draw_rectangle(GdkDrawable *drawable, GdkGC *gc, gint filled, gint x, gint y,
                        gint width, gint height) {
  Canvas *canvas = canvas_of(drawable);
  if (!filled) {
    const gint r = x + width, b = y + height;
    line_on(canvas, gc, x, y, r, y);
    line_on(canvas, gc, x, b, r, b);
    line_on(canvas, gc, x, y, x, b);
    line_on(canvas, gc, r, y, r, b);
    return;
  }
  canvas->begin(gc, true)->drawRect(x, y, width, height);
  canvas->done();
}

// X's arcs (x_arcs.h): the outline as the server walks it, a filled arc the pie slice's
// pixels whose centres lie strictly inside.
void gdk_draw_arc(GdkDrawable *drawable, GdkGC *gc, gint filled, gint x, gint y, gint width,
                  gint height, gint angle1, gint angle2) {
  Canvas *canvas = canvas_of(drawable);
  QPainter *p = canvas->begin(gc, true);
  const auto plot = [p](int px, int py) { p->drawRect(px, py, 1, 1); };
  if (filled)
    brindle_qt::x_arc_fill(x, y, width, height, angle1, angle2, plot);
  else
    brindle_qt::x_arc_outline(x, y, width, height, angle1, angle2, plot);
  canvas->done();
}

// An outline is closed, as GDK closes it.
void gdk_draw_polygon(GdkDrawable *drawable, GdkGC *gc, gint filled, GdkPoint *points,
                      gint npoints) {
  Canvas *canvas = canvas_of(drawable);
  if (!filled) {
    for (gint i = 0; i < npoints; ++i) {
      const GdkPoint &a = points[i];
      const GdkPoint &b = points[(i + 1) % npoints];
      line_on(canvas, gc, a.x, a.y, b.x, b.y);
    }
    return;
  }
  // X fills the pixels whose centres lie inside, its points on pixel centres: Qt's
  // points lie on pixel corners, half a pixel up and left of them.
  QPolygonF polygon;
  for (gint i = 0; i < npoints; ++i) polygon << QPointF(points[i].x + 0.5, points[i].y + 0.5);
  canvas->begin(gc, true)->drawPolygon(polygon, Qt::OddEvenFill);
  canvas->done();
}

// Text goes in the painter's font, its base line at y.
void gdk_draw_string(GdkDrawable *drawable, GdkFont * /*font*/, GdkGC *gc, gint x, gint y,
                     const gchar *string) {
  Canvas *canvas = canvas_of(drawable);
  QPainter *p = canvas->begin(gc, false);
  p->drawText(x, y, QString::fromUtf8(string));
  canvas->done();
}

// A style of the canvas has no background pixmaps: the default background is the fill.
void gtk_style_apply_default_background(GtkStyle *style, GdkWindow *window,
                                        gboolean /*set_bg*/, GtkStateType state_type,
                                        GdkRectangle *area, gint x, gint y, gint width,
                                        gint height) {
  GdkGC *gc = style->bg_gc[state_type];
  gdk_gc_set_clip_rectangle(gc, area);
  gdk_draw_rectangle(window, gc, TRUE, x, y, width, height);
  gdk_gc_set_clip_rectangle(gc, nullptr);
}

void gtk_paint_shadow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height) {
  style->klass->draw_shadow(style, window, state_type, shadow_type, area, widget, detail, x, y,
                            width, height);
}

void gtk_paint_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                   gchar *detail, gint x, gint y, gint width, gint height) {
  style->klass->draw_box(style, window, state_type, shadow_type, area, widget, detail, x, y,
                         width, height);
}

void gtk_draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {
  style->klass->draw_box(style, window, state_type, shadow_type, nullptr, nullptr, nullptr, x,
                         y, width, height);
}

}  // extern "C"
