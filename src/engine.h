// What the engine's two sources share: the style class whose methods draw every figure.
#ifndef BRINDLE_ENGINE_H
#define BRINDLE_ENGINE_H

#include <gtk/gtk.h>

namespace brindle {

// Written by nobody after load, but kept out of read-only storage: programs of GTK+ 1.2's
// era write through style->klass (a widget's thickness, say).
extern GtkStyleClass engine_style_class;

}  // namespace brindle

#endif
