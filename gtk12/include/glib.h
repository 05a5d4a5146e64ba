/* glib.h of the stand-in platform.
 *
 * GLib 1.2's names, token values and call signatures for what GTK+ 1.2 programs and
 * engines use of it (the scalar types, lists, g_log and its handlers, GScanner) are kept
 * unchanged by GLib 2, so the stand-in takes them from the system's GLib 2 instead of
 * declaring them again. The checks below pin the values an engine compiled against
 * GLib 1.2 relies on. */
#ifndef BRINDLE_STANDIN_GLIB_H
#define BRINDLE_STANDIN_GLIB_H

#include_next <glib.h>

#ifdef __cplusplus
static_assert(sizeof(gint) == 4 && sizeof(gint16) == 2 && sizeof(gulong) == 8, "LP64 GLib");
static_assert(G_TOKEN_LEFT_CURLY == 123 && G_TOKEN_RIGHT_CURLY == 125, "GLib 1.2 token values");
static_assert(G_TOKEN_NONE == 256, "GLib 1.2 token values");
static_assert(G_LOG_LEVEL_CRITICAL == 8, "GLib 1.2 log levels");
static_assert(TRUE == 1 && FALSE == 0, "GLib 1.2 booleans");
#endif

#endif
