/* gtk/gtk.h of the stand-in platform: the part of GTK+ 1.2 that theme engines use (types,
 * the style and its class, the theme-engine hook record, the type system and the painting
 * entry points), with GTK+ 1.2's layouts (LP64) and signatures. */
#ifndef BRINDLE_STANDIN_GTK_H
#define BRINDLE_STANDIN_GTK_H

#include <gdk/gdk.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The host numbers its type records from 1, so 0 names no type. */
typedef guint GtkType;

/* Declared ahead because the records refer to one another: a style points at its class and engine,
   whose functions in turn take a style. */
typedef struct _GtkObject GtkObject;
typedef struct _GtkObjectClass GtkObjectClass;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkRequisition GtkRequisition;
typedef struct _GtkAllocation GtkAllocation;
typedef struct _GtkStyle GtkStyle;
typedef struct _GtkStyleClass GtkStyleClass;
typedef struct _GtkRcStyle GtkRcStyle;
typedef struct _GtkThemeEngine GtkThemeEngine;

/* The values 0 to 4 index the five-element arrays of GtkStyle and GtkRcStyle, so reordering them
   would shift colour, GC and pixmap lookups alike. */
typedef enum {
  GTK_STATE_NORMAL,
  GTK_STATE_ACTIVE,
  GTK_STATE_PRELIGHT,
  GTK_STATE_SELECTED,
  GTK_STATE_INSENSITIVE
} GtkStateType;

/* A caller may pass an int outside 0 to 4, so a method that indexes a table with the value needs a
   range check first. */
typedef enum {
  GTK_SHADOW_NONE,
  GTK_SHADOW_IN,
  GTK_SHADOW_OUT,
  GTK_SHADOW_ETCHED_IN,
  GTK_SHADOW_ETCHED_OUT
} GtkShadowType;

/* Not interchangeable with GtkPositionType: 0 is up here but left there, and 2 is left here but
   top there. */
typedef enum {
  GTK_ARROW_UP,
  GTK_ARROW_DOWN,
  GTK_ARROW_LEFT,
  GTK_ARROW_RIGHT
} GtkArrowType;

/* Names one side of a box. For a gap, top and bottom make it run along x, left and right along y. */
typedef enum {
  GTK_POS_LEFT,
  GTK_POS_RIGHT,
  GTK_POS_TOP,
  GTK_POS_BOTTOM
} GtkPositionType;

typedef enum {
  GTK_ORIENTATION_HORIZONTAL,
  GTK_ORIENTATION_VERTICAL
} GtkOrientation;

/* Bits, so one entry can hold several: GTK_RC_FG | GTK_RC_BASE is 1 | 8 = 9. In C++ the
   combination is an int and needs a cast back to GtkRcFlags. */
typedef enum {
  GTK_RC_FG = 1 << 0,
  GTK_RC_BG = 1 << 1,
  GTK_RC_TEXT = 1 << 2,
  GTK_RC_BASE = 1 << 3
} GtkRcFlags;

/* Objects and widgets: only the leading fields are declared; the engine reads the type of
 * a widget's class and nothing else. */
struct _GtkObjectClass {
  /* At offset 0, so it can be read through this type even when the pointer leads to a larger,
     derived class record. */
  GtkType type;
};

/* 24 bytes under LP64. GtkWidget begins with this record, so a change of size here moves the
   widget's own fields. */
struct _GtkObject {
  GtkObjectClass *klass;
  guint32 flags;
  guint ref_count;
  gpointer object_data;
};

/* Signed sizes, unlike those of GtkAllocation: a width of 40000 fits there but not here. */
struct _GtkRequisition {
  gint16 width;
  gint16 height;
};

struct _GtkAllocation {
  gint16 x;
  gint16 y;
  guint16 width;
  guint16 height;
};

/* Order and widths fix the binary layout. After the 24-byte object come private_flags at 24, state
   at 26 and saved_state at 27; padding then puts name at 32. allocation fills 52 to 60, so window
   is aligned to 64 and parent follows at 72. */
struct _GtkWidget {
  GtkObject object;
  guint16 private_flags;
  /* A GtkStateType narrowed to a byte, so C++ needs a cast to pass it to a paint call. */
  guint8 state;
  guint8 saved_state;
  gchar *name;
  GtkStyle *style;
  GtkRequisition requisition;
  GtkAllocation allocation;
  GdkWindow *window;
  GtkWidget *parent;
};

/* A plain cast with no type check. It suits a GtkWidget pointer because object is the first
   member, and a null pointer stays null. */
#define GTK_OBJECT(object) ((GtkObject *)(object))

/* The type to test comes first, the ancestor second. A type counts as its own descendant, so equal
   ids give TRUE. */
gboolean gtk_type_is_a(GtkType type, GtkType is_a_type);
GtkType gtk_progress_bar_get_type(void);

/* Styles */
struct _GtkStyle {
  /* Pointing this at another class changes how the style paints while its colours and GCs stay.
     Styles can share one class record, so writing into the record affects all that use it. */
  GtkStyleClass *klass;

  /* A GdkColor takes 16 bytes under LP64, padding included, so one five-state array takes 80. fg
     starts at 8 and bg at 88, which puts bg[GTK_STATE_PRELIGHT] at 88 + 2 * 16 = 120. */
  GdkColor fg[5];
  GdkColor bg[5];
  GdkColor light[5];
  GdkColor dark[5];
  GdkColor mid[5];
  GdkColor text[5];
  GdkColor base[5];

  GdkColor black;
  GdkColor white;
  GdkFont *font;

  /* The GC arrays follow the order of the colour arrays. GCs are shared, and a clip rectangle set
     on one stays, so a method that clips to area must reset it with a null rectangle before
     returning, or later drawing is cut off too. */
  GdkGC *fg_gc[5];
  GdkGC *bg_gc[5];
  GdkGC *light_gc[5];
  GdkGC *dark_gc[5];
  GdkGC *mid_gc[5];
  GdkGC *text_gc[5];
  GdkGC *base_gc[5];
  GdkGC *black_gc;
  GdkGC *white_gc;

  /* An entry can be null, a real pixmap or GDK_PARENT_RELATIVE, which is the integer 1 and not an
     address. Compare with that value before using the entry as a drawable. */
  GdkPixmap *bg_pixmap[5];

  gint ref_count;
  /* Separate from ref_count: GTK makes the GCs on attachment and releases them when this falls to
     0, so a style that is still referenced may have none. */
  gint attach_count;

  gint depth;
  GdkColormap *colormap;

  /* Null for a style without a theme engine, so test it before calling a hook. engine_data has a
     layout known to that engine alone, so the two fields have to change together. */
  GtkThemeEngine *engine;
  gpointer engine_data;

  GtkRcStyle *rc_style;
  GSList *styles;
};

/* Built engines find methods by position: draw_hline is at 8, after the two ints, and draw_handle
   at 8 + 20 * 8 = 168. Moving a member would send a paint call to the wrong method. */
struct _GtkStyleClass {
  /* Thickness of the left and right edges, with ythickness for top and bottom. Widgets count both
     in their layout, so changing them moves contents as well as edges. */
  gint xthickness;
  gint ythickness;

  /* In these methods area is a clip rectangle, null for no clipping, and widget and detail are
     hints that may be null too. */
  void (*draw_hline)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x1, gint x2,
                     gint y);
  /* The fixed coordinate comes last, so the order is y1, y2, x. As all three are gint, a mix-up
     compiles silently. */
  void (*draw_vline)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint y1, gint y2,
                     gint x);
  /* Nine slots have exactly this signature, the one HostRectSlot describes, so a single dispatcher
     can serve them. */
  void (*draw_shadow)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height);
  /* npoints is the number of entries in point, whose coordinates are 16-bit, unlike the gint
     coordinates of the other methods. */
  void (*draw_polygon)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, GdkPoint *point, gint npoints, gint fill);
  /* arrow_type and fill stand before the rectangle here, whereas the gap and orientation arguments
     of later slots follow it. */
  void (*draw_arrow)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, GtkArrowType arrow_type, gint fill, gint x, gint y,
                     gint width, gint height);
  void (*draw_diamond)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_oval)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                    GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                    gchar *detail, gint x, gint y, gint width, gint height);
  /* y is the baseline, not the top of the text: with a font ascent of 11 and y at 30, the text
     reaches up to about 19. */
  void (*draw_string)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x, gint y,
                      const gchar *string);
  void (*draw_box)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                   gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_flat_box)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                        gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_check)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_option)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_cross)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, gint x, gint y, gint width, gint height);
  void (*draw_ramp)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                    GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                    gchar *detail, GtkArrowType arrow_type, gint x, gint y, gint width,
                    gint height);
  void (*draw_tab)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                   gchar *detail, gint x, gint y, gint width, gint height);
  /* gap_x counts from the box's own corner, not the window's. With gap_side GTK_POS_TOP, x 10,
     gap_x 5 and gap_width 20, the top edge is left open from 15 to 35. */
  void (*draw_shadow_gap)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                          GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                          gchar *detail, gint x, gint y, gint width, gint height,
                          GtkPositionType gap_side, gint gap_x, gint gap_width);
  void (*draw_box_gap)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, gint x, gint y, gint width, gint height,
                       GtkPositionType gap_side, gint gap_x, gint gap_width);
  /* The whole of gap_side is where the shape joins its neighbour, so no gap_x or gap_width is
     needed. */
  void (*draw_extension)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         gchar *detail, gint x, gint y, gint width, gint height,
                         GtkPositionType gap_side);
  /* Gets neither state nor shadow, so a method that wants the widget's state has to read it from
     widget, if that is not null. */
  void (*draw_focus)(GtkStyle *style, GdkWindow *window, GdkRectangle *area,
                     GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                     gint height);
  void (*draw_slider)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height,
                      GtkOrientation orientation);
  void (*draw_handle)(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height,
                      GtkOrientation orientation);
};

/* Resource styles and theme engines */
struct _GtkRcStyle {
  gchar *name;
  gchar *font_name;
  gchar *fontset_name;
  gchar *bg_pixmap_name[5];

  /* Says which colours were set for a state: fg[i] counts if color_flags[i] has GTK_RC_FG. Without
     the bit, an unset, zeroed colour could not be told from black. */
  GtkRcFlags color_flags[5];
  GdkColor fg[5];
  GdkColor bg[5];
  GdkColor text[5];
  GdkColor base[5];

  GtkThemeEngine *engine;
  gpointer engine_data;
};

/* The hooks follow a theme's life: resource text is parsed into rc styles, these are merged, the
   result is turned into a style, and that style is realized. The unrealize and destroy hooks undo
   this. */
struct _GtkThemeEngine {
  /* Returns G_TOKEN_NONE, 256, on success, otherwise the token it expected, such as
     G_TOKEN_RIGHT_CURLY, 125, for the caller to report. */
  guint (*parse_rc_style)(GScanner *scanner, GtkRcStyle *rc_style);
  /* dest takes precedence, and src fills in what it lacks. Both are destroyed separately, so
     engine data shared between them needs a count or a copy. */
  void (*merge_rc_style)(GtkRcStyle *dest, GtkRcStyle *src);
  void (*rc_style_to_style)(GtkStyle *style, GtkRcStyle *rc_style);
  void (*duplicate_style)(GtkStyle *dest, GtkStyle *src);
  /* Resources tied to the display are made here and released in unrealize_style, since a style can
     be realized again later. */
  void (*realize_style)(GtkStyle *new_style);
  void (*unrealize_style)(GtkStyle *new_style);
  void (*destroy_rc_style)(GtkRcStyle *rc_style);
  void (*destroy_style)(GtkStyle *style);
  void (*set_background)(GtkStyle *style, GdkWindow *window, GtkStateType state_type);
};

GtkStyle *gtk_style_copy(GtkStyle *style);

/* With set_bg TRUE it may set the window's own background and clear to it instead of drawing. A
   non-null area limits the painting to its overlap with the given rectangle. */
void gtk_style_apply_default_background(GtkStyle *style, GdkWindow *window, gboolean set_bg,
                                        GtkStateType state_type, GdkRectangle *area, gint x,
                                        gint y, gint width, gint height);

/* Painting through a style's class */
void gtk_draw_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                  GtkShadowType shadow_type, gint x, gint y, gint width, gint height);

/* Like the paint calls below, this passes its arguments to the method of the same name in
   style->klass. A method that calls its own paint function with the same style therefore recurses
   without end. */
void gtk_paint_hline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x1, gint x2,
                     gint y);
void gtk_paint_vline(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GdkRectangle *area, GtkWidget *widget, gchar *detail, gint y1, gint y2,
                     gint x);
void gtk_paint_shadow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_polygon(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, GdkPoint *points, gint npoints, gint fill);
void gtk_paint_arrow(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, GtkArrowType arrow_type, gint fill, gint x, gint y,
                     gint width, gint height);
void gtk_paint_diamond(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_oval(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                    GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                    gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_string(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GdkRectangle *area, GtkWidget *widget, gchar *detail, gint x, gint y,
                      const gchar *string);
void gtk_paint_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                   gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_flat_box(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                        GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                        gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_check(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_option(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_cross(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                     GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                     gchar *detail, gint x, gint y, gint width, gint height);
void gtk_paint_ramp(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                    GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                    gchar *detail, GtkArrowType arrow_type, gint x, gint y, gint width,
                    gint height);
void gtk_paint_tab(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                   GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                   gchar *detail, gint x, gint y, gint width, gint height);
/* The gap arguments keep the meaning they have in the class's method, with gap_x relative to the
   box. */
void gtk_paint_shadow_gap(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                          GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                          gchar *detail, gint x, gint y, gint width, gint height,
                          GtkPositionType gap_side, gint gap_x, gint gap_width);
void gtk_paint_box_gap(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                       GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                       gchar *detail, gint x, gint y, gint width, gint height,
                       GtkPositionType gap_side, gint gap_x, gint gap_width);
void gtk_paint_extension(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                         GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                         gchar *detail, gint x, gint y, gint width, gint height,
                         GtkPositionType gap_side);
void gtk_paint_focus(GtkStyle *style, GdkWindow *window, GdkRectangle *area,
                     GtkWidget *widget, gchar *detail, gint x, gint y, gint width,
                     gint height);
void gtk_paint_slider(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height,
                      GtkOrientation orientation);
/* orientation comes last, after the rectangle, as in the class's draw_handle. */
void gtk_paint_handle(GtkStyle *style, GdkWindow *window, GtkStateType state_type,
                      GtkShadowType shadow_type, GdkRectangle *area, GtkWidget *widget,
                      gchar *detail, gint x, gint y, gint width, gint height,
                      GtkOrientation orientation);

#ifdef __cplusplus
}
#endif

#endif
