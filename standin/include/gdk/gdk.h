/* gdk/gdk.h of the stand-in platform: the part of GDK 1.2 that theme engines and the
 * host's users call, with GDK 1.2's layouts (LP64) and signatures. */
#ifndef BRINDLE_STANDIN_GDK_H
#define BRINDLE_STANDIN_GDK_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _GdkColor GdkColor;
typedef struct _GdkColormap GdkColormap;
typedef struct _GdkFont GdkFont;
typedef struct _GdkGC GdkGC;
typedef struct _GdkPoint GdkPoint;
typedef struct _GdkRectangle GdkRectangle;
typedef struct _GdkWindow GdkWindow;
typedef struct _GdkWindow GdkPixmap;   /* GDK 1.2: one handle type for every drawable */
typedef struct _GdkWindow GdkBitmap;
typedef struct _GdkWindow GdkDrawable;

/* A background pixmap of this value stands for the parent's background (X's
 * ParentRelative), as a style's bg_pixmap set to "<parent>" holds it. */
#define GDK_PARENT_RELATIVE 1L

typedef enum {
  GDK_WINDOW_ROOT,
  GDK_WINDOW_TOPLEVEL,
  GDK_WINDOW_CHILD,
  GDK_WINDOW_DIALOG,
  GDK_WINDOW_TEMP,
  GDK_WINDOW_PIXMAP,
  GDK_WINDOW_FOREIGN
} GdkWindowType;

typedef enum {
  GDK_FONT_FONT,
  GDK_FONT_FONTSET
} GdkFontType;

struct _GdkColor {
  gulong pixel;
  gushort red;
  gushort green;
  gushort blue;
};

struct _GdkFont {
  GdkFontType type;
  gint ascent;
  gint descent;
};

struct _GdkPoint {
  gint16 x;
  gint16 y;
};

struct _GdkRectangle {
  gint16 x;
  gint16 y;
  guint16 width;
  guint16 height;
};

struct _GdkWindow {
  gpointer user_data;
};

struct _GdkGC {
  gint dummy_var;
};

struct _GdkColormap {
  gint size;
  GdkColor *colors;
};

/* Windows and pixmaps */
void gdk_window_get_size(GdkWindow *window, gint *width, gint *height);
GdkWindowType gdk_window_get_type(GdkWindow *window);
void gdk_window_get_geometry(GdkWindow *window, gint *x, gint *y, gint *width, gint *height,
                             gint *depth);
void gdk_window_set_back_pixmap(GdkWindow *window, GdkPixmap *pixmap, gint parent_relative);
void gdk_window_clear(GdkWindow *window);
void gdk_window_clear_area(GdkWindow *window, gint x, gint y, gint width, gint height);
GdkPixmap *gdk_pixmap_new(GdkWindow *window, gint width, gint height, gint depth);
GdkPixmap *gdk_pixmap_ref(GdkPixmap *pixmap);
void gdk_pixmap_unref(GdkPixmap *pixmap);

/* Graphics contexts */
void gdk_gc_set_clip_rectangle(GdkGC *gc, GdkRectangle *rectangle);

/* Drawing */
void gdk_draw_point(GdkDrawable *drawable, GdkGC *gc, gint x, gint y);
void gdk_draw_line(GdkDrawable *drawable, GdkGC *gc, gint x1, gint y1, gint x2, gint y2);
void gdk_draw_rectangle(GdkDrawable *drawable, GdkGC *gc, gint filled, gint x, gint y,
                        gint width, gint height);
void gdk_draw_arc(GdkDrawable *drawable, GdkGC *gc, gint filled, gint x, gint y, gint width,
                  gint height, gint angle1, gint angle2);
void gdk_draw_polygon(GdkDrawable *drawable, GdkGC *gc, gint filled, GdkPoint *points,
                      gint npoints);
void gdk_draw_string(GdkDrawable *drawable, GdkFont *font, GdkGC *gc, gint x, gint y,
                     const gchar *string);

/* Fonts */
gint gdk_string_width(GdkFont *font, const gchar *string);

#ifdef __cplusplus
}
#endif

#endif
