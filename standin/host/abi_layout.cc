// The stand-in's records must be GTK+ 1.2's, byte for byte (LP64), so that the engine
// built against them loads and draws in a real GTK+ 1.2 process.

#include <gtk/gtk.h>

#include <cstddef>

// Turns one field into a compile-time check. The stringized type and field form the message, so a
// failed build names the member that moved, and nothing here runs. Offsets are decimal bytes from
// the start of the record.
#define AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)
// Catches what the field checks can't: a member added after the last one listed, or different
// padding at the end.
#define SIZE(type, size) static_assert(sizeof(type) == (size), "sizeof " #type)

// The last member, styles, is a pointer at 992, so the record ends at 992 + 8 = 1000.
SIZE(GtkStyle, 1000);
AT(GtkStyle, klass, 0);
// Five colours of 16 bytes, one a state, take 80 bytes, so the colour arrays follow at steps of
// 80: 8, 88, 168 and on to base at 488, which ends at 568.
AT(GtkStyle, fg, 8);
AT(GtkStyle, bg, 88);
AT(GtkStyle, light, 168);
AT(GtkStyle, dark, 248);
AT(GtkStyle, mid, 328);
AT(GtkStyle, text, 408);
AT(GtkStyle, base, 488);
// A single colour, not an array, so the step falls to 16 here and at white.
AT(GtkStyle, black, 568);
AT(GtkStyle, white, 584);
AT(GtkStyle, font, 600);
// Five GC pointers take 40 bytes, which gives the steps from 608 to 848; black_gc and white_gc are
// one pointer of 8 bytes apiece.
AT(GtkStyle, fg_gc, 608);
AT(GtkStyle, bg_gc, 648);
AT(GtkStyle, light_gc, 688);
AT(GtkStyle, dark_gc, 728);
AT(GtkStyle, mid_gc, 768);
AT(GtkStyle, text_gc, 808);
AT(GtkStyle, base_gc, 848);
AT(GtkStyle, black_gc, 888);
AT(GtkStyle, white_gc, 896);
AT(GtkStyle, bg_pixmap, 904);
AT(GtkStyle, ref_count, 944);
AT(GtkStyle, attach_count, 948);
AT(GtkStyle, depth, 952);
// The three 4-byte numbers before it end at 956; the pointer needs 8-byte alignment, so 4 bytes of
// padding come first.
AT(GtkStyle, colormap, 960);
AT(GtkStyle, engine, 968);
AT(GtkStyle, engine_data, 976);
AT(GtkStyle, rc_style, 984);
AT(GtkStyle, styles, 992);

// Two 4-byte thicknesses, then 21 function pointers: 8 + 21 * 8 = 176. Swapping two slots would
// keep this size yet send calls to the wrong method, hence a check for each slot.
SIZE(GtkStyleClass, 176);
AT(GtkStyleClass, xthickness, 0);
AT(GtkStyleClass, ythickness, 4);
AT(GtkStyleClass, draw_hline, 8);
AT(GtkStyleClass, draw_vline, 16);
AT(GtkStyleClass, draw_shadow, 24);
AT(GtkStyleClass, draw_polygon, 32);
AT(GtkStyleClass, draw_arrow, 40);
AT(GtkStyleClass, draw_diamond, 48);
AT(GtkStyleClass, draw_oval, 56);
AT(GtkStyleClass, draw_string, 64);
AT(GtkStyleClass, draw_box, 72);
AT(GtkStyleClass, draw_flat_box, 80);
AT(GtkStyleClass, draw_check, 88);
AT(GtkStyleClass, draw_option, 96);
AT(GtkStyleClass, draw_cross, 104);
AT(GtkStyleClass, draw_ramp, 112);
AT(GtkStyleClass, draw_tab, 120);
AT(GtkStyleClass, draw_shadow_gap, 128);
AT(GtkStyleClass, draw_box_gap, 136);
AT(GtkStyleClass, draw_extension, 144);
AT(GtkStyleClass, draw_focus, 152);
AT(GtkStyleClass, draw_slider, 160);
AT(GtkStyleClass, draw_handle, 168);

SIZE(GtkThemeEngine, 72);
AT(GtkThemeEngine, parse_rc_style, 0);
AT(GtkThemeEngine, merge_rc_style, 8);
AT(GtkThemeEngine, rc_style_to_style, 16);
AT(GtkThemeEngine, duplicate_style, 24);
AT(GtkThemeEngine, realize_style, 32);
AT(GtkThemeEngine, unrealize_style, 40);
AT(GtkThemeEngine, destroy_rc_style, 48);
AT(GtkThemeEngine, destroy_style, 56);
AT(GtkThemeEngine, set_background, 64);

SIZE(GtkRcStyle, 424);
AT(GtkRcStyle, name, 0);
AT(GtkRcStyle, font_name, 8);
AT(GtkRcStyle, fontset_name, 16);
AT(GtkRcStyle, bg_pixmap_name, 24);
AT(GtkRcStyle, color_flags, 64);
// Five 4-byte flags from 64 end at 84, and a colour, which begins with an 8-byte pixel, starts at
// the next multiple of 8.
AT(GtkRcStyle, fg, 88);
AT(GtkRcStyle, bg, 168);
AT(GtkRcStyle, text, 248);
AT(GtkRcStyle, base, 328);
AT(GtkRcStyle, engine, 408);
AT(GtkRcStyle, engine_data, 416);

SIZE(GtkObject, 24);
AT(GtkObject, klass, 0);
AT(GtkObject, flags, 8);
AT(GtkObject, ref_count, 12);
AT(GtkObject, object_data, 16);
AT(GtkObjectClass, type, 0);
SIZE(GtkType, 4);

SIZE(GtkWidget, 80);
AT(GtkWidget, object, 0);
AT(GtkWidget, private_flags, 24);
AT(GtkWidget, state, 26);
AT(GtkWidget, saved_state, 27);
// saved_state ends at 28, so 4 bytes of padding bring this pointer to 32.
AT(GtkWidget, name, 32);
AT(GtkWidget, style, 40);
AT(GtkWidget, requisition, 48);
AT(GtkWidget, allocation, 52);
// The 8-byte allocation at 52 ends at 60, and the pointer after it moves up to 64.
AT(GtkWidget, window, 64);
AT(GtkWidget, parent, 72);

// The members end at 14; the 8-byte pixel rounds the size up to 16, which the colour arrays in
// GtkStyle and GtkRcStyle depend on.
SIZE(GdkColor, 16);
AT(GdkColor, pixel, 0);
AT(GdkColor, red, 8);
AT(GdkColor, green, 10);
AT(GdkColor, blue, 12);
// Four 16-bit members: positions are signed and sizes unsigned, so a negative size stored here
// wraps.
SIZE(GdkRectangle, 8);
AT(GdkRectangle, x, 0);
AT(GdkRectangle, y, 2);
AT(GdkRectangle, width, 4);
AT(GdkRectangle, height, 6);
SIZE(GdkPoint, 4);
AT(GdkPoint, x, 0);
AT(GdkPoint, y, 2);
SIZE(GdkFont, 12);
AT(GdkFont, type, 0);
AT(GdkFont, ascent, 4);
AT(GdkFont, descent, 8);

static_assert(sizeof(GtkStateType) == 4 && sizeof(GtkShadowType) == 4, "4-byte enums");
// The state is an index into the style's five-element arrays, so its last value has to be 4.
static_assert(GTK_STATE_INSENSITIVE == 4 && GTK_SHADOW_ETCHED_OUT == 4, "enum values");
static_assert(GTK_ARROW_RIGHT == 3 && GTK_POS_BOTTOM == 3, "enum values");
static_assert(GTK_ORIENTATION_VERTICAL == 1 && GDK_WINDOW_PIXMAP == 5, "enum values");
static_assert(GDK_WINDOW_FOREIGN == 6, "enum values");

// Every enumerator, so that a reordered declaration cannot pass.
static_assert(GTK_STATE_NORMAL == 0 && GTK_STATE_ACTIVE == 1 && GTK_STATE_PRELIGHT == 2 &&
                  GTK_STATE_SELECTED == 3,
              "GtkStateType");
static_assert(GTK_SHADOW_NONE == 0 && GTK_SHADOW_IN == 1 && GTK_SHADOW_OUT == 2 &&
                  GTK_SHADOW_ETCHED_IN == 3,
              "GtkShadowType");
static_assert(GTK_ARROW_UP == 0 && GTK_ARROW_DOWN == 1 && GTK_ARROW_LEFT == 2, "GtkArrowType");
static_assert(GTK_POS_LEFT == 0 && GTK_POS_RIGHT == 1 && GTK_POS_TOP == 2, "GtkPositionType");
static_assert(GTK_ORIENTATION_HORIZONTAL == 0, "GtkOrientation");
static_assert(GDK_WINDOW_ROOT == 0 && GDK_WINDOW_TOPLEVEL == 1 && GDK_WINDOW_CHILD == 2 &&
                  GDK_WINDOW_DIALOG == 3 && GDK_WINDOW_TEMP == 4,
              "GdkWindowType");
static_assert(GDK_FONT_FONT == 0 && GDK_FONT_FONTSET == 1 && sizeof(GdkFontType) == 4,
              "GdkFontType");
static_assert(sizeof(GtkArrowType) == 4 && sizeof(GtkPositionType) == 4 &&
                  sizeof(GtkOrientation) == 4 && sizeof(GdkWindowType) == 4 &&
                  sizeof(GtkRcFlags) == 4,
              "4-byte enums");
