// What the engine's two sources share: the style class whose methods draw every figure.
#ifndef BRINDLE_ENGINE_H
#define BRINDLE_ENGINE_H

#include <gtk/gtk.h>

#include "toolkit.h"

namespace brindle {

// The trough's 2 x 2 checker of the normal background and light colours, with the depth
// of `window`; NULL if no pixmap can be made there. The caller drops the reference.
GdkPixmap *new_checker_tile(GtkStyle *style, GdkWindow *window);

// The figures behind the slots a toolkit's own methods wrap, for arguments the method has
// checked. They take the caller's enumerations as the ints they carry: a C caller may pass
// any int, and C++ may not pass such a value on as the enumeration.
void box_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                gint width, gint height);
void flat_box_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                     gint width, gint height);
void arrow_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint arrow_type,
                  gint fill, gint x, gint y, gint width, gint height);
void check_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                  GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                  gint width, gint height);
void slider_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height, gint orientation);
void handle_figure(GtkStyle *style, GdkWindow *window, GtkStateType state_type, gint shadow,
                   GdkRectangle *area, GtkWidget *widget, Detail detail, gint x, gint y,
                   gint width, gint height);

#if !BRINDLE_GTK2
// Written by nobody after load, but kept out of read-only storage: programs of GTK+ 1.2's
// era write through style->klass (a widget's thickness, say).
extern GtkStyleClass engine_style_class;
#else
// The figures of the slots GTK 2 shares with GTK+ 1.2, for the twin's style class.
extern const GtkStyleClass figures;
#endif

}  // namespace brindle

#endif
