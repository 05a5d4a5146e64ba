#include "paint.h"

#include <QImage>

#include "canvas.h"
#include "engine.h"
#include "qt_colours.h"

namespace brindle_qt {

const StyleColours &colours_of(Palette palette) {
  switch (palette) {
    case Palette::menu: return kMenuColours;
    case Palette::tooltips: return kTooltipColours;
    case Palette::main: break;
  }
  return kMainColours;
}

namespace {

gchar *detail_of(const Look &look) { return const_cast<gchar *>(look.detail); }

// Runs `draw(style, window)` on a canvas of the painter in the look's colours.
template <typename Draw>
void on_canvas(QPainter *p, Palette palette, Draw draw) {
  Canvas canvas(p, palette);
  draw(canvas.style(), canvas.window(), canvas);
}

// What `draw` lays on a transparent image of r, the painter's origin where r has it.
template <typename Draw>
QImage rendered(const QRect &r, Draw draw) {
  QImage image(r.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter ip(&image);
  ip.translate(-r.topLeft());
  draw(&ip);
  ip.end();
  return image;
}

// The pixels where `marked` differs from `plain`, laid as insensitive text is: a white
// copy one pixel right and down, then fg[INSENSITIVE].
void insensitive_marks(QPainter *p, Palette palette, const QRect &r, const QImage &marked,
                       const QImage &plain) {
  const StyleColours &c = colours_of(palette);
  QImage white(r.size(), QImage::Format_ARGB32);
  white.fill(Qt::transparent);
  QImage grey = white;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (marked.pixel(x, y) != plain.pixel(x, y)) {
        white.setPixel(x, y, 0xff000000u | c.white);
        grey.setPixel(x, y, 0xff000000u | c.fg[GTK_STATE_INSENSITIVE]);
      }
  p->drawImage(r.topLeft() + QPoint(1, 1), white);
  p->drawImage(r.topLeft(), grey);
}

void check_mark(QPainter *p, const Look &look, const QRect &f, bool mixed) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::check_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                          f.x(), f.y(), f.width(), f.height());
    if (mixed)
      gdk_draw_rectangle(w, s->black_gc, TRUE, f.x() + 2, f.y() + (f.height() - 2) / 2,
                         f.width() - 4, 2);
  });
}

}  // namespace

void paint_box(QPainter *p, const Look &look, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::box_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look), r.x(),
                        r.y(), r.width(), r.height());
  });
}

void paint_progress_trough(QPainter *p, const Look &look, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &c) {
    brindle::box_figure(s, w, look.state, look.shadow, nullptr, c.progress_bar(),
                        const_cast<gchar *>("trough"), r.x(), r.y(), r.width(), r.height());
  });
}

void paint_shadow(QPainter *p, const Look &look, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::shadow_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                           r.x(), r.y(), r.width(), r.height());
  });
}

void paint_flat_box(QPainter *p, const Look &look, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::flat_box_figure(s, w, look.state, nullptr, nullptr, detail_of(look), r.x(), r.y(),
                             r.width(), r.height());
  });
}

void paint_base(QPainter *p, Palette palette, GtkStateType state, const QRect &r) {
  on_canvas(p, palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    gdk_draw_rectangle(w, s->base_gc[state], TRUE, r.x(), r.y(), r.width(), r.height());
  });
}

// GTK's focus rectangle passes through x + width: the outline on r's outermost ring.
void paint_focus(QPainter *p, const QRect &r) {
  on_canvas(p, Palette::main, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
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

void paint_box_gap(QPainter *p, const Look &look, const QRect &r, GtkPositionType side,
                   int gap_x, int gap_width) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::box_gap_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                            r.x(), r.y(), r.width(), r.height(), side, gap_x, gap_width);
  });
}

void paint_shadow_gap(QPainter *p, const Look &look, const QRect &r, GtkPositionType side,
                      int gap_x, int gap_width) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::shadow_gap_figure(s, w, look.state, look.shadow, nullptr, nullptr,
                               detail_of(look), r.x(), r.y(), r.width(), r.height(), side,
                               gap_x, gap_width);
  });
}

void paint_extension(QPainter *p, const Look &look, const QRect &r, GtkPositionType side) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::extension_figure(s, w, look.state, look.shadow, nullptr, nullptr,
                              detail_of(look), r.x(), r.y(), r.width(), r.height(), side);
  });
}

void paint_slider(QPainter *p, const Look &look, const QRect &r, GtkOrientation orientation) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::slider_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                           r.x(), r.y(), r.width(), r.height(), orientation);
  });
}

void paint_handle(QPainter *p, const Look &look, const QRect &r) {
  on_canvas(p, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
    brindle::handle_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                           r.x(), r.y(), r.width(), r.height());
  });
}

// The field and frame are the engine's in every state; only the mark changes.
void paint_check(QPainter *p, const Look &look, const QRect &field, bool mixed) {
  if (look.state != GTK_STATE_INSENSITIVE) {
    check_mark(p, look, field, mixed);
    return;
  }
  Look plain = look;
  plain.shadow = GTK_SHADOW_OUT;
  check_mark(p, plain, field, false);
  const QImage marked = rendered(field, [&](QPainter *ip) { check_mark(ip, look, field, mixed); });
  const QImage unmarked =
      rendered(field, [&](QPainter *ip) { check_mark(ip, plain, field, false); });
  insensitive_marks(p, look.palette, field, marked, unmarked);
}

void paint_option(QPainter *p, const Look &look, const QRect &r) {
  const auto option = [&](QPainter *q, GtkShadowType shadow) {
    on_canvas(q, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
      brindle::option_figure(s, w, look.state, shadow, nullptr, nullptr, detail_of(look), r.x(),
                             r.y(), r.width(), r.height());
    });
  };
  if (look.state != GTK_STATE_INSENSITIVE) {
    option(p, look.shadow);
    return;
  }
  option(p, GTK_SHADOW_OUT);
  const QImage marked = rendered(r, [&](QPainter *ip) { option(ip, look.shadow); });
  const QImage unmarked = rendered(r, [&](QPainter *ip) { option(ip, GTK_SHADOW_OUT); });
  insensitive_marks(p, look.palette, r, marked, unmarked);
}

void paint_arrow(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r) {
  const auto figure = [&](QPainter *q) {
    on_canvas(q, look.palette, [&](GtkStyle *s, GdkWindow *w, Canvas &) {
      brindle::arrow_figure(s, w, look.state, look.shadow, nullptr, nullptr, detail_of(look),
                            arrow, FALSE, r.x(), r.y(), r.width(), r.height());
    });
  };
  if (look.state != GTK_STATE_INSENSITIVE) {
    figure(p);
    return;
  }
  QImage none(r.size(), QImage::Format_ARGB32);
  none.fill(Qt::transparent);
  insensitive_marks(p, look.palette, r, rendered(r, figure), none);
}

void paint_stepper(QPainter *p, const Look &look, GtkArrowType arrow, const QRect &r) {
  paint_box(p, look, r);
  paint_arrow(p, look, arrow, r);
}

}  // namespace brindle_qt
