// GTK+ 1.2's style class: the shared figures, the frame thickness the class keeps, the
// focus slot without a state, and the oval, cross and ramp GTK 2 no longer has, which
// this engine leaves empty. Their argument checks are reported from the drawing source,
// as every method's are.

#include "style_class.h"

#include <gtk/gtk.h>

#include "engine.h"

namespace brindle {
namespace {

void draw_oval(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
               GtkShadowType /*shadow_type*/, GdkRectangle * /*area*/, GtkWidget * /*widget*/,
               Detail /*detail*/, gint /*x*/, gint /*y*/, gint /*width*/, gint /*height*/) {
  arguments_ok(__func__, style, window);
}

void draw_cross(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
                GtkShadowType /*shadow_type*/, GdkRectangle * /*area*/, GtkWidget * /*widget*/,
                Detail /*detail*/, gint /*x*/, gint /*y*/, gint /*width*/, gint /*height*/) {
  arguments_ok(__func__, style, window);
}

void draw_ramp(GtkStyle *style, GdkWindow *window, GtkStateType /*state_type*/,
               GtkShadowType /*shadow_type*/, GdkRectangle * /*area*/, GtkWidget * /*widget*/,
               Detail /*detail*/, GtkArrowType /*arrow_type*/, gint /*x*/, gint /*y*/,
               gint /*width*/, gint /*height*/) {
  arguments_ok(__func__, style, window);
}

void draw_focus(GtkStyle *style, GdkWindow *window, GdkRectangle *area, GtkWidget *widget,
                Detail detail, gint x, gint y, gint width, gint height) {
  if (style != nullptr && window != nullptr)
    focus_figure(style, window, area, widget, detail, x, y, width, height);
  else
    arguments_ok(__func__, style, window);
}

constexpr GtkStyleClass with_own_slots(GtkStyleClass klass) {
  klass.xthickness = 2;
  klass.ythickness = 2;
  klass.draw_oval = draw_oval;
  klass.draw_cross = draw_cross;
  klass.draw_ramp = draw_ramp;
  klass.draw_focus = draw_focus;
  return klass;
}

}  // namespace

constinit GtkStyleClass engine_style_class = with_own_slots(shared_figures);

}  // namespace brindle
