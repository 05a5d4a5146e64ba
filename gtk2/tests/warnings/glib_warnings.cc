/*
 * Funnels GLib log messages through one handler into a single process-wide list that tests read
 * and clear.
 */
#include "glib_warnings.h"

#include <glib.h>

namespace brindle_gtk2_test {
namespace {

void collect(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer) {
  // The level may also carry flag bits such as fatal, so it is masked, not compared.
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0) return;
  messages()->push_back(std::string(domain != nullptr ? domain : "") + ": " + message);
}

}  // namespace

std::vector<std::string> *messages() {
  static std::vector<std::string> list;
  return &list;
}

void collect_warnings() {
  g_log_set_default_handler(collect, nullptr);
  // GLib picks a domain's handler only if its mask covers the message's fatal flag too, which
  // G_LOG_LEVEL_MASK leaves out.
  for (const char *domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "Pango", "GdkPixbuf"})
    g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL), collect,
                      nullptr);
}

}  // namespace brindle_gtk2_test
