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

/* An engine sees GLib 1.2 only: what GLib 2 added and an engine could reach for is taken
 * away again, so that an engine using it fails to build here as it would against GLib 1.2.
 * The host and its users, which run on GLib 2, define BRINDLE_HOST_GLIB2 and keep it all.
 * GLib 2's G_LIKELY, G_UNLIKELY and G_STRFUNC stay: its g_return_if_fail and g_assert,
 * which GLib 1.2 has, expand to them. */
#ifndef BRINDLE_HOST_GLIB2
#undef G_BEGIN_DECLS
#undef G_END_DECLS
#undef G_N_ELEMENTS
#undef G_STATIC_ASSERT
#undef G_GNUC_INTERNAL
#undef G_GNUC_MALLOC
#undef G_GNUC_NULL_TERMINATED
#undef G_GNUC_WARN_UNUSED_RESULT
#undef G_GNUC_DEPRECATED
#undef G_GNUC_FALLTHROUGH
#undef G_GNUC_BEGIN_IGNORE_DEPRECATIONS
#undef G_GNUC_END_IGNORE_DEPRECATIONS
#undef G_GNUC_CHECK_VERSION
#undef G_ALIGNOF
#undef G_SIZEOF_MEMBER
#undef G_APPROX_VALUE
#undef g_critical
#undef g_debug
#undef g_info
#undef g_warn_if_fail
#undef g_warn_if_reached
#undef g_autoptr
#undef g_autofree
#undef g_auto
#undef g_clear_pointer
#undef g_steal_pointer
#endif

#ifdef __cplusplus
static_assert(sizeof(gint) == 4 && sizeof(gint16) == 2 && sizeof(gulong) == 8, "LP64 GLib");
static_assert(G_TOKEN_LEFT_CURLY == 123 && G_TOKEN_RIGHT_CURLY == 125, "GLib 1.2 token values");
static_assert(G_TOKEN_NONE == 256, "GLib 1.2 token values");
static_assert(G_LOG_LEVEL_CRITICAL == 8, "GLib 1.2 log levels");
static_assert(TRUE == 1 && FALSE == 0, "GLib 1.2 booleans");
#endif

#endif
