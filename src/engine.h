// What the engine's two sources share: the style class whose methods draw every figure.
#ifndef BRINDLE_ENGINE_H
#define BRINDLE_ENGINE_H

#include <gtk/gtk.h>

#include "toolkit.h"

namespace brindle {

// The trough's 2 x 2 checker of the normal background and light colours, with the depth
// of `window`; NULL if no pixmap can be made there. The caller drops the reference.
GdkPixmap *new_checker_tile(GtkStyle *style, GdkWindow *window);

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
