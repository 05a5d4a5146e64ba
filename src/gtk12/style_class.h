// The engine's style class for GTK+ 1.2.
#ifndef BRINDLE_STYLE_CLASS_H
#define BRINDLE_STYLE_CLASS_H

#include <gtk/gtk.h>

namespace brindle {

// Written by nobody after load, but kept out of read-only storage: programs of GTK+ 1.2's
// era write through style->klass (a widget's thickness, say).
extern GtkStyleClass engine_style_class;

}  // namespace brindle

#endif
