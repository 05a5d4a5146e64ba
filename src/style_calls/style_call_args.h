/* Every argument a style class's method takes after the style and the window, in GTK+ 1.2
 * and GTK 2 alike: each toolkit's slot calls (the host's brindle/slot_calls.h, the twin's
 * gtk2/slot_calls/) read from it the ones a method takes. The enumerations are ints, as a
 * C caller may store any int in them. GTK's header is the toolkit's the includer builds
 * against. */
#ifndef BRINDLE_STYLE_CALL_ARGS_H
#define BRINDLE_STYLE_CALL_ARGS_H

#include <gtk/gtk.h>

G_BEGIN_DECLS

typedef struct {
  gint state_type;
  gint shadow_type;
  gint arrow_type;
  gint gap_side;
  gint orientation;
  gint expander_style;  /* GTK 2's methods only, down to layout */
  gint edge;
  gint use_text;
  void *layout;         /* a PangoLayout */
  GdkRectangle *area;
  GtkWidget *widget;
  const gchar *detail;  /* GTK+ 1.2's methods take it as gchar *, and only read it */
  gint x, y, width, height;
  gint x1, x2, y1, y2, line_at;
  GdkPoint *points;
  gint npoints;
  gint fill;
  const gchar *string;
  gint gap_x, gap_width;
} StyleCallArgs;

G_END_DECLS

#endif
