// The GTK 2 twin's style class: the figures both toolkits share, and the methods of its own
// where GTK 2's widgets ask differently from GTK+ 1.2's.
#ifndef BRINDLE_GTK2_PAINTER_H
#define BRINDLE_GTK2_PAINTER_H

#include <gtk/gtk.h>

namespace brindle {

// Fills every drawing slot but draw_spinner, which stays GtkStyle's.
void fill_style_class(GtkStyleClass *klass);

}  // namespace brindle

#endif
